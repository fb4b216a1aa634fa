// Small text helpers shared by the kernel and its callers.
#pragma once

// Remove blanks (only ' ') in place; return s.
char* TrimRight(char* s);
char* TrimLeft(char* s);
// Copies text without its terminator into buffer at column.
void PutTextAt(char* buffer, const char* text, int column);
// Copies text into a fixed field of size bytes, cut, terminated and zero-filled.
void CopyField(char* field, int size, const char* text);
// Hours written at the start of text, in half-hour units ("2\xBD" -> 5).
int ParseHalfHours(const char* text);
// 1 when text matches pattern: equal, "*" alone, "prefix*" or "*part"
// (part anywhere in text). At most 127 characters of each are considered.
int WildcardMatch(const char* pattern, const char* text, unsigned char foldCase);
