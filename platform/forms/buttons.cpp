// Push buttons, speed buttons, check boxes and radio buttons.
#include <utility>

#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

namespace {

// A push button that shows the focus inside its face, the default one too
// (the style draws focus and default alike).
class TPushWidget : public QPushButton {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus() || width() < 10 || height() < 10) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    // Qt's outline reaches one pixel past the rectangle's size, hence -5 against 4: on a 75 by 25
    // button it covers 4 to 70 across and 4 to 20 down, 4 pixels from each edge.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
  }
};

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto* button = new TPushWidget;
  // In a dialog Qt would otherwise make a focused button the default one; here only SetDefault
  // decides.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
  TBackend::Attach(this, button);
  // The clicked signal already reports mouse and keyboard clicks, so the mouse release must not
  // cause a second one.
  clickOnMouseUp_ = false;
  SetBoundsQuiet(0, 0, 75, 25);
}

void TButton::SetDefault(bool value) {
  default_ = value;
  if (auto* b = static_cast<QPushButton*>(TBackend::Widget(this))) b->setDefault(value);
}

void TButton::Click() {
  if (!Enabled()) return;
  // Set before TControl::Click, so code run by the click sees the result and can still replace it.
  if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
  TControl::Click();
}

void TButton::CaptionChanged() {
  if (auto* b = static_cast<QPushButton*>(TBackend::Widget(this))) b->setText(Q(Caption()));
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
  struct TKindLook {
    const char* caption;
    int result;
  };
  // Indexed by the kind, so the rows must keep the order of TBitBtnKind. The captions are CP1252,
  // where \xED is an accented i.
  static const TKindLook looks[] = {
      {"", mrNone},           {"OK", mrOk},        {"Cancelar", mrCancel},
      {"&Ayuda", mrNone},     {"&S\xED", mrYes},   {"&No", mrNo},
      {"&Cerrar", mrNone},    {"Abortar", mrAbort}, {"&Reintentar", mrRetry},
      {"&Ignorar", mrIgnore}, {"&Todo", 8}};
  kind_ = kind;
  // A custom button keeps its caption and result; its row above only keeps the index in step.
  if (kind == bkCustom) return;
  SetCaption(looks[kind].caption);
  ModalResult = looks[kind].result;
  if (kind == bkOK || kind == bkYes) SetDefault(true);
  if (kind == bkCancel || kind == bkNo) Cancel = true;
}

void TBitBtn::SetGlyph(const TBitmap& glyph) {
  glyph_ = glyph;
  if (auto* b = static_cast<QPushButton*>(TBackend::Widget(this)))
    b->setIcon(QPixmap::fromImage(glyph_.Impl().image));
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  Invalidate();
}

void TSpeedButton::SetDown(bool down) {
  // Releasing a button never presses another, so the calls made from the loop below go no deeper
  // than one level.
  if (down == down_) return;
  down_ = down;
  // GroupIndex 0 means no group: such a button goes down without releasing its neighbours.
  if (down && GroupIndex > 0 && Parent()) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
      if (other && other != this && other->GroupIndex == GroupIndex) other->SetDown(false);
    }
  }
  Invalidate();
}

TBitmap& TSpeedButton::Glyph() {
  // The picture is made when first needed, usually by Paint. exchange empties glyphSource_ before
  // the function runs, so it is called once even if it throws or asks for Glyph itself.
  if (glyphSource_) glyph_ = std::exchange(glyphSource_, nullptr)();
  return glyph_;
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
  // A source still waiting would overwrite the new picture at the next call of Glyph.
  glyphSource_ = nullptr;
  glyph_ = glyph;
  Invalidate();
}

void TSpeedButton::SetGlyphSource(std::function<TBitmap()> make) {
  glyphSource_ = std::move(make);
  Invalidate();
}

void TSpeedButton::Click() {
  if (!Enabled()) return;
  // A pressed button of a group comes up only with AllowAllUp; without it a second click leaves it
  // down. The state changes before TControl::Click, so handlers see the new one.
  if (GroupIndex > 0) SetDown(down_ ? !AllowAllUp : true);
  TControl::Click();
}

// Qt gives a press's focus to the nearest widget that takes it: the
// button's own policy, handed on to the box, stops the search there.
void TSpeedButton::SetFocusBox(TWinControl* box) {
  focusBox_ = box;
  QWidget* widget = TBackend::Widget(this);
  widget->setFocusPolicy(box ? Qt::ClickFocus : Qt::NoFocus);
  widget->setFocusProxy(box ? TBackend::Widget(box) : nullptr);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Qt moves the focus before it delivers the press. If the box could take it and still lacks it,
  // the move did not succeed, and the press is dropped without sinking the button.
  if (focusBox_ && focusBox_->CanFocus() && !focusBox_->Focused()) return;
  pressed_ = button == mbLeft && Enabled();
  Invalidate();
  TControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  pressed_ = false;
  Invalidate();
  TControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::Paint(TCanvas& canvas) {
  QPainter* painter = canvas.Target().painter;
  if (!painter) return;
  const QRect r(0, 0, Width(), Height());
  const bool sunk = down_ || pressed_;
  // A flat button has no face or frame while it is up, so its background shows through.
  if (!flat_ || sunk) {
    painter->fillRect(r, sunk ? QColor(225, 225, 225) : ToQColor(clBtnFace));
    DrawBevel(*painter, r, !sunk);
  }
  const int shift = sunk ? 1 : 0;
  const TBitmap& glyph = Glyph();
  if (!glyph.Empty()) {
    QImage image = glyph.Impl().image;
    const int x = (Width() - image.width()) / 2 + shift;
    // Without a caption the glyph is centred: 16 by 16 on a 23 by 22 button lands at 3, 3, or at
    // 4, 4 when sunk. With a caption it moves to the top and leaves the bottom to the text.
    const int y = Caption().empty() ? (Height() - image.height()) / 2 + shift : 2 + shift;
    painter->setOpacity(Usable() ? 1.0 : 0.35);
    painter->drawImage(x, y, image);
    // Put back so that the caption is not faded too; it has its own grey.
    painter->setOpacity(1.0);
  }
  if (Caption().empty()) return;
  painter->setFont(ToQFont(Font()));
  painter->setPen(Usable() ? ToQColor(Font().Color()) : QColor(128, 128, 128));
  const int flags = Qt::AlignHCenter | (glyph.Empty() ? Qt::AlignVCenter : Qt::AlignBottom);
  painter->drawText(r.adjusted(1 + shift, 1 + shift, -1, -2), flags | Qt::TextShowMnemonic,
                    Q(Caption()));
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  auto* box = new QCheckBox;
  QObject::connect(box, &QCheckBox::clicked, [this] { Click(); });
  TBackend::Attach(this, box);
  clickOnMouseUp_ = false;
  SetBoundsQuiet(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState state) {
  auto* box = static_cast<QCheckBox*>(TBackend::Widget(this));
  const bool changed = state != state_;
  state_ = state;
  if (box) {
    QSignalBlocker block(box);
    // Code may set cbGrayed without AllowGrayed; the third state is then on until the next
    // SetState.
    box->setTristate(AllowGrayed || state == cbGrayed);
    box->setCheckState(state == cbChecked   ? Qt::Checked
                       : state == cbGrayed ? Qt::PartiallyChecked
                                           : Qt::Unchecked);
  }
  // A change from code counts as a click too, while setting the same state again does not. The
  // base class is called by name because this class's Click would step the state on.
  if (changed) TControl::Click();
}

// The widget has already moved its own mark, but state_ still holds the old state. The next one is
// worked out from that and SetState corrects the widget: unchecked, checked, grayed with
// AllowGrayed, then unchecked again.
void TCheckBox::Click() {
  if (!Enabled()) return;
  if (state_ == cbUnchecked) SetState(cbChecked);
  else if (state_ == cbChecked && AllowGrayed) SetState(cbGrayed);
  else SetState(cbUnchecked);
}

void TCheckBox::CaptionChanged() {
  if (auto* box = static_cast<QCheckBox*>(TBackend::Widget(this))) box->setText(Q(Caption()));
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  auto* button = new QRadioButton;
  // Qt's own exclusion works on sibling widgets; SetChecked does it instead, by the parent
  // control, and keeps checked_ in step.
  button->setAutoExclusive(false);
  QObject::connect(button, &QRadioButton::clicked, [this] { Click(); });
  TBackend::Attach(this, button);
  clickOnMouseUp_ = false;
  SetBoundsQuiet(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool checked) {
  const bool changed = checked != checked_;
  checked_ = checked;
  if (auto* b = static_cast<QRadioButton*>(TBackend::Widget(this))) {
    QSignalBlocker block(b);
    b->setChecked(checked);
  }
  if (checked && Parent()) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
      if (other && other != this && other->checked_) other->SetChecked(false);
    }
  }
  // Comes last, when the siblings are already released, so a handler finds one button checked.
  // Unchecking is silent.
  if (changed && checked) TControl::Click();
}

void TRadioButton::Click() {
  // Also puts back the mark the widget took off a checked button.
  if (Enabled()) SetChecked(true);
}

void TRadioButton::CaptionChanged() {
  if (auto* b = static_cast<QRadioButton*>(TBackend::Widget(this))) b->setText(Q(Caption()));
}
