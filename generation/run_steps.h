// Small steps shared by the run loops.
#pragma once

// Steps CurrentSession down past the records without an assignment;
// false when it falls below 0.
bool StepOverEmptySessions();
// Sessions 0..LastSession with a real assignment and no place.
int CountUnplacedSessions();
bool IsPlaced(int session);
// A message box with the language file's text of key and the title
// CaptionAttention; flags as for MessageBox.
int TellUser(const char* key, const char* defaultText, int flags);
