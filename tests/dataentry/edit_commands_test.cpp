// The edit commands on the data window's grids: what each leaves in the
// table, the deposit and the model, which commands each switches, and the
// grids' pop-up shortcuts.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/edit_commands.h"
#include "dataentry/table_fields.h"
#include "kernel/key_resolution.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/icon_theme.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

using Strings = std::vector<std::string>;

// The five lines take slots 0 to 4 in the order given, and each pair of subject and teacher occurs
// once, so a pair such as LEN/P1 names one line and its slot, here 3. The slot numbers expected in
// the scenarios follow from this order.
class EditCommandsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    AddSubjects({"MAT", "FIS", "LEN"});
    AddEntities(Teachers, TeacherCount, {"P1", "P2"});
    AddEntities(Groups, GroupCount, {"1A"});
    AddLines({{"MAT", "1A", "P1"}, {"FIS", "1A", "P2"}, {"MAT", "1A", "P2"}, {"LEN", "1A", "P1"}, {"FIS", "1A", "P1"}});
    // The window belongs to the current SetUp. Afresh replaces it, so code that runs later must
    // read w again and not keep a copy.
    w = &MakeResolvedWindow();
  }
  void TearDown() override {
    // Handlers and recorded boxes sit in the Application object, not in the fixture, and would
    // otherwise reach the next test or case.
    Application->ClearScript();
    DataWindowTest::TearDown();
  }
  // A new window on a new model, for the next case of a table.
  void Afresh() {
    TearDown();
    // The deposit is a file and would carry one case's lines into the next. It is removed between
    // closing the old window and starting the new one.
    std::filesystem::remove(start.Path() + "/Deposito.dbf");
    SetUp();
  }

  // The rows of a file of the start folder, each "A/B" of the fields given,
  // sorted; none when the file does not exist.
  Strings Rows(const std::string& file, const std::vector<const char*>& fields, bool sorted = true) {
    // A missing file counts as no rows, which lets a scenario that never fills the deposit expect
    // an empty list.
    if (!std::filesystem::exists(start.Path() + "/" + file)) return {};
    auto table = Open(file);
    Strings rows;
    for (table->First(); !table->Eof(); table->Next()) {
      std::string row;
      // Joins the fields with a slash, so ASIG and PROF of the first line give "MAT/P1".
      for (const char* f : fields) row += (row.empty() ? "" : "/") + table->FieldByName(f)->AsString();
      rows.push_back(row);
    }
    // Sorting makes the result independent of the table's index. The deposit is read unsorted,
    // because its order is part of what is checked.
    if (sorted) std::sort(rows.begin(), rows.end());
    return rows;
  }

  // Every row of the table has a slot of its own in the model, holding
  // that row, and the model holds no other.
  template <class Rec>
  void ExpectRowsInTheModel(const std::string& file, const char* field, const Rec* records, int capacity,
                            char (Rec::*code)[5]) {
    // The code to compare is passed as a pointer to member, so one check serves both assignments
    // and subject names.
    auto table = Open(file);
    std::set<int> ids;
    for (table->First(); !table->Eof(); table->Next()) {
      const int id = table->FieldByName("ID")->AsInteger();
      EXPECT_TRUE(ids.insert(id).second) << file << " ID " << id << " twice";
      // Stops here on a bad ID, because the next lines use it as an index into the records.
      ASSERT_TRUE(id >= 0 && id < capacity) << id;
      EXPECT_EQ(records[id].Id, id) << file;
      EXPECT_EQ(FieldString(records[id].*code, 5), table->FieldByName(field)->AsString()) << file << " ID " << id;
    }
    // The loop above shows that each row has its record; equal counts then rule out a record left
    // in the model without a row.
    int used = 0;
    for (int i = 0; i < capacity; ++i) used += records[i].Id != NoneId;
    EXPECT_EQ(used, static_cast<int>(ids.size())) << file;
  }
  void ExpectTablesInTheModel() {
    ExpectRowsInTheModel("asig.dbf", "ASIG", Assignments, AssignmentCapacity, &TAssignmentRec::SubjectCode);
    ExpectRowsInTheModel("nomasg.dbf", "ABREV", SubjectNames, SubjectNameCapacity, &TSubjectNameRec::Abbrev);
  }

  // Takes one value for each field named between semicolons. A failed assertion only leaves this
  // helper, so the caller goes on from wherever the table stands.
  static void GoTo(TTable* table, const char* fields, std::vector<TValue> values) {
    ASSERT_TRUE(table->Locate(fields, values)) << values[0].AsString();
  }
  // Ctrl+click on the assignment line of that subject and teacher.
  void SelectLine(const char* subject, const char* teacher) {
    // The table is moved first because the Ctrl+click marks the line it stands on. Calls add up,
    // and their order is the order in which the deposit receives the lines.
    GoTo(DataMod->TablaAsig, "ASIG;PROF", {TValue(subject), TValue(teacher)});
    w->DBGridMouseDown(w->DBGridAsig, mbLeft, ssCtrl, 0, 0);
  }
  void SelectOnly(const char* subject, const char* teacher) {
    // Drops what earlier steps left selected, which SelectLine by itself would keep.
    w->DBGridAsig->UnselectAll();
    SelectLine(subject, teacher);
  }
  // Leaves the table on the line found, so a caller can read its other columns straight
  // afterwards.
  int LineId(const char* subject, const char* teacher) {
    GoTo(DataMod->TablaAsig, "ASIG;PROF", {TValue(subject), TValue(teacher)});
    return Number(DataMod->TablaAsig, "ID");
  }
  static bool On(const TMenuItem* item) { return item->Enabled(); }

  TMarcoDatos* w = nullptr;
};

// The first field also serves to read the deposit, so ASIG has to stay in front.
const std::vector<const char*> kLine = {"ASIG", "PROF"};

// After each scenario the table holds the lines it says (every other line
// as it was), the deposit the lines it says, and table and model agree.
TEST_F(EditCommandsTest, CommandsLeaveTableDepositAndModelInStep) {
  struct Scenario {
    const char* name;
    std::function<void()> run;
    const char* file;
    std::vector<const char*> fields;
    Strings rows;
    Strings deposit;  // in the deposit's order
  };
  const Strings all = {"FIS/P1", "FIS/P2", "LEN/P1", "MAT/P1", "MAT/P2"};
  // The functions reach the window through the fixture when they run, not when the list is built,
  // so they work on the new window that Afresh makes.
  const Scenario scenarios[] = {
      {"cut three lines and paste them on another",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         SelectLine("MAT", "P1");
         SelectLine("LEN", "P1");
         SelectLine("FIS", "P1");
         w->CutSelection();
         EXPECT_TRUE(w->DBGridAsig->SelectedList().empty());
         EXPECT_EQ(Rows("asig.dbf", kLine), (Strings{"FIS/P2", "MAT/P2"}));
         EXPECT_TRUE(On(w->MPegar));
         // With the selection gone there is nothing to cut or copy, and a cut is not a deleted
         // line to recover; paste is the one left on.
         EXPECT_FALSE(On(w->MCortar) || On(w->MCopiar) || On(w->MRecuperarLinea));
         GoTo(DataMod->TablaAsig, "ASIG;PROF", {TValue("MAT"), TValue("P2")});
         // Read from the target line before pasting, because the pasted lines must show the same
         // value in this column.
         const std::string n = ColumnText(DataMod->TablaAsig, "N");
         w->PasteSelection();
         EXPECT_EQ(Rows("asig.dbf", {"N", "ASIG", "ID"}, false).size(), 5u);
         // The cut freed slots 0, 3 and 4. The lines come back in the order they were selected, so
         // MAT takes 0, LEN 3 and FIS 4.
         for (auto [subject, id] : {std::pair{"MAT", 0}, {"LEN", 3}, {"FIS", 4}}) {  // first free slots in turn
           EXPECT_EQ(LineId(subject, "P1"), id) << subject;
           EXPECT_EQ(ColumnText(DataMod->TablaAsig, "N"), n) << subject;
         }
       },
       "asig.dbf", kLine, all, {"MAT", "LEN", "FIS"}},
      {"a page change disables paste though the deposit keeps the lines",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         SelectLine("MAT", "P1");
         w->CutSelection();
         w->PageControl->SelectPage(w->TabProfes);
         // The deposit still holds MAT, as the expected rows say, but changing page withdraws the
         // offer to paste, and returning does not bring it back.
         EXPECT_FALSE(On(w->MPegar));
         w->PageControl->SelectPage(w->TabAsig);
         EXPECT_FALSE(On(w->MPegar));
       },
       "asig.dbf", kLine, {"FIS/P1", "FIS/P2", "LEN/P1", "MAT/P2"}, {"MAT"}},
      {"copy keeps the selection and DataModified",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         SelectLine("FIS", "P2");
         SelectLine("LEN", "P1");
         // Cleared first, so the check below shows that copying does not count as a change to the
         // data.
         DataModified = 0;
         w->CopySelection();
         EXPECT_EQ(w->DBGridAsig->SelectedList().size(), 2u);
         EXPECT_EQ(DataModified, 0);
         EXPECT_TRUE(On(w->MPegar));
       },
       "asig.dbf", kLine, all, {"FIS", "LEN"}},
      {"delete line of a used subject name: No, Yes, then recover twice",
       [&] {
         GoTo(DataMod->TablaNomAsg, "ABREV", {TValue("MAT")});
         // The first DeleteLine is answered No and must change nothing; the second is answered
         // Yes. The order of the answers follows the order of the calls.
         HeadlessKernelWindow().Answers = {IDNO, IDYES};
         w->DeleteLine();
         ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
         EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Caption, SourceText("Atención"));
         EXPECT_EQ(Rows("nomasg.dbf", {"ABREV"}), (Strings{"FIS", "LEN", "MAT"}));
         EXPECT_FALSE(On(w->MRecuperarLinea));
         GoTo(DataMod->TablaNomAsg, "ABREV", {TValue("MAT")});
         w->DeleteLine();
         EXPECT_EQ(Rows("nomasg.dbf", {"ABREV"}), (Strings{"FIS", "LEN"}));
         // Confirming frees the name's slot and also clears it from the assignments that used it,
         // which show "-" instead.
         EXPECT_EQ(SubjectNames[0].Id, NoneId);
         EXPECT_EQ(FieldString(Assignments[0].SubjectCode, 5), "-");
         EXPECT_TRUE(On(w->MRecuperarLinea));
         w->RecoverLine();
         w->RecoverLine();
         EXPECT_EQ(FieldString(SubjectNames[0].Abbrev, 5), "MAT");
         // The first recovery takes slot 0, just freed; the second finds 0 to 2 occupied and goes
         // to 3. The same abbreviation may stand twice.
         EXPECT_EQ(FieldString(SubjectNames[3].Abbrev, 5), "MAT");
         // Still the two boxes of the two deletions: recovering asks nothing.
         EXPECT_EQ(HeadlessKernelWindow().Boxes.size(), 2u);
       },
       "nomasg.dbf", {"ABREV"}, {"FIS", "LEN", "MAT", "MAT"}, {"MAT"}},
      {"delete without a selection changes nothing",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         w->DeleteSelection();
       },
       "asig.dbf", kLine, all, {}},
      {"delete of the selection leaves the deposit alone",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         SelectLine("MAT", "P2");
         SelectLine("FIS", "P1");
         // Unlike a cut, this does not store the lines, so the deposit is expected empty and both
         // paste and recover end up off.
         w->DeleteSelection();
         EXPECT_FALSE(On(w->MCortar) || On(w->MCopiar) || On(w->MPegar) || On(w->MRecuperarLinea));
       },
       "asig.dbf", kLine, {"FIS/P2", "LEN/P1", "MAT/P1"}, {}},
      {"copy and paste under the teacher page",
       [&] {
         w->PageControl->SelectPage(w->TabProfes);
         GoTo(DataMod->TablaProf, "ABREV", {TValue("P2")});
         TTable* view = DataMod->TablaAsigEstruct;
         GoTo(view, "ASIG", {TValue("FIS")});
         w->DBGridAsigProf->SelectRecord();
         w->CopySelection();
         w->PasteSelection();
         // The view holds only P2's lines, FIS and MAT, so the copy makes three while the whole
         // table goes from five to six.
         EXPECT_EQ(view->RecordCount(), 3);
         // Slots 0 to 4 are taken, so the copy lands in 5, and it must carry the teacher of the
         // page.
         EXPECT_EQ(FieldString(Assignments[5].SubjectCode, 5), "FIS");
         EXPECT_EQ(FieldString(Assignments[5].TeacherCode, 5), "P2");
       },
       "asig.dbf", kLine, {"FIS/P1", "FIS/P2", "FIS/P2", "LEN/P1", "MAT/P1", "MAT/P2"}, {"FIS"}},
      {"paste into a full model stops at the line without a slot",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         SelectLine("MAT", "P1");
         SelectLine("LEN", "P1");
         w->CopySelection();
         const int capacity = AssignmentCapacity;
         // Five lines are in use, so MAT gets slot 5 and LEN finds none. The box reports it, the
         // line already pasted stays, and the deposit keeps both.
         AssignmentCapacity = 6;  // one slot left
         w->PasteSelection();
         // Put back before the closing checks, which go through the records up to this capacity,
         // and before the next scenario.
         AssignmentCapacity = capacity;
         ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
         EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("sitio"), std::string::npos);
       },
       "asig.dbf", kLine, {"FIS/P1", "FIS/P2", "LEN/P1", "MAT/P1", "MAT/P1", "MAT/P2"}, {"MAT", "LEN"}},
      {"delete line of an assignment frees its slot; recover takes a free one",
       [&] {
         w->PageControl->SelectPage(w->TabAsig);
         GoTo(DataMod->TablaAsig, "ASIG;PROF", {TValue("LEN"), TValue("P1")});
         w->DeleteLine();
         EXPECT_EQ(Assignments[3].Id, NoneId);
         w->RecoverLine();
         // Slot 3 was the only gap, so the recovered line returns to it.
         EXPECT_EQ(LineId("LEN", "P1"), 3);
       },
       "asig.dbf", kLine, all, {"LEN"}},
      {"names locked: cut, paste, recover and delete line leave the subject names",
       [&] {
         GoTo(DataMod->TablaNomAsg, "ABREV", {TValue("FIS")});
         w->DBGridNomAsg->SelectRecord();
         w->CopySelection();
         // Set after the copy on purpose: the deposit holds FIS, so the paste has something it
         // could insert and the lock is what stops it.
         LockNames = 1;
         w->DeleteLine();
         w->CutSelection();
         w->PasteSelection();
         w->RecoverLine();
         LockNames = 0;
       },
       "nomasg.dbf", {"ABREV"}, {"FIS", "LEN", "MAT"}, {"FIS"}},
  };
  bool first = true;
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    // The first scenario uses the window SetUp made; the others each get a new one, so their order
    // does not matter.
    if (!first) Afresh();
    first = false;
    s.run();
    EXPECT_EQ(Rows(s.file, s.fields), s.rows);
    EXPECT_EQ(Rows("Deposito.dbf", {s.fields[0]}, false), s.deposit);
    ExpectTablesInTheModel();
  }
}

// Each event of the table switches the eight commands as it says: 1 on,
// 0 off, - as they were (tried from all on and from all off).
TEST_F(EditCommandsTest, EachEventSwitchesTheCommandsItShould) {
  struct Event {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> run;
    const char* states;  // cut copy paste delete delete-line recover filter find
  };
  // Leaves two lines selected on the assignment page, so the grid commands have something to act
  // on.
  auto selectTwo = [&] {
    w->PageControl->SelectPage(w->TabAsig);
    SelectLine("MAT", "P1");
    SelectLine("FIS", "P2");
  };
  auto onTeachers = [&] { w->PageControl->SelectPage(w->TabProfes); };
  // The states read from left to right in the order of the struct's comment. "001--0--" for a cut
  // means cut and copy off, paste on, recover off, and delete, delete line, filter and find left
  // as they were.
  const Event events[] = {
      {"page shown", [&] { w->PageControl->SelectPage(w->TabAsig); },
       [&] { w->PageControl->SelectPage(w->TabComent); }, "00000000"},
      {"grid cut", selectTwo, [&] { w->CutSelection(); }, "001--0--"},
      {"grid copy", selectTwo, [&] { w->CopySelection(); }, "--1--0--"},
      {"grid delete", selectTwo, [&] { w->DeleteSelection(); }, "000--0--"},
      {"delete line", selectTwo, [&] { w->DeleteLine(); }, "-----1--"},
      {"grid paste", [&] { selectTwo(); w->CopySelection(); }, [&] { w->PasteSelection(); }, "--1-----"},
      {"leaving a line grid", onTeachers, [&] { w->DBGridAsigEstructExit(w->DBGridAsigProf); }, "000--0--"},
      {"entering a line grid", onTeachers, [&] { w->DBGridAsigEstructEnter(w->DBGridAsigProf); }, "00001000"},
  };
  // Both starting states are needed: a command that the event wrongly switches on would look
  // untouched if it had been on already, and likewise for off.
  for (const Event& e : events)
    for (bool from : {true, false}) {
      SCOPED_TRACE(std::string(e.name) + (from ? " from on" : " from off"));
      Afresh();
      e.prepare();
      // Comes after the preparation, since selecting a page or copying lines switches commands too
      // and would spoil the starting state.
      EnableEditCommands(*w, {ecCut, ecCopy, ecPaste, ecDelete, ecDeleteLine, ecRecover, ecFilter, ecFind}, from);
      e.run();
      // The order has to match the positions in the states string.
      TMenuItem* const items[] = {w->MCortar,        w->MCopiar,         w->MPegar,  w->MBorrar,
                                  w->MSuprimirLinea, w->MRecuperarLinea, w->MFiltro, w->MBuscar};
      std::string states;
      for (int i = 0; i < 8; ++i) {
        const bool on = items[i]->Enabled();
        // A dash is kept only if the command still has its starting state; an unwanted change
        // gives "!", so the failure message shows which position broke the rule.
        states += e.states[i] == '-' ? (on == from ? '-' : '!') : (on ? '1' : '0');
      }
      EXPECT_EQ(states, e.states);
    }
}

// The grids' pop-up shortcuts reach the commands before the grid's own
// keys; the cross table's items and insert line are always on.
TEST_F(EditCommandsTest, PopupShortcutsInAFocusedGridRunTheirCommands) {
  w->PageControl->SelectPage(w->TabAsig);
  TTable* lines = DataMod->TablaAsig;
  // Answers the filter dialog with cancel, so that Ctrl+F at the end returns without a user.
  Application->OnModalShow = [](TForm& form) { form.SetModalResult(mrCancel); };
  struct Key {
    const char* what;
    std::function<void()> before;
    int key;
    TShiftState shift;
    int rows;
    int deposit;
  };
  const Key keys[] = {
      {"Ctrl+C copies", [&] { SelectLine("MAT", "P1"); }, 'C', ssCtrl, 5, 1},
      {"Ctrl+V pastes", nullptr, 'V', ssCtrl, 6, 1},
      {"Ctrl+X cuts", [&] { SelectOnly("FIS", "P2"); }, 'X', ssCtrl, 5, 1},
      {"Ctrl+Del deletes", [&] { SelectOnly("LEN", "P1"); }, VK_DELETE, ssCtrl, 4, 1},
      {"Ins inserts a line", nullptr, VK_INSERT, 0, 5, 1},
      {"Ctrl+S deletes the line", [&] { lines->First(); }, 'S', ssCtrl, 4, 1},
      {"Ctrl+R recovers it", nullptr, 'R', ssCtrl, 5, 1},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.what);
    // Without a preparation the key acts on what the previous one left, as the paste does with the
    // line just copied.
    if (k.before) k.before();
    w->DBGridAsig->TypeKey(k.key, k.shift);
    lines->FlushBuffers();
    EXPECT_EQ(lines->RecordCount(), k.rows);
    EXPECT_EQ(Rows("Deposito.dbf", {"ASIG"}).size(), static_cast<std::size_t>(k.deposit));
  }
  w->DBGridAsig->TypeKey('F', ssCtrl);
  // The single entry also shows that none of the earlier keys opened a dialog.
  EXPECT_EQ(Application->ModalForms, (Strings{"TFilterDialogForm"}));
  EXPECT_EQ(w->MBuscar->ShortCut(), ShortCut('U', ssCtrl));
  for (TMenuItem* item : {w->MInsertar, w->MCortar0, w->MCopiar0, w->MPegar0, w->MBorrar0}) {
    // Run before each check, so an item that is still on cannot owe it to an earlier command.
    w->DisableEditCommands();
    EXPECT_TRUE(item->Enabled()) << item->Name;
  }
  EXPECT_EQ(w->PopupMenu1->Items()->IndexOf(w->MFiltro), w->PopupMenu1->Items()->IndexOf(w->MRecuperarLinea) + 2);
  EXPECT_EQ(w->DBGridNomAsg->PopupMenu(), w->PopupMenu1);
}

// The filter dialog through the assignment page: its conditions replace
// the filter bar's, which hides while they hold and comes back after.
TEST_F(EditCommandsTest, TheFilterDialogFiltersTheAssignmentPage) {
  w->PageControl->SelectPage(w->TabAsig);
  TTable* lines = DataMod->TablaAsig;
  ASSERT_TRUE(w->Draw3D8->Visible());
  ASSERT_TRUE(w->MFiltro->Enabled());
  // The value is captured by copy because the handler runs later, when the dialog opens. It
  // presses the OK button rather than setting the result, so that the dialog's own handling of the
  // value takes place.
  auto typeInto = [](const std::string& value) {
    Application->OnModalShow = [value](TForm& form) {
      EXPECT_EQ(form.Caption(), "Filtrar asignaturas");
      auto* fields = dynamic_cast<TListBox*>(form.FindComponent("LBCampos"));
      EXPECT_EQ(fields->Items().Lines().at(0).substr(0, 4), "ASIG");
      dynamic_cast<TEdit*>(form.FindComponent("EValor"))->SetText(value);
      dynamic_cast<TButton*>(form.FindComponent("OKBtn"))->Click();
    };
  };
  // The percent sign stands for any characters, so "f%s" finds FIS, and "or" joins two conditions,
  // so "m or l" brings both MAT lines and LEN. The last case must leave three lines, since the
  // checks after the loop build on it.
  const std::pair<const char*, Strings> cases[] = {
      {"MAT", {"MAT", "MAT"}},  // at the start, whatever the case
      {"f%s", {"FIS", "FIS"}},
      {"m or l", {"LEN", "MAT", "MAT"}},
  };
  for (const auto& [value, subjects] : cases) {
    SCOPED_TRACE(value);
    // Each pass expects exactly one box, so those of the pass before are removed.
    HeadlessKernelWindow().Clear();
    typeInto(value);
    w->MFiltro->Click();
    Strings shown = Column(*lines, "ASIG");
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, subjects);
    // The table's own filter is the bar's; it has to be off while the dialog's conditions choose
    // the lines.
    EXPECT_FALSE(lines->Filtered());
    EXPECT_FALSE(w->Draw3D8->Visible());
    EXPECT_TRUE(w->DBGridAsig->IndicatorButton()->Enabled());
    EXPECT_EQ(w->DBGridAsig->IndicatorButton()->Hint(), "Filtro activado");
    ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
    EXPECT_EQ(HeadlessKernelWindow().Boxes[0].Text, "Filtro activado");
  }
  // The picture on the button depends on the icon theme, so it is checked only where one is
  // installed.
  if (IconThemeInstalled()) {
    EXPECT_FALSE(w->DBGridAsig->IndicatorButton()->Glyph().Empty());
  }
  // The lines the dialog hides stay in the model through a commit, a sort
  // by a title and a reading of the whole table.
  LinesChanged = 1;
  w->CommitActivePage();
  w->DBGridTitleButtonClick(w->DBGridAsig, "PROF");
  w->TableToAssignments();
  EXPECT_EQ(lines->RecordCount(), 3);
  ExpectTablesInTheModel();
  // Three lines are shown and five remain in the model: the two FIS lines the filter hides must
  // not be taken for deleted.
  EXPECT_EQ(AssignmentCount, 5);
  for (int i = 0; i < 3; ++i) SubjectNames[i].BackColor = 0xFFFFFF;
  w->SetBounds(0, 0, 900, 480);
  w->Show();
  w->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMarcoDatos-filtro.png");
  // The indicator button opens the dialog too; no value lifts the filter.
  typeInto("");
  w->DBGridAsig->IndicatorButton()->Click();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);  // no criterion
  EXPECT_EQ(HeadlessKernelWindow().Boxes.back().Text, "Filtro desactivado");
  EXPECT_EQ(lines->RecordCount(), 5);
  EXPECT_TRUE(w->Draw3D8->Visible());
  // With no filter left the button goes off again, as the bar returns.
  EXPECT_FALSE(w->DBGridAsig->IndicatorButton()->Enabled());
  w->Hide();
}

}  // namespace
