// The session list that the solution window in front shows: fourteen
// fixed columns over one of the list tables.
#pragma once

#include "printing/list_frame.h"

class TReportDataText;

// The list table last printed.
extern TTable* SessionListTable;

class TFormListasd : public TListForm {
 public:
  explicit TFormListasd(TComponent* owner);
  ~TFormListasd() override;

  TReportLabel* Captions[14];
  TReportDataText* Texts[14];

  void FormCreate(TComponent* Sender);
  void FormDestroy(TComponent* Sender);

 private:
  void BuildColumns();
  void FitCaptions();
  void WidenDayAndHour();
  TTable* held_ = nullptr;
};
