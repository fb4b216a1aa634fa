// Named connections to a folder of tables. A table names its database by
// the connection name (matched without regard to case: "Mirtal" and
// "MIRTAL" are one) or, when no connection has that name, by a folder
// path ("\MTEMP", "C:\MTEMP", a Linux path; empty for the current folder).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

class TDatabase : public TComponent {
 public:
  explicit TDatabase(TComponent* owner = nullptr);
  ~TDatabase() override;

  const std::string& DatabaseName() const { return databaseName_; }
  // Raises EDatabaseError while connected.
  void SetDatabaseName(std::string_view name);
  std::string DriverName = "STANDARD";
  std::string SessionName = "Default";
  // "PATH=<folder>" gives the folder (the key in any case).
  std::vector<std::string> Params;

  // Reads the path from Params; raises EDatabaseError when the folder
  // does not exist.
  void Open();
  // Closes every table open on this connection first.
  void Close();
  bool Connected() const { return connected_; }
  void SetConnected(bool value) { value ? Open() : Close(); }
  // The folder on disk (Linux path) while connected.
  const std::string& Folder() const { return folder_; }
  // The PATH parameter as given.
  std::string PathParam() const;

  // The database of that name, or null.
  static TDatabase* FindDatabase(std::string_view name);

 private:
  std::string databaseName_;
  std::string folder_;
  bool connected_ = false;
};

// The folder (Linux path) a table's database name stands for, opening the
// named connection when it is closed. Raises EDatabaseError when the
// folder does not exist.
std::string DatabaseFolder(std::string_view databaseName);
// The .dbf of a table in that folder: the extension ".dbf" added when the
// name has none, an existing file found without regard to case.
std::string TableFilePath(const std::string& folder, std::string_view tableName);
