// The tables of "exportar" are written in a folder of their own inside the
// exchange folder and take the place of the exchange folder's tables only
// when every step succeeded: a file refused half-way leaves the exchange
// folder as it was.
#pragma once

#include <initializer_list>
#include <string>

class TStagedTables {
 public:
  // The folder made empty, a leftover of a run that ended early cleared.
  TStagedTables();
  // Whatever was not put in place is deleted with the folder.
  ~TStagedTables();
  TStagedTables(const TStagedTables&) = delete;
  TStagedTables& operator=(const TStagedTables&) = delete;

  const std::string& Folder() const { return folder_; }
  // Every table written (with its index file) replaces the exchange
  // folder's table of that name, and the obsolete files go; raises
  // std::runtime_error when a file cannot be replaced.
  void PutInPlace(std::initializer_list<const char*> obsolete);

 private:
  std::string folder_;
};
