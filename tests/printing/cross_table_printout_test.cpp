// The cross table printed from the data window's page, on a small school
// (the subjects' list follows their table: FIS, LEN, MAT).
#include <gtest/gtest.h>

#include <cmath>

#include "dataentry/data_window_fixture.h"
#include "kernel/key_resolution.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/reports/page_model.h"
#include "platform/reports/report.h"
#include "platform/reports/report_items.h"
#include "platform/reports/report_preview.h"
#include "printing/form_listasc.h"

namespace {

class CrossTablePrintoutTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    UsePrGrAsView = 1;
    AddSubjects({"MAT", "FIS", "LEN"});
    AddEntities(Teachers, TeacherCount, {"P1", "P2"});
    AddEntities(Groups, GroupCount, {"1A", "1B"});
    AddLines({{"MAT", "1A", "P1"}, {"FIS", "1B", "P1"}, {"LEN", "1B", "P2"}});
    // The window is made after the subjects, entities and lines exist, and is then published
    // through MarcoDatos, where the printing code looks for the data window.
    w = &MakeResolvedWindow();
    w->PageControl->SelectPage(w->TabPGA);
    MarcoDatos = w;
    Application->OnModalShow = [](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) dialog->BOK->Click();
    };
  }
  void TearDown() override {
    // The handler and the global pointer are cleared before the base class takes its own set-up
    // down, so neither refers to a window that is gone.
    Application->OnModalShow = nullptr;
    MarcoDatos = nullptr;
    DataWindowTest::TearDown();
  }

  // Each printed row: its abbreviation, then its cells, joined by "|".
  static std::vector<std::string> Rows(TFormListasc& form) {
    std::vector<std::string> rows;
    EXPECT_TRUE(form.QR->Prepare());
    for (const TReportPage& page : form.QR->Pages()) {
      std::vector<const TPlacedItem*> headers = page.Named("RowHeader");
      for (std::size_t r = 0; r < headers.size(); ++r) {
        std::string row = headers[r]->Text();
        // Columns are numbered from 1 without gaps, so the first missing name ends the row.
        for (int c = 1; form.FindComponent("Celda" + std::to_string(c)); ++c) {
          std::vector<const TPlacedItem*> cells = page.Named("Celda" + std::to_string(c));
          // Cell r of a column belongs to header r of the same page. A cell that was not placed at
          // all shows as "?", which keeps it apart from one printed empty.
          row += "|" + (r < cells.size() ? cells[r]->Text() : std::string("?"));
        }
        rows.push_back(row);
      }
    }
    return rows;
  }

  TMarcoDatos* w = nullptr;
};

TEST_F(CrossTablePrintoutTest, EachCellShowsTheCodeOfTheThirdKind) {
  const struct {
    char Rows, Columns;
    const char* Title;
    // P1 teaches MAT to 1A and FIS to 1B, so by group his row is "P1|MAT|FIS"; by subject, with
    // columns FIS, LEN, MAT, it becomes "P1|1B||1A". An empty place means that no line joins that
    // row and column.
    std::vector<std::string> Printed;
  } cases[] = {
      {'P', 'G', "Cuadro de asignaturas por profesor y grupo", {"P1|MAT|FIS", "P2||LEN"}},
      {'P', 'A', "Cuadro de grupos por profesor y asignatura", {"P1|1B||1A", "P2||1B|"}},
      {'G', 'P', "Cuadro de asignaturas por grupo y profesor", {"1A|MAT|", "1B|FIS|LEN"}},
      {'G', 'A', "Cuadro de profesores por grupo y asignatura", {"1A|||P1", "1B|P1|P2|"}},
      {'A', 'P', "Cuadro de grupos por asignatura y profesor", {"FIS|1B|", "LEN||1B", "MAT|1A|"}},
      {'A', 'G', "Cuadro de profesores por asignatura y grupo", {"FIS||P1", "LEN||P2", "MAT|P1|"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.Rows) + c.Columns);
    w->CrossRowKind = c.Rows;
    w->CrossColumnKind = c.Columns;
    // The kinds take effect only when the matrix is filled again, and the form must be made after
    // that, since its title is read as soon as it is constructed.
    w->FillCrossTable();
    TFormListasc form(nullptr);
    EXPECT_EQ(form.LabelTitulo->Caption, c.Title);
    EXPECT_EQ(Rows(form), c.Printed);
  }
}

TEST_F(CrossTablePrintoutTest, TheFirstColumnStartsFiveCharactersInAndTheRowHeaderFillsFour) {
  TFormListasc form(nullptr);
  auto* first = dynamic_cast<TReportLabel*>(form.FindComponent("Titulo1"));
  ASSERT_NE(first, nullptr);
  EXPECT_DOUBLE_EQ(first->Left(), std::round(5 * form.CharWidth));
  EXPECT_DOUBLE_EQ(form.RowHeader->Left(), 0);
  EXPECT_DOUBLE_EQ(form.RowHeader->Width(), std::round(4 * form.CharWidth));
  EXPECT_EQ(first->Caption, "1A");
  // This handler does not confirm the set-up dialog, so it is installed only once the form has
  // been made under the handler of SetUp.
  Application->OnModalShow = [](TForm& f) {
    if (auto* preview = dynamic_cast<TReportPreview*>(&f)) {
      EXPECT_TRUE(preview->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormListasc.png"));
      preview->BCerrar->Click();
    }
  };
  form.PreviewReport();
}

TEST_F(CrossTablePrintoutTest, ACellWhoseLineIsOutsideTheAssignmentsPrintsEmpty) {
  // The index lies past the last assignment, so the cell must print empty: "P1|MAT|FIS" turns into
  // "P1||FIS", with the neighbouring cell unchanged.
  w->CrossMatrix[1] = AssignmentCount + 5;  // row 1, column 1
  TFormListasc form(nullptr);
  EXPECT_EQ(Rows(form).front(), "P1||FIS");
}

}  // namespace
