// A small project built in the model record by record: every record kind,
// a connection with its grid, rings of sessions placed in the grids, free
// texts, comments and an entity comment. Writing and reading it back must
// give it again unchanged.
#pragma once

#include <string>
#include <vector>

#include "kernel/model_records.h"

constexpr int SmallConnection = 5;

// Week of 5 days of 6 hours with a break after hour 3; the sessions are
// placed with PlaceChain.
void BuildSmallProject();

// Every model record and count that a project file stores, pointer fields
// left out, with the grids' contents.
struct TModelSnapshot {
  std::vector<int> Globals;
  std::vector<std::string> Blocks;  // one text of bytes per array or grid
  std::vector<std::string> Names;   // what each block is, for messages
};

TModelSnapshot TakeSnapshot();
// Adds a failure naming each block that differs.
void ExpectSameModel(const TModelSnapshot& expected, const TModelSnapshot& actual);
