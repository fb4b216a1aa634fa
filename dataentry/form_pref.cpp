/*
 * Turns an owner's availability string and condition text into the cells shown, and computes the
 * hour totals above them. The owner's members must be filled before LoadOwnerPreferences, which
 * codes the text, lays it over the availability and ends with ShowCounts. Cut and paste change
 * those same members, run the exit handlers that commit them, and then load again so that the
 * panel shows the outcome.
 */
#include "dataentry/form_pref.h"

#include <algorithm>
#include <cstring>

#include "dataentry/table_fields.h"
#include "kernel/availability.h"
#include "kernel/class_hours.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/component_builder.h"
#include "storage/code_lookup.h"
#include "storage/settings.h"

namespace {

struct TCodeColours {
  char code;
  TColor back;
  TColor text;
};
// The cell colours by code; any other code is shown as ".".
constexpr TCodeColours CodeColours[] = {
    {'.', 12632256, clBlack}, {'a', 65535, clBlack},   {'d', 16776960, clBlack}, {'o', 8388608, clWhite},
    {'p', 8421504, clWhite},  {'x', 255, clWhite},      {'z', 8388736, clWhite}};

// Digits 1 to 9 share one pair of colours and are answered before the table is searched. '0' is
// not among them and falls through to the first row, which therefore has to stay the "." row.
TCodeColours ColoursOf(char code) {
  if (code >= '1' && code <= '9') return {code, clBlack, clWhite};
  for (const TCodeColours& c : CodeColours)
    if (c.code == code) return c;
  return CodeColours[0];
}

// Each hour has two half-hour slots: 5 days of 6 hours give 60. The clamp keeps loops inside the
// cell arrays, which hold SlotsPerWeek characters.
int WeekSlots() { return std::clamp(DayCount * HourCount * 2, 0, SlotsPerWeek); }

}  // namespace

void PrefCellColours(char code, TColor& back, TColor& text) {
  const TCodeColours c = ColoursOf(code);
  back = c.back;
  text = c.text;
}

TFormPref::TFormPref(TComponent* owner) : TForm(owner) {
  // These arrays have no initialiser in the class. "." is the code of an empty cell, so they are
  // filled with it before the grid is built.
  std::memset(ClipCells, '.', sizeof ClipCells);
  std::memset(Availability, '.', sizeof Availability);
  std::memset(ShownCells, '.', sizeof ShownCells);
  std::memset(MacroCells, '.', sizeof MacroCells);
  std::memset(headings_, 0, sizeof headings_);
  BuildComponents();
  FormCreate(this);
  OwnerKind = 0;
  TranslateForm(this);
  // Taken after TranslateForm, so that the titles LoadOwnerPreferences builds from it are in the
  // user's language.
  PrefTitlePrefix = Caption();
}

TFormPref::~TFormPref() {
  if (FormPref == this) FormPref = nullptr;
  DoDestroy();
  DestroyComponents();
}

void TFormPref::BuildComponents() {
  Name = "FormPref";
  SetCaption("Preferencias");
  SetBounds(0, 0, 205, 560);
  PanelPref = MakeControl<TPanel>(this, this, "PanelPref", 0, 0, 205, 76);
  PanelPref->SetAlign(alTop);
  PanelPref->SetBevelOuter(bvNone);
  stNombre = MakeControl<TStaticText>(this, PanelPref, "stNombre", 4, 4, 197, 18);
  stRecuento = MakeControl<TStaticText>(this, PanelPref, "stRecuento", 4, 24, 197, 18);
  ImagePref = MakeControl<TImage>(this, PanelPref, "ImagePref", 4, 46, 186, 24);
  Draw3DMacroPref = MakeControl<TPanel>(this, this, "Draw3DMacroPref", 0, 76, 205, 30);
  Draw3DMacroPref->SetAlign(alTop);
  LMacro = MakeControl<TLabel>(this, Draw3DMacroPref, "LMacro", 4, 7, 40, 16, "Macro:");
  EditPref = MakeControl<TEdit>(this, Draw3DMacroPref, "EditPref", 48, 4, 153, 22);
  // One character less than the buffer, leaving room for the closing zero.
  EditPref->SetMaxLength(ConditionTextSize - 1);
  EditPref->OnKeyPress = [this](TComponent* s, char& k) { EditPrefKeyPress(s, k); };
  EditPref->OnKeyDown = [this](TComponent* s, int& k, TShiftState shift) { EditPrefKeyDown(s, k, shift); };
  EditPref->OnExit = [this](TComponent* s) { EditPrefExit(s); };
  PanelBotones = MakeControl<TPanel>(this, this, "PanelBotones", 0, 526, 205, 34);
  PanelBotones->SetAlign(alBottom);
  PanelBotones->SetBevelOuter(bvNone);
  BCortar = MakeControl<TButton>(this, PanelBotones, "BCortar", 4, 4, 62, 26, "Cortar");
  BCortar->OnClick = [this](TComponent* s) { BCortarClick(s); };
  BCopiar = MakeControl<TButton>(this, PanelBotones, "BCopiar", 71, 4, 62, 26, "Copiar");
  BCopiar->OnClick = [this](TComponent* s) { BCopiarClick(s); };
  BPegar = MakeControl<TButton>(this, PanelBotones, "BPegar", 138, 4, 62, 26, "Pegar");
  BPegar->OnClick = [this](TComponent* s) { BPegarClick(s); };
  // The grid takes what the aligned panels leave: 76 and 30 above it and 34 below, out of 560,
  // make 420. Hiding the macro line gives its 30 pixels to the grid.
  gridPref = MakeControl<TCellTable>(this, this, "gridPref", 0, 106, 205, 420);
  gridPref->SetAlign(alClient);
  BuildGrid();
  // The macro line follows the option from the first show, not only once
  // the focus has been inside the panel.
  OnShow = [this](TComponent* s) { FormActivate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnDeactivate = [this](TComponent* s) { FormDeactivate(s); };
  DrawLegend();
}

void TFormPref::FormCreate(TComponent*) {
  SetupGrid();
  // Until something has been copied the clipboard members are blank, and pasting them would wipe
  // the owner's cells and conditions.
  BPegar->SetEnabled(false);
}

// The cell codes in their colours: the room capacities come last, so the
// narrow picture of teachers and groups (82 pixels) leaves them out.
void TFormPref::DrawLegend() {
  const char codes[] = ".pxzado123456789";
  TBitmap picture(186, 24);
  TCanvas& canvas = picture.Canvas();
  canvas.Brush = {clBtnFace, bsSolid};
  canvas.FillRect({0, 0, 186, 24});
  for (int i = 0; codes[i]; ++i) {
    const TCodeColours c = ColoursOf(codes[i]);
    // The seven letter codes are 11 wide and end at 77; the digits are 10 wide and start at 88, so
    // '9' ends at 178. The narrow width of 82 falls in the gap between them.
    const int left = i < 7 ? i * 11 : 88 + (i - 7) * 10;
    canvas.Brush = {c.back, bsSolid};
    canvas.Pen = {clGray, 1, psSolid};
    canvas.Rectangle(left, 2, left + (i < 7 ? 11 : 10), 22);
    canvas.Font.SetColor(c.text);
    // With a clear brush the letter is drawn without a box behind it. The next turn assigns the
    // whole brush again, so the style does not carry over.
    canvas.Brush.Style = bsClear;
    canvas.TextOut(left + 3, 5, std::string(1, codes[i]));
  }
  ImagePref->SetPicture(picture);
}

// The coded list of the text; a text that is the owner's whole model list
// written out takes that list, which may hold more than PREF's 80 characters.
void TFormPref::CodeConditionText(char* list) const {
  const int i = OwnerIndex();
  if (i >= 0) {
    const TEntityRec& e = OwnerEntities()[i];
    char whole[ConditionTextSize];
    ConditionsToText(e.Conditions, whole);
    if (std::strcmp(whole, ConditionText) == 0) {
      std::memcpy(list, e.Conditions, ConditionListSize);
      return;
    }
  }
  // TextToConditions works on a copy, so ConditionText stays as it is whatever happens to the
  // buffer.
  char text[ConditionTextSize];
  std::memcpy(text, ConditionText, sizeof text);
  TextToConditions(list, text);
}

void TFormPref::LoadOwnerPreferences() {
  std::string title = PrefTitlePrefix + ": ";
  std::memset(ShownCells, '.', sizeof ShownCells);
  // Only the branch for teachers, groups and rooms turns editing on; an assignment line's cells
  // are computed and cannot be typed over.
  GridEditable = 0;
  if (OwnerKind == 'p' || OwnerKind == 'g' || OwnerKind == 'a') {
    std::memset(MacroCells, '.', sizeof MacroCells);
    char list[ConditionListSize];
    CodeConditionText(list);
    ApplyConditions(MacroCells, list, 1);
    std::memcpy(ShownCells, MacroCells, sizeof ShownCells);
    // Conditions win over the owner's own cells: 'x' from the macro hides a 'p' in Availability,
    // while "." lets the 'p' show through.
    for (int s = 0; s < WeekSlots(); ++s)
      if (ShownCells[s] == '.') ShownCells[s] = Availability[s];
    title += FieldString(OwnerAbbrev, sizeof OwnerAbbrev);
    GridEditable = 1;
  } else if (OwnerKind == 's') {
    if (Assignment) BuildAssignmentAvailability(Assignment, ShownCells, 0);
    // The computed cells replace Availability too, so copying from an assignment line takes its
    // combined availability.
    std::memcpy(Availability, ShownCells, sizeof Availability);
    std::memcpy(MacroCells, ShownCells, sizeof MacroCells);
    title += FieldString(OwnerAbbrev, sizeof OwnerAbbrev);
  }
  // With no owner the macro line keeps its text; the cells, title and counts are still reset.
  if (OwnerKind) {
    shownText_ = FieldString(ConditionText, sizeof ConditionText);
    EditPref->SetText(shownText_);
  }
  SetCaption(title);
  ShowCounts();
  gridPref->Invalidate();
}

TEntityRec* TFormPref::OwnerEntities() const {
  switch (OwnerKind) {
    case 'p': return Teachers;
    case 'g': return Groups;
    case 'a': return Rooms;
    default: return nullptr;
  }
}

// The owner's slot in the model; -1 when no entity has its abbreviation.
int TFormPref::OwnerIndex() const {
  // Null for an assignment line or no owner, which makes OwnerIndex answer -1 for both.
  const TEntityRec* entities = OwnerEntities();
  if (!entities) return -1;
  const int i = FindStoredEntity(entities, OwnerAbbrev, sizeof OwnerAbbrev);
  return i >= 0 && i < EntityCapacity(entities) ? i : -1;
}

void TFormPref::ShowCounts() {
  ImagePref->SetWidth(0);
  stRecuento->SetCaption("");
  stNombre->SetCaption("");
  if (!OwnerKind) return;
  const std::string abbrev = FieldString(OwnerAbbrev, sizeof OwnerAbbrev);
  // All three count half hours and are halved when printed: 7 shows as 3.5. An owner missing from
  // the model keeps real and usable at 0, though its lines still add to total.
  int total = 0, real = 0, usable = 0;
  if (OwnerKind == 's') {
    ImagePref->SetWidth(82);
    if (Assignment) {
      // The subject index is checked against the count before it is used on SubjectNames.
      if (Assignment->Subject >= 0 && Assignment->Subject < SubjectNameCount)
        stNombre->SetCaption(abbrev + " >> " + FieldString(SubjectNames[Assignment->Subject].Name, 41));
      total = real = ParseHalfHours(Assignment->Hours);
      usable = CountUsableSlots(ShownCells, Assignment->Conditions);
    }
  } else {
    for (int i = 0; i < AssignmentCount; ++i) {
      const TAssignmentRec& line = Assignments[i];
      // For rooms only the first code of a line is compared, so a line naming the room in a later
      // position does not add to total.
      const char* code = OwnerKind == 'p' ? line.TeacherCode : OwnerKind == 'g' ? line.GroupCode : line.RoomCodes[0];
      if (line.Id != NoneId && FieldString(code, 5) == abbrev) total += ParseHalfHours(line.Hours);
    }
    ImagePref->SetWidth(OwnerKind == 'a' ? 186 : 82);
    const int i = OwnerIndex();
    if (i >= 0) {
      const TEntityRec& e = OwnerEntities()[i];
      std::string name = FieldString(e.Name, sizeof e.Name);
      if (OwnerKind == 'g') {
        TEntityRec& g = Groups[i];
        name = FieldString(g.Shift(), 2) + " " + FieldString(g.Level(), 6) + " " + FieldString(g.Course(), 4) + " " +
               FieldString(g.Letter(), 2);
      }
      stNombre->SetCaption(abbrev + " >> " + name);
      real = OwnerKind == 'p' ? TeacherClassHours(i) : OwnerKind == 'g' ? GroupClassHours(i) : RoomClassHours(i);
      // Counted from the model's record, not from the panel's Availability, so a change shows here
      // once it has been stored there.
      usable = CountUsableSlots(e.Availability, e.Conditions);
    }
    if (OwnerKind == 'p') total = UndeterminedTeacherTotal(total, abbrev);
  }
  stRecuento->SetCaption(FormatText("%s:%3.1f %s:%3.1f %s:%3.1f ", LookupText("STot", "Tot", nullptr), total * 0.5,
                                    LookupText("SReal", "Real", nullptr), real * 0.5,
                                    LookupText("SDisp", "Disp", nullptr), usable * 0.5));
}

// The hours of the "*" lines that the teacher-assignment rows give the
// teacher, added to total.
int TFormPref::UndeterminedTeacherTotal(int total, const std::string& abbrev) const {
  for (int r = 0; r < TeacherAssignmentCount; ++r) {
    TTeacherAssignmentRec& row = TeacherAssignments[r];
    if (row.Id == NoneId) continue;
    // There is no break after a match: a teacher entered twice in a row is added twice, each time
    // with that position's number of groups. The cast drops any fraction at each addition, so 10
    // plus 4.5 becomes 14.
    for (int k = 0; k < 10; ++k)
      if (FieldString(row.TeacherCodes[k], 5) == abbrev)
        total = static_cast<int>(total + UndeterminedTeacherHours(row.SubjectCode, row.Level, row.Course) *
                                             row.GroupsPerTeacher[k]);
  }
  return total;
}

void TFormPref::FormActivate(TComponent*) { Draw3DMacroPref->SetVisible(UsePreferenceMacros != 0); }

// A refused line is told and stays typed; the cells go in regardless.
void TFormPref::FormDeactivate(TComponent*) {
  StoreConditionText();
  gridPrefExit(this);
}

// The copy lives in the panel and loading another owner does not touch it, so it can be pasted
// into a different owner.
void TFormPref::BCopiarClick(TComponent*) {
  std::memcpy(ClipCells, Availability, sizeof ClipCells);
  std::memcpy(ClipConditionText, ConditionText, sizeof ClipConditionText);
  BPegar->SetEnabled(true);
}

// The macro line is emptied too, so that its commit clears the conditions.
void TFormPref::BCortarClick(TComponent* Sender) {
  // The copy must come first, as the next lines blank what it takes.
  BCopiarClick(Sender);
  std::memset(Availability, '.', sizeof Availability);
  std::memset(ConditionText, 0, sizeof ConditionText);
  EditPref->SetText("");
  EditPrefExit(Sender);
  LoadOwnerPreferences();
}

void TFormPref::BPegarClick(TComponent* Sender) {
  std::memcpy(Availability, ClipCells, sizeof Availability);
  std::memcpy(ConditionText, ClipConditionText, sizeof ConditionText);
  // An assignment line has no cells of its own to store. Just its condition text is pasted, and
  // the load at the end computes Availability again over the pasted cells.
  if (OwnerKind != 's') gridPrefExit(Sender);
  // The edit box gets the pasted text before its exit handler runs, so the handler does not find
  // the old line there.
  EditPref->SetText(FieldString(ConditionText, sizeof ConditionText));
  EditPrefExit(Sender);
  LoadOwnerPreferences();
}
