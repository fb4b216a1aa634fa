// Accepting the general parameters. Every refusal comes before anything is
// stored, so a refused dialog leaves the model as it was (only the rooms
// derived from the room codes and the boxes they tick stay): breaks stored
// out of order would cut the day into broken blocks when read again.
#include <cmath>

#include "generation/parameters/form_para_gen.h"
#include "generation/parameters/week_resize.h"
#include "kernel/field_text.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/cell_layouts.h"

namespace {

int Whole(const TSpinEdit* field) { return static_cast<int>(std::trunc(field->Value())); }

int Say(const char* key, const char* text, int flags) {
  return KernelWindow().MessageBox(LookupText(key, text, TextBuffer), CaptionAttention, flags);
}

int DerivedRoom(const TAssignmentRec& a) {
  int codes = 0;
  for (const auto& code : a.RoomCodes) codes += code[0] != '\0';
  if (codes >= 2) return ChooseId;
  EntityLookupCount = &RoomCount;
  return FindEntityByAbbrev(Rooms, FieldText<5>(a.RoomCodes[0]).c_str(), -1);
}

struct TMessage {
  const char* key;
  const char* text;
};

// By DetectHalfSlots's finding: an assignment, a session, a free text.
constexpr TMessage HalfHourRefusals[] = {
    {"SAsigMediasHoras",
     "Se ha encontrado alguna asignatura que utiliza medias horas.\n No se puede cambiar esta opción."},
    {"SSesEnMedio",
     "Se han encontrado sesiones puestas en medias horas.\n No se puede cambiar esta opción."},
    {"STextEnMedio",
     "Se ha encontrado textos libres puestos en medias horas.\n No se puede cambiar esta opción."},
};

bool IsRealConnection(int c) { return c >= 0 && c < ChooseId; }

}  // namespace

void TFormParaGen::BOKClick(TComponent*) {
  const int days = Whole(EdDias);
  const int hours = Whole(EdHoras);
  DeriveRoomsAndTicks();
  const TGeneralOptions chosen = ChosenOptions();
  if (!BreaksPacked(chosen.Breaks)) {
    Say("SCortesAcumulados", "Los cortes deben estar acumulados a la izquierda", MB_OK | MB_ICONEXCLAMATION);
    return SetModalResult(3);
  }
  if (HalfHourRefusal() != 0 || !ShapeAccepted(days, hours)) return SetModalResult(mrCancel);
  StoreGeneralOptions(chosen);
  if (days != DayCount || hours != HourCount) Resize(days, hours);
  DeriveDayBlocks();
}

TGeneralOptions TFormParaGen::ChosenOptions() const {
  TGeneralOptions o{};
  for (int k = 0; k < 6; ++k) o.Breaks[k] = Whole(EdCorte[k]);
  o.MaxPerDay = Whole(EdMaxHoras);
  o.MinPerDay = Whole(EdMinHoras);
  o.HalfHour = CBMediasHoras->Checked();
  o.PrGrAsView = CBPrGrAs->Checked();
  o.UndeterminedTeachers = CBProfIndet->Checked();
  o.RoomLists = CBAulaIndet->Checked();
  o.FlexibleConnections = CBConexFlex->Checked();
  o.PreferenceMacros = CBMacrosPref->Checked();
  o.LockNames = CBNoNuevosNomasgProfGrupAula->Checked();
  return o;
}

void TFormParaGen::DeriveRoomsAndTicks() {
  for (int i = 0; i < AssignmentCount && i < AssignmentCapacity; ++i) {
    TAssignmentRec& a = Assignments[i];
    a.Room = DerivedRoom(a);
    if (a.Room == ChooseId) CBAulaIndet->SetChecked(true);
    if (a.Teacher == ChooseId) CBProfIndet->SetChecked(true);
    if (IsRealConnection(a.FlexConnection)) CBConexFlex->SetChecked(true);
  }
}

// Only switching the mode off is refused: with the mode off already there
// is no option to keep.
int TFormParaGen::HalfHourRefusal() const {
  if (CBMediasHoras->Checked() || !HalfHourMode) return 0;
  const int found = DetectHalfSlots();
  if (found >= 1 && found <= 3) {
    const TMessage& m = HalfHourRefusals[found - 1];
    Say(m.key, m.text, MB_OK | MB_ICONEXCLAMATION);
  }
  return found;
}

bool TFormParaGen::ShapeAccepted(int days, int hours) const {
  if (days == DayCount && hours == HourCount) return true;
  if (SessionsOutsideWeek(days, hours) == 0) return true;
  return Say("SQuitarSesiones", "Se han quitarán algunas sesiones.", MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void TFormParaGen::Resize(int days, int hours) {
  const int previousHours = HourCount;
  if (!Redimensiona(days, hours)) return;
  FitCellLayoutsToWeek(previousHours);
  DataModified = 1;
}
