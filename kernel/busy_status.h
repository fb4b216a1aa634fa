// The status line text and hourglass that mark a long kernel operation.
#pragma once

struct TStatusText {
  const char* Key;
  const char* Default;
};

constexpr TStatusText WorkingStatus{"STrabajando", " - Trabajando . . ."};
constexpr TStatusText OrganizingStatus{"SOrganizando", "-Un momento... organizando"};

// Shows the looked-up text followed by suffix, and the hourglass cursor.
void ShowBusyStatus(const TStatusText& text, const char* suffix = "");
// Clears the status line text and restores the normal cursor.
void EndBusyStatus();
