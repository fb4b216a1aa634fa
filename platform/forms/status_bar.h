// The status bar and its panels. Panels are not components; each has its
// own font, and a control can sit in a panel (set its parent to the bar
// and its bounds to PanelRect).
#pragma once

#include <memory>
#include <string>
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
  // The inside of panel i (the last one reaches the right edge).
  TRect PanelRect(int i) const;
  bool SimplePanel = false;
  std::string SimpleText;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};
