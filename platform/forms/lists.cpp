// Radio groups, combo boxes and list boxes.
#include <algorithm>
#include <functional>
#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QShowEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/std_controls.h"

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  items_.OnChange = [this] { Rebuild(); };
  SetBoundsQuiet(0, 0, 185, 105);
}

// items_ is destroyed after this body; with the callback gone, a late change cannot call Rebuild
// on a half-destroyed group.
TRadioGroup::~TRadioGroup() { items_.OnChange = nullptr; }

// Sets the checked item from code or from a click; an index out of range means none (-1). Click
// runs for either source, but only when the index really changes, so Rebuild can call this again
// with the same index without an event.
void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  const bool changed = index != itemIndex_;
  itemIndex_ = index;
  QWidget* box = TBackend::Widget(this);
  const auto buttons = box ? box->findChildren<QRadioButton*>() : QList<QRadioButton*>();
  // The buttons come in the order Rebuild made them, so the position is the item index. The marks
  // are set even when the index is the same: the buttons are not exclusive, and a click on the
  // checked one has just unchecked it.
  for (int i = 0; i < buttons.size(); ++i) {
    QSignalBlocker block(buttons[i]);
    buttons[i]->setChecked(i == index);
  }
  PlaceFocus();
  if (changed) TControl::Click();
}

// The focus given to the group goes to its checked item.
void TRadioGroup::PlaceFocus() {
  QWidget* box = TBackend::Widget(this);
  const auto buttons = box ? box->findChildren<QRadioButton*>() : QList<QRadioButton*>();
  if (buttons.isEmpty()) return;
  // Asked before the proxy changes, because hasFocus follows the proxy: afterwards it would ask
  // about the new button. With no item checked, the first button takes the focus.
  const bool focused = box->hasFocus();
  box->setFocusProxy(buttons[std::max(0, itemIndex_)]);
  if (focused) box->setFocus();
}

// Moves the check with the arrows, going round at both ends. The base class gets the key first and
// by reference, so the test below sees the key as it left it. Shift does not matter; Ctrl or Alt
// leaves the key alone.
void TRadioGroup::KeyDown(int& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  const int count = items_.Count();
  const bool arrow = key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
  if (!arrow || (shift & (ssCtrl | ssAlt)) || count == 0 || !Enabled()) return;
  const auto buttons = TBackend::Widget(this)->findChildren<QRadioButton*>();
  // The button that has the focus is the starting point; the checked item, or the first, serves
  // when none has it.
  int at = std::max(0, itemIndex_);
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons[i]->hasFocus()) at = i;
  // Going back is a step of count - 1, which keeps the sum from being negative. With 3 items, Up
  // from 0 gives (0 + 2) % 3 = 2, and Down from 2 gives (2 + 1) % 3 = 0.
  const int step = key == VK_RIGHT || key == VK_DOWN ? 1 : count - 1;
  key = 0;
  TBackend::Widget(this)->window()->setAttribute(Qt::WA_KeyboardFocusChange);  // the item shows it
  ClickItem((at + step) % count);
}

void TRadioGroup::SetColumns(int columns) {
  // At least 1, since PlaceButtons divides by it.
  columns_ = std::max(1, columns);
  PlaceButtons();
}

void TRadioGroup::ClickItem(int i) {
  // The way in for the user's clicks and arrows: a disabled group ignores them, while SetItemIndex
  // still works from code.
  if (Enabled() && i >= 0 && i < items_.Count()) SetItemIndex(i);
}

void TRadioGroup::CaptionChanged() {
  Invalidate();
}

void TRadioGroup::Resized() {
  PlaceButtons();
  TWinControl::Resized();
}

// Makes one button per item again after each change of the items. The index is kept, not the item:
// after an insertion above it, the check is on whatever now stands at that index.
void TRadioGroup::Rebuild() {
  QWidget* box = TBackend::Widget(this);
  if (!box) return;
  // The proxy may be one of the buttons about to be deleted.
  box->setFocusProxy(nullptr);
  qDeleteAll(box->findChildren<QRadioButton*>());
  for (int i = 0; i < items_.Count(); ++i) {
    auto* button = new QRadioButton(Q(items_[i]), box);
    // Qt refuses to uncheck the checked button of an exclusive set, so the state with none checked
    // could not be shown. SetItemIndex keeps the marks to one instead.
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, [this, i] { ClickItem(i); });
    // A child added to a parent already on screen stays hidden until it is shown.
    button->show();
  }
  // Dropped here, before SetItemIndex compares, so losing the checked item raises no Click: index
  // 4 with 3 items left becomes -1, and -1 is then no change.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  SetItemIndex(itemIndex_);
  PlaceButtons();
}

namespace {

// Columns share the room evenly, unless an item would not show whole in
// its share: then each column is as wide as its widest item and the room
// left over is shared.
std::vector<int> ColumnWidths(const QList<QRadioButton*>& buttons, int rows, int columns, int room) {
  std::vector<int> widths(columns, 0);
  // Items fill a column from top to bottom, so i / rows is the column. The 4 added pixels are the
  // gap PlaceButtons takes off each button's width.
  for (int i = 0; i < buttons.size(); ++i)
    widths[i / rows] = std::max(widths[i / rows], buttons[i]->sizeHint().width() + 4);
  int needed = 0;
  for (int w : widths) needed += w;
  const int even = std::max(1, room / columns);
  // Even shares are also used when the widest items together exceed the room, as no split would
  // then show them whole. For room 173 and widest items of 60 and 100, the share is 86: too little
  // for 100, but 160 fits, so each column gets 13 / 2 = 6 more, giving 66 and 106.
  if (needed > room || *std::max_element(widths.begin(), widths.end()) <= even) return std::vector<int>(columns, even);
  for (int& w : widths) w += (room - needed) / columns;
  return widths;
}

}  // namespace

void TRadioGroup::PlaceButtons() {
  QWidget* box = TBackend::Widget(this);
  if (!box) return;
  const auto buttons = box->findChildren<QRadioButton*>();
  if (buttons.isEmpty()) return;
  // Rounded up, so that every item has a place: 5 items in 2 columns give 3 rows, items 0 to 2 on
  // the left and 3 and 4 on the right.
  const int rows = (static_cast<int>(buttons.size()) + columns_ - 1) / columns_;
  // The font height is negative here for a size in pixels: -11 gives a top of 15, leaving a line
  // for the caption.
  const int top = -Font().Height() + 4;
  // A group 105 high with top 15 and 3 rows has rows of 86 / 3 = 28 pixels; the buttons in them
  // are at most 20 high. The floor of 1 covers a group too low for its rows.
  const int rowHeight = std::max(1, (Height() - top - 4) / rows);
  // The 12 pixels are the left margin of 8 below and 4 on the right.
  const std::vector<int> widths = ColumnWidths(buttons, rows, columns_, Width() - 12);
  std::vector<int> lefts(columns_, 8);
  for (int c = 1; c < columns_; ++c) lefts[c] = lefts[c - 1] + widths[c - 1];
  for (int i = 0; i < buttons.size(); ++i) {
    const int column = i / rows;
    const int row = i % rows;
    buttons[i]->setGeometry(lefts[column], top + row * rowHeight, std::max(1, widths[column] - 4),
                            std::min(rowHeight, 20));
  }
}

void TRadioGroup::Paint(TCanvas& canvas) { PaintGroupFrame(canvas, *this); }

namespace {

// A combo box that tells its control before its list opens, so the list
// can be filled then, and when it is shown.
class TComboWidget : public QComboBox {
 public:
  explicit TComboWidget(TComboBox* control) : control_(control) {}

  std::function<void()> Shown;

  void showPopup() override {
    Dispatch([this] { control_->DropDown(); });
    // The first opening delivers the font change that changeEvent held back. The flag is set
    // first, so later font changes take the normal way.
    if (!listOpened_) {
      listOpened_ = true;
      QEvent font(QEvent::FontChange);
      QComboBox::changeEvent(&font);
    }
    QComboBox::showPopup();
  }

 protected:
  void showEvent(QShowEvent* e) override {
    // Qt already counts the widget as visible during its show event, so PushStyle gets past its
    // visibility test and can make the edit field.
    if (Shown) Shown();
    QComboBox::showEvent(e);
  }

  // Qt answers a font change by making the list's popup window to give it
  // the font (a large part of a box's cost); a box whose list is never
  // opened needs none. The font reaches the popup when the list first opens.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange && !listOpened_) return QWidget::changeEvent(e);
    QComboBox::changeEvent(e);
  }

 private:
  TComboBox* control_;
  bool listOpened_ = false;
};

}  // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  auto* combo = new TComboWidget(this);
  // Without this, Enter in the edit field would add the typed text to Qt's list, which must match
  // items_.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->Shown = [this] { PushStyle(); };
  // activated comes from the user's choice, not from setCurrentIndex, so selections pushed from
  // code do not come back as choices.
  QObject::connect(combo, &QComboBox::activated, [this](int i) { Dispatch([&] { Chosen(i); }); });
  TBackend::Attach(this, combo);
  clickOnMouseUp_ = false;
  items_.OnChange = [this] { PushItems(); };
  SetColor(clWindow);
  SetStyle(csDropDown);
  SetBoundsQuiet(0, 0, 145, 21);
}

TComboBox::~TComboBox() { items_.OnChange = nullptr; }

// The colour fills the edit field, as on the platform.
void TComboBox::ColorChanged() {
  auto* combo = static_cast<QComboBox*>(TBackend::Widget(this));
  if (!combo) return;
  QPalette p = combo->palette();
  p.setColor(QPalette::Active, QPalette::Base, ToQColor(Color()));
  p.setColor(QPalette::Inactive, QPalette::Base, ToQColor(Color()));
  p.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
  combo->setPalette(p);
  // The edit field keeps a palette of its own, so it is given the same one.
  if (combo->lineEdit()) combo->lineEdit()->setPalette(p);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  PushStyle();
}

// The edit field (with its completer, the costly part of a combo box) is
// made when the box is shown: a box whose style changes before, or that is
// never shown, makes none.
void TComboBox::PushStyle() {
  auto* combo = static_cast<QComboBox*>(TBackend::Widget(this));
  if (!combo || !combo->isVisible()) return;
  const bool typed = style_ == csDropDown;
  if (typed != combo->isEditable()) {
    combo->setEditable(typed);
    if (QLineEdit* edit = combo->lineEdit()) {
      // textEdited is not sent for setText, so the text PushSelection writes does not come back
      // here as typing.
      QObject::connect(edit, &QLineEdit::textEdited, [this, edit](const QString& text) {
        PushMaxLength(edit, maxLength_);
        Dispatch([&] {
          text_ = FromQ(text);
          itemIndex_ = items_.IndexOf(text_);
          NoteTyped();
          if (OnChange) OnChange(this);
        });
      });
      // The field was just made and has missed the earlier colour changes.
      ColorChanged();
    }
  }
  // The text may have been set while the box was hidden and had no edit field to show it.
  PushSelection();
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  // Choosing an item also sets the text. Choosing none clears it in a pure list, but leaves typed
  // text alone in a box with an edit field.
  if (index >= 0) text_ = items_[index];
  else if (style_ == csDropDownList) text_.clear();
  PushSelection();
}

void TComboBox::SetText(const std::string& text) {
  const int index = items_.IndexOf(text);
  // A pure list can hold only the text of an item: one that is not found ends as index -1 with an
  // empty text.
  if (style_ == csDropDownList) {
    SetItemIndex(index);
    return;
  }
  text_ = text;
  // The found item counts only when it equals the text exactly; otherwise the text stays as given,
  // with no item chosen.
  itemIndex_ = index >= 0 && items_[index] == text ? index : -1;
  PushSelection();
}

void TComboBox::SetMaxLength(int length) {
  maxLength_ = std::max(0, length);
  PushSelection();
}

void TComboBox::SelectItem(int i) {
  if (Enabled() && i >= 0 && i < items_.Count()) Chosen(i);
}

void TComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

// The common path of the user's choice and SelectItem. The index and text are already new when
// OnSelect and then OnChange run, and both run even if the same item is chosen again. SetItemIndex
// by itself raises neither.
void TComboBox::Chosen(int index) {
  if (index < 0 || index >= items_.Count()) return;
  SetItemIndex(index);
  NoteTyped();
  if (OnSelect) OnSelect(this);
  if (OnChange) OnChange(this);
}

void TComboBox::PushItems() {
  auto* combo = static_cast<QComboBox*>(TBackend::Widget(this));
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (!combo) return;
  // Clearing and refilling moves Qt's current index; the signals are held back, and PushSelection
  // puts the real index in place at the end.
  QSignalBlocker block(combo);
  combo->clear();
  for (const std::string& item : items_.Lines()) combo->addItem(Q(item));
  // Clearing the list took the extra columns with it, so they are filled again from itemColumns_.
  PushColumns();
  PushSelection();
}

void TComboBox::SetItemColumns(std::vector<std::vector<std::string>> columns) {
  itemColumns_ = std::move(columns);
  PushColumns();
}

void TComboBox::SetItemColumnTitles(std::vector<std::string> titles) {
  itemColumnTitles_ = std::move(titles);
  PushColumns();
}

// Beside columns the list becomes a table, a row chosen whole; its header
// shows only when titles are given.
void TComboBox::PushColumns() {
  auto* combo = static_cast<QComboBox*>(TBackend::Widget(this));
  auto* model = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
  if (!model || itemColumns_.empty()) return;
  auto* view = qobject_cast<QTableView*>(combo->view());
  if (!view) {
    view = new QTableView;
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The combo box takes ownership of the view, and later calls find it there again.
    combo->setView(view);
  }
  std::size_t width = 0;
  for (const auto& row : itemColumns_) width = std::max(width, row.size());
  // Column 0 holds the item itself, so rows with 2 and 3 further texts need 4 columns.
  model->setColumnCount(static_cast<int>(1 + width));
  // Stops at the shorter of the two: with 5 items and 3 rows of columns, the last 2 items show
  // only their own text.
  const int rows = std::min(model->rowCount(), static_cast<int>(itemColumns_.size()));
  for (int row = 0; row < rows; ++row)
    for (std::size_t c = 0; c < itemColumns_[row].size(); ++c)
      model->setItem(row, static_cast<int>(1 + c), new QStandardItem(Q(itemColumns_[row][c])));
  QStringList titles;
  for (const std::string& title : itemColumnTitles_) titles << Q(title);
  model->setHorizontalHeaderLabels(titles);
  view->horizontalHeader()->setVisible(!titles.isEmpty());
  view->resizeColumnsToContents();
  // Keeps the open list wide enough for its columns when the box itself is narrower.
  view->setMinimumWidth(view->horizontalHeader()->length() + 4);
}

void TComboBox::PushSelection() {
  auto* combo = static_cast<QComboBox*>(TBackend::Widget(this));
  if (!combo) return;
  QSignalBlocker block(combo);
  combo->setMaxVisibleItems(std::max(1, DropDownCount));
  // On an editable box this also changes the edit field's text, so text_ must be written after it:
  // with index -1 and the text "abc", the field would otherwise be left empty.
  combo->setCurrentIndex(itemIndex_);
  if (QLineEdit* edit = combo->lineEdit()) {
    // setText cuts a text to the limit in force, so the limit is lifted first and maxLength_ is
    // applied afterwards.
    edit->setMaxLength(32767);
    edit->setText(Q(text_));
    PushMaxLength(edit, maxLength_);
  }
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
  auto* list = new QListWidget;
  QObject::connect(list, &QListWidget::itemClicked, [this, list](QListWidgetItem* item) {
    Dispatch([&] { ClickItem(list->row(item)); });
  });
  // The list's own view takes the double click: the event never reaches
  // the widget our events come from.
  QObject::connect(list, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
    Dispatch([this] { DblClick(); });
  });
  // The row the list marks by itself (its first, when it takes the focus
  // with none chosen) is the chosen one: what is highlighted is what counts.
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
    // Updates the index without OnClick. A mouse press may come through here first; the
    // itemClicked that follows still runs ClickItem and raises OnClick.
    if (!multiSelect_ && row >= 0 && row != itemIndex_) SetItemIndex(row);
  });
  TBackend::Attach(this, list);
  clickOnMouseUp_ = false;
  items_.OnChange = [this] { PushItems(); };
  SetColor(clWindow);
  SetBoundsQuiet(0, 0, 121, 97);
}

TListBox::~TListBox() { items_.OnChange = nullptr; }

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  // In single selection the old choice goes; in multiple selection the other chosen items stay and
  // this one is added.
  if (!multiSelect_) selected_.assign(items_.Count(), false);
  if (index >= 0) selected_[index] = true;
  PushSelection();
}

void TListBox::SetMultiSelect(bool multi) {
  multiSelect_ = multi;
  if (auto* list = static_cast<QListWidget*>(TBackend::Widget(this)))
    list->setSelectionMode(multi ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int i) const {
  return i >= 0 && i < static_cast<int>(selected_.size()) && selected_[i];
}

void TListBox::SetSelected(int i, bool selected) {
  if (i < 0 || i >= static_cast<int>(selected_.size())) return;
  if (!multiSelect_ && selected) selected_.assign(selected_.size(), false);
  selected_[i] = selected;
  if (!multiSelect_) itemIndex_ = selected ? i : -1;
  PushSelection();
}

int TListBox::SelCount() const {
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TListBox::ClickItem(int i) {
  if (!Enabled() || i < 0 || i >= items_.Count()) return;
  if (multiSelect_) {
    // Set before SetSelected, which leaves the index alone in multiple selection but pushes it to
    // the list as the current row.
    itemIndex_ = i;
    SetSelected(i, !Selected(i));
  } else {
    SetItemIndex(i);
  }
  if (OnClick) OnClick(this);
}

void TListBox::KeyDown(int& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  const int last = items_.Count() - 1;
  if (multiSelect_ || last < 0) return;
  int chosen;
  switch (key) {
    // Stops at the ends instead of going round. With nothing chosen (-1), Up gives max(0, -2) = 0
    // and Down gives min(last, 0) = 0, so both choose the first item.
    case VK_UP: chosen = std::max(0, itemIndex_ - 1); break;
    case VK_DOWN: chosen = std::min(last, itemIndex_ + 1); break;
    case VK_HOME: chosen = 0; break;
    case VK_END: chosen = last; break;
    default: return;
  }
  // The key counts as used even at an end, where nothing moves and no OnClick follows.
  key = 0;
  if (chosen != itemIndex_) ClickItem(chosen);
}

void TListBox::PushItems() {
  // One flag per item, as SetItemIndex and SetSelected rely on. Any change of the items clears a
  // multiple selection; a single one keeps its index.
  selected_.assign(items_.Count(), false);
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (!multiSelect_ && itemIndex_ >= 0) selected_[itemIndex_] = true;
  if (auto* list = static_cast<QListWidget*>(TBackend::Widget(this))) {
    // Clearing the list would otherwise report row changes to the handler that calls SetItemIndex.
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : items_.Lines()) list->addItem(Q(item));
  }
  PushSelection();
}

void TListBox::PushSelection() {
  auto* list = static_cast<QListWidget*>(TBackend::Widget(this));
  if (!list) return;
  QSignalBlocker block(list);
  for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(Selected(i));
  // NoUpdate moves the current row without touching the selection just set; a plain setCurrentRow
  // would change it.
  list->setCurrentRow(itemIndex_, QItemSelectionModel::NoUpdate);
}
