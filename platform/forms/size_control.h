// Move and size handles on one selected control: a press on a registered
// control selects it and drags it, the eight handles around it size it.
// Positions and sizes snap to a grid; a control is never made smaller than
// the minimum. A coming change of the selection can be refused.
#pragma once

#include <functional>
#include <vector>

#include "platform/forms/control.h"

class TSizeHandle;

class TSizeControl : public TComponent {
 public:
  explicit TSizeControl(TComponent* owner);
  ~TSizeControl() override;

  int GridSize = 2;
  int MinWidth = 5;
  int MinHeight = 5;

  // A press of either button on the control selects it; the control's own
  // mouse handlers run after. Register after they are set.
  void RegisterControl(TControl* control);
  TControl* Target() const { return target_; }
  // Selects the control (null: none). False when OnTargetChanging refused.
  bool SetTarget(TControl* target);
  // The handles fitted again to the target's bounds.
  void Refit();

  // Before the selection changes: allow := false keeps the old one.
  std::function<void(TComponent* sender, TControl* target, bool& allow)> OnTargetChanging;
  TNotifyEvent OnTargetChanged;

  // As the user dragging the target, or a handle (0..7, clockwise from the
  // top-left), by dx, dy pixels.
  void DragTarget(int dx, int dy);
  void DragHandle(int handle, int dx, int dy);

 private:
  friend class TSizeHandle;
  TControl* target_ = nullptr;
  std::vector<TSizeHandle*> handles_;
  TRect start_;  // the target's bounds when a drag began
  TPoint pressed_;
  bool dragging_ = false;
  int Snap(int v) const;
  void BeginDrag(TPoint p);
  void ApplyDrag(int handle, int dx, int dy);
};
