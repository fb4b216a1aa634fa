// Controls: every visible component. A control keeps its state in plain
// members and pushes each change to its widget; reading never asks the
// widget. Text is CP1252.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/forms/graphics.h"
#include "platform/forms/types.h"

struct TControlLink;
class TWinControl;
class TPopupMenu;
class TForm;

// The parts of a "short|long" hint.
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form the control stands on (itself for a form), or null.
  TForm* ParentForm() const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  virtual void Show() { SetVisible(true); }
  virtual void Hide() { SetVisible(false); }
  // Visible with every parent up to a visible window.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and so is every container it stands in: what a person can use
  // (a control enabled inside a disabled panel is not).
  bool Usable() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  void SetClientWidth(int v) { SetWidth(width_ - ClientWidth() + v); }
  void SetClientHeight(int v) { SetHeight(height_ - ClientHeight() + v); }
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The same text under the name edits use.
  virtual const std::string& Text() const { return caption_; }
  virtual void SetText(const std::string& text) { SetCaption(text); }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint = true;
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_.Assign(font); }
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  int HelpContext = 0;

  void Invalidate();
  // Paints now, so a label changed inside long work shows at once.
  void Repaint();
  void Update() { Repaint(); }
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();
  TPoint ClientToScreen(TPoint p) const;

  // As a user's click: OnClick through the library's dispatch.
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

 protected:
  TControlLink* Link() const { return link_.get(); }
  void SetBoundsQuiet(int left, int top, int width, int height);
  void SetVisibleQuiet(bool visible) { visible_ = visible; }
  void PushGeometry();
  void PushVisible();

  virtual void Paint(TCanvas&) {}
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DblClick();
  // The wheel turned by delta (120 a notch, more than 0 away from the
  // person); true when the control used it, else its container gets it.
  virtual bool MouseWheel(int, TShiftState) { return false; }
  virtual void Resized();
  virtual void CaptionChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void EnabledChanged();
  // A plain control is clicked by a press and release of the left button.
  bool clickOnMouseUp_ = true;
  bool parentColor_ = false;

 private:
  friend class TWinControl;
  friend class TBackend;
  std::unique_ptr<TControlLink> link_;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  std::string caption_;
  std::string hint_;
  TColor color_ = clBtnFace;
  TFont font_;
  TPopupMenu* popupMenu_ = nullptr;
  TCursor cursor_ = crDefault;
  bool pressed_ = false;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  // Frees the child controls left, as the platform does.
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int i) const;
  bool Focused() const;
  // The focused control of the window is this one or inside it.
  bool FocusWithin() const;
  bool CanFocus() const;
  virtual void SetFocus();
  bool TabStop = true;
  // The place among its parent's controls that Tab visits: creation order
  // unless set; setting it moves the others up or down, as on the platform.
  int TabOrder() const;
  void SetTabOrder(int order);
  // The child controls in tab order.
  const std::vector<TWinControl*>& TabList() const { return tabList_; }

  // Lays out the aligned children inside AlignRect.
  void Realign();
  virtual TRect AlignRect() const { return ClientRect(); }

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Routes from the widget and from TForm's focus tracking.
  virtual void KeyDown(int& key, TShiftState shift);
  virtual void KeyUp(int& key, TShiftState shift);
  virtual void KeyPress(char& key);
  virtual void DoEnter();
  virtual void DoExit();
  // Whether the control uses Return itself (a memo), so the default button
  // is not pressed.
  virtual bool WantsReturn() const { return false; }
  // Whether Tab moves inside the control (a grid going cell to cell), so
  // only Ctrl+Tab leaves it.
  virtual bool WantsTab() const { return false; }
  // Types a character at the caret (edits only).
  virtual void InsertCharacter(char) {}
  // What the user typed here and the control did not write yet goes where
  // it belongs, as leaving the control would: a plain control runs its exit
  // handler. False when a value is refused: the handler told why, and the
  // focus and the text stay.
  virtual bool WriteTyped();
  // Something typed here waits to be written, whether the control is on
  // show or not.
  virtual bool HoldsTyped() const { return typed_; }
  // The user changed the text since the control last wrote it.
  bool Typed() const { return typed_; }
  void ForgetTyped() { typed_ = false; }

 protected:
  // A child came, went, or (not aligned) moved or changed its size.
  virtual void ChildrenChanged() {}
  void Resized() override;
  // A change made by the user, not by code.
  void NoteTyped() { typed_ = true; }
  // The exit handler run to write what was typed; false when it refused.
  bool RunExitWriter();

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool aligning_ = false;
  bool typed_ = false;
};
