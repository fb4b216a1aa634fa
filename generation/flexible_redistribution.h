// Another distribution of a flexible connection's lessons over its
// columns, tried when one of its rings cannot be placed.
#pragma once

// 1 when the ring of session now holds other lessons, 0 when no further
// arrangement exists (only in mode "PonerTodas").
int RedistributeFlexibleConnection(int session);
