// The inside of a TTable, shared by the files that implement it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/cursor_view.h"
#include "platform/db/data_source.h"
#include "platform/db/filter_expr.h"
#include "platform/db/table.h"
#include "platform/db/table_store.h"

// The detail side of a master-detail link: follows the master's source.
class TMasterLink : public TDataLink {
 public:
  explicit TMasterLink(TTable* detail) : detail_(detail) {}

 protected:
  void ActiveChanged() override { detail_->MasterChanged(nullptr); }
  void RecordChanged(TField* field) override { detail_->MasterChanged(field); }
  void DataSetChanged() override { detail_->MasterChanged(nullptr); }
  void DataSetScrolled() override { detail_->MasterChanged(nullptr); }

 private:
  TTable* detail_;
};

struct TTableState {
  // What the table is.
  std::string databaseName;
  std::string tableName;
  TTableType tableType = ttDefault;
  bool exclusive = false;

  // The rows and the order.
  std::shared_ptr<TTableStore> store;
  std::uint64_t epoch = 0;    // of the store when last in step with it
  std::uint64_t version = 0;  // likewise
  TDataSetState state = dsInactive;
  std::uint64_t editSession = 0;
  std::string indexName;
  std::string indexFieldNames;
  const TRecordOrder* order = nullptr;
  std::optional<TKeyRange> range;
  std::optional<TKeyRange> masterRange;
  std::string filterText;
  bool filtered = false;
  std::unique_ptr<TFilterExpr> filter;  // while filtered with a non-empty text
  std::string extraFilterText;
  std::unique_ptr<TFilterExpr> extraFilter;  // while the text is not empty

  // The position.
  bool hasCurrent = false;
  TRecNo current = 0;
  bool bof = true;
  bool eof = true;

  // The pending row, and where the cursor stood before an insert.
  std::string buffer;
  bool modified = false;
  bool hadCurrentBeforeInsert = false;
  TRecNo currentBeforeInsert = 0;

  // The row OnNewRecord posted itself, as it was posted: untouched while
  // the store still holds it so.
  bool inNewRecord = false;
  bool hasUntouched = false;
  TRecNo untouchedRow = 0;
  std::uint64_t untouchedEpoch = 0;
  std::string untouchedRecord;

  // The key being set (dsSetKey).
  std::string keyBuffer;
  std::vector<bool> keyAssigned;

  // Fields: every object ever made (they live as long as the table) and
  // those of the open table in column order, lookup fields last.
  std::vector<std::unique_ptr<TField>> allFields;
  std::vector<TField*> fields;

  // Notifications.
  std::vector<TDataSource*> sources;
  int disableCount = 0;
  TDataSetState stateWhenDisabled = dsInactive;

  // Master-detail.
  TDataSource* masterSource = nullptr;
  std::string masterFields;
  TMasterLink masterLink;

  explicit TTableState(TTable* table) : masterLink(table) {}

  TCursorView View() const {
    return TCursorView(*store, *order, range, masterRange, filter.get(), extraFilter.get());
  }
};

// The order IndexName or IndexFieldNames asks for (record order when
// neither is set). Raises EDatabaseError when the index does not exist.
void SelectOrder(TTableState& d);
// The filter to apply, from the text, while filtered; the extra filter
// from its text.
void CompileFilter(TTableState& d);
