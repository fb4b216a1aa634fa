// The preference count: a copy of the data window's preference summary,
// row by row.
#pragma once

#include "printing/list_frame.h"

class TStringGrid;

class TFormListasb : public TListForm {
 public:
  explicit TFormListasb(TComponent* owner);

  static constexpr int MaxColumns = 501;
  TStringGrid* Grid = nullptr;
  int CurrentRow = 0;
  int LastRow = 0;
  TReportLabel* Cells[MaxColumns] = {};

  void FormCreate(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);
  void QRNeedData(TComponent* Sender, bool& MoreData);
  void BandaDetalleBeforePrint(TComponent* Sender, bool& PrintBand);

 private:
  void MakeColumns();
  int columns_ = 0;
};
