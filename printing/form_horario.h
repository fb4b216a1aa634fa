// The printed single timetables of teachers, groups or rooms, one after the
// other in the order of their table: a heading, one band per shown hour,
// then optionally a comments box and the list of subjects taught. Built
// at run time, never shown: only its report is previewed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "printing/cell_lines.h"
#include "printing/print_choices.h"

class TReport;
class TReportBand;
class TReportExpression;
class TReportLabel;
class TReportMemo;
class TReportSubDetail;
class TReportSystemData;
class TTable;

constexpr int MaxDays = 7;
constexpr int MaxSubjectRows = 100;

class TFormHorario : public TForm {
 public:
  TFormHorario(TComponent* owner, const TPrintChoices& choices);

  TReport* QR;
  TTable* Tabla;
  TReportBand* DetailBand;
  TReportLabel* LabTesselar;
  TReportLabel* LabCentro;
  TReportLabel* LabTitulo;
  TReportSystemData* QRSysData1;
  TReportSystemData* QRSysData2;
  TReportExpression* ExprAbrev;
  TReportExpression* ExprNombre;
  TReportExpression* ExprTNCG;
  TReportLabel* LabTutor;
  TReportLabel* LabDepart;
  TReportSubDetail* SubDetailBand;
  TReportBand* QRSubDetail1;
  TReportLabel* LabelHora;
  TReportMemo* MemoComent;

  int ViewKind = 1;  // 1 teacher, 2 group, 3 room
  const TEntityRec* Entities = nullptr;
  TCellLayout* Layout = nullptr;
  int EntityIndex = NoneId;
  int ShownHours = 1;
  std::array<TCellColumn, MaxDays> CellLines{};
  TReportLabel* DayCellLabels[MaxDays] = {};
  TReportLabel* DayNameLabels[MaxDays] = {};
  TReportLabel* ListLabels[4] = {};
  std::vector<std::string> ListColumns[4];
  double TextLineHeight = 0, TextCharWidth = 0, CellHeight = 0, ColumnWidth = 0, HourColumnWidth = 0;
  double HeadingHeight = 70;  // the heading's lines above the day names
  int TimetableNumber = 0, HourIndex = 0, UsedLines = 0, SubjectListCount = 0;
  bool RecordPrints = false;

  void FormCreate(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);
  void DetailBandBeforePrint(TComponent* Sender, bool& PrintBand);
  void SubDetailBandNeedData(TComponent* Sender, bool& MoreData);
  void SubDetailBandBeforePrint(TComponent* Sender, bool& PrintBand);

  // The view (1..3), the index the records follow and the abbreviation of
  // the timetable shown in the window; opens Tabla.
  void SetView(int viewKind, const std::string& indexName, const std::string& currentAbbrev);
  // False (with a message) when the page cannot hold the timetable. A
  // week wider than the page has its day columns narrowed to fit, down to
  // MinCellScale of their width, their items with them; the days that do
  // not fit even so are laid out past the paper, for the CSV alone.
  bool BuildTimetableLayout();
  static constexpr double MinCellScale = 0.75;
  // Days of the week in use that the paper shows, the items' horizontal
  // scale, and the names of the days left out.
  int PrintedDays = 0;
  double CellScale = 1;
  std::vector<std::string> LeftOutDays() const;
  // The subjects taught by EntityIndex, one row per lesson kind.
  int BuildSubjectList();

 private:
  TPrintChoices choices_;
  std::string currentAbbrev_;
  int printedCount_ = 0;
  int lastItem_ = -1;
  void BuildComponents();
  void BuildHeading();
  void PlaceHeadingLines();
  int BuiltDays() const;
  void FitDaysToPage(double width);
  void BuildDay(int d);
  void BuildListLabels(double width);
  TReportLabel* NewLabel(TReportBand* band, const std::string& name, double left, double top, double width,
                         double height);
  void Shade(TReportLabel* label);
  std::string Field(const char* name) const;
  void ShowTutorOrDepartment();
  int LessonsStartingAt(int halfSlot) const;
  void PrintComments();
  void PrintListRow(int row);
  void PrintHour();
  void PrintDayCell(int d);
};

// The whole printout of the active solution window's single timetables:
// dialog, report, modal preview, clean-up.
void PrintTimetables();
