// The ".MOM" companion of a project file: entity comments kept by older
// releases beside the project, read before the comments of the file itself.
#pragma once

#include <string>

// Reads the companion of the project file at projectPath, when it exists,
// into EntityComments from record 0. A missing or unreadable companion is
// no failure.
void ReadCompanionComments(const std::string& projectPath);
