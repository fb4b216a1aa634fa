// A scratch folder for the fuzz targets, made once per process, and the
// walk every target does over an open table.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/db_errors.h"
#include "platform/db/table.h"

inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirtal-fuzz-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()));
  }();
  return folder;
}

inline void WriteScratchFile(const std::string& name, const char* data, std::size_t size) {
  std::ofstream(ScratchFolder() + "/" + name, std::ios::binary | std::ios::trunc).write(data, size);
}

// Reads every field of every row both ways; errors the engine reports are
// expected, anything else is a finding.
inline void WalkTable(TTable& table) {
  for (table.First(); !table.Eof(); table.Next())
    for (int i = 0; i < table.FieldCount(); ++i) {
      TField* field = table.Fields(i);
      try {
        (void)field->AsString();
        (void)field->AsFloat();
        (void)field->IsNull();
      } catch (const EDatabaseError&) {
      }
    }
  for (table.Last(); !table.Bof(); table.Prior()) (void)table.RecNo();
}
