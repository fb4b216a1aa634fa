// The session lists, the teacher reports and the preference count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/grids.h"
#include "platform/reports/report_output.h"
#include "platform/reports/report_items.h"
#include "printing/form_listasb.h"
#include "printing/form_listasd.h"
#include "printing/form_listase.h"
#include "printing/report_parts.h"
#include "solution/session_list_rows.h"
#include "storage/settings.h"
#include "printout_fixture.h"

namespace {

// Prints the lists of the solution window and the preference count of the data window, and
// compares captions, cells and row counts with the tables or grid behind them. A test first brings
// a window and page to the front, then constructs the list form, which finds its source from what
// is showing. SetUp installs a handler that accepts the page set-up and closes the preview, so a
// test has just to name a screenshot before calling PreviewReport. Tag tells whether the form
// found something to print.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class SessionListPrintoutTest : public PrintoutTest {
 protected:
  void SetUp() override {
    // The base comes first: it opens the sample window that the helpers use through w.
    PrintoutTest::SetUp();
    Application->OnModalShow = [this](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) {
        // Counted so that a test can tell a form that asked from one that gave up before the
        // question.
        ++pageSetUps;
        dialog->BOK->Click();
      } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
        if (!shot.empty()) {
          EXPECT_TRUE(preview->SaveScreenshot(Screenshots() + "/" + shot));
        }
        preview->BCerrar->Click();
      }
    };
  }

  void ShowSolution() {
    main->PanelSBDatos->Hide();
    main->PanelSBSoluc->Show();
  }
  // These pages lie in PageControlOtros, a page control of its own beside the one that ShowView
  // switches. The pending messages are run so that the change of page is complete before a form is
  // built.
  void ShowOtherPage(TTabSheet* page) {
    ShowSolution();
    w->PageControlOtros->SelectPage(page);
    Application->ProcessMessages();
  }

  // Caption and width (in characters, or pixels when perChar is 0) of the
  // run-time columns.
  static std::vector<std::pair<std::string, int>> Columns(TListForm& form, double perChar) {
    std::vector<std::pair<std::string, int>> columns;
    // The captions are numbered from 1 without gaps, so the first name not found ends the search.
    for (int i = 1;; ++i) {
      auto* label = dynamic_cast<TReportLabel*>(form.FindComponent(NumberedName("Titulo%d", i)));
      if (!label) break;
      columns.push_back({Cp1252ToUtf8(label->Caption), static_cast<int>(std::lround(label->Width() / perChar))});
    }
    return columns;
  }

  int pageSetUps = 0;
  // Read by the handler when the preview opens, so it must be set before PreviewReport; while
  // empty, no picture is saved.
  std::string shot;
};

TEST_F(SessionListPrintoutTest, TheListNameChoosesTheTableAndTitle) {
  const struct {
    const char* List;
    // A pointer to member, so the table pointer is taken from DataMod when the case runs and not
    // when the array is built.
    TTable* TDataMod::*Table;
    const char* Title;
  } cases[] = {
      {"sincolocar", &TDataMod::TablaSinColocar, "Sesiones sin colocar"},
      {"colocadas", &TDataMod::TablaColocadas, "Sesiones colocadas"},
      {"libres", &TDataMod::TablaReasig, "Sesiones reasignadas"},
      {"marcadas", &TDataMod::TablaMarcadas, "Sesiones marcadas"},
      {"fijas", &TDataMod::TablaFijas, "Sesiones fijadas"},
      {"nopref", &TDataMod::TablaNoPref, "Sesiones que no cumplen preferencias"},
      {"noprohib", &TDataMod::TablaNoProhib, "Sesiones que no cumplen prohibiciones"},
      {"noalter", &TDataMod::TablaNoAlter, "Sesiones que no cumplen alternancia"},
      {"infoprof", &TDataMod::TablaInfoProf, "Informe de horarios de profesores"},
      {"profdisp", &TDataMod::TablaProfDisp, "Disponibilidad de horas de profesores"},
  };
  ShowSolution();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.List);
    // Sets the name directly, without selecting a page, to show that the name alone decides table
    // and title.
    w->ListName = c.List;
    TFormListasd form(main.get());
    EXPECT_EQ(SessionListTable, DataMod->*(c.Table));
    EXPECT_EQ(form.LabelTitulo->Caption, c.Title);
    // The controls are held for as long as the form lives; the check after the loop finds them
    // released once the last form is gone.
    EXPECT_TRUE(SessionListTable->ControlsDisabled());
  }
  EXPECT_FALSE(SessionListTable->ControlsDisabled());
}

TEST_F(SessionListPrintoutTest, AWindowWithoutAListAsksAndPrintsNothing) {
  ShowSolution();
  w->ListName = "";
  TFormListasd form(main.get());
  EXPECT_EQ(form.Tag, 0);
  // With no list name the form gives up before the page set-up, so the handler has counted no
  // dialog.
  EXPECT_EQ(pageSetUps, 0);
}

TEST_F(SessionListPrintoutTest, ThePlacedSessionsPrintUnderTheirFourteenCaptions) {
  ShowSolution();
  w->PageControl->SelectPage(w->TabColocadas);
  Application->ProcessMessages();
  // Selecting the page is what sets the name here; the form below relies on it.
  ASSERT_EQ(w->ListName, "colocadas");
  TFormListasd form(main.get());
  std::vector<std::string> captions;
  for (TReportLabel* label : form.Captions) {
    std::string caption = Cp1252ToUtf8(label->Caption);
    // The line break is shown as a tilde so that the expected captions stay readable.
    std::replace(caption.begin(), caption.end(), '\n', '~');  // a caption on two lines
    captions.push_back(caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Nº", "Asig.", "Prof.", "Prof.~Reasig", "Grup.", "Grup.~Reasig", "Aula",
                                                "Aula~Reasig", "Sesiones", "Tipo", "Conexión", "ConFlex", "Nivel",
                                                "Dia (Hora)"}));
  ASSERT_TRUE(form.QR->Prepare());
  // The second field is placed once per record, so its count over the pages equals the table's.
  EXPECT_EQ(static_cast<int>(TextsOf(form.QR->Pages(), "QRDBText2").size()), DataMod->TablaColocadas->RecordCount());
  shot = "TFormListasd.png";
  form.PreviewReport();
}

// "Prof.~Reasig" and its like are wider than their columns: they go on two
// lines, and no caption runs into the next one.
TEST_F(SessionListPrintoutTest, NoCaptionPrintsOverTheNextOne) {
  ShowSolution();
  w->PageControl->SelectPage(w->TabColocadas);
  Application->ProcessMessages();
  TFormListasd form(main.get());
  ASSERT_TRUE(form.QR->Prepare());
  const TReportPage& page = form.QR->Pages().at(0);
  // Stops at the thirteenth caption, the last one that has a neighbour on its right.
  for (int i = 0; i + 1 < 14; ++i) {
    const std::vector<const TPlacedItem*> here = page.Named(form.Captions[i]->Name);
    const std::vector<const TPlacedItem*> next = page.Named(form.Captions[i + 1]->Name);
    // Must come before the [0] accesses, which need at least one placed item on both sides.
    ASSERT_TRUE(!here.empty() && !next.empty()) << i;
    EXPECT_LE(here[0]->Rect.Right(), next[0]->Rect.Left + 0.5) << here[0]->Text();
  }
  const std::vector<const TPlacedItem*> reassigned = page.Named("QRLabel4");
  EXPECT_EQ(reassigned[0]->Lines, (std::vector<std::string>{"Prof.", "Reasig"}));
}

// Days named as long as a day's name may be: the day and hour of every
// placed session shows whole in the list's grid, on the paper and in the
// CSV, whose title and captions come once however many pages it fills.
TEST_F(SessionListPrintoutTest, EveryDayAndHourShowsWholeAndTheCsvHasItsHeadingOnce) {
  // Puts the global day names back when the test ends, also when an ASSERT leaves it early. The 21
  // bytes are 20 characters and the terminator, and the array must match DayNames in size for the
  // two copies to be right.
  struct TKeptDayNames {
    char names[7][21];
    TKeptDayNames() { std::memcpy(names, DayNames, sizeof names); }
    ~TKeptDayNames() { std::memcpy(DayNames, names, sizeof names); }
  } kept;
  for (int d = 0; d < 7; ++d) {
    std::string name = std::string(kept.names[d]) + " de semana A";
    // Cut to what the array can hold: the suffix has 12 characters, so a name of five gives 17 and
    // stays whole, while one of nine gives 21 and loses its last.
    name.resize(std::min<std::size_t>(name.size(), 20));
    std::strcpy(DayNames[d], name.c_str());
  }
  ShowSolution();
  // Selected after the names were changed, so that the list is shown with the long ones.
  w->PageControl->SelectPage(w->TabColocadas);
  Application->ProcessMessages();
  TTable& table = *DataMod->TablaColocadas;
  std::vector<std::string> expected;
  for (table.First(); !table.Eof(); table.Next()) {
    // Worked out from the session's start and not from the table's own text, so that the table is
    // tested too. The stored text is trimmed before comparing because it may end in blanks.
    expected.push_back(DayHourText(Sessions[table.FieldByName("POSICION")->AsInteger()].Start));
    EXPECT_EQ(Trimmed(table.FieldByName("DIAHORA")->AsString()), expected.back());
  }
  // Enough rows to need more than one page, without which the check for a single heading would
  // prove nothing.
  ASSERT_GT(expected.size(), 60u);
  EXPECT_GT(expected.front().size(), 20u);

  TDBGrid& grid = *w->DBGridColocadas;
  int column = 0;
  while (column < grid.ColumnCount() && grid.ColumnField(column) != "DIAHORA") ++column;
  ASSERT_LT(column, grid.ColumnCount());
  for (int row = 0; row < 10; ++row) {
    const std::string shown = grid.CellText(column, row);
    EXPECT_EQ(shown, expected[row]);
    // The grid has a column of its own before the data columns, hence column + 1. The 4 leaves
    // some room around the text.
    EXPECT_LE(grid.Canvas().TextWidth(shown) + 4, grid.ColWidths(column + 1)) << shown;
  }

  TFormListasd form(main.get());
  ASSERT_TRUE(form.QR->Prepare());
  ASSERT_GT(form.QR->Pages().size(), 1u);
  std::vector<std::string> printed;
  for (const TReportPage& page : form.QR->Pages())
    for (const TPlacedItem* text : page.Named("QRDBText14")) {
      printed.push_back(text->Text());
      EXPECT_LE(text->Rect.Right(), page.Width - form.QR->RightMargin() + 0.5) << text->Text();
    }
  EXPECT_EQ(printed, expected);

  std::istringstream csv(PagesAsCsv(form.QR->Pages()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(csv, line);) lines.push_back(line);
  // Counts the lines that begin with the given text; rfind from position 0 can match only there.
  const auto count = [&](const std::string& start) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(count("Sesiones colocadas,"), 1);
  EXPECT_EQ(count("Nº,Asig.,"), 1);
  ASSERT_GE(lines.size(), expected.size());
  // The rows come last in the CSV, so whatever precedes them is heading. A heading repeated on
  // later pages would add lines and push this number past the limit of 4.
  const std::size_t heading = lines.size() - expected.size();
  EXPECT_LE(heading, 4u);
  // The day and hour is the last field, so the text after the last comma is compared, row by row
  // in the table's order.
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[heading + i].substr(lines[heading + i].rfind(',') + 1), Cp1252ToUtf8(expected[i])) << i;
}

TEST_F(SessionListPrintoutTest, TheAvailabilityTableLeavesOutPeriodsOutsideTheWeek) {
  const int days = DayCount, hours = HourCount;
  // A week of known size, set before the page is shown and the form built, so that the expected
  // captions can be written out.
  DayCount = 5;
  HourCount = 6;
  ShowOtherPage(w->TabProfDisp);
  TFormListasE form(main.get());
  std::vector<std::string> expected = {"NUM", "PROF", "Nombre"};
  // Three leading columns and five days of six hours make 33 captions, from L1 to V6.
  for (const char* day : {"L", "M", "X", "J", "V"})
    for (int p = 1; p <= 6; ++p) expected.push_back(day + std::to_string(p));
  std::vector<std::string> captions;
  for (const auto& column : Columns(form, form.CharWidth)) captions.push_back(column.first);
  // Put back before the first ASSERT, which would leave the test and the changed week behind it.
  DayCount = days;
  HourCount = hours;
  ASSERT_EQ(captions.size(), expected.size());
  // Starts at the first period; the first two entries of expected serve only to make the counts
  // agree.
  for (std::size_t i = 3; i < captions.size(); ++i) EXPECT_EQ(captions[i], expected[i]);
  EXPECT_EQ(captions[2], "Nombre");
  EXPECT_EQ(Columns(form, form.CharWidth).back().second, 2);
  shot = "TFormListasE.png";
  form.PreviewReport();
}

TEST_F(SessionListPrintoutTest, TheTeacherReportPrintsTheNameTwentyAndTheFiguresSevenWide) {
  ShowOtherPage(w->TabInfHorProf);
  TFormListasE form(main.get());
  const auto columns = Columns(form, form.CharWidth);
  ASSERT_EQ(columns.size(), 9u);
  EXPECT_EQ(columns[2], (std::pair<std::string, int>{"Nombre", 20}));
  // Columns 3 to 8 are the six figures after the name.
  for (std::size_t i = 3; i < columns.size(); ++i) EXPECT_EQ(columns[i].second, 7);
  ASSERT_TRUE(form.QR->Prepare());
}

TEST_F(SessionListPrintoutTest, TeacherReportsOnAnotherPagePrintNothing) {
  // A page of the same page control that holds no teacher report, so the form finds nothing and
  // leaves Tag at 0.
  ShowOtherPage(w->TabFijas);
  TFormListasE form(main.get());
  EXPECT_EQ(form.Tag, 0);
}

TEST_F(SessionListPrintoutTest, ThePreferenceCountPrintsTheRowsUpToTheLastHour) {
  auto& data = *dynamic_cast<TMarcoDatos*>(MarcoDatos);
  main->PanelSBSoluc->Hide();
  main->PanelSBDatos->Show();
  data.PageControl->SelectPage(data.TabResPref);
  Application->ProcessMessages();
  // Stands in for the button: the click handler is called with a bare component whose Tag of 3
  // selects the teachers' count.
  TComponent teachersButton(nullptr);
  teachersButton.Tag = 3;
  data.BResPrefClick(&teachersButton);
  TFormListasb form(main.get());
  ASSERT_EQ(form.Grid, data.SGResPref);
  TStringGrid& grid = *data.SGResPref;
  ASSERT_GT(form.LastRow, 2);
  // LastRow is the last row to print: after it either the grid ends or the first cell is empty.
  EXPECT_TRUE(form.LastRow + 1 == grid.RowCount() || grid.Cells(0, form.LastRow + 1).empty());
  ASSERT_TRUE(form.QR->Prepare());
  std::vector<std::string> printed = TextsOf(form.QR->Pages(), "Celda1");
  ASSERT_EQ(static_cast<int>(printed.size()), form.LastRow);
  // Row 0 of the grid is its heading, so grid row r is the printed entry r - 1 and LastRow entries
  // are expected.
  for (int r = 1; r <= form.LastRow; ++r) EXPECT_EQ(printed[r - 1], grid.Cells(0, r));
  // Each shown column prints its cells whole; one the grid hides (the
  // second half of a day without half-hours) prints nothing of them.
  int hidden = 0;
  for (int c = 0; c < grid.ColCount(); ++c) {
    SCOPED_TRACE(c);
    const std::vector<std::string> cells = TextsOf(form.QR->Pages(), NumberedName("Celda%d", c + 1));
    // A width of 0 is how the grid hides a column; such a column must have neither a caption nor
    // cells on paper.
    if (grid.ColWidths(c) == 0) {
      ++hidden;
      EXPECT_EQ(form.FindComponent(NumberedName("Titulo%d", c + 1)), nullptr);
      EXPECT_TRUE(cells.empty());
      continue;
    }
    ASSERT_EQ(static_cast<int>(cells.size()), form.LastRow);
    for (int r = 1; r <= form.LastRow; ++r) EXPECT_EQ(cells[r - 1], grid.Cells(c, r));
  }
  // Without half-hours one column per day is hidden, so a week of five days gives 5; with them,
  // none is.
  EXPECT_EQ(hidden, HalfHourMode ? 0 : DayCount);
  shot = "TFormListasb.png";
  form.PreviewReport();
}

}  // namespace
