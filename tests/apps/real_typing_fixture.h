// The whole program's main window on show and active, as a person finds
// it, with a new school's data window docked in it; keys and clicks reach
// it as real events (platform/forms/real_input).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "apps/program_fixture.h"
#include "dataentry/form_pref.h"
#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/condition_codec.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/db/field.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/color_list.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"
#include "storage/settings.h"
#include "dataentry/table_fields.h"

class RealTypingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CreateDataModule();
    RegisterDataWindow();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 790, 760);  // within the offscreen screen (800 x 800)
    ShowForInput(*main);
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    HasRoomLists = HalfHourMode = 0;
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // "Nuevos datos" with the parameters as they come, or with one option
  // checked; the data window docked.
  TMarcoDatos& NewSchool(TCheckBox* TFormParaGen::*option = nullptr) {
    Application->OnModalShow = [option](TForm& dialog) {
      auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
      if (option) (parameters.*option)->SetChecked(true);
      parameters.BOK->Click();
    };
    Click("MNuevosdatos0");
    Application->OnModalShow = nullptr;
    ShowForInput(*main);
    return *DataEntryWindow();
  }
  // A new school with these teachers and the line "MAT 1A GAR A1 4", typed
  // cell by cell and confirmed; "Asignaturas" in front.
  TMarcoDatos& SchoolWithALine(const std::vector<const char*>& teachers = {"GAR"}) {
    TMarcoDatos& w = NewSchool();
    if (!RealClickTab(*w.PageControl, *w.TabProfes)) throw std::logic_error("no teacher tab");
    for (const char* teacher : teachers) TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, teacher}});
    if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
    if (!ClickField(*w.DBGridAsig, "ASIG", 0)) throw std::logic_error("no row");
    RealType("MAT\t1A\tGAR\tA1\t");
    TabTo(*w.DBGridAsig, "NHORAS");
    RealType("4\t");
    RealKey(VK_UP);
    return w;
  }
  // The fields of an assignment line as its lines below are typed.
  static constexpr const char* LineFields[] = {"ASIG", "GRUP", "PROF", "AULA0", "NHORAS", "SESI"};
  // A new school (with one option checked, if given) with teachers GAR
  // and ROD, the group 1A, and the lines typed on "Asignaturas" (their
  // sessions too, when given); that page in front.
  TMarcoDatos& SchoolWithLines(const std::vector<std::vector<const char*>>& lines,
                               TCheckBox* TFormParaGen::*option = nullptr) {
    TMarcoDatos& w = NewSchool(option);
    if (!RealClickTab(*w.PageControl, *w.TabProfes)) throw std::logic_error("no teacher tab");
    TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
    TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "ROD"}});
    if (!RealClickTab(*w.PageControl, *w.TabGrupos)) throw std::logic_error("no group tab");
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}});
    if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
    TDBGrid& g = *w.DBGridAsig;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == 0 && !ClickField(g, "ASIG", 0)) throw std::logic_error("no row");
      if (i > 0) {
        RealKey(VK_END, ssCtrl);
        RealKey(VK_DOWN);
      }
      for (std::size_t f = 0; f < lines[i].size(); ++f) {
        TabTo(g, LineFields[f]);
        RealType(lines[i][f]);
      }
    }
    RealKey(VK_UP);
    return w;
  }
  void Click(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }

  // Subject names typed one per new row, each "abbrev\tlong\tname"; the
  // last posted and the first row current.
  static TDBGrid& TypeSubjects(TMarcoDatos& w, const std::vector<std::string>& lines) {
    if (!RealClickTab(*w.PageControl, *w.TabNomAsg)) throw std::logic_error("no subject tab");
    TDBGrid& g = *w.DBGridNomAsg;
    if (!ClickField(g, "ABREV", 0)) throw std::logic_error("no subject row");
    for (const std::string& line : lines) {
      RealKey(VK_END, ssCtrl);
      RealKey(VK_DOWN);
      RealKey(VK_HOME);
      RealType(line);
    }
    RealKey(VK_HOME, ssCtrl);
    return g;
  }
  // A new record of a record panel: "+", each edit clicked and typed, the
  // post button.
  static void TypeRecord(TDBNavigator* navigator, std::initializer_list<std::pair<TWinControl*, const char*>> edits) {
    RealClick(*navigator->Button(nbInsert));
    for (const auto& [edit, text] : edits) {
      RealClick(*edit);
      RealKey(VK_HOME);  // over what the new record brought
      RealKey(VK_END, ssShift);
      RealType(text);
    }
    RealClick(*navigator->Button(nbPost));
  }
  static TFormPref& Preferences() {
    auto* panel = dynamic_cast<TFormPref*>(FormPref);
    if (!panel || !panel->Visible()) throw std::logic_error("no preferences panel on show");
    return *panel;
  }
  // "x" typed into the cell of an hour (1..) and a day column (1, 3, ...).
  static void Forbid(TFormPref& panel, int hour, int column) {
    if (!RealClickCell(*panel.gridPref, column, hour)) throw std::logic_error("no such hour");
    RealType("x");
  }
  static std::string Week(const TEntityRec& e) { return std::string(e.Availability, SlotsPerWeek); }
  // A double click on the swatch of a colour.
  static void DblClickColour(TColorList& list, TColor colour) {
    for (int y = 0; y < list.Height(); y += 2)
      for (int x = 0; x < list.Width(); x += 2) {
        const int i = list.ItemAt(x, y);
        if (i >= 0 && list.Colors()[i] == colour) return RealDblClick(list, x, y);
      }
    throw std::logic_error("colour not listed");
  }

  // The cell of a field on a record row (0 the first) of a data grid.
  static int ColumnOf(const TDBGrid& grid, const std::string& field) {
    for (int c = 0; c < grid.ColumnCount(); ++c)
      if (grid.ColumnField(c) == field) return c + 1;
    return -1;
  }
  static bool ClickField(TDBGrid& grid, const std::string& field, int record) {
    return RealClickCell(grid, ColumnOf(grid, field), grid.FixedRows() + record);
  }
  // Tab or Shift+Tab along the current row to a field's cell.
  static void TabTo(TDBGrid& grid, const std::string& field) {
    const int col = ColumnOf(grid, field);
    if (col < 0) throw std::logic_error("no column " + field);
    for (int keys = 0; grid.Col() != col; ++keys) {
      if (keys == grid.ColCount()) throw std::logic_error("Tab does not reach column " + field);
      RealKey(VK_TAB, grid.Col() > col ? ssShift : 0);
    }
  }
  // The record row that shows a text (UTF-8) in a field; -1 when none.
  static int RowOf(const TDBGrid& grid, const std::string& field, const std::string& text) {
    for (int r = 0; r < grid.RecordRows(); ++r)
      if (Cp1252ToUtf8(grid.CellText(ColumnOf(grid, field) - 1, r)) == text) return r;
    return -1;
  }
  // A field of the grid's current record, UTF-8.
  static std::string Current(const TDBGrid& grid, const std::string& field) {
    return Cp1252ToUtf8(grid.DataSet()->FieldByName(field)->AsString());
  }
  // The rows a grid shows, each its fields' texts (UTF-8) joined by "/".
  static std::vector<std::string> Rows(const TDBGrid& grid,
                                       const std::vector<std::string>& fields = {"ABREV", "ABREV8", "NOMBRE"}) {
    std::vector<std::string> rows;
    for (int r = 0; r < grid.RecordRows(); ++r) {
      std::string row;
      for (const std::string& field : fields)
        row += (row.empty() && &field == &fields.front() ? "" : "/") + Cp1252ToUtf8(grid.CellText(ColumnOf(grid, field) - 1, r));
      rows.push_back(row);
    }
    return rows;
  }

  // The conditions of the model's line of a subject, as text.
  static std::string LineConditions(const char* subject) {
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId && FieldString(Assignments[i].SubjectCode, 5) == subject) {
        char text[ConditionTextSize] = {};
        ConditionsToText(Assignments[i].Conditions, text);
        return text;
      }
    return "no line";
  }

  void Shoot(const std::string& name) { main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/" + name + ".png"); }

  std::unique_ptr<TMainForm> main;
};

// The sorts as the program starts with them, for its life (the window
// keeps them from one school to the next): a title clicked again would
// sort by number.
struct TStartSorts {
  TStartSorts() { Reset(); }
  ~TStartSorts() { Reset(); }
  static void Reset() { TabSortFields[seAssignments] = TabSortFields[seTeachers] = AssignmentLineOrder = "ASIG"; }
};

// The model's lines as "ASIG GRUP PROF AULA0 NHORAS", sorted.
inline std::vector<std::string> ModelLines() {
  const auto code = [](const char* field) { return Cp1252ToUtf8(FieldString(field, 5)); };
  std::vector<std::string> lines;
  for (int i = 0; i < AssignmentCount; ++i) {
    const TAssignmentRec& a = Assignments[i];
    if (a.Id == NoneId) continue;
    lines.push_back(code(a.SubjectCode) + " " + code(a.GroupCode) + " " + code(a.TeacherCode) + " " +
                    code(a.RoomCodes[0]) + " " + code(a.Hours));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}
