#include "platform/dbcontrols/db_navigator.h"

#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"

namespace {

struct TButtonLook {
  const char* name;
  const char* caption;
  const char* hint;
};

constexpr TButtonLook Looks[nbCount] = {
    {"First", "|<", "Primero"},    {"Prior", "<", "Anterior"},  {"Next", ">", "Siguiente"},
    {"Last", ">|", "Último"},      {"Insert", "+", "Insertar"}, {"Delete", "-", "Borrar"},
    {"Edit", "^", "Modificar"},    {"Post", "OK", "Grabar"},    {"Cancel", "X", "Cancelar"},
    {"Refresh", "R", "Refrescar"},
};

}  // namespace

TDBNavigator::TDBNavigator(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetBounds(0, 0, 240, 25);
  link_.OnDataChange = [this] { UpdateButtons(); };
  Rebuild();
}

void TDBNavigator::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  UpdateButtons();
}

void TDBNavigator::SetVisibleButtons(TNavButtonSet buttons) {
  visible_ = buttons & NavAllButtons;
  Rebuild();
}

void TDBNavigator::Rebuild() {
  for (TSpeedButton*& button : buttons_) {
    delete button;
    button = nullptr;
  }
  for (int b = 0; b < nbCount; ++b) {
    if (!(visible_ & NavButton(static_cast<TNavigateBtn>(b)))) continue;
    auto* button = new TSpeedButton(this);
    button->Name = std::string(Name) + Looks[b].name;
    button->SetParent(this);
    button->SetCaption(Looks[b].caption);
    button->SetHint(SourceText(Looks[b].hint));
    button->OnClick = [this, b](TComponent*) { BtnClick(static_cast<TNavigateBtn>(b)); };
    buttons_[b] = button;
  }
  PlaceButtons();
  UpdateButtons();
}

void TDBNavigator::Resized() {
  TPanel::Resized();
  PlaceButtons();
}

// The buttons share the width evenly, the last ones taking what is left.
void TDBNavigator::PlaceButtons() {
  int count = 0;
  for (TSpeedButton* button : buttons_) count += button != nullptr;
  if (count == 0) return;
  int left = 0;
  int i = 0;
  for (TSpeedButton* button : buttons_) {
    if (!button) continue;
    const int right = Width() * ++i / count;
    button->SetBounds(left, 0, right - left, Height());
    left = right;
  }
}

bool TDBNavigator::Allowed(TNavigateBtn b) const {
  if (!link_.Active()) return false;
  TDataSet* data = link_.DataSet();
  const bool editing = link_.Editing();
  const int recNo = data->RecNo();
  const int count = data->RecordCount();
  switch (b) {
    case nbFirst:
    case nbPrior: return !editing && recNo > 1;
    case nbNext:
    case nbLast: return !editing && recNo < count;
    case nbInsert: return !editing;
    case nbDelete: return !editing && count > 0;
    case nbEdit: return !editing && count > 0;
    case nbPost:
    case nbCancel: return editing;
    case nbRefresh: return !editing;
    case nbCount: break;
  }
  return false;
}

void TDBNavigator::UpdateButtons() {
  for (int b = 0; b < nbCount; ++b)
    if (buttons_[b]) buttons_[b]->SetEnabled(Allowed(static_cast<TNavigateBtn>(b)));
}

void TDBNavigator::BtnClick(TNavigateBtn b) {
  if (b < 0 || b >= nbCount || !Allowed(b)) return;
  Act(b);
  UpdateButtons();
}

void TDBNavigator::Act(TNavigateBtn b) {
  TDataSet* data = link_.DataSet();
  switch (b) {
    case nbFirst: return data->First();
    case nbPrior: return data->Prior();
    case nbNext: return data->Next();
    case nbLast: return data->Last();
    case nbInsert: return data->Insert();
    case nbDelete:
      if (ConfirmDelete &&
          Application->MessageBox(SourceText("¿Borrar el registro?"), "", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
      return data->Delete();
    case nbEdit: return data->Edit();
    case nbPost: return data->Post();
    case nbCancel: return data->Cancel();
    case nbRefresh: return data->Refresh();
    case nbCount: return;
  }
}
