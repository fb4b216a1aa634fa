// What is typed into the record panels of teachers, groups and rooms and
// into the preferences panel, stored before a command takes the project.
#pragma once

// The open record of each panel posted (the text of the edit still focused
// written first) and the macro line typed into the preferences panel
// stored for its owner; false when a value is refused: its message shown,
// the text kept where it was typed for correction.
bool StoreOpenRecords();
