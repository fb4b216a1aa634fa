// The filter dialog's window: the fields on the left, the chosen field's
// value, kind of match and case on the right. Edits go to a copy of the
// conditions, which OK hands back.
#include <memory>

#include "platform/core/message_box.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/dbcontrols/filter_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

namespace {

// The fields a condition can be set on: the default field first, then the
// table's visible data fields in their order.
std::vector<std::string> OfferedFields(const TFilterDialog& dialog, const TTable& table) {
  std::vector<std::string> fields;
  if (TField* f = table.FindField(dialog.DefaultField)) fields.push_back(f->FieldName());
  for (int i = 0; i < table.FieldCount(); ++i) {
    TField* f = table.Fields(i);
    if (f->FieldKind() == fkData && f->Visible() && (fields.empty() || f->FieldName() != fields.front()))
      fields.push_back(f->FieldName());
  }
  return fields;
}

class TFilterDialogForm : public TForm {
 public:
  TFilterDialogForm(const TFilterDialog& dialog, std::vector<std::string> fields)
      : TForm(nullptr), dialog_(dialog), fields_(std::move(fields)) {
    for (const TFilterCondition& c : dialog.Conditions()) pending_.SetCondition(c);
    Name = "TFilterDialogForm";
    SetCaption(dialog.Caption);
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetBounds(0, 0, 440, 262);
    LBCampos = MakeControl<TListBox>(this, this, "LBCampos", 8, 8, 176, 212);
    LValor = MakeControl<TLabel>(this, this, "LValor", 196, 8, 236, 16);
    LValor->SetCaption(DBText(TDBString::FieldValue));
    EValor = MakeControl<TEdit>(this, this, "EValor", 196, 26, 236, 22);
    LValor->FocusControl = EValor;  // its "&" letter goes to the value
    RGTipo = MakeControl<TRadioGroup>(this, this, "RGTipo", 196, 56, 236, 92);
    RGTipo->SetCaption(DBText(TDBString::SearchType));
    for (TDBString kind : {TDBString::MatchExact, TDBString::MatchStart, TDBString::MatchAnywhere})
      RGTipo->Items().Add(DBText(kind));
    CBMayusculas = MakeControl<TCheckBox>(this, this, "CBMayusculas", 196, 156, 236, 20);
    CBMayusculas->SetCaption(DBText(TDBString::CaseSensitive));
    BLimpiar = MakeControl<TButton>(this, this, "BLimpiar", 196, 186, 90, 25);
    BLimpiar->SetCaption(DBText(TDBString::ClearValue));
    OKBtn = MakeModalButton<TButton>(this, this, "OKBtn", 276, 228, 75, 25, "Aceptar", mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = MakeModalButton<TButton>(this, this, "CancelBtn", 357, 228, 75, 25, "Cancelar", mrCancel);
    CancelBtn->Cancel = true;
    LBCampos->OnClick = [this](TComponent*) { LoadField(); };
    EValor->OnChange = [this](TComponent*) { StoreField(); };
    RGTipo->OnClick = [this](TComponent*) { StoreField(); };
    CBMayusculas->OnClick = [this](TComponent*) { StoreField(); };
    BLimpiar->OnClick = [this](TComponent*) { ClearAll(); };
    OKBtn->OnClick = [this](TComponent*) { OKBtnClick(); };
    ListFields();
    LBCampos->SetItemIndex(fields_.empty() ? -1 : 0);
    LoadField();
  }

  const std::vector<TFilterCondition>& Result() const { return pending_.Conditions(); }

  TListBox* LBCampos;
  TLabel* LValor;
  TEdit* EValor;
  TRadioGroup* RGTipo;
  TCheckBox* CBMayusculas;
  TButton* BLimpiar;
  TButton* OKBtn;
  TButton* CancelBtn;

 private:
  const TFilterDialog& dialog_;
  std::vector<std::string> fields_;
  TFilterDialog pending_;  // the conditions as edited
  bool loading_ = false;

  std::string Field() const {
    const int i = LBCampos->ItemIndex();
    return i >= 0 && i < static_cast<int>(fields_.size()) ? fields_[i] : "";
  }

  // A field with a condition shows it beside its name.
  void ListFields() {
    std::vector<std::string> lines;
    for (const std::string& f : fields_) {
      const std::string text = pending_.Condition(f);
      lines.push_back(text.empty() ? f : f + ": " + text);
    }
    const int kept = LBCampos->ItemIndex();
    LBCampos->Items().Assign(lines);
    LBCampos->SetItemIndex(kept);
  }

  void LoadField() {
    loading_ = true;
    TFilterCondition shown{Field(), "", dialog_.MatchType, dialog_.CaseSensitive};
    for (const TFilterCondition& c : pending_.Conditions())
      if (c.Field == shown.Field) shown = c;
    EValor->SetText(shown.Text);
    RGTipo->SetItemIndex(shown.Match);
    CBMayusculas->SetChecked(shown.CaseSensitive);
    loading_ = false;
  }

  void StoreField() {
    if (loading_ || Field().empty()) return;
    const int match = RGTipo->ItemIndex();
    pending_.SetCondition(TFilterCondition{Field(), EValor->Text(),
                                           match < 0 ? dialog_.MatchType : static_cast<TFilterMatch>(match),
                                           CBMayusculas->Checked()});
    ListFields();
  }

  void ClearAll() {
    pending_.Clear();
    ListFields();
    LoadField();
  }

  void OKBtnClick() {
    if (pending_.ConditionCount() == 0)
      Application->MessageBox(DBText(TDBString::NoCriteria), Caption(), MB_OK | MB_ICONINFORMATION);
  }
};

}  // namespace

bool TFilterDialog::Execute() {
  TTable* table = DataSource ? DataSource->DataSet() : nullptr;
  if (!table || !table->Active()) return false;
  auto form = std::make_unique<TFilterDialogForm>(*this, OfferedFields(*this, *table));
  if (form->ShowModal() != mrOk) return false;
  conditions_ = form->Result();
  Apply();
  return true;
}
