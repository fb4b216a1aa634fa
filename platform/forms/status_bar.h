// The status bar and its panels. Panels are not components; each has its
// own font. A panel is as wide as it was set, or wider while its text needs
// more, so that every text shows whole; the panels after it move along.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/control.h"

class TStatusBar;

class TStatusPanel {
 public:
  explicit TStatusPanel(TStatusBar* bar);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int Width() const { return width_; }
  void SetWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

 private:
  TStatusBar* bar_;
  std::string text_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  TFont font_;
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Null outside the list.
  TStatusPanel* Panels(int i) const;
  TStatusPanel* AddPanel();
  // The inside of panel i as it is drawn (the last one reaches the right edge).
  TRect PanelRect(int i) const;
  // A control of the bar that sits in panel i and moves with it.
  void PlaceInPanel(TControl* control, int i);
  bool SimplePanel = false;
  std::string SimpleText;

  // A panel's text, width or font changed.
  void PanelChanged();

 protected:
  void Paint(TCanvas& canvas) override;
  void Resized() override;

 private:
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
  std::vector<std::pair<TControl*, int>> placed_;
  int ShownWidth(const TStatusPanel& panel) const;
  void PlaceControls();
};
