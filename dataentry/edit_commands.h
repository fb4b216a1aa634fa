// What the data window's edit commands share: their groups (the window's
// pop-up item, the main window's item and tool button of one command are
// switched together) and the copy of a row between two tables of the same
// field list.
#pragma once

#include <initializer_list>

#include "platform/db/table.h"

class TMarcoDatos;

enum TEditCommand { ecCut, ecCopy, ecPaste, ecFilter, ecDelete, ecDeleteLine, ecRecover, ecFind };

// Switches each command's group: the window's item and the main window's
// item and button of that command.
void EnableEditCommands(TMarcoDatos& window, std::initializer_list<TEditCommand> commands, bool enabled);

// Field i of the current row of from into field i of the row being
// edited in to, for every data field both have.
void CopyFieldsByPosition(TDataSet* from, TDataSet* to);

// The table's controls stay quiet until the command is done, whichever
// way it ends.
class TControlsPaused {
 public:
  explicit TControlsPaused(TDataSet* table) : table_(table) { table_->DisableControls(); }
  ~TControlsPaused() { table_->EnableControls(); }
  TControlsPaused(const TControlsPaused&) = delete;
  TControlsPaused& operator=(const TControlsPaused&) = delete;

 private:
  TDataSet* table_;
};
