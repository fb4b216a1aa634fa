// Edits, memos and spin edits.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/std_controls.h"
#include "platform/text/numbers.h"

namespace {

QLineEdit* LineEditOf(const TControl* control) {
  return static_cast<QLineEdit*>(TBackend::Widget(control));
}

// The colour fills an enabled editor; a disabled one is grey, as it
// takes no typing.
void ColourEditor(QWidget* w, TColor color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Active, QPalette::Base, ToQColor(color));
  p.setColor(QPalette::Inactive, QPalette::Base, ToQColor(color));
  p.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
  w->setPalette(p);
}

}  // namespace

// The cap is kept at or above the length already there, since QLineEdit cuts text longer than its
// maximum. With limit 5 and 8 characters set from code the cap is 8; when the user deletes down to
// 6, TextEdited calls this again and it becomes 6. A limit of 0 means QLineEdit's default, 32767.
void PushMaxLength(QLineEdit* e, int limit) {
  if (!e) return;
  const int length = static_cast<int>(e->text().size());
  e->setMaxLength(limit > 0 ? std::max(limit, length) : 32767);
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  auto* edit = new QLineEdit;
  QObject::connect(edit, &QLineEdit::textEdited,
                   [this](const QString& text) { Dispatch([&] { TextEdited(FromQ(text)); }); });
  TBackend::Attach(this, edit);
  clickOnMouseUp_ = false;
  SetColor(clWindow);
  ColourEditor(edit, clWindow);
  SetBoundsQuiet(0, 0, 121, 21);
}

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (QLineEdit* e = LineEditOf(this)) {
    QSignalBlocker block(e);
    // The old cap is lifted first, or setText would cut a longer text to it; PushMaxLength then
    // sets the cap that fits the new text.
    e->setMaxLength(32767);
    e->setText(Q(text));
    PushMaxLength(e, maxLength_);
  }
  if (OnChange) Dispatch([this] { OnChange(this); });
}

void TEdit::TextEdited(const std::string& text) {
  // Tightens the cap as an overlong text shrinks. text_ is stored before OnChange runs, so a
  // handler reads the new text.
  PushMaxLength(LineEditOf(this), maxLength_);
  if (text == text_) return;
  text_ = text;
  NoteTyped();
  if (OnChange) OnChange(this);
}

void TEdit::SetMaxLength(int length) {
  maxLength_ = std::max(0, length);
  PushMaxLength(LineEditOf(this), maxLength_);
}

void TEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (QLineEdit* e = LineEditOf(this)) e->setReadOnly(readOnly);
}

void TEdit::SetPasswordChar(char c) {
  passwordChar_ = c;
  if (QLineEdit* e = LineEditOf(this)) e->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::SelectAll() {
  if (QLineEdit* e = LineEditOf(this)) e->selectAll();
}

void TEdit::KeyPress(char& key) { TWinControl::KeyPress(key); }

void TEdit::InsertCharacter(char c) {
  QLineEdit* e = LineEditOf(this);
  if (!e || readOnly_) return;
  {
    // insert and backspace would emit textEdited themselves; with signals blocked, the one call to
    // TextEdited below stores the text and raises OnChange.
    QSignalBlocker block(e);
    if (c == '\b')
      e->backspace();
    else
      e->insert(Q(std::string(1, c)));
  }
  TextEdited(FromQ(e->text()));
}

void TEdit::TypeChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // The key code that goes with the character: 'a' gives 65, '7' gives 55, a comma 0. The unsigned
  // cast keeps isalnum defined for bytes above 127, which also get 0.
  const int key = std::isalnum(u) && u < 128 ? std::toupper(u) : (c == '\b' ? VK_BACK : 0);
  if (!DispatchKey(this, key, 0, c)) InsertCharacter(c);
}

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  auto* memo = new QPlainTextEdit;
  QObject::connect(memo, &QPlainTextEdit::textChanged, [this, memo] {
    if (pushing_) return;
    Dispatch([&] {
      // While pushing_ is set, PushLines returns at once. Otherwise a change of lines_ made here
      // would come back through setPlainText, which resets the cursor and the undo history while
      // the user types.
      pushing_ = true;
      lines_.SetText(FromQ(memo->toPlainText()));
      pushing_ = false;
      NoteTyped();
      if (OnChange) OnChange(this);
    });
  });
  TBackend::Attach(this, memo);
  clickOnMouseUp_ = false;
  lines_.OnChange = [this] { PushLines(); };
  SetColor(clWindow);
  ColourEditor(memo, clWindow);
  SetBoundsQuiet(0, 0, 185, 89);
}

// The hook captures this, so it is dropped before the members are destroyed.
TMemo::~TMemo() { lines_.OnChange = nullptr; }

const std::string& TMemo::Text() const {
  // The text is rebuilt on each call, and the reference returned is to text_, which the next call
  // overwrites; copy it to keep it.
  text_ = lines_.Text();
  return text_;
}

void TMemo::PushLines() {
  if (pushing_) return;
  if (auto* memo = static_cast<QPlainTextEdit*>(TBackend::Widget(this))) {
    pushing_ = true;
    std::string text;
    // The break goes before each line but the first, so "a" and "b" give "a\nb" with none at the
    // end.
    for (int i = 0; i < lines_.Count(); ++i) text += (i ? "\n" : "") + lines_[i];
    memo->setPlainText(Q(text));
    pushing_ = false;
  }
  if (OnChange) Dispatch([this] { OnChange(this); });
}

void TMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (auto* memo = static_cast<QPlainTextEdit*>(TBackend::Widget(this))) memo->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  if (auto* memo = static_cast<QPlainTextEdit*>(TBackend::Widget(this)))
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  auto* memo = static_cast<QPlainTextEdit*>(TBackend::Widget(this));
  if (!memo) return;
  const bool h = style == ssHorizontal || style == ssBoth;
  const bool v = style == ssVertical || style == ssBoth;
  // A bar that the style leaves out still appears when the text needs it.
  memo->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  memo->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner) {
  auto* spin = new QDoubleSpinBox;
  spin->setDecimals(0);
  spin->setRange(-1e9, 1e9);
  QObject::connect(spin, &QDoubleSpinBox::valueChanged, [this](double v) {
    if (pushing_) return;
    NoteTyped();
    Dispatch([&] { SetValue(v); });
  });
  TBackend::Attach(this, spin);
  clickOnMouseUp_ = false;
  SetColor(clWindow);
  SetBoundsQuiet(0, 0, 121, 22);
}

int TSpinEdit::IntValue() const { return static_cast<int>(std::lround(value_)); }

double TSpinEdit::Clamped(double value) const {
  // Both limits 0 mean no limit. Otherwise a maximum below the minimum counts as the minimum, as
  // std::clamp needs ordered bounds: min 5 and max 0 hold the value at 5.
  if (min_ == 0 && max_ == 0) return value;
  return std::clamp(value, min_, std::max(min_, max_));
}

void TSpinEdit::SetValue(double value) {
  // Rounding comes before the limits, so a limit with a fraction is kept as it is.
  value = Clamped(decimals_ == 0 ? std::round(value) : value);
  const bool changed = value != value_;
  value_ = value;
  // Pushed even when nothing changed: a typed number that was clamped back to the old value must
  // still be replaced in the widget.
  Push();
  if (changed && OnChange) Dispatch([this] { OnChange(this); });
}

void TSpinEdit::SetMinValue(double value) {
  // Setting the value again applies the new limit, and raises OnChange if that moves it: with max
  // 50, a value of 3 becomes 10 when the minimum does.
  min_ = value;
  SetValue(value_);
}

void TSpinEdit::SetMaxValue(double value) {
  max_ = value;
  SetValue(value_);
}

void TSpinEdit::SetDecimals(int decimals) {
  decimals_ = std::clamp(decimals, 0, 6);
  // The widget needs its decimals before the value, as QDoubleSpinBox rounds what it is given:
  // 2.75 pushed at 0 decimals would show as 3.
  if (auto* spin = static_cast<QDoubleSpinBox*>(TBackend::Widget(this))) spin->setDecimals(decimals_);
  SetValue(value_);
}

void TSpinEdit::SetText(const std::string& text) {
  double v = min_;
  // Text that is not a number counts as the minimum, whatever the failed parse left in v.
  if (!ParseDouble(text, v)) v = min_;
  SetValue(v);
}

void TSpinEdit::Push() {
  text_ = decimals_ == 0 ? std::to_string(IntValue()) : FormatC("%.*f", decimals_, value_);
  auto* spin = static_cast<QDoubleSpinBox*>(TBackend::Widget(this));
  if (!spin) return;
  // setRange can move the widget's old value and emit valueChanged, which would feed that value
  // back into SetValue. The range goes before the value because setValue is held to the range in
  // force.
  pushing_ = true;
  if (min_ != 0 || max_ != 0)
    spin->setRange(min_, std::max(min_, max_));
  else
    spin->setRange(-1e9, 1e9);
  spin->setSingleStep(Increment);
  spin->setValue(value_);
  pushing_ = false;
}
