// The printed overview of all teachers, groups or rooms: one band per row,
// one cell per (day, hour) across the page, the rest of the week on further
// pages (strips). Built at run time, never shown: only its report is
// previewed.
#pragma once

#include <array>

#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "printing/cell_lines.h"
#include "printing/print_choices.h"

class TReport;
class TReportBand;
class TReportLabel;
class TReportShape;
class TReportSystemData;

constexpr int MaxPageColumns = 140;

class TFormHorarios : public TForm {
 public:
  TFormHorarios(TComponent* owner, const TPrintChoices& choices);

  TReport* QR;
  TReportBand* HeaderBand;
  TReportLabel* QRLabel7;
  TReportSystemData* QRSysData2;
  TReportLabel* LabTitulo;
  TReportLabel* LabCentro;
  TReportBand* DetailBand;
  TReportLabel* LabNombreST;

  short ViewKind = 4;  // 4 all teachers, 5 all groups, 6 all rooms
  const TEntityRec* Entities = nullptr;
  TCellLayout* Layout = nullptr;
  std::array<TCellColumn, MaxPageColumns> CellLines{};
  TReportShape* ColumnShapes[MaxPageColumns][2] = {};
  TReportLabel* DayHeaderLabels[MaxPageColumns] = {};
  TReportLabel* HourHeaderLabels[MaxPageColumns] = {};
  double TextLineHeight = 0, TextCharWidth = 0, CellHeight = 0, ColumnWidth = 0, NameWidth = 0;
  int ShownHours = 1, ColumnsPerPage = 0, StripCount = 0, Strip = 0, RowIndex = -1;
  int PrintedRowNumber = 0;
  int FirstHalfLines = 0, SecondHalfLines = 0;

  void FormCreate(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);
  void QRNeedData(TComponent* Sender, bool& MoreData);
  void HeaderBandBeforePrint(TComponent* Sender, bool& PrintBand);
  void DetailBandBeforePrint(TComponent* Sender, bool& PrintBand);

  // Sets the view from the page shown (4..6).
  void SetView(int viewKind);
  // Measures, clamps the hours and makes the run-time labels and shapes;
  // false (with a message) when the page cannot hold them.
  bool BuildOverviewLayout();
  void PrintOverviewHeader();

 private:
  TPrintChoices choices_;
  int lastItem_ = -1;
  void BuildComponents();
  bool MeasureColumns();
  void BuildColumn(int j);
  TReportLabel* CreateCellLabel(const char* name, double left, double top, double width, double height);
  TReportShape* CreateCellShape(const char* name, double left, double top, double width, double height,
                                TColor color, TBrushStyle style);
  void HeaderLook(TReportLabel* label);
  void ResetColumn(int j);
  void FillColumn(int j, int entity);
};

// The whole printout of the active solution window's overview: dialog,
// report, modal preview, clean-up.
void PrintOverviewTimetables();
