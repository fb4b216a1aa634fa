// A program started by a test, run scripted: when the environment
// variable MIRTAL_SCRIPT names a file, the application runs Scripted and
// each line of the file answers the next dialog or box of its kind:
//   file PATH   the next file dialog chooses PATH
//   cancel      the next file dialog is cancelled
//   box N       the next message box answers N (1 OK, 2 Cancel, 6 Yes, 7 No)
// Every box shown is appended to that file's name followed by ".boxes",
// one line each: the caption, a tab, the text (UTF-8, line breaks as \n).
// Modal forms end as by their close box.
#pragma once

struct TShownBox;

// Run by InitApplication.
void LoadProcessScript();
// Run for every box shown.
void RecordScriptedBox(const TShownBox& box);
