// The lines of a printed cell: which lessons of a half hour it lists and
// what each item says, read from the labels and shapes the composers fill.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generation/search_fixture.h"
#include "kernel/field_text.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/cell_lines.h"
#include "storage/settings.h"

namespace {

// Fixture for the cell composers: each test picks item codes with Codes, fills one cell through
// Fill and compares the text of the enabled lines. The labels and shapes are real report
// components, so colours and enabled flags can be read back from lines afterwards.
class CellLinesTest : public OneLessonTest {
 protected:
  void SetUp() override {
    OneLessonTest::SetUp();
    for (int i = 0; i < HourLabelCount; ++i) {
      // One label per half hour, counted from 08:00: the index halved gives the hour and an odd
      // index adds 30 minutes, so index 4 reads 10:00 and index 11 reads 13:30.
      std::snprintf(HourLabels[i].StartTime, sizeof HourLabels[i].StartTime, "%02d:%s", 8 + i / 2,
                    i % 2 ? "30" : "00");
      std::snprintf(HourLabels[i].Minutes, sizeof HourLabels[i].Minutes, "%s", i % 2 ? "30" : "60");
    }
    // Zero leaves no item codes and turns off JoinGroups, InColour and Draft, so a test sets only
    // what it needs.
    std::memset(&layout, 0, sizeof layout);
    layout.Lines = 3;
    layout.LineHeight = 20;
    band = new TReportBand(&owner);
    for (TCellLine& line : lines) {
      for (auto*& item : line.Items) (item = new TReportLabel(&owner))->SetParent(band);
      (line.Whole = new TReportLabel(&owner))->SetParent(band);
      (line.Shape = new TReportShape(&owner))->SetParent(band);
    }
    Blank();
  }
  void TearDown() override {
    // HourLabels is not a member of the fixture, so the times written in SetUp are wiped rather
    // than left for the next test.
    std::memset(HourLabels, 0, sizeof HourLabels);
    OneLessonTest::TearDown();
  }

  // Writes the codes from item 0 on and leaves later entries as they were, so a shorter list needs
  // ItemCodes cleared first. Size 5 keeps four characters and the terminator, just enough for
  // codes such as Pr40.
  void Codes(std::initializer_list<const char*> codes) {
    int j = 0;
    for (const char* code : codes) std::snprintf(layout.ItemCodes[j++], 5, "%s", code);
  }
  // Fill reads only enabled labels, so these flags must be cleared before each filling or lines of
  // the last one would show up again. Brush and font colours are left alone.
  void Blank() {
    for (TCellLine& line : lines) {
      for (TReportLabel* item : line.Items) item->Enabled = false, item->Caption.clear();
      line.Whole->Enabled = line.Shape->Enabled = false;
      line.Whole->Caption.clear();
    }
  }
  // The captions of each enabled line, items joined by "|".
  std::vector<std::string> Fill(int viewKind, int entity, int slot, int budget = 3) {
    Blank();
    // Kinds 1 to 3 are the timetables and 4 to 6 the overviews, both in the order teachers,
    // groups, rooms: kind 4 gives index 0 again, the teachers.
    const TEntityRec* rows[3] = {Teachers, Groups, Rooms};
    TPrintedCell cell{&layout, viewKind, rows[(viewKind - 1) % 3], entity, slot / (HourCount * 2), &lines,
                      0, budget, false};
    // A week's slot number splits into a day, the quotient by the half hours of a day passed in
    // the cell, and the half hour within that day, the remainder passed here.
    FillCellHalf(cell, slot % (HourCount * 2), budget,
                 viewKind >= 4 ? PrintOverviewCellLine : PrintTimetableCellLine);
    std::vector<std::string> shown;
    for (const TCellLine& line : lines) {
      std::string text;
      bool any = line.Whole->Enabled;
      // An enabled item with an empty caption still gets its separator, which lets a test tell an
      // empty item from one that is switched off: three items with only the first filled read
      // "S||".
      for (const TReportLabel* item : line.Items)
        if (item->Enabled) text += (any ? "|" : "") + item->Caption, any = true;
      // An enabled Whole label takes the place of whatever the items said.
      if (line.Whole->Enabled) text = line.Whole->Caption;
      if (any) shown.push_back(text);
    }
    return shown;
  }
  using TLines = std::vector<std::string>;

  TComponent owner{nullptr};
  TReportBand* band = nullptr;
  TCellColumn lines{};
  TCellLayout layout{};
};

TEST_F(CellLinesTest, ItemsSayWhatTheirCodeNames) {
  CopyField(SubjectNames[mat].Abbrev8, sizeof SubjectNames[mat].Abbrev8, "MATEMAT");
  CopyField(SubjectNames[mat].Name, sizeof SubjectNames[mat].Name, "Matematicas");
  CopyField(Teachers[t1].Name, sizeof Teachers[t1].Name, "Ana Ruiz");
  CopyField(Teachers[t1].Text, sizeof Teachers[t1].Text, "Ciencias");
  // Four fields packed in fourteen bytes, at offsets 0, 2, 8 and 12, which the codes Tur, Niv, Cur
  // and Gru read below. The literal is split because \0 followed directly by the digit 1 would be
  // read as a single octal escape.
  std::memcpy(Groups[g1].Name, "D\0" "1ESO\0\0" "1\0\0\0" "B\0", 14);
  CopyField(Groups[g1].Text, sizeof Groups[g1].Text, "Primero B");
  CopyField(Rooms[r1].Name, sizeof Rooms[r1].Name, "Aula uno");
  CopyField(Rooms[r1].Text, sizeof Rooms[r1].Text, "Norte");
  Assignments[line].Pupils = 25;
  Assignments[line].Connection = 7;
  const int slot = Slot(1, 2);
  PlaceChain(lesson, slot);
  const struct {
    const char* code;
    const char* shown;
  } cases[] = {{"As4", "MAT"},     {"AS8", "MATEMAT"},  {"as40", "Matematicas"}, {"Pr4", "T1"},
               {"Pr40", "Ana Ruiz"}, {"Dep", "Ciencias"}, {"Gr", "G1"},          {"Tur", "D"},
               {"Niv", "1ESO"},    {"Cur", "1"},        {"Gru", "B"},           {"Au4", "R1"},
               {"Au40", "Aula uno"}, {"Edif", "N"},     {"Con", "7"},           {"NAI", "25"},
               {"DG", "Primero B"}, {"Hora", "10:00"},  {"Dura", "[60m]"},      {"Pref", "."},
               {"Xyz", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    std::memset(layout.ItemCodes, 0, sizeof layout.ItemCodes);
    Codes({c.code});
    EXPECT_EQ(Fill(2, g1, slot), TLines{c.shown});
  }
  // The line's own building now wins over the N seen above. No connection and zero pupils print as
  // empty text, but their items stay enabled, so both separators remain.
  Assignments[line].Building = 'S';
  Assignments[line].Connection = NoneId;
  Assignments[line].Pupils = 0;
  Codes({"Edif", "Con", "NAI"});
  EXPECT_EQ(Fill(2, g1, slot), TLines{"S||"});
}

TEST_F(CellLinesTest, AnEmptyCellShowsItsAvailabilityOnAWhiteLine) {
  Codes({"As4", "Pref"});
  Teachers[t1].Availability[Slot(0, 1)] = 'x';
  // The expected text is "x" and not "|x": without a lesson the As4 item leaves no empty place
  // before the mark.
  EXPECT_EQ(Fill(1, t1, Slot(0, 1)), TLines{"x"});
  EXPECT_TRUE(lines[0].Shape->Enabled);
  EXPECT_EQ(lines[0].Shape->Brush.Color, clWhite);
  Teachers[t1].Availability[Slot(0, 1)] = '.';
  std::memcpy(Teachers[t1].Conditions, "Ap02", 4);  // Monday, hours 1 and 2 preferred
  // Nothing in this test sets the availability of slot (0, 0) to p, so the letter has to come from
  // the condition.
  EXPECT_EQ(Fill(1, t1, Slot(0, 0)), TLines{"p"});
}

TEST_F(CellLinesTest, AReassignedLessonPrintsForItsNewTeacherOnly) {
  Codes({"As4", "Pr4"});
  PlaceChain(lesson, Slot(0, 0));
  // The assignment line still names t1. The new teacher needs both this field and an entry in his
  // own grid, while t1 must end up with no enabled line at all.
  Sessions[lesson].ReassignedTeacher = t2;
  GridOf(Teachers[t2])[Slot(0, 0)] = lesson;
  EXPECT_EQ(Fill(1, t2, Slot(0, 0)), TLines{"MAT|T2"});
  EXPECT_EQ(Fill(1, t1, Slot(0, 0)), TLines{});
}

// Three groups of one teacher in one ring: one joined line or three.
TEST_F(CellLinesTest, JoinedGroupsShareOneLineInTeacherPrintouts) {
  const int g3 = AddGroup("G3");
  const int groups[3] = {g1, g2, g3};
  const char letters[3] = {'A', 'B', 'C'};
  int first = -1;
  for (int i = 0; i < 3; ++i) {
    Groups[groups[i]].Letter()[0] = letters[i];
    const int a = i == 0 ? line : AddLine(mat, groups[i], t1, r1);
    Assignments[a].Pupils = static_cast<int16_t>(10 + i);
    const int s = i == 0 ? lesson : AddLesson(a);
    if (i == 0) first = s;
    // Closes the ring lesson, lesson + 1, lesson + 2 and back to the first. The step s + 1 relies
    // on AddLesson handing out consecutive numbers.
    Sessions[s].Next = i == 2 ? first : s + 1;
  }
  Sessions[LastSession].Next = first;
  PlaceChain(first, Slot(2, 3));
  Codes({"Gru", "NAI"});
  layout.JoinGroups = 1;
  // Joined, the letters are listed with commas and the pupils added up: 10 + 11 + 12 = 33. Apart,
  // each group takes one of the three lines of the budget.
  EXPECT_EQ(Fill(4, t1, Slot(2, 3)), TLines{"A,B,C|33"});
  layout.JoinGroups = 0;
  EXPECT_EQ(Fill(4, t1, Slot(2, 3)), (TLines{"A|10", "B|11", "C|12"}));
}

TEST_F(CellLinesTest, ARoomListsOneLessonPerLayerUpToTheBudget) {
  Codes({"Gr"});
  const int g3 = AddGroup("G3");
  const int slot = Slot(3, 1);
  const int groups[3] = {g1, g2, g3};
  for (int i = 0; i < 3; ++i) {
    const int s = i == 0 ? lesson : AddLesson(AddLine(mat, groups[i], i == 0 ? t1 : t2, r1));
    Sessions[s].Start = slot;
    // A room's grid holds several weeks one after another, so lesson i of the same slot sits i *
    // SlotsPerWeek further on. Written directly, each lesson gets a layer of its own.
    GridOf(Rooms[r1])[i * SlotsPerWeek + slot] = s;
  }
  EXPECT_EQ(Fill(6, r1, slot), (TLines{"G1", "G2", "G3"}));
  EXPECT_EQ(Fill(6, r1, slot, 2), (TLines{"G1", "G2"}));
  EXPECT_EQ(Fill(3, r1, slot, 1), TLines{"G1"});
}

TEST_F(CellLinesTest, ALessonsLengthCountsEveryHourItHolds) {
  Codes({"Dura", "As4"});
  const int s = AddLesson(line, 2);
  PlaceChain(s, Slot(0, 2));
  // The timetable adds up the hours the lesson holds, 60 + 60, while the overview shows only the
  // 60 minutes of its own hour.
  EXPECT_EQ(Fill(1, t1, Slot(0, 2)), TLines{"[120m]|MAT"});
  EXPECT_EQ(Fill(4, t1, Slot(0, 2)), TLines{"[60m]|MAT"});
}

TEST_F(CellLinesTest, AFreeTextFillsItsLinesWhereNoLessonIs) {
  FreeTexts[0].Slot = static_cast<int16_t>(Slot(1, 4));
  FreeTexts[0].Group = g1;
  // With teacher and room unset, the text belongs to the group alone.
  FreeTexts[0].Teacher = FreeTexts[0].Room = NoneId;
  CopyField(FreeTexts[0].Lines[0], 26, "Tutoria");
  CopyField(FreeTexts[0].Lines[1], 26, "con padres");
  FreeTextCount = 1;
  Codes({"As4"});
  EXPECT_EQ(Fill(2, g1, Slot(1, 4), 2), (TLines{"Tutoria", "con padres"}));
  PlaceChain(lesson, Slot(1, 4));
  // The free text is still in place, but a lesson in the same slot takes precedence over it.
  EXPECT_EQ(Fill(2, g1, Slot(1, 4)), TLines{"MAT"});
}

// The second half of an overview cell starts at its own first line, with
// its own start time.
TEST_F(CellLinesTest, TheSecondHalfOfAnOverviewCellShowsItsOwnStart) {
  HalfHourMode = 1;
  Codes({"Hora", "As4"});
  const int s = AddLesson(line);
  // One half hour past hour 5 is half hour 11 of the day: 8 + 11 / 2 gives 13, and the odd index
  // makes it 13:30.
  PlaceChain(s, Slot(0, 5) + 1);
  Blank();
  TPrintedCell cell{&layout, 4, Teachers, t1, 0, &lines, 3, 3, true};
  EXPECT_EQ(FillCellHalf(cell, 11, 3, PrintOverviewCellLine), 1);
  EXPECT_EQ(lines[3].Items[0]->Caption, "13:30");
  EXPECT_EQ(lines[3].Items[1]->Caption, "MAT");
  EXPECT_FALSE(lines[0].Items[0]->Enabled);
}

TEST_F(CellLinesTest, ColourComesFromTheSubjectUnlessDraft) {
  Codes({"As4"});
  SubjectNames[mat].BackColor = 0x00FFFF;
  SubjectNames[mat].FontColor = 0x0000FF;
  SubjectNames[mat].FillStyle = 6;
  PlaceChain(lesson, Slot(0, 0));
  layout.InColour = 1;
  Fill(1, t1, Slot(0, 0));
  EXPECT_EQ(lines[0].Shape->Brush.Color, 0x00FFFF);
  EXPECT_EQ(lines[0].Shape->Brush.Style, bsCross);
  EXPECT_EQ(lines[0].Items[0]->Font().Color(), 0x0000FF);
  // InColour stays on, so this shows that Draft overrules it. Blank does not reset colours, so
  // white and black must be written anew by the second filling.
  layout.Draft = 1;
  Fill(1, t1, Slot(0, 0));
  EXPECT_EQ(lines[0].Shape->Brush.Color, clWhite);
  EXPECT_EQ(lines[0].Items[0]->Font().Color(), clBlack);
}

}  // namespace
