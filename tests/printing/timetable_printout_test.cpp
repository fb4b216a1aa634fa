// The printed single timetables of the sample school, read from the page
// model of the report form and from the pages the preview saves.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <utility>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "printing/form_horario.h"
#include "printout_fixture.h"
#include "platform/db/table.h"
#include "platform/reports/report_output.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"

namespace {

// Strips trailing blanks only, so a leading blank still counts in comparisons; text that is all
// blanks comes back empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Tests reach the printed pages in two ways: Build makes the report form directly and leaves its
// page model to be read, while PrintThroughPreview runs the command and gives back the lines of
// the saved output.
class TimetablePrintoutTest : public PrintoutTest {
 protected:
  // Kind 1 is teachers, 2 groups and 3 rooms. The layout has to be built before Prepare makes the
  // pages, and the pages are read through the form's QR, so the caller keeps the returned form
  // alive while it looks at them. Build calls ShowView itself, so the tests take what they need
  // from RowList beforehand.
  std::unique_ptr<TFormHorario> Build(int kind, const TPrintChoices& choices) {
    ShowView(kind);
    auto form = std::make_unique<TFormHorario>(main.get(), choices);
    TTable* shared = kind == 1 ? DataMod->TablaProf : kind == 2 ? DataMod->TablaGrup : DataMod->TablaAula;
    // The sort order comes from the data module's table but the current abbreviation from the
    // view's own table, so a test chooses the current timetable by moving the view's table before
    // calling Build.
    form->SetView(kind, shared->IndexName(), w->ViewTable(kind)->FieldByName("ABREV")->AsString());
    EXPECT_TRUE(form->BuildTimetableLayout());
    form->QR->Prepare();
    return form;
  }
  static std::vector<std::string> Abbrevs(const TReportPages& pages) {
    std::vector<std::string> texts;
    for (const std::string& t : TextsOf(pages, "ExprAbrev")) texts.push_back(Trimmed(t));
    return texts;
  }
  // Puts a comma at both ends, so "A,B" becomes ",A,B," and the first and last abbreviations are
  // delimited like those in between.
  static TPrintChoices Only(const std::string& abbrevs) {
    TPrintChoices c;
    c.List = "," + abbrevs + ",";
    return c;
  }
  // The item of that name on the band that prints the hour label.
  static const TPlacedItem* OnHourBand(const TReportPage& page, const std::string& hourLabel,
                                       const std::string& name) {
    // The printed label starts with a blank, hence the " " in the comparison. Label and item are
    // matched by the band they share, and nullptr means that either the hour or the item on its
    // band is missing.
    for (const TPlacedItem* hour : page.Named("LabelHora"))
      if (hour->Text() == " " + hourLabel)
        for (const TPlacedItem* item : page.Named(name))
          if (item->Band == hour->Band) return item;
    return nullptr;
  }
};

// A lesson of two whole hours, made of a one-hour lesson of `teacher`:
// two units of its line at two free hours of the teacher and of its room.
// Its day and first hour (0-based).
bool AddDoubleLesson(int teacher, int& room, int& day, int& hour) {
  // The model is the teacher's first session that is placed and has a valid assignment and room.
  // Without one the function returns false before it touches the grids or the session list.
  int model = -1;
  for (int s = 0; s <= LastSession && model < 0; ++s)
    if (Sessions[s].Start >= 0 && Sessions[s].Assignment < AssignmentCount && Sessions[s].Teacher == teacher &&
        Sessions[s].Room >= 0 && Sessions[s].Room < RoomCount)
      model = s;
  if (model < 0) return false;
  room = Sessions[model].Room;
  int* own = GridOf(Teachers[teacher]);
  int* rooms = GridOf(Rooms[room]);
  // Stopping at hour + 1 < HourCount keeps both hours within one day; a pair starting at the last
  // hour would run into the next day's slots.
  for (day = 0; day < DayCount; ++day)
    for (hour = 0; hour + 1 < HourCount; ++hour) {
      // Grids count half hours, day after day. With 6 hours a day, day 1 and hour 2 give 1 * 12 +
      // 4 = 16, and the two whole hours take slots 16 to 19. All four must be negative, that is
      // free, in both the teacher's and the room's grid.
      const int slot = day * HourCount * 2 + hour * 2;
      bool free = true;
      for (int k = 0; k < 4; ++k) free = free && own[slot + k] < 0 && rooms[slot + k] < 0;
      if (!free) continue;
      // Taken before LastSession grows, since both units need the index of the first one for their
      // links.
      const int first = LastSession + 1;
      for (int u = 0; u < 2; ++u) {
        TSessionRec& s = Sessions[++LastSession];
        // The copy brings the subject, group, teacher and room along; the lines below replace only
        // what makes it a unit of a double lesson.
        s = Sessions[model];
        s.UnitIndex = static_cast<int16_t>(u);
        s.UnitCount = 2;
        // Unit 0 starts at the slot found and unit 1 two half hours later, for example at 16 and
        // 18.
        s.Start = slot + 2 * u;
        // The units form a ring: if first is 40, session 40 points to 41 and 41 back to 40.
        s.Next = u == 0 ? first + 1 : first;
        // Sessions and grids must agree, so each half hour of the unit is entered in the teacher's
        // grid and in the room's under the new session's index.
        for (int k = 0; k < 2; ++k) own[s.Start + k] = rooms[s.Start + k] = LastSession;
      }
      return true;
    }
  // No pair of free hours was found: day has run up to DayCount, so day and hour are usable only
  // after a true result.
  return false;
}

TEST_F(TimetablePrintoutTest, OneTimetablePerSheetGivesAPageEach) {
  ShowView(4);
  const std::string a = FieldText(Teachers[RowList[0]].Abbrev).c_str();
  const std::string b = FieldText(Teachers[RowList[1]].Abbrev).c_str();
  const std::string c = FieldText(Teachers[RowList[2]].Abbrev).c_str();
  LayoutOf(1).OnePerSheet = 1;
  const auto form = Build(1, Only(a + "," + b + "," + c));
  const TReportPages& pages = form->QR->Pages();
  ASSERT_EQ(pages.size(), 3u);
  for (const TReportPage& page : pages) EXPECT_EQ(page.Named("ExprAbrev").size(), 1u);
  EXPECT_EQ(Abbrevs(pages).size(), 3u);
}

// The list names the first group and the range covers rows 1 to 3, while the table stands on the
// second group. Only that second group may appear, so a form that obeyed the list or the range
// would fail here.
TEST_F(TimetablePrintoutTest, OnlyTheCurrentTimetableWhateverTheRangeOrList) {
  ShowView(5);
  ASSERT_TRUE(w->TablaGrup->Locate("ABREV", {TValue(FieldText(Groups[RowList[1]].Abbrev).c_str())}));
  TPrintChoices choices = Only(FieldText(Groups[RowList[0]].Abbrev).c_str());
  choices.RangeFrom = 1;
  choices.RangeTo = 3;
  choices.CurrentOnly = true;
  const auto form = Build(2, choices);
  EXPECT_EQ(Abbrevs(form->QR->Pages()), std::vector<std::string>{FieldText(Groups[RowList[1]].Abbrev).c_str()});
}

// Printed once in a frame open between its two bands; twice, in closed
// frames, with every cell written, and always for rooms.
TEST_F(TimetablePrintoutTest, ATwoHourLessonPrintsOnceOrInEveryCell) {
  ShowView(4);
  const int teacher = RowList[0];
  int room = -1, day = 0, hour = 0;
  ASSERT_TRUE(AddDoubleLesson(teacher, room, day, hour));
  // From here RowList indexes rooms, which is why the teacher's index was copied out before.
  ShowView(6);
  // HourLabels has two entries per hour, so hour 2 has its label at 4 and the following hour at 6.
  const std::string first = FieldText(HourLabels[2 * hour].Label).c_str();
  const std::string second = FieldText(HourLabels[2 * hour + 2].Label).c_str();
  const std::string frame = "MarcoDia" + std::to_string(day);
  const std::string subject = "Celda" + std::to_string(day) + "_0_0";
  // The room case leaves everyCell false and still expects two printings, which shows that rooms
  // don't depend on that setting.
  const struct {
    const char* name;
    int kind;
    bool everyCell;
    bool twice;
  } cases[] = {{"teacher", 1, false, false}, {"teacher, every cell", 1, true, true}, {"room", 3, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutOf(c.kind).WriteInEveryCell = c.everyCell;
    const auto form = Build(c.kind, Only(c.kind == 1 ? FieldText(Teachers[teacher].Abbrev).c_str()
                                                     : FieldText(Rooms[room].Abbrev).c_str()));
    ASSERT_EQ(form->QR->Pages().size(), 1u);
    const TReportPage& page = form->QR->Pages()[0];
    const TPlacedItem* top = OnHourBand(page, first, frame);
    const TPlacedItem* bottom = OnHourBand(page, second, frame);
    ASSERT_TRUE(top && bottom);
    // Printed once, the lesson's frame lacks the lower edge in the first hour and the upper edge
    // in the second, so the two bands read as one cell. Printed twice, both edges are drawn.
    EXPECT_EQ(top->Frame.DrawBottom, c.twice);
    EXPECT_EQ(bottom->Frame.DrawTop, c.twice);
    ASSERT_NE(OnHourBand(page, first, subject), nullptr);
    EXPECT_EQ(OnHourBand(page, second, subject) != nullptr, c.twice);
    const TPlacedItem* band = OnHourBand(page, second, "SubDetailBand");
    ASSERT_NE(band, nullptr);
    EXPECT_DOUBLE_EQ(bottom->Rect.Bottom(), band->Rect.Bottom());  // the last hour's frame closes at the band's foot
  }
}

TEST_F(TimetablePrintoutTest, FittedBandsTakeTheLinesTheirLessonsNeed) {
  TCellLayout& layout = LayoutOf(1);
  layout.Lines = 3;
  ShowView(4);
  const std::string abbrev = FieldText(Teachers[RowList[0]].Abbrev).c_str();
  // The layout is held by reference, so each pass changes the setting the next Build works with.
  for (const bool fit : {false, true}) {
    layout.FitCellHeight = fit;
    const auto form = Build(1, Only(abbrev));
    // A set merges equal heights, so comparing it with a single value proves that all the bands
    // collected have that height.
    std::set<double> heights;
    for (const TReportPage& page : form->QR->Pages())
      for (const TPlacedItem* band : page.Named("SubDetailBand"))
        if (!page.Named("LabelHora").empty()) heights.insert(band->Rect.Height);
    const double line = layout.LineHeight;
    if (fit) {
      // With a line height of 10, unfitted bands are all 3 * 10 + 4 = 34 high. Fitted ones vary
      // with their lessons, so the test asks only that some band has the one-line height, 14.
      EXPECT_TRUE(heights.count(line + 4)) << "one-line bands";
    } else {
      EXPECT_EQ(heights, std::set<double>{3 * line + 4});
    }
  }
}

TEST_F(TimetablePrintoutTest, CommentsAndTheSubjectListCloseEachTimetable) {
  TCellLayout& layout = LayoutOf(1);
  layout.AddComments = layout.AddList = 1;
  ShowView(4);
  const int teacher = RowList[0];
  std::set<int> taught;
  for (int s = 0; s <= LastSession; ++s)
    if (Sessions[s].Assignment < AssignmentCount && EffectiveTeacher(Sessions[s], false) == teacher)
      taught.insert(Sessions[s].Assignment);
  // Two assignments are needed because one is about to be made a look-alike of the other.
  ASSERT_GE(taught.size(), 2u);
  // Two of its lines of one subject and group are still two rows.
  const TSessionRec* first = nullptr;
  for (int s = 0; s <= LastSession && !first; ++s)
    if (taught.count(Sessions[s].Assignment)) first = &Sessions[s];
  // Picks an assignment other than that of the first session: from {3, 7} it takes 3 if the first
  // has 7, and 7 if the first has 3.
  const int other = *taught.begin() != first->Assignment ? *taught.begin() : *std::next(taught.begin());
  for (int s = 0; s <= LastSession; ++s)
    if (Sessions[s].Assignment == other) {
      // Subject and group now match while the assignment numbers still differ, so a list that
      // merged rows by subject and group would come out shorter than taught.
      Sessions[s].Subject = first->Subject;
      Sessions[s].Group = first->Group;
      Sessions[s].ReassignedGroup = first->ReassignedGroup;
    }
  const auto form = Build(1, Only(FieldText(Teachers[teacher].Abbrev).c_str()));
  const TReportPages& pages = form->QR->Pages();
  EXPECT_EQ(TextsOf(pages, "MemoComent").size(), 1u);
  EXPECT_EQ(TextsOf(pages, "LabLista0").size(), taught.size());
  EXPECT_EQ(TextsOf(pages, "LabLista3"), std::vector<std::string>(taught.size(), ""));  // no teacher column
}

TEST_F(TimetablePrintoutTest, TheCommandPreviewsTheTimetablesOfThePageInFront) {
  ShowView(1);
  const std::string current = Trimmed(w->TablaProf->FieldByName("ABREV")->AsString());
  const auto lines = PrintThroughPreview(1, [](TFormSelecImprimir& d) { d.CBHorActual->SetChecked(true); },
                                         "TFormHorario.png");
  EXPECT_EQ(previews, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Tesselar P10"), std::string::npos);
  bool named = false;
  for (const std::string& line : lines) named = named || line.find(current) != std::string::npos;
  EXPECT_TRUE(named);
}

// A CSV line split into its fields, quotes undone.
std::vector<std::string> CsvFields(const std::string& line) {
  // Starting with one empty field means that even an empty line yields a field, so callers may
  // read element 0 of every row.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // The doubled quote has to be tested before the single one, or it would close the field and
    // open it again, losing the quote. The line "a,""b""",c gives the two fields a,"b" and c.
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
    else if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

// The teacher's timetable saved as CSV and read back as a table: the day
// names head columns 1 to the week's days, and each hour's line has the
// lesson held then under its day (a lesson of two hours, printed as one
// cell, under both) and nothing where the teacher is free. Every line has
// a field per column, none with the blanks the paper puts before a label.
TEST_F(TimetablePrintoutTest, TheSavedCsvPutsEachLessonUnderItsDayAndHours) {
  ShowView(1);
  const std::string current = Trimmed(w->TablaProf->FieldByName("ABREV")->AsString());
  int teacher = -1;
  for (int t = 0; t < TeacherCount; ++t)
    if (FieldText(Teachers[t].Abbrev) == current.c_str()) teacher = t;
  ASSERT_GE(teacher, 0);
  int room = -1, day = 0, hour = 0;
  ASSERT_TRUE(AddDoubleLesson(teacher, room, day, hour));
  const auto lines = PrintThroughPreview(1, [](TFormSelecImprimir& d) { d.CBHorActual->SetChecked(true); });
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : lines) rows.push_back(CsvFields(line));
  for (const std::vector<std::string>& row : rows) {
    EXPECT_EQ(row.size(), static_cast<std::size_t>(DayCount + 1));
    for (const std::string& field : row) EXPECT_TRUE(field.empty() || (field.front() != ' ' && field.back() != ' ')) << field;
  }
  // The value rows.size() stands for not found and also ends the search at the first match. The
  // day names are expected in the row just above, so first must be greater than 0 as well.
  std::size_t first = rows.size();
  for (std::size_t r = 0; r < rows.size() && first == rows.size(); ++r)
    if (rows[r][0] == Cp1252ToUtf8(FieldText(HourLabels[0].Label).c_str())) first = r;
  ASSERT_TRUE(first > 0 && first < rows.size());
  const std::vector<std::string>& heading = rows[first - 1];
  EXPECT_EQ(heading[0], "");
  for (int d = 0; d < DayCount; ++d) EXPECT_EQ(heading[d + 1], Cp1252ToUtf8(FieldText(DayNames[d]).c_str())) << d;
  // Each hour's band: its labelled line and the cell lines under it.
  std::vector<std::vector<std::string>> hours;
  // The loop goes on while it holds HourCount hours, so the last hour still collects its
  // unlabelled lines; one more labelled row or the end of the file stops it.
  for (std::size_t r = first; r < rows.size() && static_cast<int>(hours.size()) <= HourCount; ++r) {
    if (!rows[r][0].empty()) hours.push_back(rows[r]);
    else
      for (std::size_t i = 1; i < rows[r].size(); ++i) {
        // The walk begins at a labelled row, so hours already has an entry here. Widening it first
        // keeps the column index valid when the rows differ in length.
        hours.back().resize(std::max(hours.back().size(), rows[r].size()));
        hours.back()[i] += rows[r][i];
      }
  }
  ASSERT_GE(static_cast<int>(hours.size()), HourCount);
  int lessons = 0;
  for (int h = 0; h < HourCount; ++h) {
    const std::vector<std::string>& row = hours[h];
    ASSERT_EQ(row[0], Cp1252ToUtf8(FieldText(HourLabels[2 * h].Label).c_str())) << h;
    for (int d = 0; d < DayCount; ++d) {
      const int slot = d * HourCount * 2 + 2 * h;
      const std::string field = d + 1 < static_cast<int>(row.size()) ? row[d + 1] : "";
      std::string held;
      for (int s = 0; s <= LastSession; ++s) {
        const TSessionRec& r = Sessions[s];
        if (!HasRealAssignment(r) || r.Start < 0 || EffectiveTeacher(r, true) != teacher) continue;
        // A session covers its start up to, but not including, start plus length. One starting at
        // slot 16 with length 2 is held at slot 16 but not at 18, where a double lesson's second
        // unit takes over.
        if (r.Start <= slot && slot < r.Start + r.Length)
          held = Cp1252ToUtf8(FieldText(SubjectNames[r.Subject].Abbrev).c_str());
      }
      if (!held.empty()) {
        ++lessons;
        // The cell may hold more text than the subject, so containing the abbreviation is enough,
        // whereas a free hour must be exactly empty.
        EXPECT_NE(field.find(held), std::string::npos) << "day " << d << " hour " << h << ": " << field;
      } else {
        EXPECT_EQ(field, "") << "day " << d << " hour " << h;
      }
    }
  }
  // Keeps the test from passing on a nearly empty timetable, where the loop would compare little
  // but blanks.
  EXPECT_GT(lessons, 3);
}

// The title stands on its own line, an empty line of the heading's text
// between it and the abbreviation and name under it; the lines below keep
// their order within the heading band.
TEST_F(TimetablePrintoutTest, TheTitleHasALineOfRoomBelowIt) {
  const struct {
    const char* name;
    int kind;
    int view;
    const char* nameItem;
    const char* below;
  } cases[] = {{"teacher", 1, 4, "ExprNombre", "LabDepart"},
               {"group", 2, 5, "ExprTNCG", "LabTutor"},
               {"room", 3, 6, "ExprNombre", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowView(c.view);
    const TEntityRec* rows = c.kind == 1 ? Teachers : c.kind == 2 ? Groups : Rooms;
    const auto form = Build(c.kind, Only(FieldText(rows[RowList[0]].Abbrev).c_str()));
    const TReportPages& pages = form->QR->Pages();
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(SavePagesAsPdf(pages, Screenshots() + "/TimetableTitle_" + c.name + ".pdf", "Horario"));
    const TReportPage& page = pages[0];
    const TPlacedItem* title = page.Named("LabTitulo").at(0);
    const TPlacedItem* abbrev = page.Named("ExprAbrev").at(0);
    const TPlacedItem* name = page.Named(c.nameItem).at(0);
    const TPlacedItem* band = page.Named("DetailBand").at(0);
    EXPECT_NE(title->Text().find(" - "), std::string::npos);
    // Heights are measured in each item's own font, so the limits follow the fonts and no fixed
    // sizes are assumed.
    const double titleLine = form->QR->TextHeight(title->Font, "O");
    const double textLine = form->QR->TextHeight(abbrev->Font, "O");
    EXPECT_GE(title->Rect.Height, titleLine);
    for (const TPlacedItem* item : {abbrev, name}) {
      // Half a unit is allowed for rounding: with the title ending at 30 and a text line of 14,
      // the item may start at 43.5 or lower on the page.
      EXPECT_GE(item->Rect.Top - title->Rect.Bottom(), textLine - 0.5) << item->Name;
      EXPECT_GE(item->Rect.Height, textLine) << item->Name;
    }
    // Holds the foot of the lowest heading line seen so far. Rooms have no further line, so for
    // them the day names are measured against the name itself.
    double bottom = name->Rect.Bottom();
    if (c.below) {
      ASSERT_EQ(page.Named(c.below).size(), 1u);
      const TPlacedItem* under = page.Named(c.below)[0];
      EXPECT_GE(under->Rect.Top, bottom - 0.5);
      bottom = under->Rect.Bottom();
    }
    EXPECT_GE(page.Named("LabDia0").at(0)->Rect.Top, bottom - 0.5);
    EXPECT_LE(page.Named("LabDia0").at(0)->Rect.Bottom(), band->Rect.Bottom() + 0.5);
  }
}

// A table of the start folder, opened apart from the data module's, so
// that its rows change without the data module's record events.
std::unique_ptr<TTable> OwnTable(const char* file) {
  // The table has no owner component, so the returned pointer alone decides how long it lives.
  auto table = std::make_unique<TTable>(nullptr);
  table->SetDatabaseName("Mirtal");
  table->SetTableName(file);
  table->Open();
  return table;
}

TEST_F(TimetablePrintoutTest, AGroupsTutorIsNamedWhenTheTeachersTableKnowsHim) {
  ShowView(5);
  const std::string group = FieldText(Groups[RowList[0]].Abbrev).c_str();
  const std::string teacher = FieldText(Teachers[0].Abbrev).c_str();
  const std::string name = Trimmed(FieldText(Teachers[0].Name).c_str());
  // The first pass uses a known teacher's abbreviation and expects the name; the second uses one
  // no teacher is expected to have, which is printed as it stands. Both rewrite the same group's
  // row, and the change is posted before Build reads it.
  for (const auto& [tutor, shown] : {std::pair{teacher, "Tutor: " + name}, std::pair{std::string("QQ"), std::string("Tutor: QQ")}}) {
    auto groups = OwnTable("grup.dbf");
    ASSERT_TRUE(groups->Locate("ABREV", {TValue(group)}));
    groups->Edit();
    groups->FieldByName("TUTOR")->SetAsString(tutor);
    groups->Post();
    const auto form = Build(2, Only(group));
    EXPECT_EQ(TextsOf(form->QR->Pages(), "LabTutor"), std::vector<std::string>{shown});
  }
}

// A row whose abbreviation names no teacher of the model prints its
// heading over empty cells.
TEST_F(TimetablePrintoutTest, ARowTheModelDoesNotKnowPrintsItsHeadingOnly) {
  auto teachers = OwnTable("prof.dbf");
  teachers->Append();
  teachers->FieldByName("ABREV")->SetAsString("ZZ");
  teachers->FieldByName("NOMBRE")->SetAsString("Sin horario");
  teachers->Post();
  // Both extras are switched on so that their result for an unknown teacher is tested too: the
  // list prints no rows, but the comment item is still there with a single blank.
  LayoutOf(1).AddComments = LayoutOf(1).AddList = 1;
  const auto form = Build(1, Only("ZZ"));
  const TReportPages& pages = form->QR->Pages();
  EXPECT_EQ(Abbrevs(pages), std::vector<std::string>{"ZZ"});
  // Both ends of the range count, so hours 1 to 6 give 6 - 1 + 1 = 6 labels.
  EXPECT_EQ(TextsOf(pages, "LabelHora").size(), static_cast<size_t>(LayoutOf(1).LastHour - LayoutOf(1).FirstHour + 1));
  EXPECT_TRUE(TextsOf(pages, "Celda0_0_0").empty());
  EXPECT_TRUE(TextsOf(pages, "LabLista0").empty());
  EXPECT_EQ(TextsOf(pages, "MemoComent"), std::vector<std::string>{" "});
}

}  // namespace
