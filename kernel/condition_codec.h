// The coded condition list (10 entries of 4 characters in a 41-byte
// field) and its readable text, as the PREF column shows it.
#pragma once

constexpr int ConditionListSize = 41;   // 10 entries of 4 characters and the terminator
constexpr int ConditionTextSize = 129;  // the longest readable text and its terminator

// Writes the readable text of a coded list. out must hold ConditionTextSize bytes.
void ConditionsToText(const char* list, char* out);
// Parses readable text into a coded list of ConditionListSize bytes, always
// terminated. The characters read as days are upper-cased in text itself.
void TextToConditions(char* out, char* text);
