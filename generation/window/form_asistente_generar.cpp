#include "generation/window/form_asistente_generar.h"

#include <iterator>

#include "generation/session_description.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "mainwindow/generation_entry.h"
#include "platform/forms/application.h"

std::array<std::string, 7> WizardOptionCaptions;
TFormAsistenteGenerar* FormAsistenteGenerar = nullptr;

namespace {

enum TOptionCaption { ocNoColocadas, ocPonerEditada, ocPonerActual, ocMoverNoCondic, ocMoverMarcadas,
                      ocMoverEditada, ocMoverActual };

bool Counts(const TSessionRec& s) { return s.Assignment >= 0 && s.Assignment < AssignmentCapacity; }

struct TSessionCounts {
  int Placed = 0;
  int Unplaced = 0;
  int Marked = 0;
};

// Marked sessions count whatever their assignment, as the marking does.
TSessionCounts CountSessions() {
  TSessionCounts counts;
  for (int i = 0; i <= LastSession; ++i) {
    const TSessionRec& s = Sessions[i];
    if (s.Flags & 2) ++counts.Marked;
    if (!Counts(s)) continue;
    ++(s.Start >= 0 ? counts.Placed : counts.Unplaced);
  }
  return counts;
}

// The session at index with a real assignment, or null.
const TSessionRec* CountingSession(int index) {
  if (index < 0 || index > LastSession) return nullptr;
  const TSessionRec& s = Sessions[index];
  return Counts(s) ? &s : nullptr;
}

std::string WithNote(TOptionCaption base, const std::string& note) {
  return WizardOptionCaptions[base] + " (" + note + ")";
}

std::string Described(const TSessionRec& s) {
  char buffer[DescriptionSize];
  return TrimRight(DescribeSession(s, buffer));
}

// Enabled only for a counting session in the wanted state, with its
// description appended to the base caption.
void OfferSession(TRadioButton* option, TOptionCaption base, int index, bool placed) {
  const TSessionRec* s = CountingSession(index);
  const bool offered = s && (s->Start >= 0) == placed;
  option->SetEnabled(offered);
  if (offered) option->SetCaption(WithNote(base, Described(*s)));
}

}  // namespace

TFormAsistenteGenerar::~TFormAsistenteGenerar() {
  DoDestroy();
  DestroyComponents();
  if (FormAsistenteGenerar == this) FormAsistenteGenerar = nullptr;
}

// Only the first activation sets the wizard up: the captions are taken
// after the main window has translated the form, and a later activation
// (a window over the wizard closing) keeps the user's step and choice.
void TFormAsistenteGenerar::FormActivate(TComponent*) {
  if (activated_) return;
  activated_ = true;
  const TRadioButton* options[] = {RBPonerNoColocadas, RBPonerEditada, RBPonerActual, RBMoverNoCondic,
                                   RBMoverMarcadas, RBMoverEditada, RBMoverActual};
  for (std::size_t i = 0; i < WizardOptionCaptions.size(); ++i) WizardOptionCaptions[i] = options[i]->Caption();
  if (Tag == 2) RBPonerActual->SetChecked(true);
  if (Tag == 3) RBMoverActual->SetChecked(true);
  Step = 1;
  ShowStep();
}

void TFormAsistenteGenerar::BSiguienteClick(TComponent*) {
  if (Step >= 9) return;
  ++Step;
  ShowStep();
}

void TFormAsistenteGenerar::BAnteriorClick(TComponent*) {
  if (Step <= 1) return;
  --Step;
  ShowStep();
}

void TFormAsistenteGenerar::BAyudaClick(TComponent*) { Application->HelpContext(HelpContext); }

void TFormAsistenteGenerar::BCerrarClick(TComponent*) { Close(); }

void TFormAsistenteGenerar::ShowStep() {
  for (TGradientPanel* page : {Draw3D1, Draw3D2}) {
    page->SetAlign(alNone);
    page->SetVisible(false);
  }
  if (Step == 1) ShowModesPage();
  if (Step == 2) ShowStrengthPage();
  if (Step == 3) StartGeneration();
}

// With nothing placed there is nothing to move: the page is passed over
// and every session is placed.
void TFormAsistenteGenerar::ShowModesPage() {
  const TSessionCounts counts = CountSessions();
  if (counts.Placed == 0) {
    RBPonerTodas->SetChecked(true);
    Step = 2;
    ShowStrengthPage();
    return;
  }
  RBPonerNoColocadas->SetEnabled(counts.Unplaced > 0);
  if (counts.Unplaced > 0) RBPonerNoColocadas->SetCaption(WithNote(ocNoColocadas, std::to_string(counts.Unplaced)));
  OfferSession(RBPonerActual, ocPonerActual, PanelSession, false);
  OfferSession(RBPonerEditada, ocPonerEditada, SelectedSession, false);
  RBMoverMarcadas->SetEnabled(counts.Marked > 0);
  if (counts.Marked > 0) RBMoverMarcadas->SetCaption(WithNote(ocMoverMarcadas, std::to_string(counts.Marked)));
  OfferSession(RBMoverEditada, ocMoverEditada, SelectedSession, true);
  OfferSession(RBMoverActual, ocMoverActual, PanelSession, true);
  CheckEnabledMode();
  Draw3D1->SetAlign(alClient);
  Draw3D1->SetVisible(true);
}

// A choice no longer offered gives way to the next one offered, in the
// order of the page and round; placing everything anew would throw the
// timetable away, so it is never taken in its place. Moving the sessions
// that break the conditions is always offered.
void TFormAsistenteGenerar::CheckEnabledMode() {
  TRadioButton* const modes[] = {RBPonerNoColocadas, RBPonerEditada,  RBPonerActual, RBMoverNoCondic,
                                 RBMoverMarcadas,    RBMoverEditada, RBMoverActual};
  const int count = static_cast<int>(std::size(modes));
  int checked = 0;
  while (checked < count && !modes[checked]->Checked()) ++checked;
  if (checked == count) return;
  for (int k = 0; k < count; ++k) {
    TRadioButton* mode = modes[(checked + k) % count];
    if (!mode->Enabled()) continue;
    mode->SetChecked(true);
    return;
  }
}

// The quick test is offered for a whole new timetable only; when it was
// chosen and is no longer offered, the medium strength takes its place.
void TFormAsistenteGenerar::ShowStrengthPage() {
  const bool quickTest = RBPonerTodas->Checked();
  RBPrueba->SetEnabled(quickTest);
  if (!quickTest && RBPrueba->Checked()) RBMedia1->SetChecked(true);
  Draw3D2->SetAlign(alClient);
  Draw3D2->SetVisible(true);
}

// The current session is run as the edited one. The wizard stays open
// (hidden by the generation window) until the run returns.
void TFormAsistenteGenerar::StartGeneration() {
  struct TModeChoice {
    TRadioButton* option;
    const char* mode;
    bool currentSession;
  };
  const TModeChoice choices[] = {
      {RBPonerTodas, "PonerTodas", false},       {RBPonerNoColocadas, "PonerNoColocadas", false},
      {RBPonerEditada, "PonerEditada", false},   {RBPonerActual, "PonerEditada", true},
      {RBMoverNoCondic, "MoverNoCondic", false}, {RBMoverMarcadas, "MoverMarcadas", false},
      {RBMoverEditada, "MoverEditada", false},   {RBMoverActual, "MoverEditada", true}};
  for (const TModeChoice& choice : choices) {
    if (!choice.option->Checked()) continue;
    if (choice.currentSession) SelectedSession = PanelSession;
    if (GenerationEntry) GenerationEntry(choice.mode);
    break;
  }
  Close();
}
