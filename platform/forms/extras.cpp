/*
 * Implements a track bar, an elapsed-time clock, a percent meter, a gradient panel, drawn buttons
 * and two font combos. The track bar keeps its state in members and pushes it to a QSlider, whose
 * signal comes back through SetPosition; the clock, the meter and the buttons draw themselves from
 * their members in Paint. The shaped and toggle buttons build on the picture button's Click,
 * caption and focus drawing. A toggle button finds its group through its parent and raises the
 * others there when it goes down.
 */
#include "platform/forms/extras.h"

#include <QFontDatabase>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/core/clock.h"
#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/text/numbers.h"

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setTickPosition(QSlider::TicksBelow);
  // The style draws a disabled slider as an enabled one: grey it.
  QPalette grey = slider->palette();
  grey.setColor(QPalette::Disabled, QPalette::Button, QColor(200, 200, 200));
  grey.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 200, 200));
  grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
  grey.setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
  slider->setPalette(grey);
  QObject::connect(slider, &QSlider::valueChanged,
                   [this](int v) { Dispatch([&] { SetPosition(v); }); });
  TBackend::Attach(this, slider);
  clickOnMouseUp_ = false;
  SetBoundsQuiet(0, 0, 150, 45);
  // Gives the slider the range 0 to 10 held in the members, in place of QSlider's own default.
  Push();
}

void TTrackBar::SetMin(int v) {
  min_ = v;
  // A minimum above the maximum takes the maximum with it: SetMin(20) on 0..10 gives 20..20 and
  // position 20.
  max_ = std::max(max_, min_);
  SetPosition(position_);
  // SetPosition pushes only when the position changes, so the new range needs its own push.
  Push();
}

void TTrackBar::SetMax(int v) {
  max_ = v;
  min_ = std::min(min_, max_);
  SetPosition(position_);
  Push();
}

void TTrackBar::SetPosition(int v) {
  // Clamped before the comparison, so asking again for a value beyond the end raises no second
  // OnChange.
  v = std::clamp(v, min_, max_);
  if (v == position_) return;
  position_ = v;
  Push();
  if (OnChange) OnChange(this);
}

void TTrackBar::Push() {
  auto* slider = static_cast<QSlider*>(TBackend::Widget(this));
  if (!slider) return;
  // setRange may move the slider's value and emit valueChanged; blocked, that cannot reach
  // SetPosition before the real position is set.
  QSignalBlocker block(slider);
  slider->setRange(min_, max_);
  slider->setValue(position_);
}

TElapsedClock::TElapsedClock(TComponent* owner) : TControl(owner), ticker_(new TTimer(this)) {
  TBackend::Attach(this, new THostWidget(this));
  ticker_->SetInterval(1000);
  ticker_->SetEnabled(false);
  // A tick only asks for a repaint. The time shown is worked out from the clock, so late or lost
  // ticks add no error.
  ticker_->OnTimer = [this](TComponent*) { Invalidate(); };
  SetBoundsQuiet(0, 0, 80, 21);
}

void TElapsedClock::Start() {
  started_ = ClockMilliseconds();
  running_ = true;
  ticker_->SetEnabled(true);
  Invalidate();
}

void TElapsedClock::Stop() {
  // A second Stop must not move stopped_ forward, which would lengthen the time kept.
  if (!running_) return;
  stopped_ = ClockMilliseconds();
  running_ = false;
  ticker_->SetEnabled(false);
  Invalidate();
}

void TElapsedClock::Reset() {
  // Setting both marks gives zero when stopped; a running clock goes on counting from here.
  started_ = stopped_ = ClockMilliseconds();
  Invalidate();
}

std::int64_t TElapsedClock::ElapsedMilliseconds() const {
  return (running_ ? ClockMilliseconds() : stopped_) - started_;
}

std::string TElapsedClock::ElapsedText() const {
  // The settable clock may be put back before started_, so a negative time shows as zero. For 3725
  // seconds the parts are 1, 3725 / 60 % 60 = 2 and 5, giving "01:02:05"; hours do not wrap at 24.
  const std::int64_t s = std::max<std::int64_t>(0, ElapsedMilliseconds() / 1000);
  return FormatC("%02d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                 static_cast<int>(s % 60));
}

void TElapsedClock::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
  const std::string text = ElapsedText();
  canvas.Brush.Style = bsClear;
  canvas.TextOut((Width() - canvas.TextWidth(text)) / 2, (Height() - canvas.TextHeight(text)) / 2,
                 text);
}

TPercentMeter::TPercentMeter(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 100, 16);
}

void TPercentMeter::SetPercent(int percent) {
  percent = std::clamp(percent, 0, 100);
  // A loop that reports the same percent many times costs no drawing.
  if (percent == percent_) return;
  percent_ = percent;
  Repaint();
}

void TPercentMeter::Paint(TCanvas& canvas) {
  // Multiplied before dividing, as percent_ / 100 would be 0 for anything under 100: width 150 at
  // 33 gives 49.
  const int used = Width() * percent_ / 100;
  canvas.Brush.Color = UnusedColor;
  canvas.FillRect(ClientRect());
  canvas.Brush.Color = UsedColor;
  canvas.FillRect({0, 0, used, Height()});
  if (QPainter* painter = canvas.Target().painter)
    DrawBevel(*painter, QRect(0, 0, Width(), Height()), false);
}

TGradientPanel::TGradientPanel(TComponent* owner) : TPanel(owner) { SetBevelOuter(bvNone); }

void TGradientPanel::Paint(TCanvas& canvas) {
  if (QPainter* painter = canvas.Target().painter) {
    // The gradient runs from the top left corner down the height, or along the width when Vertical
    // is false.
    QLinearGradient gradient(0, 0, Vertical ? 0 : Width(), Vertical ? Height() : 0);
    gradient.setColorAt(0, ToQColor(StartColor));
    gradient.setColorAt(1, ToQColor(EndColor));
    painter->fillRect(QRect(0, 0, Width(), Height()), gradient);
  }
  if (Caption().empty()) return;
  canvas.Brush.Style = bsClear;
  canvas.TextOut((Width() - canvas.TextWidth(Caption())) / 2,
                 (Height() - canvas.TextHeight(Caption())) / 2, Caption());
}

TPictureButton::TPictureButton(TComponent* owner) : TWinControl(owner) {
  auto* host = new THostWidget(this);
  host->setFocusPolicy(Qt::TabFocus);
  TBackend::Attach(this, host);
  SetBoundsQuiet(0, 0, 90, 40);
}

void TPictureButton::KeyDown(int& key, TShiftState shift) {
  // The base class goes first and may change key, so the test below sees what is left of it.
  // Setting key to 0 marks the space as used.
  TWinControl::KeyDown(key, shift);
  if (key != VK_SPACE || shift != 0) return;
  key = 0;
  Click();
}

void TPictureButton::PaintFocus(TCanvas& canvas) {
  // The frame lies 4 pixels in from each side, so a button of 8 or less has no room for it.
  if (Focused() && Width() > 8 && Height() > 8) canvas.DrawFocusRect({4, 4, Width() - 4, Height() - 4});
}

void TPictureButton::SetGlyph(const TBitmap& glyph) {
  glyph_ = glyph;
  Invalidate();
}

void TPictureButton::Click() {
  if (!Enabled()) return;
  // The form's result is set before TControl::Click, so an OnClick handler can still replace it.
  if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
  TControl::Click();
}

void TPictureButton::PaintCaption(TCanvas& canvas, const TRect& r) {
  QPainter* painter = canvas.Target().painter;
  if (!painter || Caption().empty()) return;
  painter->setFont(ToQFont(Font()));
  painter->setPen(Usable() ? ToQColor(Font().Color()) : QColor(128, 128, 128));
  // Drawn by Qt rather than TextOut for the wrapping and the mnemonic: an & underlines the letter
  // after it.
  painter->drawText(QRect(r.Left, r.Top, r.Width(), r.Height()),
                    Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, Q(Caption()));
}

void TPictureButton::Paint(TCanvas& canvas) {
  TRect r = ClientRect();
  if (!glyph_.Empty()) {
    canvas.StretchDraw(r, glyph_);
  } else {
    canvas.Brush.Color = Color();
    canvas.FillRect(r);
    if (QPainter* painter = canvas.Target().painter) DrawBevel(*painter, QRect(0, 0, Width(), Height()), true);
  }
  PaintCaption(canvas, {r.Left + 3, r.Top + 2, r.Right - 3, r.Bottom - 2});
  PaintFocus(canvas);
  // The veil comes last so that it lies over the face, caption and focus frame alike.
  VeilUnusable(canvas, *this);
}

void TShapeButton::Paint(TCanvas& canvas) {
  canvas.Brush.Color = FaceColor();
  canvas.Pen.Color = clGray;
  switch (Shape) {
    case shEllipse: canvas.Ellipse(0, 0, Width(), Height()); break;
    case shRectangle: canvas.Rectangle(0, 0, Width(), Height()); break;
    default: canvas.RoundRect(0, 0, Width(), Height(), Height() / 2, Height() / 2); break;
  }
  if (!glyph_.Empty())
    canvas.Draw(6, (Height() - glyph_.Height()) / 2, glyph_);
  // A glyph starts at 6, so the caption begins 2 pixels after it: a glyph 16 wide ends at 22 and
  // the caption starts at 24.
  const int left = glyph_.Empty() ? 4 : glyph_.Width() + 8;
  PaintCaption(canvas, {left, 2, Width() - 4, Height() - 2});
  PaintFocus(canvas);
  VeilUnusable(canvas, *this);
}

void TToggleShapeButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  // Raising the others calls this method with false, which skips the loop, so the calls go one
  // level deep. Outside a group the button changes only itself.
  if (auto* group = dynamic_cast<TToggleButtonGroup*>(Parent()); group && down)
    for (int i = 0; i < group->ButtonCount(); ++i)
      if (group->Buttons(i) != this) group->Buttons(i)->SetDown(false);
  Invalidate();
}

void TToggleShapeButton::Click() {
  if (!Enabled()) return;
  // Always down, so a second click does not raise the button. It happens before the base Click, so
  // OnClick already finds this one as the group's DownButton.
  SetDown(true);
  TShapeButton::Click();
}

// A button down shows darker than its colour.
TColor TToggleShapeButton::FaceColor() const {
  if (!down_) return Color();
  const TColor c = Color();
  // Each colour byte is darkened on its own so that none spills into the next: 0xC08040 becomes
  // 0x906030.
  const auto dark = [](TColor part) { return part * 3 / 4; };
  return dark(c & 0xFF) | dark((c >> 8) & 0xFF) << 8 | dark((c >> 16) & 0xFF) << 16;
}

TToggleButtonGroup::TToggleButtonGroup(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 200, 200);
}

void TToggleButtonGroup::SetColumns(int columns) {
  // Arrange divides by columns_, so it is kept at 1 or more.
  columns_ = std::max(1, columns);
  Arrange();
}

TToggleShapeButton* TToggleButtonGroup::AddButton(TComponent* owner, const std::string& name,
                                                   const std::string& caption) {
  auto* button = new TToggleShapeButton(owner);
  button->Name = name;
  button->SetCaption(caption);
  // The parent link is what SetDown uses to find the group; the owner may be another component.
  button->SetParent(this);
  buttons_.push_back(button);
  Arrange();
  return button;
}

TToggleShapeButton* TToggleButtonGroup::DownButton() const {
  for (TToggleShapeButton* b : buttons_)
    if (b->Down()) return b;
  return nullptr;
}

void TToggleButtonGroup::ReleaseAll() {
  // Raises the buttons without a click, so no OnClick runs.
  for (TToggleShapeButton* b : buttons_) b->SetDown(false);
}

void TToggleButtonGroup::Resized() {
  TWinControl::Resized();
  Arrange();
}

// Filled down the first column, then the next.
void TToggleButtonGroup::Arrange() {
  // With no buttons, rows would be 0 and the height division would fail.
  if (buttons_.empty()) return;
  // Rounded up: 7 buttons in 3 columns need 3 rows. In a group 200 by 200 the cells are 66 by 66,
  // and button 4 falls in column 1, row 1, at 67, 67 with size 64 by 64.
  const int rows = (ButtonCount() + columns_ - 1) / columns_;
  const int width = Width() / columns_;
  const int height = Height() / rows;
  for (int i = 0; i < ButtonCount(); ++i)
    buttons_[i]->SetBounds(i / rows * width + 1, i % rows * height + 1, width - 2, height - 2);
}

TFontNameCombo::TFontNameCombo(TComponent* owner) : TComboBox(owner) {
  SetStyle(csDropDownList);
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families()) families.push_back(FromQ(family));
  Items().Assign(families);
}

void TFontNameCombo::SetFontName(const std::string& name) {
  // A font that is not installed is added to the list, so that it can still be selected and shown.
  if (Items().IndexOf(name) < 0) Items().Add(name);
  SetItemIndex(Items().IndexOf(name));
}

TFontSizeCombo::TFontSizeCombo(TComponent* owner) : TComboBox(owner) {
  Items().Assign({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                  "48", "72"});
}

int TFontSizeCombo::Size() const {
  int size = 0;
  for (char c : Text()) {
    // Reads the leading digits only: "12pt" gives 12, "10.5" gives 10 and "abc" gives 0. Stopping
    // once size passes 10000 keeps a long run of digits from overflowing: "1234567" gives 12345.
    if (c < '0' || c > '9' || size > 10000) break;
    size = size * 10 + (c - '0');
  }
  return size;
}

void TFontSizeCombo::SetSize(int points) { SetText(std::to_string(points)); }
