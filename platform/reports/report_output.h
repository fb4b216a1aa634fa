// The page model's way out: PDF, CSV and text files, and the printer.
// CSV: one line per printed line of a band (texts side by side), its
// texts left to right joined by ","; on a page with framed texts (a
// table), one field per column of its framed or filled texts instead,
// and a cell drawn on over several bands gives its texts in each. It
// holds the data, not the paper: every text whole and without the blanks
// around it, what lies past the paper too, a page header or footer once
// until its texts change, and as many fields on every line.
// Text: the printed lines, each text at its character column.
// Both UTF-8.
//
// Test seam: with Application->Scripted the print dialog records
// "TPrintDialog" in DialogsShown and takes the next of DialogAnswers (none
// left: cancel); an answer with a Text prints into that file as PDF.
#pragma once

#include <string>

#include "platform/reports/page_model.h"

std::string PagesAsCsv(const TReportPages& pages);
std::string PagesAsText(const TReportPages& pages);
// False when the file cannot be written.
bool SavePagesAsPdf(const TReportPages& pages, const std::string& path, const std::string& title);
bool SavePagesAsCsv(const TReportPages& pages, const std::string& path);
bool SavePagesAsText(const TReportPages& pages, const std::string& path);
// By extension: .pdf, .csv, else text. A failure shows its message box.
bool SavePages(const TReportPages& pages, const std::string& path, const std::string& title);
// The print dialog, then the printer; false when cancelled.
bool PrintPages(const TReportPages& pages, const std::string& title);
