// Nothing is cut off by the paper without a word: list columns are fitted
// to the page, what still does not fit (columns, days of a timetable) is
// named before the preview, and a printout with nothing to print says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dataentry/marco_datos.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/reports/report_preview.h"
#include "platform/text/cp1252.h"
#include "printing/form_horario.h"
#include "printing/form_listas.h"
#include "printing/paper_fit.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "printing/print_choices.h"
#include "printing/report_parts.h"
#include "printout_fixture.h"

namespace {

struct TFitCase {
  const char* what;
  std::vector<double> widths, floors;
  double room;
  std::vector<double> fitted;
};

TEST(FitColumnWidths, NarrowsTheWidestToOneWidthOrLeavesOutWhatTheFloorsCannotHold) {
  const TFitCase cases[] = {
      {"fits", {40, 320, 30}, {80, 80, 80}, 390, {40, 320, 30}},
      {"the widest narrowed", {40, 320, 30, 240}, {80, 80, 80, 80}, 400, {40, 165, 30, 165}},
      {"none below its floor", {40, 320, 240}, {40, 200, 80}, 400, {40, 200, 160}},
      {"the floors overflow", {40, 320, 30, 240}, {40, 200, 30, 200}, 300, {40, 200, 30, 0}},
      {"the first does not fit", {500, 40}, {400, 40}, 300, {0, 0}},
  };
  for (const TFitCase& c : cases) {
    const std::vector<double> fitted = FitColumnWidths(c.widths, c.floors, c.room);
    ASSERT_EQ(fitted.size(), c.fitted.size()) << c.what;
    for (std::size_t i = 0; i < fitted.size(); ++i) EXPECT_NEAR(fitted[i], c.fitted[i], 0.01) << c.what << " " << i;
  }
}

class PaperFitTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    Application->MessageBoxes.clear();
    Application->OnModalShow = [this](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) {
        dialog->BOK->Click();  // A4 portrait
      } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
        ++previews;
        if (!shot.empty()) {
          EXPECT_TRUE(preview->SaveScreenshot(Screenshots() + "/" + shot));
        }
        preview->BCerrar->Click();
      }
    };
  }

  TMarcoDatos& Data() { return *dynamic_cast<TMarcoDatos*>(MarcoDatos); }
  void ShowDataPage(TTabSheet* page) {
    main->PanelSBSoluc->Hide();
    main->PanelSBDatos->Show();
    Data().PageControl->SelectPage(page);
    Application->ProcessMessages();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : Application->MessageBoxes) texts.push_back(Cp1252ToUtf8(box.Text));
    return texts;
  }
  // Items of the pages whose right edge passes the right margin.
  static std::vector<std::string> PastTheMargin(const TReport& report) {
    std::vector<std::string> past;
    for (const TReportPage& page : report.Pages())
      for (const TPlacedItem& item : page.Items)
        if (item.Kind != pkBand && item.Rect.Right() > page.Width - report.RightMargin() + 0.5)
          past.push_back(item.Name + " " + item.Text());
    return past;
  }
  static std::string AllTexts(const TReport& report) {
    std::string all;
    for (const TReportPage& page : report.Pages())
      for (const std::string& text : page.Texts()) all += text + "|";
    return all;
  }

  std::string shot;
};

// "Lista de profesores" on A4 portrait: every column on the paper, a long
// department wrapped whole instead of cut.
TEST_F(PaperFitTest, TheTeachersListFitsThePageAndWrapsWhatIsNarrowed) {
  TTable& teachers = *DataMod->TablaProf;
  teachers.First();
  teachers.Edit();
  teachers.FieldByName("DEPART")->SetAsString(Utf8ToCp1252("Lengua Castellana y Literatura"));
  teachers.Post();
  ShowDataPage(Data().TabProfes);
  TFormListas form(main.get());
  ASSERT_EQ(form.Tag, 1);
  shot = "TFormListas-profesores-A4.png";
  form.PreviewReport();
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(PastTheMargin(*form.QR), std::vector<std::string>{});
  EXPECT_NE(AllTexts(*form.QR).find("Lengua Castellana y Literatura"), std::string::npos);
}

// Columns that cannot be narrowed are left out, named before the preview.
TEST_F(PaperFitTest, ColumnsThatDoNotFitAreNamedBeforeThePreview) {
  ShowDataPage(Data().TabAsigProf);
  TFormListas form(main.get());
  ASSERT_EQ(form.Tag, 1);
  form.PreviewReport();
  EXPECT_EQ(previews, 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].rfind("No caben en el ancho de la hoja y no se imprimen las columnas: ", 0), 0u) << Boxes()[0];
  EXPECT_NE(Boxes()[0].find("NGr"), std::string::npos) << "the last column";
  EXPECT_EQ(PastTheMargin(*form.QR), std::vector<std::string>{});
}

// A timetable whose days do not fit A4 portrait even narrowed: the days
// that fit, the other named, and the CSV with every day all the same.
TEST_F(PaperFitTest, DaysThatDoNotFitTheTimetablesPageAreNamedAndKeptInTheCsv) {
  LayoutOf(1).ColumnWidth = 200;
  const std::vector<std::string> csv = PrintThroughPreview(1, nullptr, "TFormHorario-dias-anchos.png");
  ASSERT_EQ(previews, 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].rfind("No caben en el ancho de la hoja y no se imprimen: Viernes.", 0), 0u) << Boxes()[0];
  std::string all;
  for (const std::string& line : csv) all += line;
  for (const char* day : {"Lunes", "Jueves", "Viernes"}) EXPECT_NE(all.find(day), std::string::npos) << day;
}

// The default layouts on A4 portrait: the room's cells, a subject, a
// teacher and a group side by side, are narrowed to let its week fit as a
// teacher's and a group's fit, with nothing past the margin and no word.
TEST_F(PaperFitTest, EveryKindsWeekFitsA4WithTheDefaultLayouts) {
  const char* shots[] = {"", "TFormHorario-profesor-A4.png", "TFormHorario-grupo-A4.png", "TFormHorario-aula-A4.png"};
  for (int kind = 1; kind <= 3; ++kind) {
    SCOPED_TRACE(kind);
    Application->MessageBoxes.clear();
    const std::vector<std::string> csv =
        PrintThroughPreview(kind, [](TFormSelecImprimir& d) { d.CBHorActual->SetChecked(true); }, shots[kind]);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    std::string all;
    for (const std::string& line : csv) all += line;
    for (int d = 0; d < DayCount; ++d) EXPECT_NE(all.find(Cp1252ToUtf8(FieldText(DayNames[d]).c_str())), std::string::npos) << d;

    TPrintChoices a4;  // the dialog's A4 portrait
    a4.CurrentOnly = true;
    TFormHorario form(main.get(), a4);
    form.SetView(kind, "", w->ViewTable(kind)->FieldByName("ABREV")->AsString());
    ASSERT_TRUE(form.BuildTimetableLayout());
    EXPECT_EQ(form.PrintedDays, DayCount);
    EXPECT_EQ(form.CellScale < 1, kind == 3);
    ASSERT_TRUE(form.QR->Prepare());
    EXPECT_EQ(PastTheMargin(*form.QR), std::vector<std::string>{});
    for (int d = 0; d < DayCount; ++d) {
      const auto names = form.QR->Pages()[0].Named(NumberedName("LabDia%d", d));
      ASSERT_EQ(names.size(), 1u) << d;
      EXPECT_FALSE(names[0]->OffPaper) << d;
    }
  }
}

// "Imprimir" where there is nothing to print says so, with no preview.
TEST_F(PaperFitTest, APrintoutWithNothingToPrintSaysSo) {
  struct TCase {
    const char* page;
    std::function<void()> prepare;
  };
  const TCase cases[] = {
      {"TabConex", [] { DataMod->EmptyTable(DataMod->TablaConex); }},
      {"TabResPref", [] {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.page);
    ShowDataPage(dynamic_cast<TTabSheet*>(Data().FindComponent(c.page)));
    c.prepare();
    Application->MessageBoxes.clear();
    previews = 0;
    main->FilePrint(nullptr);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"No hay nada que imprimir."});
  }
}

}  // namespace
