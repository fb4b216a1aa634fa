/*
 * Keeps an ordered list of sheets with at most one active, and mirrors it in a Qt tab bar that
 * decides nothing itself. A user's click or arrow key goes through SelectPage, which can be
 * refused and raises OnChanging and OnChange; code uses SetActivePage, which raises only the
 * sheets' OnHide and OnShow. PlacePages sizes and shows the sheets, and PushTabs brings the bar up
 * to date when the list, a caption, or a sheet's visible or enabled state changes. The bar numbers
 * visible sheets only while pages_ holds them all, so an index of one must be converted before it
 * is used for the other.
 */
#include "platform/forms/page_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"

namespace {

// A tab bar whose clicks go to the page control, which decides; -1 for a
// click beside the tabs. Its keys and wheel are the page control's too:
// the tab highlighted is always the page shown.
class TTabBarWidget : public QTabBar {
 public:
  explicit TTabBarWidget(QWidget* parent) : QTabBar(parent) {}
  std::function<void(int)> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The base handler is not called, so a press never changes the bar's current tab; only
    // PushTabs does, once the page has changed.
    const int tab = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && onPress) onPress(tab);
  }
  // Qt passes an ignored event on to the parent widget, here the page control's host.
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// The sheets shown inside a sheet: the active page of each page control
// within it, and theirs in turn. They show and hide with it.
void ForEachInnerPage(const TWinControl* parent, const std::function<void(TTabSheet*)>& f) {
  // Only active pages are entered, so a sheet on a hidden inner page is not reported. Controls
  // that are not TWinControl cast to null and are passed over.
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent->Controls(i));
    auto* pages = dynamic_cast<TPageControl*>(control);
    if (pages && pages->ActivePage()) {
      f(pages->ActivePage());
      ForEachInnerPage(pages->ActivePage(), f);
    } else if (control && !pages) {
      ForEachInnerPage(control, f);
    }
  }
}

// Null while the control has no widget, so callers test the result before using it.
TTabBarWidget* TabBarOf(const TPageControl* control) {
  QWidget* w = TBackend::Widget(control);
  return w ? w->findChild<TTabBarWidget*>() : nullptr;
}

}  // namespace

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  auto* host = new THostWidget(this);
  auto* bar = new TTabBarWidget(host);
  bar->setExpanding(false);
  // A click on a tab takes the focus first: the control left writes what it
  // holds (one that refuses keeps the page) and the window holding the pages
  // becomes the active one; then the page changes.
  bar->onPress = [this](int tab) {
    Dispatch([&] {
      if (!TakeFocus()) return;
      // Turns a tab number into a page: with A, B (tab hidden) and C, a click on tab 1 reaches
      // seen == 1 at C. A click beside the tabs gives -1, which matches no page, so it moves the
      // focus and nothing else.
      int seen = -1;
      for (TTabSheet* page : pages_)
        if (page->TabVisible() && ++seen == tab) SelectPage(page);
    });
  };
  TBackend::Attach(this, host);
  SetBoundsQuiet(0, 0, 289, 193);
}

TTabSheet* TPageControl::Pages(int i) const {
  return i >= 0 && i < PageCount() ? pages_[i] : nullptr;
}

int TPageControl::ActivePageIndex() const {
  auto it = std::find(pages_.begin(), pages_.end(), active_);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet of another page control is refused, but null is accepted and leaves no page shown.
  if (page && page->PageControl() != this) return;
  if (page == active_) return;
  TTabSheet* old = active_;
  // The new page is set, placed and highlighted before any handler runs, so OnHide and OnShow
  // already find it as ActivePage.
  active_ = page;
  PlacePages();
  PushTabs();
  const auto hide = [](TTabSheet* sheet) {
    if (sheet->OnHide) Dispatch([sheet] { sheet->OnHide(sheet); });
  };
  const auto show = [](TTabSheet* sheet) {
    if (sheet->OnShow) Dispatch([sheet] { sheet->OnShow(sheet); });
  };
  // The old sheet and those inside it are told first, outer before inner, then the new ones in the
  // same order.
  if (old) {
    hide(old);
    ForEachInnerPage(old, hide);
  }
  if (page) {
    show(page);
    ForEachInnerPage(page, show);
  }
}

void TPageControl::SelectPage(TTabSheet* page) {
  if (!page || page == active_ || !Enabled() || !page->Enabled() || !page->TabVisible()) return;
  bool allow = true;
  // allow starts as true, so the change goes ahead when there is no handler or the handler leaves
  // it alone.
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return;
  SetActivePage(page);
  if (OnChange) OnChange(this);
}

void TPageControl::SelectNextPage(bool forward) {
  if (TakeFocus()) SelectPage(NextPage(forward));
}

TTabSheet* TPageControl::NextPage(bool forward) const {
  const int count = PageCount();
  // With an active page, the walk covers the others and stops before coming back to it: of 3 pages
  // with 2 active, forward tries 0, then 1. With none active it starts just outside the list, so
  // forward tries 0 first and backward the last. The second "+ count" is for steps below zero: -1
  // % 3 is -1, which becomes 2.
  const int at = active_ ? ActivePageIndex() : (forward ? -1 : count);
  const int others = active_ ? count - 1 : count;
  for (int n = 1; n <= others; ++n) {
    TTabSheet* page = pages_[((forward ? at + n : at - n) % count + count) % count];
    if (page->TabVisible() && page->Enabled()) return page;
  }
  return nullptr;
}

TTabSheet* TPageControl::PageBeside(bool forward) const {
  const int step = forward ? 1 : -1;
  // Unlike NextPage this does not wrap round. With no active page the index would be -1, and the
  // test of active_ ends the loop at once.
  for (int i = ActivePageIndex() + step; active_ && i >= 0 && i < PageCount(); i += step)
    if (pages_[i]->TabVisible() && pages_[i]->Enabled()) return pages_[i];
  return nullptr;
}

void TPageControl::KeyDown(int& key, TShiftState shift) {
  // The base goes first and gets key by reference, so the test below sees whatever it left there.
  TWinControl::KeyDown(key, shift);
  if ((key != VK_LEFT && key != VK_RIGHT) || (shift & (ssCtrl | ssAlt))) return;
  TTabSheet* page = PageBeside(key == VK_RIGHT);
  // The key is used up even at the first or last page, where SelectPage gets null and does
  // nothing.
  key = 0;
  // Cleared by a destructor, so the flag does not stay set if a change handler throws.
  struct TTurn {
    bool& on;
    ~TTurn() { on = false; }
  } turn{arrowTurn_};
  arrowTurn_ = true;
  SelectPage(page);
}

bool TPageControl::TakeFocus() {
  // A page control that cannot take the focus counts as having it, so its pages can still be
  // turned.
  if (!ParentForm() || !CanFocus()) return true;
  entered_ = false;
  SetFocus();
  // The focus reached the pages when they were entered, even if their enter
  // handler sent it on (a window focusing its grid).
  return Focused() || entered_;
}

void TPageControl::DoEnter() {
  entered_ = true;
  TWinControl::DoEnter();
}

// Counts on a negative font height: -11 gives a tab row of 23 pixels.
int TPageControl::TabHeight() const { return -Font().Height() + 12; }

TRect TPageControl::AlignRect() const {
  return {2, TabHeight() + 2, ClientWidth() - 2, ClientHeight() - 2};
}

void TPageControl::AddPage(TTabSheet* page) {
  if (std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  pages_.push_back(page);
  // The first page with a visible tab becomes active here without OnShow or OnChange.
  if (!active_ && page->TabVisible()) active_ = page;
  PlacePages();
  PushTabs();
}

// Each sheet's destructor calls RemovePage, which shortens pages_; the loop relies on that to end.
TPageControl::~TPageControl() {
  while (!pages_.empty()) delete pages_.back();
}

void TPageControl::RemovePage(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  // No other page takes its place and no event is raised; ActivePage is null until one is set or
  // added.
  if (active_ == page) active_ = nullptr;
  PushTabs();
}

TRect TPageControl::TabRect(const TTabSheet* page) const {
  TTabBarWidget* bar = TabBarOf(this);
  int seen = -1;
  for (TTabSheet* p : pages_) {
    if (p->TabVisible()) ++seen;
    if (p != page || !p->TabVisible() || !bar) continue;
    // Moves the rectangle from the bar's coordinates to the control's. QRect::right() is the last
    // pixel inside, so a tab at 0 of width 50 gives 49, and 1 is added for TRect's outer edge.
    const QRect r = bar->tabRect(seen).translated(bar->pos());
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  }
  return {};
}

void TPageControl::Resized() {
  PlacePages();
  if (TTabBarWidget* bar = TabBarOf(this)) bar->setGeometry(0, 0, Width(), TabHeight());
  TWinControl::Resized();
}

void TPageControl::PlacePages() {
  const TRect r = AlignRect();
  for (TTabSheet* page : pages_) page->Place(r, page == active_);
}

void TPageControl::PushTabs() {
  TTabBarWidget* bar = TabBarOf(this);
  if (!bar) return;
  QSignalBlocker block(bar);
  // The tabs already there are reused: pages are shown, hidden and renamed
  // one at a time while a window is built and translated.
  int tabs = 0;
  int current = 0;
  for (TTabSheet* page : pages_) {
    if (!page->TabVisible()) continue;
    const QString caption = Q(page->Caption());
    if (tabs == bar->count())
      bar->addTab(caption);
    else if (bar->tabText(tabs) != caption)
      bar->setTabText(tabs, caption);
    if (bar->isTabEnabled(tabs) != page->Enabled()) bar->setTabEnabled(tabs, page->Enabled());
    if (page == active_) current = tabs;
    ++tabs;
  }
  while (bar->count() > tabs) bar->removeTab(bar->count() - 1);
  if (tabs > 0) bar->setCurrentIndex(current);
  bar->setGeometry(0, 0, Width(), TabHeight());
  bar->show();
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

void TTabSheet::SetParent(TWinControl* parent) {
  // The old page control lets go before the parent changes, and the new one takes the sheet only
  // once it is its child. Any other kind of parent leaves pageControl_ null.
  if (pageControl_) pageControl_->RemovePage(this);
  pageControl_ = dynamic_cast<TPageControl*>(parent);
  TWinControl::SetParent(parent);
  if (pageControl_) pageControl_->AddPage(this);
}

void TTabSheet::SetTabVisible(bool visible) {
  // Only the tab is affected: an active page whose tab is hidden stays active.
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  if (pageControl_) pageControl_->PushTabs();
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  for (int i = 0; i < pageControl_->PageCount(); ++i)
    if (pageControl_->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::Place(const TRect& r, bool shown) {
  SetVisibleQuiet(shown);
  // AlignRect turns inside out in a very small control: a client width of 3 gives 2 to 1, a width
  // of -1, which is held at 0.
  SetBoundsQuiet(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
  PushVisible();
}

void FocusPagesClicked(TControl* control) {
  for (TControl* c = control; c; c = c->Parent()) {
    auto* page = dynamic_cast<TTabSheet*>(c);
    if (!page || !page->PageControl()) continue;
    // The nearest sheet with a page control settles it; page controls further out are not asked.
    if (!page->PageControl()->FocusWithin()) page->PageControl()->TakeFocus();
    return;
  }
}

void TTabSheet::CaptionChanged() {
  if (pageControl_) pageControl_->PushTabs();
}

void TTabSheet::EnabledChanged() {
  TWinControl::EnabledChanged();
  if (pageControl_) pageControl_->PushTabs();
}

void TTabSheet::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
}
