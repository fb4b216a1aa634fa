// What the timetable print dialog's fields give a printout after OK.
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/form_selec_imprimir.h"
#include "platform/forms/application.h"
#include "printing/print_choices.h"

namespace {

// Checks how the dialog's texts turn into print choices, and then how those choices pick rows. The
// first test fills the fields with awkward input and compares the result; the second sets the
// choices directly and asks RowChosen about one row at a time.
TEST(PrintChoicesTest, FieldsAreReadAsThePrintoutsUseThem) {
  InitApplication();
  TFormSelecImprimir dialog(nullptr);
  dialog.EditAncho->SetText("297");
  dialog.EditAlto->SetText("210");
  dialog.EditColumnas->SetText("0");
  // Digits at the start count and the rest is dropped, giving 3; a text with no leading number
  // gives 0, an open bound.
  dialog.EdDesde->SetText("3 y siguientes");
  dialog.EdHasta->SetText("x");
  const std::string list(120, 'A');
  dialog.EdAbrevHorarios->SetText(list + "   ");
  dialog.EdDepart->SetText(std::string(50, 'D'));
  dialog.CBHorActual->SetChecked(true);
  const TPrintChoices teacher = ReadPrintChoices(dialog, true);
  EXPECT_EQ(teacher.PaperWidth, 297);
  EXPECT_EQ(teacher.PaperLength, 210);
  EXPECT_EQ(teacher.Columns, 1);
  EXPECT_EQ(teacher.RangeFrom, 3);
  EXPECT_EQ(teacher.RangeTo, 0);
  // The list is cut to 97 characters and put between commas, so an entry can be searched for as
  // ",X,".
  EXPECT_EQ(teacher.List, "," + std::string(97, 'A') + ",");
  EXPECT_EQ(teacher.Department, std::string(40, 'D'));
  EXPECT_TRUE(teacher.CurrentOnly);
  EXPECT_EQ(ReadPrintChoices(dialog, false).Department, "");
  dialog.EdAbrevHorarios->SetText("   ");
  // Blanks alone give an empty list, not a pair of commas that would count as a list naming
  // nobody.
  EXPECT_EQ(ReadPrintChoices(dialog, false).List, "");
}

TEST(PrintChoicesTest, RangeWinsOverListAndListOverDepartment) {
  TPrintChoices c;
  const struct {
    int from, to;
    const char* list;
    const char* department;
    int number;
    const char* abbrev;
    const char* rowDepartment;
    bool chosen;
  } cases[] = {
      {0, 0, "", "", 9, "X", "", true},
      {2, 4, ",X,", "", 4, "Y", "", true},
      {2, 4, ",X,", "", 5, "X", "", false},
      {2, 0, ",1A,2B,", "", 9, "2B", "", true},
      {0, 0, ",1A,2B,", "", 1, "1", "", false},
      {0, 0, ",1A,", "Lengua", 1, "1A", "Ciencias", true},
      {0, 0, "", "lengua", 1, "Z", "LENGUA", true},
      {0, 0, "", "Lengua", 1, "Z", "Lenguas", false},
  };
  // c is shared by the cases, so all four fields are set on every turn.
  for (const auto& k : cases) {
    c.RangeFrom = k.from;
    c.RangeTo = k.to;
    c.List = k.list;
    c.Department = k.department;
    EXPECT_EQ(RowChosen(c, k.number, k.abbrev, k.rowDepartment), k.chosen)
        << k.from << "-" << k.to << " " << k.list << " " << k.department << " row " << k.number << " " << k.abbrev;
  }
}

}  // namespace
