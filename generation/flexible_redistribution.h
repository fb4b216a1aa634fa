// Another distribution of a flexible connection's lessons over its
// columns, tried when one of its rings cannot be placed.
#pragma once

// 1 when the ring of session now holds other lessons, 0 when no further
// arrangement exists (only in mode "PonerTodas").
int RedistributeFlexibleConnection(int session);

// Copies the session's unit (Assignment, Length, UnitIndex, UnitCount,
// Offset, Block), its Start and its index into its cell of the
// connection's distribution grid, when that cell exists.
void RecordInCell(int connection, int session);
