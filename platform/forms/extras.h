// Look-alikes of the add-on controls the windows use: a track bar, an
// elapsed-time clock, a percent meter, a gradient panel, picture and shaped
// buttons with two-line captions, and font name and size combos.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/std_controls.h"

class TTimer;

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMin(int v);
  void SetMax(int v);
  // Kept within Min..Max; OnChange when it changes.
  void SetPosition(int v);
  TNotifyEvent OnChange;

 private:
  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  void Push();
};

// Shows hours, minutes and seconds since Start, on the settable clock.
class TElapsedClock : public TControl {
 public:
  explicit TElapsedClock(TComponent* owner);
  void Start();  // from zero
  void Stop();   // keeps the elapsed time
  void Reset();
  bool Running() const { return running_; }
  std::int64_t ElapsedMilliseconds() const;
  int ElapsedSeconds() const { return static_cast<int>(ElapsedMilliseconds() / 1000); }
  std::string ElapsedText() const;  // "hh:mm:ss"

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  bool running_ = false;
  std::int64_t started_ = 0;
  std::int64_t stopped_ = 0;
  TTimer* ticker_;
};

class TPercentMeter : public TControl {
 public:
  explicit TPercentMeter(TComponent* owner);
  int Percent() const { return percent_; }
  void SetPercent(int percent);  // kept within 0..100; repaints at once
  TColor UsedColor = clNavy;
  TColor UnusedColor = clBtnFace;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  int percent_ = 0;
};

class TGradientPanel : public TPanel {
 public:
  explicit TGradientPanel(TComponent* owner);
  TColor StartColor = clWhite;
  TColor EndColor = 0xC08040;
  bool Vertical = true;

 protected:
  void Paint(TCanvas& canvas) override;
};

// A button drawn by the library: a picture or a shape, a caption of up to
// two lines ("\n" or wrapped), and a ModalResult set on the form before
// OnClick, like a push button. Tab reaches it (a click does not focus it);
// focused, it shows a focus frame and Space or Return presses it.
class TPictureButton : public TWinControl {
 public:
  explicit TPictureButton(TComponent* owner);
  int ModalResult = mrNone;
  // Pressed by Return (Escape) in the form, as a push button's.
  bool Default = false;
  bool Cancel = false;
  void KeyDown(int& key, TShiftState shift) override;
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap& glyph);
  void Click() override;

 protected:
  void Paint(TCanvas& canvas) override;
  void PaintCaption(TCanvas& canvas, const TRect& r);
  void PaintFocus(TCanvas& canvas);
  TBitmap glyph_;
};

class TImageButton : public TPictureButton {
 public:
  using TPictureButton::TPictureButton;
};

enum TButtonShape { shRoundRect, shEllipse, shRectangle };

class TShapeButton : public TPictureButton {
 public:
  explicit TShapeButton(TComponent* owner) : TPictureButton(owner) {}
  TButtonShape Shape = shRoundRect;

 protected:
  void Paint(TCanvas& canvas) override;
  virtual TColor FaceColor() const { return Color(); }
};

// A shaped button that stays down when clicked, in a TToggleButtonGroup.
class TToggleShapeButton : public TShapeButton {
 public:
  using TShapeButton::TShapeButton;
  bool Down() const { return down_; }
  void SetDown(bool down);
  // Down (the group's others up), then OnClick.
  void Click() override;

 protected:
  TColor FaceColor() const override;

 private:
  bool down_ = false;
};

// Shaped toggle buttons laid out in Columns columns of equal cells, at most
// one down at a time; all may be up.
class TToggleButtonGroup : public TWinControl {
 public:
  explicit TToggleButtonGroup(TComponent* owner);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  // A new button named `name`, owned by `owner`, at the end of the group.
  TToggleShapeButton* AddButton(TComponent* owner, const std::string& name, const std::string& caption);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TToggleShapeButton* Buttons(int i) const { return buttons_.at(i); }
  // The button down, or null.
  TToggleShapeButton* DownButton() const;
  void ReleaseAll();

 protected:
  void Resized() override;

 private:
  std::vector<TToggleShapeButton*> buttons_;
  int columns_ = 1;
  void Arrange();
};

// A drop-down list of the installed font families.
class TFontNameCombo : public TComboBox {
 public:
  explicit TFontNameCombo(TComponent* owner);
  std::string FontName() const { return Text(); }
  void SetFontName(const std::string& name);
};

// Point sizes 8 to 72; the text may be typed.
class TFontSizeCombo : public TComboBox {
 public:
  explicit TFontSizeCombo(TComponent* owner);
  // The typed or chosen size; 0 when the text is not a number above 0.
  int Size() const;
  void SetSize(int points);
};
