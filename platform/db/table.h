// A cursor on a dBase table: the table component of forms and data
// modules. Every TTable open on a file shares that file's rows with the
// other cursors of the process (table_store.h) and has its own index,
// range, filter, master link and position; it sees the others' posts at
// once, while its own unposted row stays invisible to them. Posts write
// through to the file.
//
// A pending row (Append, Insert, Edit) is posted when the cursor leaves it
// after a change and cancelled when it leaves it unchanged: any move, a
// change of index, range or filter, FlushBuffers. Values set inside
// OnNewRecord count as changes only while it runs. Close discards it. A
// row OnNewRecord posts itself stays known as untouched until it changes,
// for the controls to drop when the user moves on (DropUntouchedRow).
// After Post the cursor follows the row to its place in the order; a row
// that leaves the filter or range drops out, and the cursor stands on the
// row that follows it. After Delete it stands on the row that followed
// the deleted one; when that was the last row, on the new last row with
// Eof set, so that a walk deleting as it goes ends there.
//
// Failures raise EDatabaseError; a handler's Abort() raises EAbort out of
// the operation it cancels, leaving the table as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/db/data_source.h"
#include "platform/db/db_types.h"
#include "platform/db/field.h"
#include "platform/db/table_defs.h"
#include "platform/db/value.h"

// A remembered row. Plain value; FreeBookmark empties it.
struct TBookmark {
  std::uint64_t Epoch = 0;
  std::uint32_t RecNo = 0;
  bool Set = false;
};

struct TTableState;

class TTable : public TComponent {
 public:
  explicit TTable(TComponent* owner = nullptr);
  ~TTable() override;

  // --- What the table is. Changing these while open raises EDatabaseError.
  const std::string& DatabaseName() const;
  void SetDatabaseName(std::string_view name);
  const std::string& TableName() const;
  void SetTableName(std::string_view name);
  TTableType TableType() const;
  void SetTableType(TTableType type);
  bool Exclusive() const;
  void SetExclusive(bool exclusive);
  // The .dbf on disk (Linux path; found without regard to case).
  std::string TablePath() const;

  // --- Opening.
  void Open();
  void Close();
  bool Active() const;
  void SetActive(bool active) { active ? Open() : Close(); }
  TDataSetState State() const;
  bool Modified() const;
  // Counts the times a row was put into edit or insert state: a control
  // holding a value for the pending row knows it is still the same one.
  std::uint64_t EditSession() const;
  // Definitions of the open table, or those given for CreateTable.
  TFieldDefs FieldDefs;
  TIndexDefs IndexDefs;

  // --- Moving. Each move first posts or cancels a pending row.
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);
  bool Eof() const;
  bool Bof() const;
  // Position of the current row in the cursor, from 1; 0 when empty.
  int RecNo() const;
  // Rows the cursor shows (range, filter and master link applied).
  int RecordCount() const;
  bool IsEmpty() const;
  // Posts or cancels the pending row.
  void FlushBuffers();
  // Posts or cancels the pending row and shows the table as it is now.
  void Refresh();

  // --- Fields.
  int FieldCount() const;
  TField* Fields(int i) const;
  // Raises EDatabaseError "Field 'X' not found".
  TField* FieldByName(std::string_view name) const;
  TField* FindField(std::string_view name) const;
  // The field object of that name, created while the table is closed so
  // that its settings can be given before it opens.
  TField* DefineField(std::string_view name);
  TField* AddLookupField(std::string_view name, int size, std::string_view keyFields, TDataSet* lookupDataSet,
                         std::string_view lookupKeyFields, std::string_view lookupResultField);

  // --- Editing.
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // The current row is a new one nothing was typed into: pending and
  // unchanged, or posted by OnNewRecord itself and not changed since
  // (what OnNewRecord sets is no typing).
  bool OnUntouchedRow() const;
  // Takes such a row back: the pending one is cancelled, the posted one
  // deleted (its delete events run). Nothing on any other row.
  void DropUntouchedRow();

  // --- Index and keys. IndexName names a tag of the index file;
  // IndexFieldNames ("ABREV" or "N;ABREV") uses a tag on those fields or
  // an order built for them. Setting one clears the other; "" is record
  // order. The current row stays current.
  const std::string& IndexName() const;
  void SetIndexName(std::string_view name);
  const std::string& IndexFieldNames() const;
  void SetIndexFieldNames(std::string_view fields);
  int IndexFieldCount() const;
  TField* IndexFields(int i) const;
  // Keys compare without trailing blanks; fewer values than the index has
  // fields match on the leading fields.
  bool FindKey(const std::vector<TValue>& values);
  void FindNearest(const std::vector<TValue>& values);
  // SetKey enters dsSetKey: field values set then form the key that
  // GotoKey and GotoNearest look for.
  void SetKey();
  bool GotoKey();
  void GotoNearest();
  // Rows whose leading index fields lie between start and end (both
  // included). Goes to the first row.
  void SetRange(const std::vector<TValue>& start, const std::vector<TValue>& end);
  void CancelRange();
  // Moves to the first row whose fields ("A;B") equal the values.
  bool Locate(std::string_view fields, const std::vector<TValue>& values);
  // The value of resultField in the first row whose keyFields equal the
  // values, without moving; null when there is none.
  TValue Lookup(std::string_view keyFields, const std::vector<TValue>& values, std::string_view resultField) const;

  // --- Filter. Changing it goes to the first row.
  const std::string& Filter() const;
  void SetFilter(std::string_view filter);
  bool Filtered() const;
  void SetFiltered(bool filtered);
  // A second filter every row must also pass, whatever Filtered says (a
  // filter dialog's), so the table's own filter can be switched off and on
  // beside it. "" lets every row through. Goes to the first row.
  const std::string& ExtraFilter() const;
  void SetExtraFilter(std::string_view filter);

  // --- Master-detail: MasterFields ("ABREV" or "A;B") of the master's
  // current row, matched to the leading fields of this table's index.
  TDataSource* MasterSource() const;
  void SetMasterSource(TDataSource* source);
  const std::string& MasterFields() const;
  void SetMasterFields(std::string_view fields);

  // --- Bookmarks.
  TBookmark GetBookmark() const;
  // Raises EDatabaseError when the row is gone or outside the cursor.
  void GotoBookmark(const TBookmark& bookmark);
  void FreeBookmark(TBookmark& bookmark);
  bool BookmarkValid(const TBookmark& bookmark) const;

  // Shows count rows from the 1-based position on to read, one at a time,
  // as if each were the browsed current row, without moving, posting or
  // telling anyone; the row, its pending edits and the state stay as they
  // were. Lets a grid read only the rows it shows.
  void PeekRows(int position, int count, const std::function<void()>& read) const;

  // --- Notifications. Nestable: the last EnableControls tells the data
  // sources once that the data set changed.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const;

  // --- Table management, on the file the table names. CreateTable,
  // DeleteTable and RenameTable need the table closed and no other cursor
  // open on it; EmptyTable works while cursors are open (they see it empty)
  // and keeps the index tags. The index file goes along with the table.
  void CreateTable();
  void EmptyTable();
  void DeleteTable();
  void RenameTable(std::string_view newName);

  // --- Events.
  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
  TDataSetNotifyEvent BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;

  // Tables open in the process.
  static std::vector<TTable*> OpenTables();

 private:
  friend class TField;
  friend class TDataSource;
  friend class TMasterLink;

  // table_open.cpp
  void CheckInactive(std::string_view what) const;
  void CheckActive() const;
  void BindFields();
  void ReleaseStore();
  // table_navigation.cpp
  void SyncWithStore() const;
  void MoveTo(bool found, std::uint32_t recNo);
  void GoFirst();
  bool IsVisible(std::uint32_t recNo) const;
  // table_editing.cpp
  void CheckBrowseMode();
  void BeginInsert();
  void SetState(TDataSetState state);
  void FollowPostedRow(std::uint32_t recNo);
  void KeepUntouched(std::uint32_t recNo);
  // table_fields.cpp
  bool ReadRecord(std::string_view& record) const;
  std::string& WriteBuffer(const TField* field);
  void FieldChanged(TField* field);
  void CopyMasterValues();
  // table_keys.cpp
  bool SeekKey(const std::string& key, bool exact);
  std::string KeyFromBuffer() const;
  void OrderChanged();
  // table_events.cpp (notifications and the master link)
  void MasterChanged(TField* field);
  void UpdateMasterLink();
  void DataEvent(TDataEvent event, TField* field = nullptr);
  void Fire(const TDataSetNotifyEvent& handler);
  void DetachSource(TDataSource* source);
  void AttachSource(TDataSource* source);
  void ForgetLookupTable(TTable* table);

  std::unique_ptr<TTableState> d_;
};
