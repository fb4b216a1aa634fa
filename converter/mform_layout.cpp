// The converter window's components, in the manner of a form resource.
#include "converter/mform.h"
#include "exchange/tables/exchange_tables.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"

namespace {

constexpr int FormWidth = 632;
constexpr int FormHeight = 266;
constexpr int UpperHeight = 200;
// The upper part is two panels of 316 side by side; below them a strip of 66 (266 - 200) takes the
// full width.
constexpr int HalfWidth = FormWidth / 2;

// The panel sits directly in the form. Labels and buttons are then placed in a panel, with
// positions counted from its corner, so both halves can use the same numbers.
TGradientPanel* MakePanel(TForm* form, const char* name, int left, int top, int width, int height) {
  auto* panel = MakeControl<TGradientPanel>(form, form, name, left, top, width, height);
  panel->SetBevelOuter(bvNone);
  return panel;
}

// Automatic sizing is off so that the label keeps its given box, within which a long caption wraps
// and is centred.
void Heading(TLabel* label) {
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetAlignment(taCenter);
  label->Font().SetName("Arial");
  label->Font().SetHeight(16);
  label->Font().SetStyle(fsBold);
}

// The form owns the table object, which is only set up here and not opened. Exclusive access has
// to be chosen before the opening.
TTable* MakeTable(TForm* form, const char* name, const char* table, const std::string& folder) {
  auto* t = new TTable(form);
  t->Name = name;
  t->SetDatabaseName(folder);
  t->SetTableName(table);
  t->SetExclusive(true);
  return t;
}

}  // namespace

// The constructor calls this before DoCreate, so the handlers assigned at the end are in place
// when the form's creation event comes.
void TMForm::BuildComponents() {
  Name = "MForm";
  SetCaption(SourceText(profile_.Caption));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  HelpContext = 3;
  SetBounds(0, 0, FormWidth, FormHeight);

  Draw3D2 = MakePanel(this, "Draw3D2", 0, 0, HalfWidth, UpperHeight);
  Label3 = MakeControl<TLabel>(this, Draw3D2, "Label3", 16, 24, HalfWidth - 32, 80, profile_.LeftCaption.c_str());
  Heading(Label3);
  // (316 - 120) / 2 puts the button 98 from either side of its panel.
  BExportar = MakeControl<TBitBtn>(this, Draw3D2, "BExportar", (HalfWidth - 120) / 2, 128, 120, 36);
  BExportar->SetKind(bkOK);
  BExportar->HelpContext = 3;

  Draw3D3 = MakePanel(this, "Draw3D3", HalfWidth, 0, HalfWidth, UpperHeight);
  Label4 = MakeControl<TLabel>(this, Draw3D3, "Label4", 16, 24, HalfWidth - 32, 80, profile_.RightCaption.c_str());
  Heading(Label4);
  BImportar = MakeControl<TBitBtn>(this, Draw3D3, "BImportar", (HalfWidth - 120) / 2, 128, 120, 36);
  BImportar->SetKind(bkOK);
  BImportar->HelpContext = 3;

  Draw3D1 = MakePanel(this, "Draw3D1", 0, UpperHeight, FormWidth, FormHeight - UpperHeight);
  Label1 = MakeControl<TLabel>(this, Draw3D1, "Label1", 16, 25, profile_.VersionWidth, 16,
                               profile_.VersionText.c_str());
  // Keeps the width that the profile gives for its version text.
  Label1->SetAutoSize(false);
  Label1->Font().SetColor(clRed);
  Label1->Font().SetStyle(fsBold);
  // Spans 400 to 500; the close button follows from 516 to 616, which leaves 16 between them and
  // 16 at the right edge.
  Button1 = MakeControl<TButton>(this, Draw3D1, "Button1", FormWidth - 232, 18, 100, 30, "F1 Ayuda");
  BClose = MakeControl<TBitBtn>(this, Draw3D1, "BClose", FormWidth - 116, 18, 100, 30);
  BClose->SetKind(bkClose);
  // Set after the kind, so that this text stands whatever caption the kind brings.
  BClose->SetCaption(SourceText("&Salir"));

  OpenDialogXML = new TOpenDialog(this);
  OpenDialogXML->Name = "OpenDialogXML";
  OpenDialogXML->DefaultExt = "xml";
  OpenDialogXML->Filter = "*.xml|*.xml";
  OpenDialogXML->Title = "Archivo XML";
  MakeTableComponents(ConverterExchangeFolder);

  // The form sees keys before the focused control does, so F1 works wherever the focus is. Setting
  // the key to 0 keeps it from being handled a second time.
  KeyPreview = true;
  OnKeyDown = [this](TComponent*, int& key, TShiftState) {
    if (key != VK_F1) return;
    key = 0;
    Application->HelpContext(HelpContext);
  };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnShow = [this](TComponent* s) { FormShow(s); };
  OnClose = [this](TComponent* s, TCloseAction& action) { FormClose(s, action); };
  BExportar->OnClick = [this](TComponent* s) { BExportarClick(s); };
  BImportar->OnClick = [this](TComponent* s) { BImportarClick(s); };
  BClose->OnClick = [this](TComponent*) { Close(); };
  Button1->OnClick = [this](TComponent* s) { Button1Click(s); };
}

// Made anew for every operation, so that a second one in a run finds them
// as the first did.
void TMForm::MakeTableComponents(const std::string& folder) {
  // The old objects belong to the form and would live on, with any table they hold open, if their
  // pointers were simply overwritten.
  FreeTableComponents();
  wwTableNomAsg = MakeTable(this, "wwTableNomAsg", "ASIGNOMT", folder);
  wwTableProfesor = MakeTable(this, "wwTableProfesor", "PROFT", folder);
  wwTableAulas = MakeTable(this, "wwTableAulas", "AULAT", folder);
  wwTableCursos = MakeTable(this, "wwTableCursos", "CURSOST", folder);
  wwTableGrupos = MakeTable(this, "wwTableGrupos", "GRUPOST", folder);
  wwTableAsig = MakeTable(this, "wwTableAsig", "ASIGT", folder);
  wwTableTramos = MakeTable(this, "wwTableTramos", "DIASHORAST", folder);
  wwTableSoluc = MakeTable(this, "wwTableSoluc", "SOLUC", folder);
  // The folder given here is not the level table's final one: CrearCursosYGrupos sets the
  // executable's folder before opening it.
  wwTableNIVELEX = MakeTable(this, "wwTableNIVELEX", profile_.LevelTable.c_str(), folder);
  // The level table is only read, so there is no need to shut other users out.
  wwTableNIVELEX->SetExclusive(false);
}

// Can be called again at any time: deleting a null pointer does nothing, and each pointer is null
// afterwards. BuildTimetableXml frees the tables at its end, and the next operation passes through
// here again.
void TMForm::FreeTableComponents() {
  // The list holds the addresses of the members, so that the members themselves are set to null
  // and not copies of them.
  for (TTable** table : {&wwTableNomAsg, &wwTableProfesor, &wwTableAulas, &wwTableCursos, &wwTableGrupos,
                         &wwTableAsig, &wwTableTramos, &wwTableSoluc, &wwTableNIVELEX}) {
    delete *table;
    *table = nullptr;
  }
}
