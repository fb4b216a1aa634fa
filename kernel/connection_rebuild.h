// The connection table's part of the key resolution, step by step. The
// previous member lists and grids are kept aside until the rebuild is
// committed, so that abandoning it puts the table back as it was.
#pragma once

// Copies colours, kinds, sizes and private copies of the grids into
// SavedConnections; 0 on lack of memory (message shown, work records freed).
int SaveConnectionTable();
// Counts the members into ConnectionSize; 0 when a connection has more
// than 99 (message shown, work records zeroed).
int CountConnectionMembers();
// Empties Connections and gives each connection its new member list and
// kind; 0 on lack of memory (message shown, work records freed).
int RenewMemberLists();
// Builds and numbers every grid; 0 on lack of memory (message shown,
// work records freed).
int RebuildConnectionGrids();
// Frees the previous lists and grids and empties SavedConnections.
void CommitConnectionRebuild();
// Puts the previous table and sizes back and empties SavedConnections.
void AbandonConnectionRebuild();
