#include "generation/window/form_conf_gen_av2.h"

#include "generation/window/conf_gen_table.h"
#include "platform/db/table.h"
#include "platform/forms/component_builder.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"

TFormConfGenAv2* FormConfGenAv2 = nullptr;

TFormConfGenAv2::TFormConfGenAv2(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormConfGenAv2", "Configurar generación avanzada", 1110, 420, 310);
  DataSourceConfGen = new TDataSource(this);
  DataSourceConfGen->Name = "DataSourceConfGen";
  LDescripcion = MakeControl<TLabel>(this, this, "LDescripcion", 14, 14, 100, 16, "Descripción:");
  DBEditDescrip = MakeControl<TDBEdit>(this, this, "DBEditDescrip", 14, 32, 390, 22);
  DBEditDescrip->SetMaxLength(200);
  struct {
    TLabel** label;
    TDBSpinEdit** spin;
    const char* labelName;
    const char* spinName;
    const char* caption;
    const char* field;
  } weights[] = {{&LHuecos, &DBSpinHuecos, "LHuecos", "DBSpinHuecos", "Huecos:", "HUECOS"},
                 {&LProhib, &DBSpinProhib, "LProhib", "DBSpinProhib", "Prohibiciones:", "PROHIB"},
                 {&LPrefer, &DBSpinPrefer, "LPrefer", "DBSpinPrefer", "Preferencias:", "PREFER"},
                 {&LAlter, &DBSpinAlter, "LAlter", "DBSpinAlter", "Alternancia", "ALTER"},
                 {&LPonder, &DBSpinPonder, "LPonder", "DBSpinPonder", "Ponderación", "PONDER"}};
  int top = 68;
  for (auto& w : weights) {
    *w.label = MakeControl<TLabel>(this, this, w.labelName, 14, top + 3, 110, 16, w.caption);
    *w.spin = MakeControl<TDBSpinEdit>(this, this, w.spinName, 130, top, 60, 22);
    (*w.spin)->SetMinValue(0);
    (*w.spin)->SetMaxValue(100);
    (*w.spin)->Increment = 1;
    (*w.spin)->SetDataSource(DataSourceConfGen);
    (*w.spin)->SetDataField(w.field);
    top += 30;
  }
  LNota = MakeControl<TLabel>(this, this, "LNota", 210, 68, 194, 110,
                       "Peso específico de las horas que incumplen las condiciones. Se usa para elegir la "
                       "mejor de las combinaciones encontradas.");
  LNota->SetAutoSize(false);
  LNota->SetWordWrap(true);
  DBNavigator = MakeControl<TDBNavigator>(this, this, "DBNavigator", 14, 240, 186, 26);
  DBNavigator->SetVisibleButtons(NavMoveButtons | NavButton(nbInsert) | NavButton(nbDelete));
  BOK = MakeModalButton<TButton>(this, this, "BOK", 314, 240, 90, 26, "&OK", mrOk);
  BOK->OnClick = [this](TComponent* s) { BOKClick(s); };
  KeyPreview = true;
  OnKeyDown = [this](TComponent* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  OnClose = [this](TComponent* s, TCloseAction& action) { FormClose(s, action); };
  DBEditDescrip->SetDataSource(DataSourceConfGen);
  DBEditDescrip->SetDataField("DESCRIP");
  DBNavigator->SetDataSource(DataSourceConfGen);

  if (!DataMod) return;
  TTable* table = DataMod->TablaConfGen;
  DataSourceConfGen->SetDataSet(table);
  StandOnWeightsInForce(*table);
  // A new configuration starts from the weights in force: "+" then OK
  // leaves them in force, never a configuration of zeros; one left
  // untouched goes at the next "+" or move.
  table->OnNewRecord = [](TDataSet* d) { WriteWeightsInForce(*d); };
}

TFormConfGenAv2::~TFormConfGenAv2() {
  if (DataMod) DataMod->TablaConfGen->OnNewRecord = nullptr;
  DoDestroy();
  DestroyComponents();
}

void TFormConfGenAv2::BOKClick(TComponent*) {
  if (!DataMod) return;
  TTable* table = DataMod->TablaConfGen;
  if (table->Active() && (table->State() == dsEdit || table->State() == dsInsert)) table->Post();
}

// The dialog has no cancel button: Escape closes it as its close box does.
void TFormConfGenAv2::FormKeyDown(TComponent*, int& Key, TShiftState Shift) {
  if (Key != VK_ESCAPE || Shift != 0) return;
  Key = 0;
  Close();
}

// Only OK stores: closed otherwise, the dialog takes back what is not
// posted, so a new configuration never goes in force without its
// description and the one in force stays.
void TFormConfGenAv2::FormClose(TComponent*, TCloseAction&) {
  if (ModalResult() == mrOk || !DataMod) return;
  TTable* table = DataMod->TablaConfGen;
  if (table->Active() && (table->State() == dsEdit || table->State() == dsInsert)) table->Cancel();
}
