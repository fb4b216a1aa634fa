#include "platform/dbcontrols/db_navigator.h"

#include <algorithm>

#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/timer.h"
#include "platform/forms/typed_texts.h"
#include "platform/text/cp1252.h"

namespace {

bool Moves(TNavigateBtn b) {
  return b == nbFirst || b == nbPrior || b == nbNext || b == nbLast || b == nbInsert || b == nbPriorPage ||
         b == nbNextPage || b == nbRestoreBookmark;
}

struct TButtonLook {
  const char* name;
  const char* caption;
  const char* hint;
};

constexpr TButtonLook Looks[nbCount] = {
    {"First", "|<", "Primero"},    {"Prior", "<", "Anterior"},  {"Next", ">", "Siguiente"},
    {"Last", ">|", "Último"},      {"Insert", "+", "Insertar"}, {"Delete", "-", "Borrar"},
    {"Edit", "^", "Modificar"},    {"Post", "OK", "Grabar"},    {"Cancel", "X", "Cancelar"},
    {"Refresh", "R", "Refrescar"}, {"PriorPage", "<<", "Retroceder 10"},
    {"NextPage", ">>", "Avanzar 10"}, {"SaveBookmark", "M", "Marcar"},
    {"RestoreBookmark", "<M", "Ir a la marca"}, {"Search", "?", "Buscar"},
};

// Left to right on the bar.
constexpr TNavigateBtn Order[nbCount] = {
    nbFirst, nbPriorPage, nbPrior, nbNext, nbNextPage, nbLast, nbInsert, nbDelete,
    nbEdit, nbPost, nbCancel, nbRefresh, nbSaveBookmark, nbRestoreBookmark, nbSearch};

bool Repeats(TNavigateBtn b) {
  return b == nbPrior || b == nbNext || b == nbPriorPage || b == nbNextPage;
}

// The rows a button steps over; 0 for the others.
int Step(TNavigateBtn b) {
  switch (b) {
    case nbPrior: return -1;
    case nbNext: return 1;
    case nbPriorPage: return -10;
    case nbNextPage: return 10;
    default: return 0;
  }
}

}  // namespace

TDBNavigator::TDBNavigator(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetBounds(0, 0, 240, 25);
  link_.OnDataChange = [this] { UpdateButtons(); };
  repeat_ = new TTimer(this);
  repeat_->SetEnabled(false);
  repeat_->OnTimer = [this](TComponent*) { RepeatTick(); };
  SetVisibleButtons(visible_);
}

void TDBNavigator::SetButtonHint(TNavigateBtn b, const std::string& hint) {
  if (b < 0 || b >= nbCount) return;
  hints_[b] = hint;
  if (buttons_[b]) buttons_[b]->SetHint(hint);
}

void TDBNavigator::StartRepeat(TNavigateBtn b) {
  repeating_ = b;
  repeat_->SetInterval(RepeatDelay);
  repeat_->SetEnabled(true);
}

void TDBNavigator::RepeatTick() {
  repeat_->SetInterval(RepeatInterval);
  if (repeating_ < nbCount) BtnClick(repeating_);
}

void TDBNavigator::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  UpdateButtons();
}

// Keeps the buttons that stay visible: a form hides some and names others
// right after building its navigator.
void TDBNavigator::SetVisibleButtons(TNavButtonSet buttons) {
  visible_ = buttons & NavAllButtons;
  for (TNavigateBtn b : Order) {
    if (!(visible_ & NavButton(b))) {
      delete buttons_[b];
      buttons_[b] = nullptr;
    } else if (buttons_[b]) {
      buttons_[b]->Name = ButtonName(b);
    } else {
      buttons_[b] = MakeButton(b);
    }
  }
  PlaceButtons();
  UpdateButtons();
}

std::string TDBNavigator::ButtonName(TNavigateBtn b) const {
  return names_[b].empty() ? std::string(Name) + Looks[b].name : names_[b];
}

TSpeedButton* TDBNavigator::MakeButton(TNavigateBtn b) {
  auto* button = new TSpeedButton(names_[b].empty() || !Owner() ? this : Owner());
  button->Name = ButtonName(b);
  button->SetParent(this);
  button->SetCaption(Looks[b].caption);
  button->SetHint(hints_[b].empty() ? SourceText(Looks[b].hint) : hints_[b]);
  button->OnClick = [this, b](TComponent*) { BtnClick(b); };
  if (Repeats(b)) {
    button->OnMouseDown = [this, b](TComponent*, TMouseButton mb, TShiftState, int, int) {
      if (mb == mbLeft) StartRepeat(b);
    };
    button->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, int, int) {
      repeat_->SetEnabled(false);
      repeating_ = nbCount;
    };
  }
  return button;
}

void TDBNavigator::SetButtonName(TNavigateBtn b, const std::string& name) {
  names_[b] = name;
  TSpeedButton* button = buttons_[b];
  if (!button) return;
  TComponent* owner = name.empty() || !Owner() ? this : Owner();
  owner->InsertComponent(button);
  button->Name = ButtonName(b);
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
  for (TNavigateBtn b : Order) {
    TSpeedButton* button = buttons_[b];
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
    // The record being edited is posted first (Insert does it).
    case nbInsert: return true;
    // A new record not yet posted is taken back by it, as by Cancel.
    case nbDelete: return data->State() == dsInsert || (!editing && count > 0);
    case nbEdit: return !editing && count > 0;
    case nbPost:
    case nbCancel: return editing;
    case nbRefresh: return !editing;
    case nbPriorPage: return !editing && recNo > 1;
    case nbNextPage: return !editing && recNo < count;
    case nbSaveBookmark: return !editing && count > 0;
    case nbRestoreBookmark: return !editing && data->BookmarkValid(bookmark_);
    case nbSearch: return !editing && SearchDialog != nullptr;
    case nbCount: break;
  }
  return false;
}

void TDBNavigator::UpdateButtons() {
  for (int b = 0; b < nbCount; ++b)
    if (buttons_[b]) buttons_[b]->SetEnabled(Allowed(static_cast<TNavigateBtn>(b)));
}

// What is typed anywhere is written before the record moves; a value
// refused stops the button.
void TDBNavigator::BtnClick(TNavigateBtn b) {
  if (b < 0 || b >= nbCount || !Allowed(b)) return;
  if (Moves(b) && !WriteTypedTexts()) return;
  if (!Moves(b) || !MoveOnFromUntouched(b)) Act(b);
  UpdateButtons();
  if (OnNavClick) OnNavClick(this, b);
}

// A new record nothing was typed into goes as the user moves on from it;
// true when that made the button's step, counted from where it stood.
bool TDBNavigator::MoveOnFromUntouched(TNavigateBtn b) {
  TDataSet* data = link_.DataSet();
  if (!data->OnUntouchedRow()) return false;
  const bool posted = data->State() == dsBrowse;
  const int from = data->RecNo();
  data->DropUntouchedRow();
  const int step = Step(b);
  if (!posted || step == 0) return false;
  const int count = data->RecordCount();
  if (count > 0) data->MoveBy(std::clamp(step > 0 ? from + step - 1 : from + step, 1, count) - data->RecNo());
  return true;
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
          Application->MessageBox(DeleteRecordQuestion(), Application->Title, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
      return data->Delete();
    case nbEdit: return data->Edit();
    case nbPost: return data->Post();
    case nbCancel: return data->Cancel();
    case nbRefresh: return data->Refresh();
    case nbPriorPage: data->MoveBy(-10); return;
    case nbNextPage: data->MoveBy(10); return;
    case nbSaveBookmark: bookmark_ = data->GetBookmark(); return;
    case nbRestoreBookmark: return data->GotoBookmark(bookmark_);
    case nbSearch: SearchDialog->Execute(); return;
    case nbCount: return;
  }
}
