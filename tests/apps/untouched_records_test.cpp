// A teacher, group or room started with "+" and left untouched (only the
// number and abbreviation its new-record event gives it) goes when the
// planner goes on: another "+", a move, another page, saving. Neither the
// tables nor the model, the error list or the file keep it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "storage/project_file.h"

namespace {

class UntouchedRecordsTest : public RealTypingTest {
 public:
  std::string File() const { return start.Path() + "/intacto.dat"; }
  void Save() {
    DialogAnswers.push_back({true, File(), clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
  }

 protected:
  // The abbreviations of the model's records, sorted.
  static std::vector<std::string> Abbrevs(const TEntityRec* records, int count) {
    std::vector<std::string> abbrevs;
    for (int i = 0; i < count; ++i)
      if (records[i].Id != NoneId) abbrevs.push_back(Cp1252ToUtf8(FieldString(records[i].Abbrev, 5)));
    std::sort(abbrevs.begin(), abbrevs.end());
    return abbrevs;
  }
  // The abbreviations of a table in its order.
  static std::vector<std::string> TableAbbrevs(TTable* table) {
    std::vector<std::string> abbrevs;
    TTable whole;
    whole.SetDatabaseName(table->DatabaseName());
    whole.SetTableName(table->TableName());
    whole.Open();
    for (whole.First(); !whole.Eof(); whole.Next()) abbrevs.push_back(whole.FieldByName("ABREV")->AsString());
    std::sort(abbrevs.begin(), abbrevs.end());
    return abbrevs;
  }
  // The error list's lines of a table code as "TABLA LINEA".
  static std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    TTable* t = DataMod->TablaErrores;
    if (!t->Active()) t->Open();
    for (t->First(); !t->Eof(); t->Next())
      lines.push_back(t->FieldByName("TABLA")->AsString() + " " + t->FieldByName("LINEA")->AsString());
    return lines;
  }
};

struct TRecordPage {
  const char* name;
  TTabSheet* TMarcoDatos::*page;
  TDBNavigator* TMarcoDatos::*navigator;
  TDBEdit* TMarcoDatos::*abbrev;
  TTable* TDataMod::*table;
  TEntityRec*& records;
  int& count;
};

struct TGoOn {
  const char* how;
  std::function<void(UntouchedRecordsTest&, TMarcoDatos&, const TRecordPage&)> act;
};

// "AB" typed, "+" (the record "20"), then a way on: only "AB" is left.
TEST_F(UntouchedRecordsTest, ANewRecordLeftUntouchedGoesWhenThePlannerGoesOn) {
  const TRecordPage pages[] = {
      {"Profes.", &TMarcoDatos::TabProfes, &TMarcoDatos::wwDBNavigator1, &TMarcoDatos::wwDBEditAbrevProf,
       &TDataMod::TablaProf, Teachers, TeacherCount},
      {"Grupos", &TMarcoDatos::TabGrupos, &TMarcoDatos::wwDBNavigator2, &TMarcoDatos::wwDBEditAbrevGrup,
       &TDataMod::TablaGrup, Groups, GroupCount},
      {"Aulas", &TMarcoDatos::TabAulas, &TMarcoDatos::wwDBNavigator3, &TMarcoDatos::wwDBEditAbrevAula,
       &TDataMod::TablaAula, Rooms, RoomCount},
  };
  const TGoOn ways[] = {
      {"<", [](UntouchedRecordsTest&, TMarcoDatos& w,
               const TRecordPage& p) { RealClick(*(w.*p.navigator)->Button(nbPrior)); }},
      {"another page", [](UntouchedRecordsTest&, TMarcoDatos& w,
                          const TRecordPage&) { ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig)); }},
      {"Salvar datos", [](UntouchedRecordsTest& t, TMarcoDatos&, const TRecordPage&) { t.Save(); }},
  };
  for (const TRecordPage& p : pages)
    for (const TGoOn& way : ways) {
      SCOPED_TRACE(std::string(p.name) + ", " + way.how);
      TMarcoDatos& w = NewSchool();
      ASSERT_TRUE(RealClickTab(*w.PageControl, *(w.*p.page)));
      TDBNavigator* navigator = w.*p.navigator;
      TypeRecord(navigator, {{w.*p.abbrev, "AB"}});
      RealClick(*navigator->Button(nbInsert));
      ASSERT_EQ(Abbrevs(p.records, p.count), (std::vector<std::string>{"20", "AB"}));
      RealClick(*navigator->Button(nbInsert));  // the first "20" goes, a new one comes
      EXPECT_EQ(TableAbbrevs(DataMod->*p.table), (std::vector<std::string>{"20", "AB"}));
      EXPECT_EQ(Abbrevs(p.records, p.count), (std::vector<std::string>{"20", "AB"}));
      way.act(*this, w, p);
      EXPECT_EQ(TableAbbrevs(DataMod->*p.table), std::vector<std::string>{"AB"});
      EXPECT_EQ(Abbrevs(p.records, p.count), std::vector<std::string>{"AB"});
      const std::vector<std::string> errors = ErrorLines();
      EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), [](const std::string& e) { return e.ends_with(" 1"); }))
          << testing::PrintToString(errors);
    }
  RoomCount = 0;  // the last school saved its rooms
  for (int i = 0; i < RoomCapacity; ++i) Rooms[i].Id = NoneId;
  ASSERT_EQ(ReadDataFile(File().c_str(), false), 1);
  EXPECT_EQ(Abbrevs(Rooms, RoomCount), std::vector<std::string>{"AB"});
}

// Typed into, the new record stays.
TEST_F(UntouchedRecordsTest, ANewGroupTypedIntoStays) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "AB"}});
  TypeRecord(w.wwDBNavigator2, {{w.wwDBEditNivelGrup, "ESO"}});
  RealClick(*w.wwDBNavigator2->Button(nbInsert));
  EXPECT_EQ(TableAbbrevs(DataMod->TablaGrup), (std::vector<std::string>{"20", "30", "AB"}));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  EXPECT_EQ(TableAbbrevs(DataMod->TablaGrup), (std::vector<std::string>{"20", "AB"}));
  EXPECT_EQ(Abbrevs(Groups, GroupCount), (std::vector<std::string>{"20", "AB"}));
}

}  // namespace
