#include "platform/reports/report_output.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/window_stacking.h"
#include "platform/reports/report_render.h"
#include "platform/reports/report_text.h"
#include "platform/text/cp1252.h"

namespace {

// The texts of one printed line, left to right.
using TLineTexts = std::vector<const TPlacedItem*>;

// A band's texts split into lines: a text starts a new line when it lies
// below the middle of the line's first text, so that a title band with
// captions under its heading gives a line each and no caption moves
// among the heading's texts.
void SplitIntoLines(std::vector<const TPlacedItem*> band, std::vector<TLineTexts>& lines) {
  std::stable_sort(band.begin(), band.end(),
                   [](const TPlacedItem* a, const TPlacedItem* b) { return a->Rect.Top < b->Rect.Top; });
  for (std::size_t i = 0; i < band.size();) {
    const double middle = band[i]->Rect.Top + band[i]->Rect.Height / 2;
    TLineTexts line;
    for (; i < band.size() && (line.empty() || band[i]->Rect.Top < middle); ++i) line.push_back(band[i]);
    std::stable_sort(line.begin(), line.end(),
                     [](const TPlacedItem* a, const TPlacedItem* b) { return a->Rect.Left < b->Rect.Left; });
    lines.push_back(std::move(line));
  }
}

std::vector<TLineTexts> LinesOf(const TReportPage& page, bool offPaper) {
  std::vector<std::vector<const TPlacedItem*>> bands(page.BandCount);
  for (const TPlacedItem& item : page.Items)
    if (item.Kind != pkBand && item.Kind != pkShape && (offPaper || !item.OffPaper)) bands[item.Band].push_back(&item);
  std::vector<TLineTexts> lines;
  for (auto& band : bands) SplitIntoLines(std::move(band), lines);
  return lines;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Cells drawn apart from the paper, framed or filled, share their left
// edge within this many report pixels when they stand in one column.
constexpr double ColumnSlack = 3;

bool IsText(const TPlacedItem& item) { return item.Kind != pkBand && item.Kind != pkShape; }

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A CSV field: the whole text, without the blanks a printout puts around it.
std::string FieldOf(const TPlacedItem& item) { return Trimmed(item.WholeText()); }

// The page less its page header and footer bands whose texts (page
// numbers and dates aside) repeat those of the same band written before.
// written: per band name, its texts last written.
TReportPage WithoutRepeatedBands(const TReportPage& page, std::map<std::string, std::vector<std::string>>& written) {
  std::vector<bool> repeated(page.BandCount, false);
  for (const TPlacedItem& band : page.Items) {
    if (band.Kind != pkBand || !band.EveryPage) continue;
    std::vector<std::string> texts;
    for (const TPlacedItem& item : page.Items)
      if (item.Band == band.Band && IsText(item) && item.Kind != pkSystemData) texts.push_back(FieldOf(item));
    const auto last = written.find(band.Name);
    repeated[band.Band] = last != written.end() && last->second == texts;
    written[band.Name] = std::move(texts);
  }
  TReportPage kept = page;
  kept.Items.clear();
  for (const TPlacedItem& item : page.Items)
    if (!repeated[item.Band]) kept.Items.push_back(item);
  return kept;
}

// The column a left edge stands in.
std::size_t ColumnAt(double left, const std::vector<double>& edges) {
  const auto after = std::upper_bound(edges.begin(), edges.end(), left + ColumnSlack);
  return after == edges.begin() ? 0 : static_cast<std::size_t>(after - edges.begin() - 1);
}

// The left edges of the columns of a page that draws a table (framed
// texts): those of its framed or filled texts (a timetable's hour labels,
// day names and day cells), left to right. None on other pages.
std::vector<double> ColumnEdges(const TReportPage& page) {
  if (std::none_of(page.Items.begin(), page.Items.end(),
                   [](const TPlacedItem& item) { return IsText(item) && item.Frame.Any(); }))
    return {};
  std::vector<double> lefts;
  for (const TPlacedItem& item : page.Items)
    if (IsText(item) && (item.Frame.Any() || item.Background != clNone)) lefts.push_back(item.Rect.Left);
  std::sort(lefts.begin(), lefts.end());
  std::vector<double> edges;
  for (double left : lefts)
    if (edges.empty() || left > edges.back() + ColumnSlack) edges.push_back(left);
  return edges;
}

std::vector<std::string> FieldsOf(const TLineTexts& line) {
  std::vector<std::string> texts;
  for (const TPlacedItem* item : line) texts.push_back(FieldOf(*item));
  return texts;
}

// One field per column up to the last one used: the line's texts that
// start in a column, joined by a blank, so every line of a table (its
// heading too) lines up in a spreadsheet as it prints.
std::vector<std::string> ColumnFields(const TLineTexts& line, const std::vector<double>& edges) {
  std::vector<std::string> fields;
  for (const TPlacedItem* item : line) {
    const std::string text = FieldOf(*item);
    if (text.empty()) continue;
    const std::size_t column = ColumnAt(item->Rect.Left, edges);
    if (fields.size() <= column) fields.resize(column + 1);
    fields[column] += (fields[column].empty() ? "" : " ") + text;
  }
  return fields;
}

// A framed text with no top line that reaches over its band's top edge
// goes on with the cell of the band above: a lesson of several hours
// drawn as one cell.
bool ContinuesCellAbove(const TPlacedItem& item, double bandTop) {
  return IsText(item) && item.Frame.Any() && !item.Frame.DrawTop && item.Rect.Top < bandTop - 0.5;
}

// The fields of a table page, line by line. A cell that goes on from the
// band above repeats that cell's texts in its column, so that a reader
// finds the lesson under every hour it takes, as the print shows it.
// above: per column, the texts of the cell last written there, line by
// line; kept from page to page.
std::vector<std::vector<std::string>> TableFields(const TReportPage& page, const std::vector<double>& edges,
                                                  std::vector<std::vector<std::string>>& above) {
  above.resize(edges.size());
  std::vector<double> tops(page.BandCount);
  std::vector<std::vector<const TPlacedItem*>> texts(page.BandCount);
  for (const TPlacedItem& item : page.Items)
    if (item.Kind == pkBand) tops[item.Band] = item.Rect.Top;
    else if (IsText(item) && !FieldOf(item).empty()) texts[item.Band].push_back(&item);
  std::vector<std::vector<std::string>> rows;
  for (int band = 0; band < page.BandCount; ++band) {
    std::vector<TLineTexts> lines;
    SplitIntoLines(texts[band], lines);
    std::vector<std::vector<std::string>> fields;
    for (const TLineTexts& line : lines) fields.push_back(ColumnFields(line, edges));
    for (const TPlacedItem& item : page.Items) {
      if (item.Band != band || !ContinuesCellAbove(item, tops[band])) continue;
      const std::size_t column = ColumnAt(item.Rect.Left, edges);
      for (std::size_t i = 0; i < above[column].size(); ++i) {
        if (fields.size() <= i) fields.emplace_back();
        if (fields[i].size() <= column) fields[i].resize(column + 1);
        if (fields[i][column].empty()) fields[i][column] = above[column][i];
      }
    }
    for (std::size_t column = 0; column < edges.size(); ++column) {
      above[column].clear();
      for (const std::vector<std::string>& line : fields)
        above[column].push_back(column < line.size() ? line[column] : std::string());
    }
    rows.insert(rows.end(), fields.begin(), fields.end());
  }
  return rows;
}

// A text's character column: its left edge in widths of its font's "0".
std::size_t ColumnOf(const TPlacedItem& item) {
  const double charWidth = std::max(1.0, TextWidthPixels(item.Font, "0"));
  return static_cast<std::size_t>(std::max(0.0, std::round(item.Rect.Left / charWidth)));
}

bool WriteFile(const std::string& path, const std::string& utf8) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << utf8;
  file.close();
  return static_cast<bool>(file);
}

QPageSize PageSizeOf(const TReportPage& page) {
  return QPageSize(QSizeF(page.Width / ReportPixelsPerMm, page.Length / ReportPixelsPerMm), QPageSize::Millimeter);
}

// Paints every page on a device whose pages are set up by nextPage(page),
// which answers false when the device cannot take it.
template <class TDevice>
bool PaintPages(TDevice& device, const TReportPages& pages) {
  device.setPageSize(PageSizeOf(pages.front()));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      device.setPageSize(PageSizeOf(pages[i]));
      if (!device.newPage()) return false;
    }
    painter.save();
    const double scale = device.resolution() / 96.0;
    painter.scale(scale, scale);
    PaintReportPage(painter, pages[i]);
    painter.restore();
  }
  return painter.end();
}

}  // namespace

std::string PagesAsCsv(const TReportPages& pages) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::vector<std::string>> above;
  std::map<std::string, std::vector<std::string>> written;
  for (const TReportPage& printed : pages) {
    const TReportPage page = WithoutRepeatedBands(printed, written);
    const std::vector<double> columns = ColumnEdges(page);
    if (columns.empty()) {
      for (const TLineTexts& line : LinesOf(page, true)) rows.push_back(FieldsOf(line));
    } else {
      std::vector<std::vector<std::string>> table = TableFields(page, columns, above);
      rows.insert(rows.end(), table.begin(), table.end());
    }
  }
  std::size_t width = 0;
  for (const std::vector<std::string>& fields : rows) width = std::max(width, fields.size());
  std::string csv;
  for (std::vector<std::string>& fields : rows) {
    fields.resize(width);
    for (std::size_t i = 0; i < fields.size(); ++i) csv += (i ? "," : "") + CsvField(fields[i]);
    csv += "\n";
  }
  return Cp1252ToUtf8(csv);
}

std::string PagesAsText(const TReportPages& pages) {
  std::string text;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) text += "\f\n";
    for (const TLineTexts& texts : LinesOf(pages[p], false)) {
      std::string line;
      for (const TPlacedItem* item : texts) {
        const std::size_t column = ColumnOf(*item);
        if (!line.empty()) line += ' ';  // texts never run into each other
        if (line.size() < column) line.resize(column, ' ');
        line += item->Text();
      }
      text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
  }
  return Cp1252ToUtf8(text);
}

bool SavePagesAsCsv(const TReportPages& pages, const std::string& path) {
  return WriteFile(path, PagesAsCsv(pages));
}

bool SavePagesAsText(const TReportPages& pages, const std::string& path) {
  return WriteFile(path, PagesAsText(pages));
}

bool SavePagesAsPdf(const TReportPages& pages, const std::string& path, const std::string& title) {
  if (pages.empty()) return false;
  InitApplication();
  QPdfWriter writer(Q(path));
  writer.setTitle(Q(title));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  return PaintPages(writer, pages);
}

bool SavePages(const TReportPages& pages, const std::string& path, const std::string& title) {
  std::string extension = path.substr(std::min(path.size(), path.rfind('.') + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool saved = extension == "pdf"   ? SavePagesAsPdf(pages, path, title)
                     : extension == "csv" ? SavePagesAsCsv(pages, path)
                                          : SavePagesAsText(pages, path);
  if (!saved)
    Application->MessageBox(SourceText("No se pudo guardar el archivo ") + path, Application->Title,
                            MB_OK | MB_ICONSTOP);
  return saved;
}

bool PrintPages(const TReportPages& pages, const std::string& title) {
  if (pages.empty()) return false;
  InitApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(title));
  printer.setFullPage(true);
  DialogsShown.push_back("TPrintDialog");
  if (Application->Scripted) {
    if (DialogAnswers.empty()) return false;
    const TDialogAnswer answer = DialogAnswers.front();
    DialogAnswers.pop_front();
    if (!answer.Ok) return false;
    if (answer.Text.empty()) return true;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(answer.Text));
  } else {
    QPrintDialog dialog(&printer);
    KeepAboveOpener(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  return PaintPages(printer, pages);
}
