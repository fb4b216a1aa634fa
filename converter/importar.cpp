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
#include <vector>

#include "converter/exchange_files.h"
#include "converter/mform.h"
#include "converter/xml_records.h"
#include "platform/core/clock.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "platform/xml/xml_document.h"

namespace {

constexpr const char* DataBlock = "/SERVICIO/BLOQUE_DATOS";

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

TKeys ReadKeys(TTable& lines, TTable& subjects, TTable& slots, TTable& groups) {
  TKeys keys;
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
  if (time.size() < 5) time = "0" + time;
  return WholeNumber(time.substr(0, 2)) * 60 + WholeNumber(time.substr(time.size() - 2));
}

// The hour of HORA for the slot key: halves go to the even neighbour.
std::string HourKey(double hour) { return std::to_string(static_cast<long>(std::nearbyint(hour))); }

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

std::string Now() {
  const TClockTime t = ClockNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Day, t.Month, t.Year, t.Hour, t.Minute,
                t.Second);
  return text;
}

class TTimetableXml {
 public:
  explicit TTimetableXml(TXmlDocument& xml) : xml_(xml) {}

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

 private:
  TXmlDocument& xml_;
};

// Why a placed session is not written: the first key it lacks. The
// system cannot take a record without its teacher, unit, course, subject
// or slot.
enum class TMissing { Nothing, Teacher, TeacherKey, GroupKey, SubjectKey, SlotKey, Count };

struct TActivity {
  std::vector<std::pair<const char*, std::string>> Datos;  // in the order they are written
  TMissing Missing() const {
    auto empty = [this](std::size_t i) { return Trim(Datos[i].second).empty(); };
    if (empty(3)) return TMissing::GroupKey;
    if (empty(4) || empty(5)) return TMissing::SubjectKey;
    if (empty(1)) return TMissing::SlotKey;
    return TMissing::Nothing;
  }
};

// The activity of SOLUC's current row.
TActivity ActivityOf(TTable& soluc, const TKeys& keys, const std::string& fechaInicio, const std::string& fechaFin,
                     const std::string& defaultActivity) {
  const std::string subject = Field(soluc, "ASIG");
  const std::string group = Field(soluc, "CODGRUPO");
  std::pair<std::string, std::string> line;
  if (auto found = keys.Lines.find({subject, group}); found != keys.Lines.end()) line = found->second;
  std::string activity = Trim(Field(soluc, "TAREA"));
  if (activity.empty())
    if (auto found = keys.Activities.find(subject); found != keys.Activities.end()) activity = Trim(found->second);
  if (activity.empty()) activity = defaultActivity;
  TSlot slot;
  const std::string slotKey = std::to_string(soluc.FieldByName("DIA")->AsInteger()) + HourKey(soluc.FieldByName("HORA")->AsFloat());
  if (auto found = keys.Slots.find(slotKey); found != keys.Slots.end()) slot = found->second;
  const auto unit = keys.Units.find(group);
  return {{{"N_DIASEMANA", slot.Day},
           {"X_TRAMO", slot.Key},
           {"X_DEPENDENCIA", Trim(Field(soluc, "AULA"))},
           {"X_UNIDAD", unit != keys.Units.end() ? unit->second : ""},
           {"X_OFERTAMATRIG", line.second},
           {"X_MATERIAOMG", line.first},
           {"F_INICIO", fechaInicio},
           {"F_FIN", fechaFin},
           {"N_HORINI", std::to_string(MinutesOf(slot.From))},
           {"N_HORFIN", std::to_string(MinutesOf(slot.To))},
           {"X_ACTIVIDAD", activity}}};
}

struct TLeftOut {
  int Placed = 0;
  int Count[static_cast<int>(TMissing::Count)] = {};
  // What the end message adds: how many were left out and why (UTF-8).
  std::string Note(const std::string& system) const {
    static const char* reasons[] = {"", "sin profesor", "sin clave de %s del profesor",
                                    "sin clave de %s del grupo", "sin clave de %s de la asignatura o el curso",
                                    "sin clave de %s del día y la hora"};
    std::string lines;
    int total = 0;
    for (int i = 1; i < static_cast<int>(TMissing::Count); ++i) {
      if (Count[i] == 0) continue;
      total += Count[i];
      char reason[120];
      std::snprintf(reason, sizeof reason, reasons[i], system.c_str());
      lines += "\n  " + std::to_string(Count[i]) + " " + reason;
    }
    if (total == 0) return "";
    return "\n\nNo se han escrito " + std::to_string(total) + " de las " + std::to_string(Placed) +
           " sesiones colocadas:" + lines;
  }
};

// The placed sessions, and those of them whose teacher is in no PROFT row
// (or that have none), which no teacher block takes.
TLeftOut LessonsWithoutTeacher(TTable& soluc, TTable& teachers) {
  std::set<std::string> known;
  for (teachers.First(); !teachers.Eof(); teachers.Next()) known.insert(Field(teachers, "ABREV"));
  TLeftOut leftOut;
  for (soluc.First(); !soluc.Eof(); soluc.Next()) {
    if (soluc.FieldByName("DIA")->AsInteger() == 0) continue;
    ++leftOut.Placed;
    const std::string teacher = Field(soluc, "PROF");
    if (Trim(teacher).empty() || !known.contains(teacher)) ++leftOut.Count[static_cast<int>(TMissing::Teacher)];
  }
  return leftOut;
}

}  // namespace

void TMForm::BImportarClick(TComponent*) {
  MakeTableComponents();
  if (!ChooseXmlFile()) return;
  if (!FileExists(ExchangePath("PERIODOS.DBF"))) return Message(profile_.MissingPeriods);
  if (!LoadXml()) return;
  if (!Xml().SelectSingleNode(DataBlock))
    return Message(SourceText("El archivo ") + FicheroXML + SourceText(" no tiene el elemento ") + DataBlock + ".");
  std::string fechaInicio, fechaFin;
  {
    const std::unique_ptr<TTable> periods = OpenExchangeTable("PERIODOS");
    fechaInicio = Field(*periods, "FECINI");
    fechaFin = Field(*periods, "FECFIN");
  }
  const std::filesystem::path chosen(ResolvePath(FicheroXML));
  const std::string output = (chosen.parent_path() / ("ResultadoMirtal" + chosen.filename().string())).string();
  std::string leftOut;
  if (!RunSteps([&] {
        leftOut = BuildTimetableXml(fechaInicio, fechaFin);
        if (!xml_->Save(output))
          throw std::runtime_error(SourceText("No se puede escribir el archivo ") + Utf8ToCp1252(output) + ".");
      }))
    return;
  Finish(leftOut);
}

std::string TMForm::BuildTimetableXml(const std::string& fechaInicio, const std::string& fechaFin) {
  for (TTable* table : {wwTableSoluc, wwTableGrupos, wwTableCursos, wwTableProfesor, wwTableAulas, wwTableNomAsg,
                        wwTableTramos, wwTableAsig})
    table->Open();
  const TKeys keys = ReadKeys(*wwTableAsig, *wwTableNomAsg, *wwTableTramos, *wwTableGrupos);
  const std::string year =
      xml_->SelectSingleNode(DataBlock).FirstChild().Text().substr(0, static_cast<std::size_t>(profile_.YearLength));

  TXmlNode old = xml_->DocumentElement();
  old.RemoveChild(xml_->SelectSingleNode(DataBlock));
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

  TTable& soluc = *wwTableSoluc;
  TLeftOut leftOut = LessonsWithoutTeacher(soluc, *wwTableProfesor);
  int n = 0;
  for (wwTableProfesor->First(); !wwTableProfesor->Eof(); wwTableProfesor->Next()) {
    const std::string employee = Field(*wwTableProfesor, "X_EMPLEADO");
    soluc.SetFilter("PROF= " + Quoted(Field(*wwTableProfesor, "ABREV")));
    soluc.SetFiltered(true);
    std::vector<TActivity> activities;
    for (soluc.First(); !soluc.Eof(); soluc.Next()) {
      if (soluc.FieldByName("DIA")->AsInteger() == 0) continue;
      const TActivity activity = ActivityOf(soluc, keys, fechaInicio, fechaFin, profile_.DefaultActivityCode);
      const TMissing missing = Trim(employee).empty() ? TMissing::TeacherKey : activity.Missing();
      if (missing != TMissing::Nothing)
        ++leftOut.Count[static_cast<int>(missing)];
      else
        activities.push_back(activity);
    }
    if (Trim(employee).empty()) continue;
    TXmlNode teacher = out.Block(timetables, "HORARIO_REGULAR_PROFESOR_" + std::to_string(++n));
    teacher.SetAttribute("registros", std::to_string(activities.size()));
    out.Dato(teacher, "X_EMPLEADO", employee);
    out.Dato(teacher, "F_TOMAPOS", Field(*wwTableProfesor, "F_TOMAPOS"));
    int k = 0;
    for (const TActivity& activity : activities) {
      TXmlNode block = out.Block(teacher, "ACTIVIDAD_" + std::to_string(++k));
      for (const auto& [name, value] : activity.Datos) out.Dato(block, name, value);
    }
  }
  timetables.SetAttribute("registros", std::to_string(n));
  FreeTableComponents();
  return leftOut.Note(profile_.SystemName);
}
