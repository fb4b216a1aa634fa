// The connection distribution editor's model side: loading a connection's
// grid into the editor's state, the text of a placed cell's day and hour,
// and how each cell of the shown grid looks.
#pragma once

#include <string>

// Makes connection the edited one: used positions, rows, the row search,
// the history and the placed marks of its sessions; RowSearchReady = 1.
// A number outside 1..999 is no connection and nothing is read.
void LoadConnectionState(int connection);

// "Día: d, Hora: h" of the cell at row, position; empty when the cell is
// unplaced, missing or stands for a flexible session of a normal connection.
std::string CellDayHourText(int row, int position);

// One cell of the shown grid: grid row 0 heads the positions, row 1 shows
// the blocks, column 0 heads the rows.
struct TConexCellLook {
  int Back = 0xFFFFFF;
  int TextColor = 0x808080;
  std::string Text;
  bool Widened = false;  // reaches 2 pixels over the grid line to its right
  bool Placed = false;   // white strip and red line along its top
};
TConexCellLook ConexCellLook(int column, int row, int selectedColumn, int selectedRow, int columnCount);
