// Page controls and their tab sheets. A sheet is a component of its form
// and a child of its page control.
#pragma once

#include <vector>

#include "platform/forms/control.h"

class TTabSheet;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  // Frees its pages first, while it is whole for them to leave.
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const;
  TTabSheet* ActivePage() const { return active_; }
  // From code: no OnChanging or OnChange, as on the platform.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int i) { SetActivePage(Pages(i)); }
  // As a user's click on the tab of page: OnChanging may refuse, then
  // OnChange. A disabled page is not chosen.
  void SelectPage(TTabSheet* page);
  // Ctrl+Tab (Ctrl+Shift+Tab): as a click on the tab of the next (previous)
  // page that can be chosen, round the pages.
  void SelectNextPage(bool forward);
  TRect AlignRect() const override;
  // Where the page's tab is drawn in the client area; empty when hidden.
  TRect TabRect(const TTabSheet* page) const;
  // Left and Right on the focused tabs: as a click on the tab beside,
  // no further than the first and last that can be chosen.
  void KeyDown(int& key, TShiftState shift) override;
  // While Left or Right turns the page: the tabs keep the focus for the
  // next key, so a change handler leaves it there.
  bool TurningByArrows() const { return arrowTurn_; }
  // As a click gives it: the focus on the page control, or where its
  // enter handler sent it; false when a control losing it kept it.
  bool TakeFocus();

  TCanChangeEvent OnChanging;
  TNotifyEvent OnChange;

  // Library internals.
  void DoEnter() override;
  void AddPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void PushTabs();

 protected:
  void Resized() override;

 private:
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  bool entered_ = false;  // since TakeFocus began
  bool arrowTurn_ = false;
  void PlacePages();
  int TabHeight() const;
  TTabSheet* NextPage(bool forward) const;
  TTabSheet* PageBeside(bool forward) const;
};

// Library internal: a click on a control that takes no focus (the page
// itself, a label, a panel) on a page brings the page's window to the
// front as a click on its tab does; a focus already in the pages stays.
void FocusPagesClicked(TControl* control);

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pageControl);
  void SetParent(TWinControl* parent) override;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  int PageIndex() const;
  // Library internal: where the page control puts the sheet.
  void Place(const TRect& r, bool shown);
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  void CaptionChanged() override;
  // A disabled sheet greys its tab and its controls.
  void EnabledChanged() override;
  void Paint(TCanvas& canvas) override;

 private:
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};
