#include "platform/forms/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/extras.h"
#include "platform/forms/input_count.h"
#include "platform/forms/keyboard.h"
#include "platform/forms/menu_backend.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/timer.h"
#include "platform/forms/window_stacking.h"
#include "platform/text/cp1252.h"

struct TForm::TFormWidgets {
  QPointer<QWidget> client;
  QPointer<QMenuBar> menuBar;
  int menuHeight = 0;

  // A new bar for `menu` (none for null) in place of the one shown.
  void ReplaceMenuBar(QWidget* window, TMainMenu* menu) {
    if (menuBar) delete menuBar.data();
    menuHeight = 0;
    if (!menu || !window) return;
    menuBar = new QMenuBar(window);
    AttachMenuBar(menuBar, menu->Items());
    menuHeight = menuBar->sizeHint().height();
    menuBar->show();
  }
};

TForm::TForm(TComponent* owner) : TWinControl(owner), widgets_(new TFormWidgets) {
  auto* window = new THostWidget(this);
  TBackend::Attach(this, window);
  widgets_->client = new QWidget(window);
  Link()->client = widgets_->client;
  SetVisibleQuiet(false);
  SetBoundsQuiet(0, 0, 400, 300);
  window->resize(400, 300);
  LayoutClientArea();
  ApplyWindowFlags();
  Application->FormCreated(this);
}

TForm::~TForm() {
  DoDestroy();
  DestroyComponents();
  if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
  Application->FormDestroyed(this);
}

void TForm::DoCreate() {
  if (created_) return;
  created_ = true;
  if (OnCreate) Dispatch([this] { OnCreate(this); });
}

void TForm::DoDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) Dispatch([this] { OnDestroy(this); });
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) {
    if (visible) Activate();
    return;
  }
  QWidget* w = TBackend::Widget(this);
  if (visible) {
    SetVisibleQuiet(true);
    if (OnShow) Dispatch([this] { OnShow(this); });
    if (Parent()) {
      PushVisible();
      Parent()->Realign();
      return;
    }
    PlaceOnFirstShow();
    KeepAboveOpener();
    PushVisibleWindow();
    Activate();
    return;
  }
  if (OnHide) Dispatch([this] { OnHide(this); });
  SetVisibleQuiet(false);
  if (w) w->hide();
  if (Parent()) Parent()->Realign();
  if (Screen->ActiveForm() == this) {
    TForm* main = Application->MainForm();
    // A modal form activates the form below it itself. The main window takes
    // over from this one as from any window, so that it comes back.
    if (main && main != this && main->Visible() && !main->Parent() && !Modal())
      main->Activate();
    else
      Deactivate();
  }
}

namespace {

// The window, or one it is kept above, is other.
bool KeptAbove(const QWindow* window, const QWindow* other) {
  for (const QWindow* w = window; w; w = w->transientParent())
    if (w == other) return true;
  return false;
}

bool OnTop(const TForm* form) {
  return form->FormStyle() == fsStayOnTop && form->Visible() && !form->Parent();
}

// The form a window opened now belongs above: a form kept on top while one
// is up, since the window manager keeps every other window under it (the
// active one if it is such a form, else the last one); else the active
// form; else the main form.
TForm* OpenerForm(const TForm* opened) {
  TForm* active = Screen ? Screen->ActiveForm() : nullptr;
  if (active && active != opened && OnTop(active)) return active;
  for (int i = Screen ? Screen->FormCount() - 1 : -1; i >= 0; --i)
    if (TForm* form = Screen->Forms(i); form != opened && OnTop(form)) return form;
  if (active && active != opened && active->Visible()) return active;
  TForm* main = Application ? Application->MainForm() : nullptr;
  return main != opened ? main : nullptr;
}

// The window the form stands in as the window system has it: for a form
// inside another program's window, that window.
QWindow* TopWindowOf(const TForm* form) {
  QWidget* w = form ? TBackend::Widget(form) : nullptr;
  if (!w) return nullptr;
  w->window()->winId();
  QWindow* window = w->window()->windowHandle();
  while (window && window->parent()) window = window->parent();
  return window;
}

void KeepAbove(QWidget* opened, const TForm* openedForm) {
  opened->winId();  // the window exists to be told
  QWindow* window = opened->windowHandle();
  QWindow* below = TopWindowOf(OpenerForm(openedForm));
  if (!window || window->parent() || !below || KeptAbove(below, window)) return;
  window->setTransientParent(below);
}

}  // namespace

// None for a form inside another program's window: Qt would place a dialog
// by that form's place inside it, as if on the screen.
QWidget* OpenerWindow() {
  const TForm* opener = OpenerForm(nullptr);
  QWidget* w = opener ? TBackend::Widget(opener) : nullptr;
  if (w) w = w->window();
  const QWindow* window = w ? w->windowHandle() : nullptr;
  return window && window->parent() ? nullptr : w;
}

void KeepAboveOpener(QWidget* dialog) { KeepAbove(dialog, nullptr); }

// The window that opens a form keeps it above itself, however it was
// opened: the window manager stacks a window over the one it is
// transient for.
void TForm::KeepAboveOpener() {
  if (this == Application->MainForm()) return;
  if (QWidget* w = TBackend::Widget(this)) KeepAbove(w, this);
}

void TForm::PushVisibleWindow() {
  QWidget* w = TBackend::Widget(this);
  if (!w) return;
  switch (windowState_) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    default: w->showNormal(); break;
  }
}

// A form shown maximised first gets the place its position gives too: the
// window system puts it there when it is restored.
void TForm::PlaceOnFirstShow() {
  if (!shownOnce_) {
    shownOnce_ = true;
    PlaceByPosition();
    if (windowState_ != wsNormal) PushNormalGeometry();
  }
  if (windowState_ == wsMaximized) SetBounds(0, 0, Screen->Width(), Screen->Height());
}

// Centred as the position says, its frame's corner kept on the screen.
void TForm::PlaceByPosition() {
  TForm* main = Application->MainForm();
  auto* owner = dynamic_cast<TForm*>(Owner());
  int left = Left(), top = Top();
  if (position_ == poScreenCenter) {
    left = (Screen->Width() - Width()) / 2;
    top = (Screen->Height() - Height()) / 2;
  } else if (position_ == poOwnerFormCenter && owner && owner != this && owner->Visible()) {
    // On the screen: a form inside another window has its left and top there.
    const TPoint origin = owner->ClientToScreen({0, 0});
    left = origin.X + (owner->Width() - Width()) / 2;
    top = origin.Y + (owner->Height() - Height()) / 2;
  } else if ((position_ == poMainFormCenter || position_ == poOwnerFormCenter) && main && main != this) {
    left = main->Left() + (main->Width() - Width()) / 2;
    top = main->Top() + (main->Height() - Height()) / 2;
  } else {
    return;
  }
  SetBounds(std::max(left, 0), std::max(top, 0), Width(), Height());
}

// Left and Top place the window's frame, as the window system draws it
// around the form.
void TForm::PushNormalGeometry() {
  QWidget* w = TBackend::Widget(this);
  if (!w || Parent()) return;
  w->move(Left(), Top());
  w->resize(Width(), Height());
}

void TForm::WindowStateChanged(TWindowState state) {
  if (!Parent()) windowState_ = state;
}

namespace {

// The control and its containers up to (not including) the form.
std::vector<TWinControl*> FocusChain(TWinControl* control, const TForm* form) {
  std::vector<TWinControl*> chain;
  for (TWinControl* c = control; c && c != form; c = c->Parent()) chain.push_back(c);
  return chain;
}

// The outermost docked form of a focus chain, or rend().
std::vector<TWinControl*>::const_reverse_iterator OutermostDocked(const std::vector<TWinControl*>& chain) {
  return std::find_if(chain.rbegin(), chain.rend(),
                      [](TWinControl* c) { return dynamic_cast<TForm*>(c) != nullptr; });
}

}  // namespace

// A docked form is active while the focus is inside it (or since Activate)
// and runs its own activation events; the window it stands in stays active.
void TForm::Activate() {
  if (Parent()) {
    if (dockActive_) return;
    dockActive_ = true;
    if (OnActivate) Dispatch([this] { OnActivate(this); });
    return;
  }
  if (!Visible()) return;
  QWidget* w = TBackend::Widget(this);
  // A window under a modal box stays under it: raised, it would hide the box
  // that holds the keyboard.
  const QWidget* modal = QApplication::activeModalWidget();
  if (w && (!modal || modal == w)) {
    w->raise();
    if (!OnTop(this)) RaiseFormsOnTop();
    w->activateWindow();
  }
  TakeActivation();
}

// Without a window manager nothing keeps a window on top but the program:
// a form raised goes back under the forms that stay on top.
void TForm::RaiseFormsOnTop() const {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TForm* form = Screen->Forms(i); form != this && OnTop(form))
      if (QWidget* top = TBackend::Widget(form)) top->raise();
}

// The window system's word that the window is active: the form follows it
// and asks nothing back. Asked again, on an activation the window system
// may have moved on from already, two windows would take it from each
// other without end.
void TForm::WindowActivated() {
  if (!Parent() && Visible()) TakeActivation();
}

// Focus given from code takes the keys to its window, as on the platform,
// unless a modal window holds them.
void TForm::ActivateForFocus() {
  QWidget* w = TBackend::Widget(this);
  if (Parent() || !Visible() || !w || (Active() && w->isActiveWindow())) return;
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == w) Activate();
}

void TForm::TakeActivation() {
  TForm* old = Screen->ActiveForm();
  if (old == this) return;
  if (old) old->Deactivate();
  Screen->SetActiveForm(this);
  if (OnActivate) Dispatch([this] { OnActivate(this); });
  if (old) dockedEnterDue_ = true;
}

// A window coming back is no choice of the docked form the focus sits in
// (a click on the menu or the tool bar acts on the window used last): the
// docked form hears of its enter at the first key or press inside it.
void TForm::UserInput(const TControl* at) {
  if (!dockedEnterDue_) return;
  const TForm* docked = DockedFormOf(activeControl_);
  for (const TControl* c = at; c && docked; c = c->Parent())
    if (c == docked) {
      dockedEnterDue_ = false;
      EnterDockedForm();
      return;
    }
}

// The outermost docked form that holds the control, or null.
TForm* TForm::DockedFormOf(TWinControl* control) const {
  const std::vector<TWinControl*> chain = FocusChain(control, this);
  const auto docked = OutermostDocked(chain);
  return docked == chain.rend() ? nullptr : static_cast<TForm*>(*docked);
}

// A docked form gets no activation of its own: the containers inside the
// one the focus sits in hear of their window's return as an enter,
// outermost first.
void TForm::EnterDockedForm() {
  const std::vector<TWinControl*> chain = FocusChain(activeControl_, this);
  const auto docked = OutermostDocked(chain);
  if (docked == chain.rend()) return;
  TWinControl* const focused = activeControl_;
  for (auto it = std::next(docked); it != chain.rend() && activeControl_ == focused; ++it)
    Dispatch([c = *it] { c->DoEnter(); });
}

bool TForm::Active() const { return Parent() ? dockActive_ : Screen->ActiveForm() == this; }

void TForm::Deactivate() {
  if (Parent()) {
    if (!dockActive_) return;
    dockActive_ = false;
    if (OnDeactivate) Dispatch([this] { OnDeactivate(this); });
    return;
  }
  if (Screen->ActiveForm() != this) return;
  Screen->SetActiveForm(nullptr);
  if (OnDeactivate) Dispatch([this] { OnDeactivate(this); });
}

int TForm::ShowModal() {
  TForm* below = Screen->ActiveForm();
  ++modalDepth_;
  modalResult_ = mrNone;
  Application->ModalForms.push_back(Name);
  if (QWidget* w = TBackend::Widget(this)) w->setWindowModality(Qt::ApplicationModal);
  ApplyWindowFlags();
  Show();
  if (Application->Scripted) {
    if (Application->OnModalShow) Dispatch([this] { Application->OnModalShow(*this); });
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    CloseModal();
  } else {
    while (!(modalResult_ != mrNone && CloseModal())) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      ServiceTimers();
      Application->Idle();
      if (Application->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
    }
  }
  const int result = modalResult_;
  Hide();
  if (QWidget* w = TBackend::Widget(this)) w->setWindowModality(Qt::NonModal);
  --modalDepth_;
  ApplyWindowFlags();
  for (int i = 0; below && i < Screen->FormCount(); ++i)
    if (Screen->Forms(i) == below && below != this && below->Visible()) below->Activate();
  return result;
}

bool TForm::CloseModal() {
  bool canClose = CloseQuery();
  TCloseAction action = caHide;
  if (canClose && OnClose) Dispatch([&] { OnClose(this, action); });
  if (!canClose || action == caNone) {
    modalResult_ = mrNone;
    return false;
  }
  if (action == caFree) Release();
  return true;
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) Dispatch([&] { OnCloseQuery(this, canClose); });
  return canClose;
}

void TForm::Close() {
  if (Modal()) {
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) Dispatch([&] { OnClose(this, action); });
  if (action == caNone) return;
  if (this == Application->MainForm()) {
    Hide();
    Application->Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

void TForm::Release() {
  Hide();
  Application->Release(this);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu && menu == menu_ && widgets_->menuBar) {
    // The same menu keeps its bar, which follows its items already.
    widgets_->menuHeight = widgets_->menuBar->sizeHint().height();
  } else {
    menu_ = menu;
    widgets_->ReplaceMenuBar(TBackend::Widget(this), menu);
  }
  LayoutClientArea();
  Realign();
}

void TForm::DropDownMenu(TMenuItem* item) {
  if (widgets_->menuBar && item) widgets_->menuBar->setActiveAction(item->Link().action);
}

int TForm::MenuHeight() const { return widgets_->menuHeight; }

void TForm::LayoutClientArea() {
  const int menu = MenuHeight();
  if (widgets_->menuBar) widgets_->menuBar->setGeometry(0, 0, Width(), menu);
  if (widgets_->client) widgets_->client->setGeometry(0, menu, Width(), std::max(0, Height() - menu));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  if (windowState_ == wsNormal) PushNormalGeometry();
  LayoutClientArea();
}

void TForm::Resized() {
  LayoutClientArea();
  TWinControl::Resized();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetUpDialog(const char* name, const char* caption, int helpContext, int width, int height) {
  Name = name;
  SetCaption(SourceText(caption));
  HelpContext = helpContext;
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, width, height);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  if (Visible() && !Parent()) {
    PlaceOnFirstShow();
    PushVisibleWindow();
  }
}

void TForm::ApplyWindowFlags() {
  QWidget* w = TBackend::Widget(this);
  if (!w || Parent()) return;
  Qt::WindowFlags flags = Qt::Window;
  if (borderStyle_ == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) flags = Qt::Tool;
    if (borderStyle_ == bsDialog) flags = Qt::Dialog;
    flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const bool sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
    if ((borderIcons_ & biMinimize) && sizeable) flags |= Qt::WindowMinimizeButtonHint;
    if ((borderIcons_ & biMaximize) && sizeable) flags |= Qt::WindowMaximizeButtonHint;
  }
  // The window system keeps only a dialog above the window it opened over:
  // a modal window is one while it runs.
  if (Modal() && (flags & Qt::WindowType_Mask) == Qt::Window)
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (w->windowFlags() == flags) return;
  w->setWindowFlags(flags);
  if (Visible()) PushVisibleWindow();
}

namespace {

bool Holds(const std::vector<TWinControl*>& chain, TWinControl* c) {
  return std::find(chain.begin(), chain.end(), c) != chain.end();
}

}  // namespace

// Containers left and entered hear of it too: exits innermost first,
// enters outermost first, as on the platform. The control left is still
// the active one while it hears of it: an exit handler that keeps the
// focus (a value refused) ends the move there, before any window is
// deactivated.
void TForm::SetActiveControl(TWinControl* control) {
  const unsigned move = ++focusMoves_;
  if (control == activeControl_) {
    if (QWidget* w = control ? TBackend::Widget(control) : nullptr; w && !w->hasFocus()) w->setFocus();
    return;
  }
  // A move out of the docked form tells of it by its own exits and enters.
  if (dockedEnterDue_ && DockedFormOf(control) != DockedFormOf(activeControl_)) dockedEnterDue_ = false;
  const std::vector<TWinControl*> left = FocusChain(activeControl_, this);
  const std::vector<TWinControl*> entered = FocusChain(control, this);
  if (!exiting_) {  // a move made by an exit handler leaves the exits to the move it interrupts
    exiting_ = true;
    for (TWinControl* c : left)
      if (!Holds(entered, c) && focusMoves_ == move) Dispatch([c] { c->DoExit(); });
    exiting_ = false;
    if (focusMoves_ != move) {  // an exit handler moved the focus
      focusRefusedAt_ = UserInputCount();
      return;
    }
  }
  activeControl_ = control;
  for (TWinControl* c : left)
    if (auto* docked = dynamic_cast<TForm*>(c); docked && !Holds(entered, c)) docked->Deactivate();
  if (activeControl_ != control) {  // a deactivation handler moved the focus
    focusRefusedAt_ = UserInputCount();
    return;
  }
  if (QWidget* w = control ? TBackend::Widget(control) : nullptr) w->setFocus();
  for (auto it = entered.rbegin(); it != entered.rend(); ++it)
    if (auto* docked = dynamic_cast<TForm*>(*it); docked && !Holds(left, *it)) docked->Activate();
  for (auto it = entered.rbegin(); it != entered.rend(); ++it)
    if (!Holds(left, *it)) Dispatch([c = *it] { c->DoEnter(); });
}

void TForm::SetParent(TWinControl* parent) {
  if (parent && Screen->ActiveForm() == this) Deactivate();
  TWinControl::SetParent(parent);
  if (!parent) {
    ApplyWindowFlags();
    PushVisibleWindow();
  }
}

void TForm::CaptionChanged() {
  if (QWidget* w = TBackend::Widget(this)) w->setWindowTitle(Q(Caption()));
}

void TForm::ColorChanged() { Invalidate(); }

void TForm::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
}

namespace {

// Buttons of both kinds: push buttons and the buttons the library draws.
bool IsDefault(const TControl* c) {
  if (auto* b = dynamic_cast<const TButton*>(c)) return b->Default();
  auto* p = dynamic_cast<const TPictureButton*>(c);
  return p && p->Default;
}

bool IsCancel(const TControl* c) {
  if (auto* b = dynamic_cast<const TButton*>(c)) return b->Cancel;
  auto* p = dynamic_cast<const TPictureButton*>(c);
  return p && p->Cancel;
}

template <class F>
TWinControl* FindButton(const TWinControl* root, F wanted) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w && wanted(w) && w->Visible() && w->Enabled()) return w;
    // A button inside a hidden container (a page not on top) is not pressed.
    if (w && w->Visible())
      if (TWinControl* found = FindButton(w, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

TWinControl* TForm::DefaultButton() const { return FindButton(this, IsDefault); }

TWinControl* TForm::CancelButton() const { return EscapeButton(*this, activeControl_); }

bool TForm::IsShortCut(int key, TShiftState shift, TWinControl* focused) {
  const TShortCut shortCut = ShortCut(key, shift & (ssShift | ssCtrl | ssAlt));
  if (shortCut == 0) return false;
  // The focused control's pop-up menu (or its containers') comes first, so
  // a grid's own Ctrl+C is not taken by the main menu's.
  TMenuItem* item = nullptr;
  for (TControl* c = focused; !item && c; c = c->Parent())
    if (c->PopupMenu()) item = c->PopupMenu()->Items()->FindShortCut(shortCut);
  if (!item && menu_) item = menu_->Items()->FindShortCut(shortCut);
  if (!item) return false;
  item->Click();
  return true;
}

bool TForm::DialogKey(int key, TWinControl* focused) {
  if (key == VK_RETURN) {
    // A focused button is pressed by Return, whatever the default.
    if (dynamic_cast<TButton*>(focused) || dynamic_cast<TPictureButton*>(focused)) {
      focused->Click();
      return true;
    }
    if (focused && focused->WantsReturn()) return false;
    TWinControl* button = DefaultButton();
    if (button) button->Click();
    return button != nullptr;
  }
  if (key == VK_ESCAPE) {
    TWinControl* button = EscapeButton(*this, focused);
    if (!button) return false;
    button->Click();
    if (Modal() && modalResult_ == mrNone && IsCancel(button)) modalResult_ = mrCancel;
    return true;
  }
  return false;
}

unsigned long TForm::NativeHandle() const {
  QWidget* widget = TBackend::Widget(this);
  if (!widget || QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
  return static_cast<unsigned long>(widget->window()->winId());
}

bool TForm::EmbedIn(unsigned long foreignWindow) {
  QWidget* widget = TBackend::Widget(this);
  if (!widget || !foreignWindow || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  QWindow* foreign = QWindow::fromWinId(static_cast<WId>(foreignWindow));
  if (!foreign) return false;
  widget->winId();
  widget->windowHandle()->setParent(foreign);
  SetPosition(poDesigned);
  SetBounds(0, 0, Width(), Height());
  return true;
}

void TForm::QueueCall(std::function<void()> call) {
  QWidget* widget = TBackend::Widget(this);
  if (!widget) return;
  QTimer::singleShot(0, widget, [call = std::move(call)] { Dispatch(call); });
}

bool TForm::SaveScreenshot(const std::string& path) {
  QWidget* w = TBackend::Widget(this);
  if (!w) return false;
  QApplication::processEvents();
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
  return w->grab().save(QString::fromStdString(path), "PNG");
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
}

void TFrame::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
}

namespace {

// The first pages on show inside the container, outermost first.
TPageControl* PagesInside(const TWinControl& container) {
  for (int i = 0; i < container.ControlCount(); ++i) {
    auto* c = dynamic_cast<TWinControl*>(container.Controls(i));
    if (!c || !c->Showing()) continue;
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
    if (TPageControl* inner = PagesInside(*c)) return inner;
  }
  return nullptr;
}

}  // namespace

// The pages, where the form has some: a key there types nothing.
void FocusDockedFormClicked(TControl* control) {
  TForm* docked = nullptr;
  for (TControl* c = control; c && !docked; c = c->Parent())
    if (auto* form = dynamic_cast<TForm*>(c); form && form->Parent()) docked = form;
  if (!docked || docked->FocusWithin()) return;
  if (TPageControl* pages = PagesInside(*docked); pages && pages->CanFocus()) {
    pages->TakeFocus();
    return;
  }
  if (TWinControl* first = FindNextControl(*docked, nullptr, true)) first->SetFocus();
}
