// Project files of versions 'H' to 'L' put together in the tests: one
// subject, one group, one teacher, one room, one line, one session, one
// free text, the fields of each older layout at their stored offsets.
#pragma once

#include <string>

#include "file_builder.h"

struct TOlderProject {
  char version = 'J';
  std::string lineRoomCode2;  // what lies where later layouts keep the second room code
  int connectionRows = 0;
  int connectionColumns = 0;
};

std::string OlderProjectFile(const TOlderProject& p);
