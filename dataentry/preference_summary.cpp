// The preference summary page: per hour and half, how many of the chosen
// lines, groups, teachers or rooms allow and forbid a lesson.
#include <vector>

#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/class_hours.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"

namespace {

// The lookup's text as a pattern: four characters, trimmed.
std::string Pattern(const TLookupComboDlg* lookup) {
  // The cut comes before the trim, so leading blanks use up part of the four characters: " MATE"
  // is cut to " MAT" and gives "MAT". A text of blanks alone gives an empty pattern.
  std::string text = lookup->Text().substr(0, 4);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Both rows are driven by small local arrays that pair a member pointer with a control's name, so
// one loop creates each control and stores it in its field of the window. The page then lives on
// two events: OnShow resets the patterns and a button's OnClick counts and fills the grid.
void TMarcoDatos::BuildSummaryPage() {
  // The patterns on one row, the buttons on the next: both fit a pane of
  // 420 pixels.
  PanelResPref = MakeControl<TPanel>(this, TabResPref, "PanelResPref", 0, 0, 800, 84);
  PanelResPref->SetAlign(alTop);
  struct TPatternBox {
    TLookupComboDlg* TMarcoDatos::*member;
    const char* name;
    const char* label;
    TTable* TDataMod::*table;
  };
  const TPatternBox boxes[] = {
      {&TMarcoDatos::wwDBLookupComboDlgNomAsg1, "wwDBLookupComboDlgNomAsg1", "Asignatura", &TDataMod::TablaNomAsgList},
      {&TMarcoDatos::wwDBLookupComboDlgProfes1, "wwDBLookupComboDlgProfes1", "Profesor", &TDataMod::TablaProfList},
      {&TMarcoDatos::wwDBLookupComboDlgGrupos1, "wwDBLookupComboDlgGrupos1", "Grupo", &TDataMod::TablaGrupList},
      {&TMarcoDatos::wwDBLookupComboDlgAulas1, "wwDBLookupComboDlgAulas1", "Aula", &TDataMod::TablaAulaList}};
  int left = 8;
  for (const TPatternBox& box : boxes) {
    const std::string labelName = std::string("L") + box.name;
    MakeControl<TLabel>(this, PanelResPref, labelName.c_str(), left, 6, 90, 16, box.label);
    auto* lookup = MakeControl<TLookupComboDlg>(this, PanelResPref, box.name, left, 24, 90, 22);
    // The member pointer is resolved here, so DataMod and its list tables must exist before the
    // page is built.
    lookup->LookupTable = DataMod->*box.table;
    lookup->LookupField = "ABREV";
    lookup->SetText("*");
    this->*box.member = lookup;
    // 90 pixels of box and 10 of gap: the boxes start at 8, 108, 208 and 308, and the last one
    // ends at 398.
    left += 100;
  }
  struct TKindButton {
    TButton* TMarcoDatos::*member;
    const char* name;
    const char* caption;
    int tag;
  };
  // The tags do not follow the order on screen: teachers carry 3 and groups 2. BResPrefClick
  // depends on these numbers.
  const TKindButton buttons[] = {{&TMarcoDatos::BPrefAsig, "BPrefAsig", "Asignaturas", 1},
                                 {&TMarcoDatos::BPrefProf, "BPrefProf", "Profesores", 3},
                                 {&TMarcoDatos::BPrefGrup, "BPrefGrup", "Grupos", 2},
                                 {&TMarcoDatos::BPrefAula, "BPrefAula", "Aulas", 4}};
  left = 8;
  for (const TKindButton& b : buttons) {
    auto* button = MakeControl<TButton>(this, PanelResPref, b.name, left, 52, 90, 26, b.caption);
    button->Tag = b.tag;
    button->OnClick = [this](TComponent* s) { BResPrefClick(s); };
    this->*b.member = button;
    left += 96;
  }
  SGResPref = MakeControl<TStringGrid>(this, TabResPref, "SGResPref", 0, 84, 800, 400);
  // The grid fills what the top panel leaves free and stays a single cell until ShowSummaryCounts
  // gives it its size.
  SGResPref->SetAlign(alClient);
  SGResPref->SetColCount(1);
  SGResPref->SetRowCount(1);
  TabResPref->OnShow = [this](TComponent* s) { TabResPrefShow(s); };
}

// There is no table to edit on this page, so the current dataset and grid are cleared. Patterns
// typed earlier do not survive: each showing starts again from "*" in the four boxes.
void TMarcoDatos::TabResPrefShow(TComponent*) {
  CurrentDataSet = nullptr;
  CurrentGrid = nullptr;
  DisableEditCommands();
  HideDockedPanels();
  for (TTable* t : {DataMod->TablaNomAsgList, DataMod->TablaProfList, DataMod->TablaGrupList, DataMod->TablaAulaList})
    if (!t->Active()) t->Open();
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgGrupos1,
                                  wwDBLookupComboDlgAulas1})
    lookup->SetText("*");
}

void TMarcoDatos::BResPrefClick(TComponent* Sender) {
  const int kinds[] = {0, 0, 1, 2, 3};  // Tag -> lines, groups, teachers, rooms
  const int tag = Sender ? static_cast<int>(Sender->Tag) : 0;
  // The tag indexes kinds, so it is checked first; a null Sender counts as tag 0 and ends here
  // too. Without days or hours there would be no slot to count.
  if (tag < 1 || tag > 4 || DayCount <= 0 || HourCount <= 0) return;
  const std::string subject = Pattern(wwDBLookupComboDlgNomAsg1);
  const std::string teacher = Pattern(wwDBLookupComboDlgProfes1);
  const std::string group = Pattern(wwDBLookupComboDlgGrupos1);
  const std::string room = Pattern(wwDBLookupComboDlgAulas1);
  // One entry per day and hour, the hours of a day lying together. ShowSummaryCounts reads the
  // same layout, so both must change together.
  std::vector<TSlotCounts> counts(static_cast<std::size_t>(DayCount) * HourCount);
  // The group goes before the teacher in this call, unlike the order of the boxes. When it returns
  // false the grid keeps what it showed before.
  if (!CountSlotAvailability(subject.c_str(), group.c_str(), teacher.c_str(), room.c_str(), kinds[tag],
                             counts.data()))
    return;
  ShowSummaryCounts(counts.data());
}

void TMarcoDatos::ShowSummaryCounts(const TSlotCounts* counts) {
  TStringGrid* grid = SGResPref;
  if (GridFont) grid->SetFont(*GridFont);
  grid->ClearCells();
  // Column 0 holds the hour numbers and each day takes two columns, one per half; three heading
  // rows come on top. Five days of six hours give 11 columns and 9 rows.
  grid->SetColCount(DayCount * 2 + 1);
  grid->SetRowCount(HourCount + 3);
  grid->SetFixedRows(3);
  grid->MoveTo(1, 3);
  // The canvas takes the grid's font before the sample text is measured, otherwise the width would
  // belong to another font.
  grid->Canvas().Font.Assign(grid->Font());
  const int width = grid->Canvas().TextWidth("O0000000");
  // Even columns above 0 are second halves. Without half hours they get width 0 but stay in the
  // grid, so the column arithmetic below is the same in both modes.
  for (int c = 0; c < grid->ColCount(); ++c)
    grid->SetColWidth(c, c > 0 && c % 2 == 0 && !HalfHourMode ? 0 : width);
  grid->SetCell(0, 1, LookupText("SHora", "Hora", nullptr));
  for (int d = 0; d < DayCount; ++d) {
    grid->SetCell(2 * d + 1, 0, FieldString(DayNames[d], sizeof DayNames[d]));
    if (HalfHourMode) {
      grid->SetCell(2 * d + 1, 1, SourceText("1ª/2"));
      grid->SetCell(2 * d + 2, 1, SourceText("2ª/2"));
    }
    grid->SetCell(2 * d + 1, 2, ".p/xz");
    grid->SetCell(2 * d + 2, 2, ".p/xz");
  }
  for (int k = 0; k < HourCount; ++k) {
    grid->SetCell(0, k + 3, FormatText("%2d", k + 1));
    for (int d = 0; d < DayCount; ++d) {
      // With six hours a day, the third hour of the second day (d = 1, k = 2) is counts[8] and
      // lands in columns 3 and 4 of row 5.
      const TSlotCounts& c = counts[d * HourCount + k];
      grid->SetCell(2 * d + 1, k + 3, FormatText("%d/%d", c.AllowedFirst, c.ForbiddenFirst));
      grid->SetCell(2 * d + 2, k + 3, FormatText("%d/%d", c.AllowedSecond, c.ForbiddenSecond));
    }
  }
  grid->Invalidate();
}
