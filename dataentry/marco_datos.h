// The data-entry window: a page control whose pages edit the working
// tables of the data module, the filter bar of the assignment page and the
// error list below. This holds the window's members that the kernel and
// the generation read, and the copies between the tables and the model;
// its grids and their handlers come with the window's own layout.
#pragma once

#include <string>

#include "mainwindow/child_windows.h"
#include "platform/db/data_source.h"
#include "platform/dbcontrols/filter_dialog.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

class TMarcoDatos : public TDataWindow, public TDataEntryLink {
 public:
  // The owner's Tag tells the direction of the first copy: 0 the model
  // into the tables (a project was read or made), else the tables into
  // the model (an import filled them).
  explicit TMarcoDatos(TComponent* owner);
  ~TMarcoDatos() override;

  TPanel* SplitErrores;  // pages above, the error list below
  TPageControl* PageControl;
  TTabSheet* TabNomAsg;
  TTabSheet* TabProfes;
  TTabSheet* TabGrupos;
  TTabSheet* TabAulas;
  TTabSheet* TabDepart;
  TTabSheet* TabPGA;
  TTabSheet* TabAsig;
  TTabSheet* TabAsigProf;
  TTabSheet* TabConex;
  TTabSheet* TabResPref;
  TTabSheet* TabComent;
  TPanel* Draw3D8;  // the assignment page's filter bar
  TComboBox* CBAsigFiltro;
  TComboBox* CBGrupFiltro;
  TComboBox* CBProfFiltro;
  TComboBox* CBAulaFiltro;
  TComboBox* CBConexFiltro;
  TLabel* LFlex;
  TMemo* MemoComent;
  TPopupMenu* PopupMenu1;
  TMenuItem* MFiltro;
  TDataSource* DataSourceAsig;
  TFilterDialog* wwFilterDialogAsig;  // the assignment grid's filter

  TDataSet* CurrentDataSet = nullptr;  // the table the active page edits
  TDataSet* PrefOwnerTable = nullptr;  // the table of the record shown in the page's panel
  int WasActivated = 0;

  void FormCreate(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  // Every table into the model, with the comment.
  void LoadAllTables();
  // Brings the model and the error list up to date for the active page.
  void CommitActivePage();
  void RenumberLines();
  void HideUnusedAssignmentColumns();

  // Subject names, teachers, groups and rooms: writer, driver, reader.
  void SubjectsToTable();
  void TableToSubjects();
  void SubjectRecordToModel(int n);
  void TeachersToTable();
  void TableToTeachers();
  void TeacherRecordToModel(int n) override;
  void GroupsToTable();
  void TableToGroups();
  void GroupRecordToModel(int n) override;
  void RoomsToTable();
  void TableToRooms();
  void RoomRecordToModel(int n) override;
  // Assignment lines, teacher-assignment rows, connections.
  void AssignmentsToTable() override;
  void TableToAssignments();
  void AssignmentRecordToModel(int n);
  void WriteAssignmentKeys(int n, int reread);
  void TeacherAssignmentsToTable() override;
  void TableToTeacherAssignments();
  void TeacherAssignmentRecordToModel(int n);
  void ConnectionsToTable();
  // Department planning lines.
  void DepartmentLinesToTable();
  void TableToDepartmentLines();
  void DepartmentLineRecordToModel(int slot);

  void ShowLinePreferences() override;
  // Gives every assignment line whose teacher is "*" a teacher-assignment
  // row for its subject and its group's level and course, when none exists.
  void AddUndeterminedTeacherRows() override;
  void ShowTeacherAssignmentPage() override;
  void AfterAssignmentChecks(bool lineErrors) override;
  std::string ActivePageName() const override;
  std::string FilterText(TAssignmentFilter box) const override;

  // The data window as the main window sees it.
  int ErrorSplitterTop() const override { return splitPosition_; }
  void SetErrorSplitterTop(int top) override { splitPosition_ = top; }
  std::string CurrentAbbrev(TEntityKind kind) const override;
  void CheckAllData() override;

 private:
  int splitPosition_ = 333;
  void BuildComponents();
  void BuildPages();
  void BuildFilterBar();
  void CopyModelIntoTables();
  void CopyTablesIntoModel();
  void CommentToMemo();
  void MemoToComment();
  void EnableFilterCommands(bool enabled);
  void LiftAssignmentFilter();
};

// The data window while it exists, else null.
TMarcoDatos* DataEntryWindow();
// Makes OpenDataWindow create TMarcoDatos.
void RegisterDataWindow();
