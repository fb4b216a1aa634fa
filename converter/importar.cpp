// "importar": the timetable of SOLUC, with the outside system's keys from
// the tables the earlier "exportar" made, becomes the system's timetable
// XML beside the chosen file.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "converter/exchange_files.h"
#include "converter/mform.h"
#include "converter/timetable_tally.h"
#include "converter/xml_records.h"
#include "platform/core/clock.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "platform/xml/xml_document.h"

namespace {

// A slot that is not found stays as four empty texts, which later become an empty day and key and
// 0 minutes.
struct TSlot {
  std::string Day, Key, From, To;
};

// The outside keys by the codes SOLUC carries; the first row of a code
// wins, as a scan from the first row finds it.
struct TKeys {
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> Lines;  // subject, group
  std::map<std::string, std::string> Activities;  // subject code -> CODTAREA
  std::map<std::string, TSlot> Slots;             // DIHO
  std::map<std::string, std::string> Units;       // group code -> CLAVE
};

std::string Field(TTable& table, const char* name) { return table.FieldByName(name)->AsString(); }

// Reads the four tables once into maps, so that a session's keys are found without scanning a
// table for every row of SOLUC.
TKeys ReadKeys(TTable& lines, TTable& subjects, TTable& slots, TTable& groups) {
  TKeys keys;
  // emplace leaves an entry that is already there untouched; assigning by key would let the last
  // row win instead.
  for (lines.First(); !lines.Eof(); lines.Next())
    keys.Lines.emplace(std::pair(Field(lines, "CASIG"), Field(lines, "CGRUP")),
                       std::pair(Field(lines, "CLAVE"), Field(lines, "CLAVECURSO")));
  for (subjects.First(); !subjects.Eof(); subjects.Next())
    keys.Activities.emplace(Field(subjects, "COD"), Field(subjects, "CODTAREA"));
  for (slots.First(); !slots.Eof(); slots.Next())
    keys.Slots.emplace(Field(slots, "DIHO"),
                       TSlot{Field(slots, "DIA"), Field(slots, "CODDIHO"), Field(slots, "HORADESDE"),
                             Field(slots, "HORAHASTA")});
  for (groups.First(); !groups.Eof(); groups.Next()) keys.Units.emplace(Field(groups, "ABREV"), Field(groups, "CLAVE"));
  return keys;
}

// "08:05" and "8:05" give 485; "" gives 0.
int MinutesOf(std::string time) {
  if (time.empty()) return 0;
  // The added zero brings a one-digit hour to two characters, where the next line expects it. The
  // minutes are taken from the end, so the text must end with them.
  if (time.size() < 5) time = "0" + time;
  return WholeNumber(time.substr(0, 2)) * 60 + WholeNumber(time.substr(time.size() - 2));
}

// The hour of HORA for the slot key: halves go to the even neighbour.
std::string HourKey(double hour) { return std::to_string(static_cast<long>(std::nearbyint(hour))); }

// Makes a filter literal. An apostrophe inside is doubled, so O'B becomes 'O''B' and does not end
// the literal early.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

// Day, month and year, then the time, all padded with zeros: 19 characters for a four-digit year,
// well within the buffer.
std::string Now() {
  const TClockTime t = ClockNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Day, t.Month, t.Year, t.Hour, t.Minute,
                t.Second);
  return text;
}

// Builds the nested elements of the timetable. It keeps only a reference, so the document must
// outlive it.
class TTimetableXml {
 public:
  explicit TTimetableXml(TXmlDocument& xml) : xml_(xml) {}

  // Returns the node as appended, so that a caller can go on to fill it or hang further elements
  // under it.
  TXmlNode Element(TXmlNode parent, const char* name) { return parent.AppendChild(xml_.CreateElement(name)); }
  TXmlNode Block(TXmlNode parent, const std::string& seq) {
    TXmlNode block = Element(parent, "grupo_datos");
    block.SetAttribute("seq", seq);
    return block;
  }
  void Dato(TXmlNode parent, const char* name, const std::string& value) {
    TXmlNode dato = Element(parent, "dato");
    dato.SetAttribute("nombre_dato", name);
    dato.SetText(value);
  }
  void Datos(TXmlNode parent, const TDatos& datos) {
    for (const auto& [name, value] : datos) Dato(parent, name, value);
  }

 private:
  TXmlDocument& xml_;
};

// The activity block of SOLUC's current row.
TDatos ActivityOf(TTable& soluc, const TKeys& keys, const std::string& fechaInicio, const std::string& fechaFin,
                  const std::string& defaultActivity) {
  const std::string subject = Field(soluc, "ASIG");
  const std::string group = Field(soluc, "CODGRUPO");
  std::pair<std::string, std::string> line;
  // A session whose subject and group have no ASIGT row keeps an empty pair, and both keys taken
  // from it are written empty.
  if (auto found = keys.Lines.find({subject, group}); found != keys.Lines.end()) line = found->second;
  std::string activity = Trim(Field(soluc, "TAREA"));
  // The activity comes from the session's own TAREA, else from its subject's CODTAREA, else from
  // the profile's default. Each is trimmed first, so blanks count as missing.
  if (activity.empty())
    if (auto found = keys.Activities.find(subject); found != keys.Activities.end()) activity = Trim(found->second);
  if (activity.empty()) activity = defaultActivity;
  TSlot slot;
  // Day and rounded hour are written one after the other, as DIHO is expected to hold them: day 2
  // with hour 3 gives "23", and with hour 3.5 "24".
  const std::string slotKey = std::to_string(soluc.FieldByName("DIA")->AsInteger()) + HourKey(soluc.FieldByName("HORA")->AsFloat());
  if (auto found = keys.Slots.find(slotKey); found != keys.Slots.end()) slot = found->second;
  const auto unit = keys.Units.find(group);
  // The pair from ASIGT goes in crosswise: its second part is the course key (CLAVECURSO), its
  // first the subject's own key (CLAVE).
  return {{"N_DIASEMANA", slot.Day},
          {"X_TRAMO", slot.Key},
          {"X_DEPENDENCIA", Trim(Field(soluc, "AULA"))},
          {"X_UNIDAD", unit != keys.Units.end() ? unit->second : ""},
          {"X_OFERTAMATRIG", line.second},
          {"X_MATERIAOMG", line.first},
          {"F_INICIO", fechaInicio},
          {"F_FIN", fechaFin},
          {"N_HORINI", std::to_string(MinutesOf(slot.From))},
          {"N_HORFIN", std::to_string(MinutesOf(slot.To))},
          {"X_ACTIVIDAD", activity}};
}

// Day 0 marks a session that has no place in the timetable. The tally, the record count and the
// writing loop all use this one test, so their numbers agree.
bool HasPlace(TTable& soluc) { return soluc.FieldByName("DIA")->AsInteger() != 0; }

// The placed sessions, and those whose teacher is in no PROFT row: the
// teacher blocks' filters leave them out.
void CountUnwritten(TTable& soluc, TTable& teachers, TTimetableTally& tally) {
  // Compares the codes of SOLUC with those of PROFT directly, because a session with an unknown
  // teacher would never show up in the loop over teachers.
  std::set<std::string> known;
  for (teachers.First(); !teachers.Eof(); teachers.Next()) known.insert(Field(teachers, "ABREV"));
  for (soluc.First(); !soluc.Eof(); soluc.Next()) {
    if (!HasPlace(soluc)) continue;
    ++tally.Placed;
    if (!known.contains(Field(soluc, "PROF"))) ++tally.Unwritten;
  }
}

}  // namespace

// Reads the period's dates, rebuilds the loaded document as the timetable and saves it under a new
// name. It relies on the tables of an earlier "exportar", hence the test for PERIODOS.DBF.
void TMForm::BImportarClick(TComponent*) {
  MakeTableComponents(ConverterExchangeFolder);
  if (!ChooseXmlFile()) return;
  if (!FileExists(ExchangePath("PERIODOS.DBF"))) return Message(profile_.MissingPeriods);
  if (!LoadXml()) return;
  std::string fechaInicio, fechaFin;
  {
    // The inner block closes the table as soon as both dates are read.
    const std::unique_ptr<TTable> periods = OpenExchangeTable("PERIODOS");
    fechaInicio = Field(*periods, "FECINI");
    fechaFin = Field(*periods, "FECFIN");
  }
  const std::filesystem::path chosen(ResolvePath(FicheroXML));
  // "datos.xml" leads to "ResultadoMirtaldatos.xml" in the same folder, so the chosen file itself
  // is not overwritten.
  const std::string output = (chosen.parent_path() / ("ResultadoMirtal" + chosen.filename().string())).string();
  std::string leftOut;
  if (!RunSteps([&] {
        leftOut = BuildTimetableXml(fechaInicio, fechaFin);
        // Saving belongs to the steps so that a failure takes the same way as any other error:
        // RunSteps shows the message and Finish is not reached.
        if (!xml_->Save(output))
          throw std::runtime_error(SourceText("No se puede escribir el archivo ") + Utf8ToCp1252(output) + ".");
      }))
    return;
  Finish(leftOut);
}

// Reuses the loaded document: takes the school year from it, replaces its root and writes one
// block for each teacher, with that teacher's placed sessions inside.
std::string TMForm::BuildTimetableXml(const std::string& fechaInicio, const std::string& fechaFin) {
  for (TTable* table : {wwTableSoluc, wwTableGrupos, wwTableCursos, wwTableProfesor, wwTableAulas, wwTableNomAsg,
                        wwTableTramos, wwTableAsig})
    table->Open();
  const TKeys keys = ReadKeys(*wwTableAsig, *wwTableNomAsg, *wwTableTramos, *wwTableGrupos);
  // Must be read before the data block is removed below. With a YearLength of 4, "2011-12" gives
  // "2011".
  const std::string year =
      xml_->SelectSingleNode(DataBlockPath).FirstChild().Text().substr(0, static_cast<std::size_t>(profile_.YearLength));

  // An XML document has a single root element, so the old one has to go before SERVICIO can be
  // appended.
  TXmlNode old = xml_->DocumentElement();
  old.RemoveChild(xml_->SelectSingleNode(DataBlockPath));
  xml_->RemoveChild(old);
  TTimetableXml out(*xml_);
  TXmlNode root = xml_->AppendChild(xml_->CreateElement("SERVICIO"));
  root.SetAttribute("modulo", "HORARIOS");
  root.SetAttribute("tipo", "I");
  root.SetAttribute("autor", "HORARIOS");
  root.SetAttribute("fecha", Now());
  TXmlNode data = out.Element(root, "BLOQUE_DATOS");
  out.Dato(out.Block(data, "ANNO_ACADEMICO"), "C_ANNO", year);
  TXmlNode timetables = out.Block(data, "HORARIOS_REGULARES");
  // The loop below writes a block for each PROFT row, even for a teacher without placed sessions,
  // so the row count is the right number here.
  timetables.SetAttribute("registros", std::to_string(wwTableProfesor->RecordCount()));

  TTable& soluc = *wwTableSoluc;
  TTimetableTally tally;
  // Has to run before the loop sets a filter on SOLUC: it must see the sessions of every teacher.
  CountUnwritten(soluc, *wwTableProfesor, tally);
  int n = 0;
  for (wwTableProfesor->First(); !wwTableProfesor->Eof(); wwTableProfesor->Next()) {
    // From here on First, Eof and Next see only this teacher's sessions, as in PROF= 'GLJ'.
    soluc.SetFilter("PROF= " + Quoted(Field(*wwTableProfesor, "ABREV")));
    soluc.SetFiltered(true);
    int placed = 0;
    // A first pass only counts, a placed session adding 1. The second pass below writes the same
    // sessions, so "registros" matches the ACTIVIDAD_ blocks.
    for (soluc.First(); !soluc.Eof(); soluc.Next()) placed += HasPlace(soluc);
    TXmlNode teacher = out.Block(timetables, "HORARIO_REGULAR_PROFESOR_" + std::to_string(++n));
    teacher.SetAttribute("registros", std::to_string(placed));
    const TDatos teacherDatos = {{"X_EMPLEADO", Field(*wwTableProfesor, "X_EMPLEADO")},
                                 {"F_TOMAPOS", Field(*wwTableProfesor, "F_TOMAPOS")}};
    out.Datos(teacher, teacherDatos);
    // The tally is given the very values that were written, so its note speaks of what the XML
    // holds.
    tally.CountTeacher(teacherDatos);
    // Activities are numbered from 1 again for each teacher, while n runs on through all teachers.
    int k = 0;
    for (soluc.First(); !soluc.Eof(); soluc.Next()) {
      if (!HasPlace(soluc)) continue;
      const TDatos activity = ActivityOf(soluc, keys, fechaInicio, fechaFin, profile_.DefaultActivityCode);
      out.Datos(out.Block(teacher, "ACTIVIDAD_" + std::to_string(++k)), activity);
      tally.CountActivity(activity);
    }
  }
  // Closes the tables and ends the filter with them. The name soluc refers to a deleted object
  // from here on; the note needs only the tally.
  FreeTableComponents();
  return tally.Note(profile_.SystemName);
}
