/*
 * Lets the pointer select a registered control, move it, and size it by eight handles placed in
 * the same parent. BeginDrag keeps the target's bounds and the pressed point, ApplyDrag works out
 * new bounds from them at each pointer move, and Refit then puts the handles round the result.
 * SetTarget ends a drag under way, so a press selects first and begins its drag after. DragTarget
 * and DragHandle take the same path from code.
 */
#include "platform/forms/size_control.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/backend.h"

namespace {

constexpr int HandleSize = 5;
// How each handle moves the left, top, right and bottom edges.
constexpr int HandleEdges[8][4] = {{1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0},
                                   {0, 0, 1, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}};

}  // namespace

// A small black square on an edge or corner of the selected control.
class TSizeHandle : public TControl {
 public:
  TSizeHandle(TSizeControl* owner, int index) : TControl(owner), sizer_(owner), index_(index) {
    TBackend::Attach(this, new THostWidget(this));
    SetBoundsQuiet(0, 0, HandleSize, HandleSize);
    SetVisibleQuiet(false);
    PushVisible();
    // Handles 1 and 5 sit mid-way along the top and bottom edges, 3 and 7 along the right and
    // left; the even ones are corners.
    const bool vertical = index % 4 == 1;
    const bool horizontal = index % 4 == 3;
    SetCursor(vertical ? crSizeNS : horizontal ? crSizeWE : crCross);
  }

 protected:
  void Paint(TCanvas& canvas) override {
    canvas.Brush.Color = clBlack;
    canvas.FillRect(ClientRect());
  }
  // The handle moves along with the edge it drags, so points are turned into the parent's
  // coordinates, which stay put between one move and the next.
  void MouseDown(TMouseButton, TShiftState, int x, int y) override { sizer_->BeginDrag({Left() + x, Top() + y}); }
  void MouseMove(TShiftState, int x, int y) override {
    if (!sizer_->dragging_) return;
    sizer_->ApplyDrag(index_, Left() + x - sizer_->pressed_.X, Top() + y - sizer_->pressed_.Y);
  }
  void MouseUp(TMouseButton, TShiftState, int, int) override { sizer_->dragging_ = false; }

 private:
  TSizeControl* sizer_;
  int index_;
};

TSizeControl::TSizeControl(TComponent* owner) : TComponent(owner) {
  for (int i = 0; i < 8; ++i) handles_.push_back(new TSizeHandle(this, i));
}

TSizeControl::~TSizeControl() = default;

void TSizeControl::RegisterControl(TControl* control) {
  // The handlers are copied now and called by the wrappers below; one assigned to the control
  // later would replace its wrapper and end selecting or dragging through it.
  const TMouseEvent down = control->OnMouseDown;
  const TMouseMoveEvent move = control->OnMouseMove;
  const TMouseEvent up = control->OnMouseUp;
  control->OnMouseDown = [this, control, down](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    // target_ is checked again because an OnTargetChanged handler may itself have selected another
    // control.
    if (b != mbMiddle && SetTarget(control) && target_ == control)
      BeginDrag({control->Left() + x, control->Top() + y});
    if (down) down(s, b, sh, x, y);
  };
  control->OnMouseMove = [this, control, move](TComponent* s, TShiftState sh, int x, int y) {
    if (dragging_ && target_ == control)
      ApplyDrag(-1, control->Left() + x - pressed_.X, control->Top() + y - pressed_.Y);
    if (move) move(s, sh, x, y);
  };
  control->OnMouseUp = [this, up](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    dragging_ = false;
    if (up) up(s, b, sh, x, y);
  };
}

bool TSizeControl::SetTarget(TControl* target) {
  if (target == target_) return true;
  bool allow = true;
  if (OnTargetChanging) OnTargetChanging(this, target, allow);
  if (!allow) return false;
  target_ = target;
  dragging_ = false;
  Refit();
  if (OnTargetChanged) OnTargetChanged(this);
  return true;
}

void TSizeControl::Refit() {
  const bool shown = target_ && target_->Parent() && target_->Visible();
  for (int i = 0; i < 8; ++i) {
    TSizeHandle* h = handles_[i];
    if (!shown) {
      h->Hide();
      continue;
    }
    const TRect r = target_->BoundsRect();
    // With bounds 10,10 to 50,30 the columns start at 7, 27 and 48 and the rows at 7, 17 and 28,
    // so handles straddle the edges.
    const int xs[3] = {r.Left - HandleSize / 2 - 1, (r.Left + r.Right - HandleSize) / 2, r.Right - HandleSize / 2};
    const int ys[3] = {r.Top - HandleSize / 2 - 1, (r.Top + r.Bottom - HandleSize) / 2, r.Bottom - HandleSize / 2};
    const int col = HandleEdges[i][0] ? 0 : HandleEdges[i][2] ? 2 : 1;
    const int row = HandleEdges[i][1] ? 0 : HandleEdges[i][3] ? 2 : 1;
    h->SetParent(target_->Parent());
    h->SetBounds(xs[col], ys[row], HandleSize, HandleSize);
    h->Show();
    h->BringToFront();
  }
}

int TSizeControl::Snap(int v) const {
  // Halves round away from zero: on a grid of 2, 7 becomes 8 and -3 becomes -4. A grid of 1 or
  // less leaves v alone.
  return GridSize > 1 ? static_cast<int>(std::lround(static_cast<double>(v) / GridSize)) * GridSize : v;
}

void TSizeControl::BeginDrag(TPoint p) {
  if (!target_) return;
  start_ = target_->BoundsRect();
  pressed_ = p;
  dragging_ = true;
}

void TSizeControl::ApplyDrag(int handle, int dx, int dy) {
  if (!target_) return;
  // Starts from the bounds at the press, since dx and dy count from there; adding them to the
  // present bounds would count earlier moves twice.
  TRect r = start_;
  if (handle < 0) {
    r = {Snap(r.Left + dx), Snap(r.Top + dy), 0, 0};
    r.Right = r.Left + start_.Width();
    r.Bottom = r.Top + start_.Height();
  } else {
    const int* e = HandleEdges[handle];
    // The opposite edge stays fixed and the minimum wins over the grid: with edges 10 and 50, a dx
    // of 60 and MinWidth 5, the left edge stops at 45.
    if (e[0]) r.Left = std::min(Snap(r.Left + dx), r.Right - MinWidth);
    if (e[1]) r.Top = std::min(Snap(r.Top + dy), r.Bottom - MinHeight);
    if (e[2]) r.Right = std::max(Snap(r.Right + dx), r.Left + MinWidth);
    if (e[3]) r.Bottom = std::max(Snap(r.Bottom + dy), r.Top + MinHeight);
  }
  target_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  Refit();
}

void TSizeControl::DragTarget(int dx, int dy) {
  BeginDrag({0, 0});
  ApplyDrag(-1, dx, dy);
  dragging_ = false;
}

void TSizeControl::DragHandle(int handle, int dx, int dy) {
  if (handle < 0 || handle > 7) return;
  BeginDrag({0, 0});
  ApplyDrag(handle, dx, dy);
  dragging_ = false;
}
