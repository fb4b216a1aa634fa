// What is typed and not yet written is a property of the controls holding
// it (TWinControl::WriteTyped): a command that reads, writes or replaces
// the data, or moves a record, asks every control of every window first.
#pragma once

// Each control of each form written in turn, a container before its
// controls: those on show, and those out of sight that hold typing; false
// at the first value refused (told, its text and the focus kept): what
// asked must stop.
bool WriteTypedTexts();
