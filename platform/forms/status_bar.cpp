#include "platform/forms/status_bar.h"

#include "platform/forms/backend.h"

TStatusPanel::TStatusPanel(TStatusBar* bar) : bar_(bar) {
  font_.OnChange = [this] { bar_->Invalidate(); };
}

void TStatusPanel::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  bar_->Invalidate();
}

void TStatusPanel::SetWidth(int width) {
  width_ = std::max(0, width);
  bar_->Invalidate();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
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
  Invalidate();
  return panels_.back().get();
}

TRect TStatusBar::PanelRect(int i) const {
  int left = 0;
  for (int k = 0; k < i && k < PanelCount(); ++k) left += panels_[k]->Width() + 2;
  const bool last = i == PanelCount() - 1;
  const int right = last ? Width() : left + (Panels(i) ? Panels(i)->Width() : 0);
  return {left + 1, 3, right - 1, Height() - 1};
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
    painter->save();
    painter->setClipRect(box.adjusted(1, 1, -1, -1));
    painter->setFont(ToQFont(panel.Font()));
    painter->setPen(ToQColor(panel.Font().Color()));
    const int flags = Qt::AlignVCenter | (panel.Alignment() == taCenter ? Qt::AlignHCenter
                                          : panel.Alignment() == taRightJustify ? Qt::AlignRight
                                                                                : Qt::AlignLeft);
    painter->drawText(box.adjusted(3, 0, -3, 0), flags, Q(panel.Text()));
    painter->restore();
  }
}
