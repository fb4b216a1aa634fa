// The deposit table "Deposito.dbf": the lines of the last cut or copy, or
// the one line of the last delete line, with the fields of the table they
// came from.
#include "dataentry/edit_commands.h"

#include <algorithm>

#include "dataentry/marco_datos.h"
#include "platform/system/files.h"

namespace {

// Text fields keep their size; the others take the standard one, so the
// comparison below sees the same size on both sides.
int DepositSize(const TField* field) { return field->DataType() == ftString ? field->Size() : 0; }

// Lookup fields come after the data fields and have no column of their own.
int DataFieldCount(const TDataSet* table) {
  int count = 0;
  while (count < table->FieldCount() && table->Fields(count)->FieldKind() == fkData) ++count;
  return count;
}

}  // namespace

int TMarcoDatos::DepositStructureDiffers() {
  if (!DepositTable || !DepositTable->Active() || !CurrentDataSet) return 1;
  const int count = DataFieldCount(CurrentDataSet);
  if (DataFieldCount(DepositTable) != count) return 1;
  for (int i = 0; i < count; ++i) {
    const TField* source = CurrentDataSet->Fields(i);
    const TField* deposit = DepositTable->Fields(i);
    if (source->DataType() != deposit->DataType() || DepositSize(source) != DepositSize(deposit)) return 1;
  }
  return 0;
}

void TMarcoDatos::OpenDepositTable() {
  if (!DepositTable) {
    DepositTable = new TTable(this);
    DepositTable->Name = "DepositTable";
  }
  const bool matched = DepositTable->Active() && DepositStructureDiffers() == 0;
  DepositTable->Close();
  DepositTable->SetDatabaseName(CurrentDataSet->DatabaseName());
  DepositTable->SetTableType(ttDefault);
  DepositTable->SetTableName("Deposito.dbf");
  if (!matched || !FileExists(DepositTable->TablePath())) {
    DepositTable->FieldDefs.Clear();
    for (int i = 0; i < DataFieldCount(CurrentDataSet); ++i) {
      const TField* f = CurrentDataSet->Fields(i);
      DepositTable->FieldDefs.Add(f->FieldName(), f->DataType(), DepositSize(f));
    }
    DepositTable->IndexDefs.Clear();
    DepositTable->CreateTable();
  }
  DataMod->EmptyTable(DepositTable);
  DepositTable->Open();
}

void CopyFieldsByPosition(TDataSet* from, TDataSet* to) {
  const int count = std::min(DataFieldCount(from), DataFieldCount(to));
  for (int i = 0; i < count; ++i) to->Fields(i)->SetValue(from->Fields(i)->Value());
}
