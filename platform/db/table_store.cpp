/*
 * Holds one in-memory copy of a table file for its cursors in this process and writes their
 * changes through to the file. Acquire finds a live store in a registry keyed by canonical path,
 * or makes one, whose Load reads the records and tags and builds the orders. Every change raises
 * the version, while replacing the contents wholesale also gives a new epoch; cursors compare both
 * to learn how much they must renew.
 */
#include "platform/db/table_store.h"

#include <cctype>
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/db/db_errors.h"
#include "platform/db/dbf_format.h"
#include "platform/db/mdx_file.h"
#include "platform/system/paths.h"

namespace {

// Weak pointers, so the registry does not keep a file in memory once its last owner lets go.
std::map<std::string, std::weak_ptr<TTableStore>>& Registry() {
  static std::map<std::string, std::weak_ptr<TTableStore>> stores;
  return stores;
}

std::string RegistryKey(const std::string& path) {
  std::error_code error;
  // Different spellings of a path meet in one key. The weak form also accepts a file that does not
  // exist yet, as when a table is about to be created.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? path : canonical.string();
}

// One count for every store of the process, since a file's store is made
// anew when its last cursor closes and it is opened again.
std::uint64_t NextEpoch() {
  // The first epoch handed out is 1, which leaves 0 to mean a store that has not loaded yet; Load
  // relies on this.
  static std::uint64_t last = 0;
  return ++last;
}

// The epoch of each file whose last store closed, with the file's stamp
// then: opened again unchanged, its record numbers still mean the same
// records, so a place kept across the closing stays good.
struct TClosedEpoch {
  std::uint64_t Epoch = 0;
  TFileStamp Stamp;
};

std::map<std::string, TClosedEpoch>& ClosedEpochs() {
  static std::map<std::string, TClosedEpoch> epochs;
  return epochs;
}

std::uint64_t ReopenedEpoch(const std::string& key, const TFileStamp& stamp) {
  const auto found = ClosedEpochs().find(key);
  if (found == ClosedEpochs().end()) return NextEpoch();
  // Copied out before the erase destroys it. The entry serves one reopening, and the store writes
  // it again when it closes.
  const TClosedEpoch closed = found->second;
  ClosedEpochs().erase(found);
  return closed.Stamp == stamp ? closed.Epoch : NextEpoch();
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Makes one key for a field list whatever its letter case: the fields Name and city give
// NAME;CITY. The cast to unsigned char is needed because toupper is undefined for negative values,
// which accented letters can have.
std::string UpperFields(std::string_view fields) {
  std::string key;
  for (const std::string& name : SplitFieldNames(fields)) {
    if (!key.empty()) key += ';';
    for (const char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

}  // namespace

std::shared_ptr<TTableStore> TTableStore::Find(const std::string& dbfPath) {
  const auto found = Registry().find(RegistryKey(dbfPath));
  return found == Registry().end() ? nullptr : found->second.lock();
}

std::shared_ptr<TTableStore> TTableStore::Acquire(const std::string& dbfPath) {
  const std::string key = RegistryKey(dbfPath);
  if (std::shared_ptr<TTableStore> store = Find(key)) {
    // A different stamp means the file was changed from outside, so it is read again, and the new
    // epoch sends open cursors to the first row. The store's own writes renew stamp_ and do not
    // cause this.
    if (store->stamp_ != StampOf(store->path_)) store->Load();
    return store;
  }
  auto store = std::make_shared<TTableStore>(key, dbfPath);
  // Registered only once the constructor has loaded the file, so a failed load leaves no entry
  // behind.
  Registry()[key] = store;
  return store;
}

std::string TTableStore::IndexPathFor(const std::string& dbfPath) {
  const std::filesystem::path path(dbfPath);
  // The extension is replaced, not added: ventas.dbf gives ventas.mdx in the same folder.
  return ResolvePath((path.parent_path() / path.stem()).string() + ".mdx");
}

TTableStore::TTableStore(const std::string& key, const std::string& dbfPath) : key_(key), path_(dbfPath) {
  Load();
}

TTableStore::~TTableStore() {
  const auto found = Registry().find(key_);
  // An entry that is still alive belongs to another store under this key and must stay.
  if (found != Registry().end() && found->second.expired()) Registry().erase(found);
  ClosedEpochs()[key_] = {epoch_, stamp_};
}

void TTableStore::ForgetClosed(const std::string& dbfPath) { ClosedEpochs().erase(RegistryKey(dbfPath)); }

void TTableStore::Load() {
  // Reading and parsing go into locals first, so a file that raises there leaves the former
  // contents and orders in place.
  auto file = std::make_unique<TDbfFile>(path_);
  const std::string bytes = file->ReadAll();
  TRecNo slots = 0;
  TDbfLayout layout = ParseDbfHeader(bytes, FileName(path_), slots);
  TIndexDefs tags = ReadTags();
  std::vector<std::unique_ptr<TRecordOrder>> orders;
  for (const TIndexDef& def : tags.List()) orders.push_back(std::make_unique<TRecordOrder>(TKeyLayout(layout, def)));

  stamp_ = file->Stamp();
  file_ = std::move(file);
  layout_ = std::move(layout);
  tags_ = std::move(tags);
  tagOrders_ = std::move(orders);
  fieldOrders_.clear();
  slots_ = slots;
  // Keeps the records without the header, so record r starts at r * RecordLength. With a header of
  // 97 bytes and records of 20, record 2 is at 40 here and at 137 in the file.
  data_.assign(bytes, layout_.HeaderLength, static_cast<std::size_t>(slots_) * layout_.RecordLength);
  // Deleted slots are left out of the orders but keep their numbers. The views point into data_,
  // which must not change until the orders are built.
  std::vector<std::pair<TRecNo, std::string_view>> live;
  for (TRecNo r = 0; r < slots_; ++r)
    if (IsLive(r)) live.emplace_back(r, Record(r));
  natural_.Build(live);
  for (auto& order : tagOrders_) order->Build(live);
  // The epoch is 0 only on the first load, when one kept from an earlier closing may be taken up;
  // a reload in place gets a new one.
  epoch_ = epoch_ == 0 ? ReopenedEpoch(key_, stamp_) : NextEpoch();
  ++version_;
}

TIndexDefs TTableStore::ReadTags() const {
  TIndexDefs tags;
  const std::string indexPath = IndexPathFor(path_);
  std::string text;
  // A missing or undecodable index file means a table without tags, not an error; Clear drops
  // whatever was decoded before the failure.
  if (!ReadWholeFile(indexPath, text) || !DecodeIndexFile(text, FileName(indexPath), tags)) tags.Clear();
  return tags;
}

bool TTableStore::IsLive(TRecNo recNo) const {
  return recNo < slots_ && data_[static_cast<std::size_t>(recNo) * layout_.RecordLength] != kDbfDeleted;
}

std::string_view TTableStore::Record(TRecNo recNo) const {
  return std::string_view(data_).substr(static_cast<std::size_t>(recNo) * layout_.RecordLength,
                                        layout_.RecordLength);
}

std::string TTableStore::BlankRecord() const {
  std::string record(layout_.RecordLength, ' ');
  // A logical column starts as '?', the mark for a value not yet set; the rest, including the
  // deletion flag in byte 0, stays blank.
  for (const TDbfColumn& column : layout_.Columns)
    if (column.Type == 'L') record[column.Offset] = '?';
  return record;
}

std::uint64_t TTableStore::RecordOffset(TRecNo recNo) const {
  // Both factors are widened before multiplying, so the product is not worked out in a narrower
  // type.
  return static_cast<std::uint64_t>(layout_.HeaderLength) +
         static_cast<std::uint64_t>(recNo) * static_cast<std::uint64_t>(layout_.RecordLength);
}

void TTableStore::WriteCounts() {
  file_->WriteAt(1, EncodeDbfCounts(slots_, ClockNow()));
  // Taken again after writing, or Acquire would mistake this store's own change for one from
  // outside.
  stamp_ = file_->Stamp();
}

template <typename F>
void TTableStore::ForEachOrder(F f) {
  // Append, Update, Remove and Empty all go through here, so the orders FieldsOrder made on demand
  // stay as current as the tag orders.
  f(natural_);
  for (auto& order : tagOrders_) f(*order);
  for (auto& [fields, order] : fieldOrders_) f(*order);
}

TRecNo TTableStore::Append(const std::string& record) {
  const TRecNo recNo = slots_;
  std::string bytes = record;
  bytes[0] = kDbfLive;
  // Overwrites the old end-of-file mark and brings a new one. The header count is written
  // afterwards, so an append cut short between the two leaves a count that does not include the
  // new row.
  file_->WriteAt(RecordOffset(recNo), bytes + kDbfEndOfFile);
  data_ += bytes;
  ++slots_;
  WriteCounts();
  // Must follow the growth of data_, since Record reads the new row from there.
  ForEachOrder([&](TRecordOrder& order) { order.Insert(recNo, Record(recNo)); });
  ++version_;
  return recNo;
}

void TTableStore::Update(TRecNo recNo, const std::string& record) {
  if (!IsLive(recNo)) DatabaseError("Registro borrado", FileName(path_));
  // Byte 0 is the deletion flag, so comparing and writing start at byte 1. An unchanged row is not
  // written, yet the version still rises.
  if (Record(recNo).substr(1) != std::string_view(record).substr(1)) {
    file_->WriteAt(RecordOffset(recNo) + 1, std::string_view(record).substr(1));
    stamp_ = file_->Stamp();
    data_.replace(static_cast<std::size_t>(recNo) * layout_.RecordLength + 1, layout_.RecordLength - 1,
                  record, 1);
  }
  ForEachOrder([&](TRecordOrder& order) { order.Update(recNo, Record(recNo)); });
  ++version_;
}

void TTableStore::Remove(TRecNo recNo) {
  // Removing a row that is already gone does nothing, whereas Update raises for it.
  if (!IsLive(recNo)) return;
  file_->WriteAt(RecordOffset(recNo), std::string(1, kDbfDeleted));
  stamp_ = file_->Stamp();
  ForEachOrder([&](TRecordOrder& order) { order.Remove(recNo); });
  // Only the flag changes and the slot stays, so the other rows keep their record numbers.
  data_[static_cast<std::size_t>(recNo) * layout_.RecordLength] = kDbfDeleted;
  ++version_;
}

void TTableStore::Empty() {
  file_->Truncate(static_cast<std::uint64_t>(layout_.HeaderLength));
  file_->WriteAt(static_cast<std::uint64_t>(layout_.HeaderLength), std::string(1, kDbfEndOfFile));
  slots_ = 0;
  data_.clear();
  WriteCounts();
  ForEachOrder([](TRecordOrder& order) { order.Clear(); });
  // Record numbers start again from 0, so a bookmark on the old record 3 must not match a later
  // record 3.
  epoch_ = NextEpoch();
  ++version_;
}

const TRecordOrder& TTableStore::TagOrder(std::string_view tagName) {
  const int i = tags_.IndexOf(tagName);
  if (i < 0) DatabaseError(DbText("Índice '") + std::string(tagName) + DbText("' no encontrado"), FileName(path_));
  // Load builds tagOrders_ in the order of tags_, so one index serves both.
  return *tagOrders_[i];
}

const TRecordOrder& TTableStore::FieldsOrder(std::string_view fields) {
  const std::string key = UpperFields(fields);
  for (std::size_t i = 0; i < tagOrders_.size(); ++i) {
    const TIndexDef& def = tags_.Items(static_cast<int>(i));
    // An expression, descending or case-insensitive tag may sort differently from a plain list of
    // fields, so it cannot stand in for one.
    if (!(def.Options & (ixExpression | ixDescending | ixCaseInsensitive)) && UpperFields(def.Fields) == key)
      return *tagOrders_[i];
  }
  const auto found = fieldOrders_.find(key);
  if (found != fieldOrders_.end()) return *found->second;
  TIndexDef def;
  def.Name = key;
  def.Fields = key;
  auto order = std::make_unique<TRecordOrder>(TKeyLayout(layout_, def));
  std::vector<std::pair<TRecNo, std::string_view>> live;
  // The natural order holds just the live rows, so deleted ones need no test here.
  for (std::size_t p = 0; p < natural_.Size(); ++p) live.emplace_back(natural_.At(p), Record(natural_.At(p)));
  order->Build(live);
  // Kept for later requests with the same fields, until Load clears the map.
  return *(fieldOrders_[key] = std::move(order));
}

void TTableStore::AttachCursor(bool exclusive) {
  // An exclusive holder shuts out everyone, and an exclusive request needs a count of zero. Past
  // this check exclusive_ is false, so the assignment below cannot cancel another cursor's claim.
  if (exclusive_ || (exclusive && cursors_ > 0)) DatabaseError(DbText("La tabla está en uso"), FileName(path_));
  ++cursors_;
  exclusive_ = exclusive;
}

void TTableStore::DetachCursor(bool exclusive) {
  if (cursors_ > 0) --cursors_;
  // The caller must pass the same flag as on attaching; TTable can, because SetExclusive is
  // refused while the table is open.
  if (exclusive) exclusive_ = false;
}
