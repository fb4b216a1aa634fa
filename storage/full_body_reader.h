// The body of a project file of version 'H' to 'M', after its header has
// been checked and applied, read into the emptied model.
#pragma once

#include <string>

#include "storage/file_messages.h"

class TFileReader;

// path names the project file (its ".MOM" companion lies beside it). On a
// failure the model holds part of the file: the caller empties it.
TFileFailure ReadFullBody(TFileReader& file, char version, const std::string& path);
