/*
 * Keeps each control's place in the parent and child tree, its bounds and its look, and pushes
 * changes to the linked Qt widget when there is one. Setters store the new value before they call
 * a push method or a change hook, so the state also holds for a control with no widget. Changes of
 * parent, visibility, alignment or bounds also reach the parent, whose Realign shares out its
 * space through SetBoundsQuiet. Mouse, key and focus methods pass on to the event handlers, and
 * typed_ tells whether an exit handler still has text to write.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/form.h"

namespace {

// The order of the remaining entries is kept, and a control that is not in the list changes
// nothing.
template <typename T>
void EraseFrom(std::vector<T*>& list, TControl* control) {
  list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

}  // namespace

// Without a bar, find gives npos and substr returns the whole text, so a plain "Save" is both its
// short and its long hint.
std::string GetShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

std::string GetLongHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  // Only the first bar divides: "a|b|c" gives "b|c".
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

TControl::TControl(TComponent* owner) : TComponent(owner), link_(new TControlLink) {
  InitApplication();
  font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  // Leaves the parent's lists first, so the parent keeps no pointer to a dead control. For a child
  // freed by ~TWinControl this is also what shortens controls_ and ends its loop.
  if (parent_) {
    EraseFrom(parent_->controls_, this);
    EraseFrom(parent_->tabList_, this);
  }
  if (QWidget* w = link_->widget) {
    // The widget's ways back to this control are cut before the delete, since Qt can still send
    // events while a widget is being destroyed.
    w->setProperty("mirtalControl", QVariant());
    if (auto* host = dynamic_cast<THostWidget*>(w)) host->Detach();
    delete w;
  }
}

void TControl::SetParent(TWinControl* parent) {
  // A control that were its own parent would make the loops that climb parent_ run forever.
  if (parent == parent_ || parent == this) return;
  if (TWinControl* old = parent_) {
    EraseFrom(old->controls_, this);
    EraseFrom(old->tabList_, this);
    // The control is out of the lists and has no parent while the old parent reacts, so the layout
    // there shares out the space it held.
    parent_ = nullptr;
    old->ChildrenChanged();
    old->Realign();
  }
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    // Only windowed controls enter the tab list, each at its end.
    if (auto* win = dynamic_cast<TWinControl*>(this)) parent_->tabList_.push_back(win);
  }
  // Qt hides a widget when its parent changes, so geometry and visibility have to be pushed again
  // after this line.
  if (QWidget* w = link_->widget) w->setParent(parent_ ? TBackend::ClientWidget(parent_) : nullptr);
  PushGeometry();
  PushVisible();
  if (parent_) {
    parent_->ChildrenChanged();
    parent_->Realign();
  }
}

TForm* TControl::ParentForm() const {
  // A form placed inside another control is passed over and the climb goes on to the form that has
  // no parent. A chain that ends in something else gives null.
  for (const TControl* c = this; c; c = c->parent_)
    if (auto* form = dynamic_cast<const TForm*>(c); form && !form->Parent())
      return const_cast<TForm*>(form);
  return nullptr;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  PushVisible();
  if (parent_) parent_->Realign();
}

bool TControl::Showing() const {
  // One hidden ancestor is enough for false, and the chain must end at a form: a visible panel
  // without a parent is not showing.
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (!c->parent_) return dynamic_cast<const TForm*>(c) != nullptr;
  }
  return false;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

bool TControl::Usable() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const bool sized = width != width_ || height != height_;
  if (!sized && left == left_ && top == top_) return;
  SetBoundsQuiet(left, top, width, height);
  if (!parent_) return;
  // For an aligned control the new bounds are only a request. The parent lays out again, so an
  // alTop child keeps its new height but gets its left, top and width from the layout.
  if (align_ != alNone)
    parent_->Realign();
  else
    parent_->ChildrenChanged();
}

// Sets the bounds without telling the parent, so Realign can place children without asking for
// another layout. Resized runs after the widget has its new geometry, and a mere move does not
// call it.
void TControl::SetBoundsQuiet(int left, int top, int width, int height) {
  const bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  PushGeometry();
  if (sized) Resized();
}

void TControl::PushGeometry() {
  // Without a parent the bounds stay in the fields alone; SetParent pushes them later.
  if (QWidget* w = link_->widget; w && parent_) w->setGeometry(left_, top_, width_, height_);
}

void TControl::PushVisible() {
  // Qt shows a widget without a parent as a window of its own, so such a widget stays hidden.
  if (QWidget* w = link_->widget) w->setVisible(visible_ && parent_);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  CaptionChanged();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (QWidget* w = link_->widget) w->setToolTip(Q(GetShortHint(hint)));
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  // The cursor value is the index, so a new cursor needs its shape at the same place here.
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,        Qt::ArrowCursor,   Qt::WaitCursor,    Qt::PointingHandCursor,
      Qt::CrossCursor,        Qt::DragMoveCursor, Qt::ForbiddenCursor, Qt::SplitHCursor,
      Qt::SplitVCursor,       Qt::IBeamCursor};
  if (QWidget* w = link_->widget) w->setCursor(shapes[cursor]);
}

void TControl::Invalidate() {
  // Qt queues this paint and merges requests, so several changes in a row cost one paint.
  if (QWidget* w = link_->widget) w->update();
}

void TControl::Repaint() {
  if (QWidget* w = link_->widget; w && w->isVisible()) w->repaint();
}

void TControl::BringToFront() {
  if (QWidget* w = link_->widget) w->raise();
  if (parent_) {
    auto& list = parent_->controls_;
    // The end of controls_ is the front, to match the raised widget. The tab list is left alone,
    // so stacking does not change the tab order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
  }
}

void TControl::SendToBack() {
  if (QWidget* w = link_->widget) w->lower();
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
  }
}

TPoint TControl::ClientToScreen(TPoint p) const {
  QWidget* w = link_->widget;
  if (!w) return p;
  const QPoint g = w->mapToGlobal(QPoint(p.X, p.Y));
  return {g.x(), g.y()};
}

void TControl::Click() {
  if (OnClick) Dispatch([this] { OnClick(this); });
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Remembers that the left press began here on an enabled control; without it MouseUp makes no
  // click.
  if (button == mbLeft && clickOnMouseUp_ && enabled_) pressed_ = true;
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Decided before pressed_ is cleared and before OnMouseUp can resize the control. With a width
  // of 80, a release at x 79 is a click and one at 80 is not.
  const bool click = pressed_ && button == mbLeft && x >= 0 && y >= 0 && x < width_ && y < height_;
  pressed_ = false;
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  if (click) Click();
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Resized() {
  if (OnResize) OnResize(this);
}

void TControl::CaptionChanged() { Invalidate(); }

void TControl::FontChanged() {
  if (QWidget* w = link_->widget) w->setFont(ToQFont(font_));
  Invalidate();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::EnabledChanged() {
  if (QWidget* w = link_->widget) w->setEnabled(enabled_);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Each child removes itself from controls_ in its own destructor, so the loop takes the last one
// anew each time instead of holding an iterator.
TWinControl::~TWinControl() {
  while (!controls_.empty()) delete controls_.back();
  // ParentForm climbs through parent_, which is still set here. For a form being destroyed the
  // cast to TForm already fails, so it is not told about itself.
  if (TForm* form = ParentForm()) form->ControlDestroyed(this);
}

TControl* TWinControl::Controls(int i) const {
  return i >= 0 && i < ControlCount() ? controls_[i] : nullptr;
}

bool TWinControl::Focused() const {
  TForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

bool TWinControl::FocusWithin() const {
  const TForm* form = ParentForm();
  for (const TControl* c = form ? form->ActiveControl() : nullptr; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

bool TWinControl::CanFocus() const { return Showing() && Enabled(); }

// As on the platform, the control's window becomes the active one: a value
// refused after a press in another window (its message box between) is
// corrected where it was typed.
void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  if (!form || form == this) return;
  form->ActivateForFocus();
  form->SetActiveControl(this);
}

namespace {

// The aligned children in the order they take their side: by position,
// then by creation order.
std::vector<TControl*> AlignedChildren(const std::vector<TControl*>& all, TAlign align) {
  std::vector<TControl*> list;
  for (TControl* c : all)
    if (c->Visible() && c->Align() == align) list.push_back(c);
  // Bottom and right compare the far edge, largest first, because those sides fill inward: a bar
  // ending at 300 is placed before one ending at 280. Equal positions keep their list order.
  std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
    switch (align) {
      case alTop: return a->Top() < b->Top();
      case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
      case alLeft: return a->Left() < b->Left();
      case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
      default: return false;
    }
  });
  return list;
}

}  // namespace

// Each aligned child cuts a strip from r and the next gets what is left. In an area of 200 by 100,
// a top bar 20 high and a left panel 50 wide leave an alClient child at 50, 20 with a size of 150
// by 80. Top and bottom come first and so span the full width.
void TWinControl::Realign() {
  // A child's resize handler can change bounds and lead back here; the flag stops that inner call.
  if (aligning_) return;
  aligning_ = true;
  TRect r = AlignRect();
  for (TControl* c : AlignedChildren(controls_, alTop)) {
    c->SetBoundsQuiet(r.Left, r.Top, r.Width(), c->Height());
    // The height is read again because the child may have changed it in its Resized.
    r.Top += c->Height();
  }
  for (TControl* c : AlignedChildren(controls_, alBottom)) {
    c->SetBoundsQuiet(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
    r.Bottom -= c->Height();
  }
  for (TControl* c : AlignedChildren(controls_, alLeft)) {
    // The strips can exceed the area. Without this clamp a rest of -10 would differ from the
    // stored 0 and count as a new size at every layout.
    c->SetBoundsQuiet(r.Left, r.Top, c->Width(), std::max(0, r.Height()));
    r.Left += c->Width();
  }
  for (TControl* c : AlignedChildren(controls_, alRight)) {
    c->SetBoundsQuiet(r.Right - c->Width(), r.Top, c->Width(), std::max(0, r.Height()));
    r.Right -= c->Width();
  }
  for (TControl* c : AlignedChildren(controls_, alClient))
    c->SetBoundsQuiet(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
  aligning_ = false;
}

void TWinControl::Resized() {
  // The children are placed first, so an OnResize handler sees their final bounds.
  Realign();
  TControl::Resized();
}

void TWinControl::KeyDown(int& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(int& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

// An exit handler that refuses throws, so the text stays typed.
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
  typed_ = false;
}

// Nothing typed counts as success, and the handler is not run.
bool TWinControl::WriteTyped() { return !typed_ || RunExitWriter(); }

bool TWinControl::RunExitWriter() {
  // After a refusal typed_ stays set, so a later call tries again. Without a handler the flag is
  // simply cleared.
  if (OnExit && !Dispatch([this] { OnExit(this); })) return false;
  typed_ = false;
  return true;
}
