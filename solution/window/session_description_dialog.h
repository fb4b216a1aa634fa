// The search dialog as the session panel and the session editor use it:
// the description the user gives becomes the current one.
#pragma once

class TComponent;

// Shows the session search dialog (owned by owner, translated). On OK its
// fields, each cut to four characters and trimmed, become DescSubject,
// DescTeacher, DescGroup, DescRoom and DescLength, and the result is true;
// otherwise nothing changes.
bool AskSessionDescription(TComponent* owner);
