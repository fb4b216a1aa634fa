// What Qt's own file dialog shows of each file, in the standard language:
// its type, its size and its date, each column wide enough for its texts.
// Included only by the form library's .cpp files.
#pragma once

#include <string>
#include <vector>

class QFileDialog;

// Before the dialog is shown.
void SpeakStandardLanguage(QFileDialog& dialog);
// Test seam: once its folder is read, the rows of its detail view as they
// show (name, size, type, date), a text its column cannot hold elided.
std::vector<std::vector<std::string>> ShownFileRows(QFileDialog& dialog);
