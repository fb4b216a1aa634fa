/*
 * Writes the current data set out as dBase tables in two ways, each run under the busy cursor. One
 * fills the folder Export with copies of the working tables, takes the "*" rows out of two of them
 * and writes the solution. The other adds missing names to the exchange tables that exist, copies
 * and fills the solution table and refreshes the day and hour labels. The steps run in a fixed
 * order; the first that fails shows its message and ends the run, and what was written before it
 * stays. Both ways leave TablaSoluc pointed at the folder they wrote.
 */
#include "exchange/exchange_export.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "exchange/import_tables.h"
#include "exchange/solution_rows.h"
#include "exchange/tables/exchange_tables.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "storage/data_module.h"
#include "storage/file_io.h"
#include "storage/settings.h"

namespace {

const char* const ExportedTables[] = {"nomasg", "prof", "grup", "aula", "asig", "soluc"};

std::string ExportFolder() { return StartFolder + "\\Export"; }
std::string InExchangeFolder(const char* file) { return std::string(ExchangeFolder) + "\\" + file; }

// The stop message of a file that could not be written; 0 for the caller.
int Failed(const std::string& file, const std::string& reason = {}) {
  std::string text = FormatText(LookupFormat("SExportarFallo", "No se ha podido escribir %s.").c_str(), file.c_str());
  if (!reason.empty()) text += "\n" + reason;
  KernelWindow().MessageBox(text.c_str(), CaptionWarning, MB_OK | MB_ICONSTOP);
  return 0;
}

// Runs a step that writes a table; an error of the engine is reported
// under the file's name.
bool Written(const std::string& file, const std::function<void()>& step) {
  // Only errors derived from std::exception are turned into a message; the table objects opened
  // inside the step are destroyed before the message shows.
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Failed(file, error.what());
    return false;
  }
}

bool IsExportedTable(const std::string& fileName, const char* extension) {
  std::string lower;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // accented letters in a file name can give.
  for (char c : fileName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The whole name has to match: "PROF.DBF" passes as "prof" + ".dbf", while "proft.dbf" does not.
  for (const char* table : ExportedTables)
    if (lower == std::string(table) + extension) return true;
  return false;
}

// The working tables' files of the start folder, copied as listed.
bool CopyWorkingTables(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ToLinuxPath(StartFolder), error)) {
    const std::string name = entry.path().filename().string();
    if (!IsExportedTable(name, ".dbf") && !IsExportedTable(name, ".mdx")) continue;
    // The target keeps the spelling of the file found. CopyFileBytes takes the target first and
    // the source second.
    const std::string target = folder + "\\" + name;
    if (!CopyFileBytes(target, entry.path().string())) return Failed(target);
  }
  return true;
}

void DeletePseudoRows(const std::string& folder, const char* table) {
  TTableObject t = OpenTableObject(folder, table);
  t->First();
  // Deleting a row makes the following one current, so Next is called only when the row stays;
  // calling it after a delete as well would skip a row.
  while (!t->Eof()) {
    if (Text(*t, "ABREV") == "*")
      t->Delete();
    else
      t->Next();
  }
}

// TablaSoluc pointed at the folder and filled.
bool WriteSolution(const std::string& folder, bool withActivity) {
  TTable& soluc = *DataMod->TablaSoluc;
  return Written(folder + "\\Soluc.dbf", [&] {
    // The table is closed first, because the database and table names of an open table cannot be
    // changed.
    soluc.Close();
    soluc.SetDatabaseName(folder);
    soluc.SetTableName("Soluc.dbf");
    FillSolutionRows(soluc, withActivity);
  });
}

// Pairs one exchange table with the working table that feeds it. File is used to see whether the
// table exists and to name it in messages, Name to open it.
struct TNameTable {
  const char* File;
  const char* Name;
  const char* Working;
  // The exchange field that is compared with the working table's ABREV to tell whether a row is
  // there already.
  const char* Key;
  bool LeaveOutPseudoRows;
  // exchange field <- working field
  std::initializer_list<std::pair<const char*, const char*>> Fields;
};

// For subjects the short code goes from ABREV to COD and the long one from ABREV8 to CODLARGO, the
// pairing that SubjectName in the import reads back; a change here has to be made there too.
const TNameTable NameTables[] = {
    {"AsigNomt.DBF", "AsigNomt", "NOMASG", "COD", false,
     {{"NOMBRE", "NOMBRE"}, {"COD", "ABREV"}, {"CODLARGO", "ABREV8"}}},
    {"GRUPOST.DBF", "GRUPOST", "GRUP", "ABREV", false,
     {{"ABREV", "ABREV"}, {"TURNO", "TURNO"}, {"NIVEL", "NIVEL"}, {"CURSO", "CURSO"}, {"GRUPO", "GRUPO"}}},
    {"proft.DBF", "proft", "PROF", "ABREV", true, {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"DEPART", "DEPART"}}},
    {"AULAT.DBF", "aulat", "AULA", "ABREV", true,
     {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"EDIFICIO", "EDIFICIO"}}},
};

// Scans from the first row and moves the table's cursor, which does no harm to the caller since it
// appends next. The comparison is exact, case included.
bool HasCode(TTable& exchange, const char* key, const std::string& code) {
  for (exchange.First(); !exchange.Eof(); exchange.Next())
    if (Text(exchange, key) == code) return true;
  return false;
}

// Rows already in the exchange table are left as they are, not updated. Each code is looked up
// again after the previous row was posted, so a code that occurs twice in the working table is
// added once.
void AppendMissingNames(const TNameTable& n) {
  TTableObject exchange = OpenTableObject(ExchangeFolder, n.Name);
  TTableObject working = OpenTableObject(WorkingDatabase, n.Working);
  for (working->First(); !working->Eof(); working->Next()) {
    const std::string code = Text(*working, "ABREV");
    if ((n.LeaveOutPseudoRows && code == "*") || HasCode(*exchange, n.Key, code)) continue;
    exchange->Append();
    for (const auto& [to, from] : n.Fields) Put(*exchange, to, Text(*working, from));
    exchange->Post();
  }
}

// Minutes after midnight of "H:MM", "HH:MM" or "HH:MM:SS"; -1 for no time.
int TimeOfDay(const std::string& text) {
  int hours = 0, minutes = 0, seconds = 0, used = 0;
  // Each %n notes how many characters were read so far, and comparing that with the length refuses
  // trailing text: "9:05" reads 4 of 4 and gives 545, "9:05x" reads 4 of 5 and gives -1. Seconds
  // are checked for range but do not count in the result.
  const int read = std::sscanf(text.c_str(), "%2d:%2d%n:%2d%n", &hours, &minutes, &used, &seconds, &used);
  if (read < 2 || used != static_cast<int>(text.size()) || hours > 23 || minutes > 59 || seconds > 59) return -1;
  return hours * 60 + minutes;
}

bool WholeNumber(const std::string& text, int& value) {
  // Six digits at most keep the value under a million, so the sum below cannot overflow an int.
  // After a false result the value may hold part of a number.
  if (text.empty() || text.size() > 6) return false;
  value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// "8:30" has four characters and becomes "08:30"; a time of five or more stays as it is.
std::string WithLeadingZero(const std::string& time) { return time.size() < 5 ? "0" + time : time; }

struct TDayHourRow {
  // Day and Hour count from 1. End stays empty when no end can be worked out, and HORAHASTA is
  // then not written.
  std::string Day, Hour, DayName, Label, Start, Minutes, End;
};

void EditDayHourRow(TTable& t, const TDayHourRow& r) {
  t.Edit();
  Put(t, "TEXTODIA", r.DayName);
  // TEXTOHOR is optional in the exchange table, so it is written only where the field exists.
  if (t.FindField("TEXTOHOR")) Put(t, "TEXTOHOR", r.Label);
  Put(t, "HORADESDE", WithLeadingZero(r.Start));
  if (!r.End.empty()) Put(t, "HORAHASTA", WithLeadingZero(r.End));
  Put(t, "MINUTOS", r.Minutes);
  t.Post();
}

void AppendDayHourRow(TTable& t, const TDayHourRow& r) {
  t.Append();
  Put(t, "DIA", r.Day);
  Put(t, "HORA", r.Hour);
  // The joined key of day and hour: day 1 and hour 10 give "110". It stays unambiguous because the
  // day is a single digit, 7 at most.
  Put(t, "DIHO", r.Day + r.Hour);
  Put(t, "TEXTODIA", r.DayName);
  Put(t, "HORADESDE", r.Start);
  if (!r.End.empty()) Put(t, "HORAHASTA", r.End);
  Put(t, "MINUTOS", r.Minutes);
  t.Post();
}

// Edits every row of the day and hour and appends one only when there was none. The two are
// compared as text, so a stored "01" does not match "1".
void UpdateDayHourRow(TTable& t, const TDayHourRow& r) {
  bool matched = false;
  for (t.First(); !t.Eof(); t.Next()) {
    if (Text(t, "DIA") != r.Day || Text(t, "HORA") != r.Hour) continue;
    EditDayHourRow(t, r);
    matched = true;
  }
  if (!matched) AppendDayHourRow(t, r);
}

void UpdateDaysAndHours() {
  TTableObject t = OpenTableObject(ExchangeFolder, "DiasHorast");
  // HourLabels has an entry for each half hour. With whole hours only every second one is used, so
  // entry 4 is hour 3; in half-hour mode the same entry is hour 5.
  const int step = HalfHourMode ? 1 : 2;
  for (int d = 0; d < DayCount && d < 7; ++d)
    for (int s = 0; s < HourCount * 2 && s < HourLabelCount; s += step) {
      const THourLabelRec& label = HourLabels[s];
      TDayHourRow r{std::to_string(d + 1), std::to_string(s / step + 1), FieldText(DayNames[d]).c_str(),
                    FieldText(label.Label).c_str(), FieldText(label.StartTime).c_str(),
                    FieldText(label.Minutes).c_str(), {}};
      r.End = PeriodEnd(r.Start, r.Minutes);
      UpdateDayHourRow(*t, r);
    }
}

int Export() {
  const std::string folder = ExportFolder();
  if (!ForceFolders(folder)) return Failed(folder);
  // The copies come first, so the deletions and the solution rows below change the files in Export
  // and the working tables keep their "*" rows.
  if (!CopyWorkingTables(folder)) return 0;
  for (const char* table : {"PROF", "AULA"})
    if (!Written(folder + "\\" + table + ".dbf", [&] { DeletePseudoRows(folder, table); })) return 0;
  return WriteSolution(folder, false) ? 1 : 0;
}

int ExportToExchangeFolder() {
  // The name tables and DiasHorast are brought up to date only where they exist; none is created.
  // The solution table, in contrast, is copied from the start folder on each run and then filled.
  for (const TNameTable& n : NameTables)
    if (FileExists(InExchangeFolder(n.File)) && !Written(InExchangeFolder(n.File), [&] { AppendMissingNames(n); }))
      return 0;
  for (const char* file : {"SOLUC.DBF", "SOLUC.MDX"})
    if (!CopyFileBytes(InExchangeFolder(file), StartFolder + "\\" + file)) return Failed(InExchangeFolder(file));
  if (!WriteSolution(ExchangeFolder, true)) return 0;
  const std::string dayHours = InExchangeFolder("DiasHorast.DBF");
  if (FileExists(dayHours) && !Written(dayHours, UpdateDaysAndHours)) return 0;
  return 1;
}

// The hourglass while work runs.
int Busy(int (*work)()) {
  KernelWindow().SetBusyCursor(true);
  const int result = work();
  KernelWindow().SetBusyCursor(false);
  return result;
}

}  // namespace

std::string PeriodEnd(const std::string& start, const std::string& minutes) {
  const int from = TimeOfDay(start);
  int length = 0;
  if (from <= 0 || !WholeNumber(minutes, length)) return {};
  // A period may run past midnight: "23:30" with "55" is 1410 + 55 = 1465, which wraps to 25 and
  // gives "00:25".
  const int end = (from + length) % (24 * 60);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", end / 60, end % 60);
  return text;
}

int Exportar() { return Busy(Export); }
int Exportar2() { return Busy(ExportToExchangeFolder); }
