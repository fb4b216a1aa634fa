// The words printed on timetables and the day names, as the language file
// gives them.
#pragma once

struct TTextKey {
  const char* Key;
  const char* Text;  // the Spanish default
};

extern const TTextKey DayNameKeys[7];      // Monday first
extern const TTextKey PrintedWordKeys[4];  // timetable, teacher, group, room

// PrintWords from the language file's section "Otros".
void ReloadPrintedWords();
