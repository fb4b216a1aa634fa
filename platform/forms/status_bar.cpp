/*
 * Lays out and paints a row of text panels and keeps child controls fitted inside them. Panels
 * report changes of text, width or font to PanelChanged, which places the controls again and asks
 * for a repaint. Placing and painting both take their geometry from PanelRect, which adds up the
 * widths from ShownWidth, so a control stays in step with the panel drawn round it.
 */
#include "platform/forms/status_bar.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/forms/backend.h"

namespace {

constexpr int TextMargin = 3;  // between the bevel and the text, each side

}  // namespace

TStatusPanel::TStatusPanel(TStatusBar* bar) : bar_(bar) {
  // The callback holds this panel's address, which stays valid as the list grows because the bar
  // keeps its panels by unique_ptr.
  font_.OnChange = [this] { bar_->PanelChanged(); };
}

void TStatusPanel::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  bar_->PanelChanged();
}

void TStatusPanel::SetWidth(int width) {
  width_ = std::max(0, width);
  bar_->PanelChanged();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  // Alignment changes no width, so a repaint is enough and no control has to be placed again.
  bar_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 200, 19);
  SetAlign(alBottom);
}

TStatusPanel* TStatusBar::Panels(int i) const {
  return i >= 0 && i < PanelCount() ? panels_[i].get() : nullptr;
}

TStatusPanel* TStatusBar::AddPanel() {
  panels_.push_back(std::make_unique<TStatusPanel>(this));
  PanelChanged();
  return panels_.back().get();
}

int TStatusBar::ShownWidth(const TStatusPanel& panel) const {
  if (panel.Text().empty()) return panel.Width();
  const int text = QFontMetrics(ToQFont(panel.Font())).horizontalAdvance(Q(panel.Text()));
  // A text 60 pixels wide in a panel set to 50 gives 60 + 6 + 2 = 68. It is measured in the font
  // Paint draws with; another would cut the text or leave a gap.
  return std::max(panel.Width(), text + 2 * TextMargin + 2);
}

TRect TStatusBar::PanelRect(int i) const {
  int left = 0;
  // Panels stand 2 pixels apart: after shown widths of 50 and 68, the third starts at 52 + 70 =
  // 122.
  for (int k = 0; k < i && k < PanelCount(); ++k) left += ShownWidth(*panels_[k]) + 2;
  const bool last = i == PanelCount() - 1;
  const int right = last ? Width() : left + (Panels(i) ? ShownWidth(*Panels(i)) : 0);
  return {left + 1, 3, right - 1, Height() - 1};
}

void TStatusBar::PlaceInPanel(TControl* control, int i) {
  // Drops an earlier entry, so that a control belongs to one panel and placing it again moves it.
  std::erase_if(placed_, [control](const auto& p) { return p.first == control; });
  placed_.emplace_back(control, i);
  PlaceControls();
}

void TStatusBar::PanelChanged() {
  PlaceControls();
  Invalidate();
}

void TStatusBar::Resized() {
  TWinControl::Resized();
  PlaceControls();
}

// Only the bar's own children are placed: a control gone meanwhile is
// no longer among them.
void TStatusBar::PlaceControls() {
  for (int c = 0; c < ControlCount(); ++c) {
    TControl* control = Controls(c);
    const auto at = std::find_if(placed_.begin(), placed_.end(), [control](const auto& p) { return p.first == control; });
    if (at == placed_.end()) continue;
    const TRect r = PanelRect(at->second);
    // The width can come out negative, when earlier panels run past the bar's right edge or panel
    // i is not there yet; the control then gets width 0.
    control->SetBounds(r.Left + 1, r.Top + 1, std::max(0, r.Width() - 2), std::max(0, r.Height() - 2));
  }
}

void TStatusBar::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
  QPainter* painter = canvas.Target().painter;
  if (!painter) return;
  if (SimplePanel) {
    canvas.Brush.Style = bsClear;
    canvas.TextOut(4, 4, SimpleText);
    return;
  }
  for (int i = 0; i < PanelCount(); ++i) {
    const TRect r = PanelRect(i);
    const QRect box(r.Left - 1, r.Top - 1, r.Width() + 2, r.Height() + 1);
    DrawBevel(*painter, box, false);
    TStatusPanel& panel = *panels_[i];
    // Saved and restored so that one panel's clip, font and pen do not carry over to the next
    // bevel and text.
    painter->save();
    painter->setClipRect(box.adjusted(1, 1, -1, -1));
    painter->setFont(ToQFont(panel.Font()));
    painter->setPen(ToQColor(panel.Font().Color()));
    const int flags = Qt::AlignVCenter | (panel.Alignment() == taCenter ? Qt::AlignHCenter
                                          : panel.Alignment() == taRightJustify ? Qt::AlignRight
                                                                                : Qt::AlignLeft);
    painter->drawText(box.adjusted(TextMargin, 0, -TextMargin, 0), flags, Q(panel.Text()));
    painter->restore();
  }
}
