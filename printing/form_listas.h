// The listing of a data table, the error list or the incidents: one
// column per field, made when the form is created.
#pragma once

#include "platform/db/table.h"
#include "printing/display_columns.h"
#include "printing/list_frame.h"

class TFormListas : public TListForm {
 public:
  explicit TFormListas(TComponent* owner);
  ~TFormListas() override;

  TTable* ListedTable = nullptr;
  TBookmark SavedPosition;

  void FormCreate(TComponent* Sender);
  void FormDestroy(TComponent* Sender);
  void QRBeforePrint(TComponent* Sender, bool& PrintReport);

 private:
  bool ChooseTable();
  void MakeColumns();
  TListedTable kind_ = TListedTable::Errors;
};
