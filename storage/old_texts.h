// Texts of older files: the DOS code page of files before 'B', the group
// name parts that old files did not store, the old day digits of
// condition lists, and the line numbers old files did not keep.
#pragma once

#include "kernel/model_records.h"

// The loaded texts from the OEM to the Windows code page, in place: names
// and abbreviations, condition lists, the assignment codes and the data
// comment (entities' Text, tutors, hours and session texts stay).
void OemToAnsiAll();
// One NUL-terminated field of size bytes, in place.
void OemFieldToAnsi(char* field, int size);
// A version-'9' group name holds the course and letter at 0 and the level
// at 6: they become the group's parts and the name is cleared.
void SplitGroupNameOf9(TEntityRec& group);
// A group without level, course and letter takes them from its
// abbreviation (old files have at most four characters).
void DeriveGroupParts(TEntityRec& group);
// Version '9' coded days with digits: each entry's day digit 1..9 becomes
// the letter 16 places on ('A'..'I').
void RaiseDayDigits(char (&conditions)[41]);
// LineNo := index x 10 + 10 in teachers, groups and rooms.
void RenumberEntityLines();
