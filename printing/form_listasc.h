// The data window's cross table: one row per entity of the row kind, one
// cell per entity of the column kind showing the third kind's code.
#pragma once

#include "printing/list_frame.h"

class TMarcoDatos;

class TFormListasc : public TListForm {
 public:
  explicit TFormListasc(TComponent* owner);

  static constexpr int MaxColumns = 500;
  int CurrentRow = -1;
  int RowCount = 0;
  TReportLabel* RowHeader = nullptr;
  TReportLabel* Cells[MaxColumns] = {};

  void FormCreate(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);
  void QRNeedData(TComponent* Sender, bool& MoreData);
  void BandaDetalleBeforePrint(TComponent* Sender, bool& PrintBand);

 private:
  void MakeCells();
  TMarcoDatos* data_ = nullptr;
  int columns_ = 0;
};
