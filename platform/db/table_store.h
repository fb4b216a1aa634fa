// The rows of one table file in memory, shared by every cursor of the
// process open on that file. Changes write through to the file at once:
// a post writes the record's bytes in place (and the header's count and
// date when the count changes), a delete sets the record's deletion flag,
// so no change ever rewrites the file. Every order of the table is kept
// current record by record.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dbf_file.h"
#include "platform/db/dbf_layout.h"
#include "platform/db/record_order.h"

class TTableStore {
 public:
  // The store of the .dbf at path, shared when one is open already (and
  // read again from disk when the file changed outside since). Raises
  // EDatabaseError when the file or its index file is damaged.
  static std::shared_ptr<TTableStore> Acquire(const std::string& dbfPath);
  // The store open on that file, or null.
  static std::shared_ptr<TTableStore> Find(const std::string& dbfPath);
  // A file that the process rewrites, renames or deletes while no store
  // is open on it takes a new epoch when it is opened again.
  static void ForgetClosed(const std::string& dbfPath);
  // The index file that goes with a .dbf (same folder and base name).
  static std::string IndexPathFor(const std::string& dbfPath);

  explicit TTableStore(const std::string& key, const std::string& dbfPath);
  ~TTableStore();
  TTableStore(const TTableStore&) = delete;
  TTableStore& operator=(const TTableStore&) = delete;

  const std::string& Path() const { return path_; }
  const TDbfLayout& Layout() const { return layout_; }
  const TIndexDefs& Tags() const { return tags_; }
  // Changes whenever the rows are replaced wholesale (emptied, reloaded):
  // record numbers of an older epoch mean nothing any more. Epochs are
  // unique in the process; a file opened again keeps the epoch its last
  // store closed with only while the file is as that store left it.
  std::uint64_t Epoch() const { return epoch_; }
  // Changes with every change of any row.
  std::uint64_t Version() const { return version_; }

  TRecNo SlotCount() const { return slots_; }
  bool IsLive(TRecNo recNo) const;
  std::string_view Record(TRecNo recNo) const;
  std::size_t LiveCount() const { return natural_.Size(); }
  // A blank record: live flag and blank columns (logicals '?').
  std::string BlankRecord() const;

  TRecNo Append(const std::string& record);
  void Update(TRecNo recNo, const std::string& record);
  void Remove(TRecNo recNo);
  void Empty();

  const TRecordOrder& NaturalOrder() const { return natural_; }
  // Raises EDatabaseError "Index 'X' not found".
  const TRecordOrder& TagOrder(std::string_view tagName);
  // The order of a tag on exactly these fields, or one built for them.
  const TRecordOrder& FieldsOrder(std::string_view fields);

  // Raises EDatabaseError when the table is held exclusively, or when an
  // exclusive cursor asks while others are open.
  void AttachCursor(bool exclusive);
  void DetachCursor(bool exclusive);
  int CursorCount() const { return cursors_; }

 private:
  void Load();
  TIndexDefs ReadTags() const;
  std::uint64_t RecordOffset(TRecNo recNo) const;
  void WriteCounts();
  template <typename F>
  void ForEachOrder(F f);

  std::string key_;
  std::string path_;
  std::unique_ptr<TDbfFile> file_;
  TFileStamp stamp_;
  TDbfLayout layout_;
  TIndexDefs tags_;
  std::string data_;
  TRecNo slots_ = 0;
  TRecordOrder natural_;
  std::vector<std::unique_ptr<TRecordOrder>> tagOrders_;
  std::map<std::string, std::unique_ptr<TRecordOrder>> fieldOrders_;
  std::uint64_t epoch_ = 0;
  std::uint64_t version_ = 0;
  int cursors_ = 0;
  bool exclusive_ = false;
};
