// The standard controls: containers, labels, buttons, check boxes, edits,
// lists, spin edits, shapes and images. Setting a checked state or an item
// index from code fires OnClick or OnChange when the value changes, as on
// the platform.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/strings.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelOuter(TBevelCut cut);
  void SetBevelInner(TBevelCut cut);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TRect AlignRect() const override;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  TAlignment alignment_ = taCenter;
  int BorderSize() const;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  TRect AlignRect() const override;

 protected:
  void Paint(TCanvas& canvas) override;
};

// Its children lie on a content area that reaches as far as they do and
// is at least as big as the box; the scroll bars and the wheel move the
// view over it.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner);
  int ClientWidth() const override;
  int ClientHeight() const override;
  // The view's offset in the content, and the largest it can take.
  TPoint ScrollPosition() const;
  TPoint ScrollRange() const;
  // Moves the view as the scroll keys do: arrows by a step, PageUp and
  // PageDown by a page, Ctrl+Home and Ctrl+End to the ends; false for any
  // other key.
  bool ScrollKey(int key, TShiftState shift);

 protected:
  void ChildrenChanged() override;
  void ColorChanged() override;
};

// Drags the control it touches on its aligned side; MinSize keeps both
// sides at least that big.
class TSplitter : public TControl {
 public:
  explicit TSplitter(TComponent* owner);
  int MinSize = 30;
  bool Beveled = false;
  TNotifyEvent OnMoved;
  // The control resized by this splitter, or null.
  TControl* ResizedControl() const;
  // As a user's drag by delta pixels (towards the right or bottom).
  void DragBy(int delta);

 protected:
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  bool dragging_ = false;
  int dragStart_ = 0;
  bool Horizontal() const { return Align() == alTop || Align() == alBottom; }
};

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  TWinControl* FocusControl = nullptr;

 protected:
  void Paint(TCanvas& canvas) override;
  void CaptionChanged() override;
  void FontChanged() override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool wordWrap_ = false;
  bool autoSize_ = true;
  bool transparent_ = true;
  TTextLayout layout_ = tlTop;
  void Fit();
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* owner);
  TStaticBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TStaticBorderStyle style);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Sized to its text in its font (and border) whenever the text, the
  // font or this setting changes; bounds set from code stay until then.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 protected:
  void Paint(TCanvas& canvas) override;
  void CaptionChanged() override;
  void FontChanged() override;

 private:
  TStaticBorderStyle borderStyle_ = sbsNone;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = false;
  void Fit();
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  // Pressed by Return in the form (unless a button or memo has the focus).
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // Pressed by Escape in the form.
  bool Cancel = false;
  // Set on the form before OnClick runs.
  int ModalResult = mrNone;
  void Click() override;

 protected:
  void CaptionChanged() override;

 private:
  bool default_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
                   bkIgnore, bkAll };

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  TBitBtnKind Kind() const { return kind_; }
  // Sets the caption, modal result, default or cancel role of the kind.
  void SetKind(TBitBtnKind kind);
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap& glyph);

 private:
  TBitBtnKind kind_ = bkCustom;
  TBitmap glyph_;
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // Buttons of one GroupIndex (above 0) under one parent stay down one at
  // a time.
  bool Down() const { return down_; }
  void SetDown(bool down);
  int GroupIndex = 0;
  bool AllowAllUp = false;
  TBitmap& Glyph();
  void SetGlyph(const TBitmap& glyph);
  // The glyph is made by `make` when it is first painted or read: a button
  // that is never shown costs no picture.
  void SetGlyphSource(std::function<TBitmap()> make);
  // The box the button is part of (a lookup's "..."): a press puts the
  // focus into the box or leaves it there, never on what holds the box,
  // and is given up when the control being left keeps the focus.
  void SetFocusBox(TWinControl* box);
  void Click() override;

 protected:
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TWinControl* focusBox_ = nullptr;
  bool flat_ = false;
  bool down_ = false;
  bool pressed_ = false;
  TBitmap glyph_;
  std::function<TBitmap()> glyphSource_;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool AllowGrayed = false;
  // As a user's click: toggles, then OnClick.
  void Click() override;

 protected:
  void CaptionChanged() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the parent.
  void SetChecked(bool checked);
  void Click() override;

 protected:
  void CaptionChanged() override;

 private:
  bool checked_ = false;
};

class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;
  TStrings& Items() { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  // As a user's choice of item i.
  void ClickItem(int i);
  // One tab stop, on the checked item (the first when none is); the
  // arrows move round the items, choosing each.
  void KeyDown(int& key, TShiftState shift) override;

 protected:
  void CaptionChanged() override;
  void Resized() override;
  void Paint(TCanvas& canvas) override;

 private:
  TStrings items_;
  int itemIndex_ = -1;
  int columns_ = 1;
  void Rebuild();
  void PlaceButtons();
  void PlaceFocus();
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  const std::string& Text() const override { return text_; }
  void SetText(const std::string& text) override;
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);  // 0 = no limit
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  void SelectAll();
  // As typing one character: OnKeyPress may rewrite or swallow it.
  void TypeChar(char c);
  TNotifyEvent OnChange;

  void KeyPress(char& key) override;
  void InsertCharacter(char c) override;

 private:
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
  char passwordChar_ = 0;
  void TextEdited(const std::string& text);
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;
  TStrings& Lines() { return lines_; }
  const std::string& Text() const override;
  void SetText(const std::string& text) override { lines_.SetText(text); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);
  int MaxLength = 0;
  bool WantsReturn() const override { return true; }
  TNotifyEvent OnChange;

 private:
  TStrings lines_;
  mutable std::string text_;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  bool pushing_ = false;
  TScrollStyle scrollBars_ = ssNone;
  void PushLines();
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  TStrings& Items() { return items_; }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  const std::string& Text() const override { return text_; }
  void SetText(const std::string& text) override;
  // Characters typing may give the edit field, as TEdit's; 0 = no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  int DropDownCount = 8;
  bool Sorted = false;
  // OnChange runs for a choice from the list and for typing.
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  // As a user's choice of item i.
  void SelectItem(int i);
  // As the user opening the list, before it shows: OnDropDown.
  virtual void DropDown();
  // Texts the open list shows beside each item, a row per item, as a
  // table; the text chosen stays the item alone. Empty: a plain list.
  const std::vector<std::vector<std::string>>& ItemColumns() const { return itemColumns_; }
  void SetItemColumns(std::vector<std::vector<std::string>> columns);
  // The titles over the table's columns, the item's first; empty: none.
  const std::vector<std::string>& ItemColumnTitles() const { return itemColumnTitles_; }
  void SetItemColumnTitles(std::vector<std::string> titles);

 protected:
  void ColorChanged() override;

 private:
  TStrings items_;
  TComboBoxStyle style_ = csDropDown;
  int itemIndex_ = -1;
  std::string text_;
  int maxLength_ = 0;
  bool pushing_ = false;
  std::vector<std::vector<std::string>> itemColumns_;
  std::vector<std::string> itemColumnTitles_;
  void PushItems();
  void PushSelection();
  void PushColumns();
  void PushStyle();
  void Chosen(int index);
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;
  TStrings& Items() { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multi);
  bool Selected(int i) const;
  void SetSelected(int i, bool selected);
  int SelCount() const;
  // As a user's click on item i (OnClick follows).
  void ClickItem(int i);
  // The arrow, Home and End keys choose an item as a click does.
  void KeyDown(int& key, TShiftState shift) override;

 private:
  TStrings items_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
  bool pushing_ = false;
  std::vector<bool> selected_;
  void PushItems();
  void PushSelection();
};

// A number with arrows; Value stays within MinValue..MaxValue (no bounds
// while both are 0, as on the platform). Decimals above 0 makes it a real
// spin edit.
class TSpinEdit : public TWinControl {
 public:
  explicit TSpinEdit(TComponent* owner);
  double Value() const { return value_; }
  int IntValue() const;
  void SetValue(double value);
  double MinValue() const { return min_; }
  double MaxValue() const { return max_; }
  void SetMinValue(double value);
  void SetMaxValue(double value);
  double Increment = 1;
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);
  const std::string& Text() const override { return text_; }
  void SetText(const std::string& text) override;
  TNotifyEvent OnChange;

 private:
  double value_ = 0;
  double min_ = 0;
  double max_ = 0;
  int decimals_ = 0;
  std::string text_ = "0";
  bool pushing_ = false;
  double Clamped(double value) const;
  void Push();
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
 public:
  explicit TShape(TComponent* owner);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  const TBrush& Brush() const { return brush_; }
  const TPen& Pen() const { return pen_; }
  void SetBrush(const TBrush& brush);
  void SetPen(const TPen& pen);

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TShapeType shape_ = stRectangle;
  TBrush brush_;
  TPen pen_;
};

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  // Change the picture through SetPicture, or call Invalidate after
  // drawing on it.
  TBitmap& Picture() { return picture_; }
  void SetPicture(const TBitmap& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  // Tiles the picture over the whole control (a background).
  bool Tile = false;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TBitmap picture_;
  bool stretch_ = false;
  bool center_ = false;
};

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner) : TComponent(owner) {}
  int Width = 16;
  int Height = 16;
  int Count() const { return static_cast<int>(images_.size()); }
  int Add(const TBitmap& image);
  // An empty bitmap outside the list.
  const TBitmap& Image(int i) const;
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  void Clear() { images_.clear(); }

 private:
  std::vector<TBitmap> images_;
};
