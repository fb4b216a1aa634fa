// The solution window's teacher reports: the timetable report or the
// availability table, one column per field.
#pragma once

#include "platform/db/table.h"
#include "printing/list_frame.h"

class TFormListasE : public TListForm {
 public:
  explicit TFormListasE(TComponent* owner);
  ~TFormListasE() override;

  TTable* ListedTable = nullptr;
  TBookmark SavedPosition;

  void FormCreate(TComponent* Sender);
  void FormDestroy(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);

 private:
  void MakeColumns(bool availability);
};
