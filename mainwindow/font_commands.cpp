// The grid font: the font dialog, the tool bar's name and size boxes, and
// putting the font on the grids of the data window and of the active
// solution window. The grids are found by name, so a window that does not
// have one (yet) is simply passed over.
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/dbcontrols/db_grid.h"
#include "storage/settings.h"

namespace {

const char* const DataGridNames[] = {"DBGridNomAsg",      "DBGridAsigProf",     "DBGridAsigGrup",
                                     "DBGridAsigAula",    "DBGridAsig",         "DBGridAsigDeProf",
                                     "DBGridConex",       "DBGridAsigDepart",   "DBGridProfesDepart"};
const char* const ListGridNames[] = {"DBGridSinColocar", "DBGridColocadas", "DBGridFijas",  "DBGridMarcadas",
                                     "DBGridReasig",     "DBGridNoProhib",  "DBGridNoPref", "DBGridNoAlter",
                                     "DBGridInfoProf",   "DBGridProfDisp"};

template <std::size_t N>
void SetGridFonts(const TForm& window, const char* const (&names)[N]) {
  for (const char* name : names) {
    auto* grid = dynamic_cast<TDBGrid*>(window.FindComponent(name));
    if (!grid) continue;
    grid->SetFont(*GridFont);
    grid->TitleFont.Assign(*GridFont);
    grid->Invalidate();
  }
}

}  // namespace

void TMainForm::ApplyGridFont() {
  if (!GridFont) return;
  if (MarcoDatos) {
    SetGridFonts(*MarcoDatos, DataGridNames);
    if (auto* memo = dynamic_cast<TControl*>(MarcoDatos->FindComponent("MemoComent"))) memo->SetFont(*GridFont);
  }
  if (MarcoSoluc) SetGridFonts(*MarcoSoluc, ListGridNames);
}

// A cancelled dialog still holds the copy it was given: nothing changes.
void TMainForm::MFuenteClick(TComponent*) {
  if (!GridFont) return;
  FontDialog1->Font.Assign(*GridFont);
  FontDialog1->Execute();
  GridFont->Assign(FontDialog1->Font);
  OvcFontComboBox->SetFontName(GridFont->Name());
  OvcComboSizeFontBox->SetSize(GridFont->Size());
  ApplyGridFont();
}

void TMainForm::OvcFontComboBoxChange(TComponent*) {
  if (!GridFont) return;
  GridFont->SetName(OvcFontComboBox->FontName());
  ApplyGridFont();
}

// Only a size above 0 is taken; the font is put on the grids in any case.
void TMainForm::OvcComboSizeFontBoxChange(TComponent*) {
  if (!GridFont) return;
  const int size = OvcComboSizeFontBox->Size();
  if (size > 0) GridFont->SetSize(size);
  ApplyGridFont();
}
