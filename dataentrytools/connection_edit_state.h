// What the connection distribution editor shows: one editor, so its state
// lives in globals that its hand rearrangement shares.
#pragma once

// A number above this is no connection.
constexpr int LastEditableConnection = 999;

// The connection shown; NoneId (or anything above 999) when none.
extern int EditedConnection;
// The distribution row being worked on, 0 .. GridRows - 1.
extern int EditedRow;
// Highest position holding a line + 1.
extern int UsedColumns;
// Rows of the shown connection's grid.
extern int GridRows;
// 1 while the row search's state and history belong to the shown grid.
extern int RowSearchReady;

// True when EditedConnection names a connection whose grid can be edited.
bool ConnectionEditable();
