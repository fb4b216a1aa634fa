// Forms (top-level windows, or docked into a panel) and frames.
//
// Creation order: a form's constructor builds its components, then calls
// DoCreate (OnCreate) where its creation order puts the create handler:
// before the rest of the constructor body (old order) or at its end (new
// order). A form whose handlers use its own members calls DoDestroy and
// DestroyComponents first in its own destructor, so that OnDestroy and the
// components go while the form is whole.
//
// ShowModal: a button's ModalResult is set on the form before the button's
// OnClick runs; the handler may change it; 0 keeps the form open. The close
// box and Close give mrCancel. When the result is set the form is asked
// (OnCloseQuery, then OnClose whose caNone keeps it open). Modal loops nest;
// Hide keeps a running ShowModal; the form below is activated again after.
#pragma once

#include <functional>

#include "platform/forms/control.h"

class TMainMenu;
class TMenuItem;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderIcons = unsigned;
constexpr TBorderIcons biSystemMenu = 1;
constexpr TBorderIcons biMinimize = 2;
constexpr TBorderIcons biMaximize = 4;
constexpr TBorderIcons biHelp = 8;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  bool Modal() const { return modalDepth_ > 0; }
  void SetVisible(bool visible) override;
  void Close();
  // Frees the form once the event being handled is over.
  void Release();
  bool CloseQuery();
  // Brings the form to the front and makes it the active form.
  void Activate();
  bool Active() const;
  // The window system made the form's window the active one.
  void WindowActivated();
  // Activates the form for a control of it focused from code.
  void ActivateForFocus();
  // The user presses a key or a mouse button on that control of the form.
  void UserInput(const TControl* at);

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  // The menu of an item of the menu bar drops down, as Alt and its letter
  // open it.
  void DropDownMenu(TMenuItem* item);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // As most dialogs are: named, with its caption (a source literal) and help
  // page, a fixed border, centred on the screen, of that size.
  void SetUpDialog(const char* name, const char* caption, int helpContext, int width, int height);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  // The window system changed the window's state (the title bar's
  // buttons): the form follows, pushing nothing back.
  void WindowStateChanged(TWindowState state);
  TWinControl* ActiveControl() const { return activeControl_; }
  // The focus is leaving ActiveControl(): its exit handlers are running.
  bool FocusLeaving() const { return exiting_; }
  // The user input (UserInputCount) during which an exit or deactivation
  // handler last kept the focus from moving.
  unsigned long FocusRefusedAt() const { return focusRefusedAt_; }
  void SetActiveControl(TWinControl* control);
  // Forgets a control being freed, without focus events.
  void ControlDestroyed(TWinControl* control) {
    if (activeControl_ == control) activeControl_ = nullptr;
  }
  bool KeyPreview = false;

  void SetParent(TWinControl* parent) override;
  int ClientWidth() const override { return Width(); }
  int ClientHeight() const override { return Height() - MenuHeight(); }
  void SetBounds(int left, int top, int width, int height) override;

  // The default and cancel buttons that Return and Escape press: push
  // buttons or buttons the library draws.
  TWinControl* DefaultButton() const;
  TWinControl* CancelButton() const;
  // A shortcut of the pop-up menu of focused or one of its parents, else
  // of the form's menu, runs its item; true when one did.
  bool IsShortCut(int key, TShiftState shift, TWinControl* focused);
  // Return presses the default button, Escape the cancel button (or ends
  // a modal form with mrCancel); true when the key was used.
  bool DialogKey(int key, TWinControl* focused);
  // Saves a PNG of the form as shown (or as it would be shown).
  bool SaveScreenshot(const std::string& path);
  // The window system's id of the form's window (the X11 window id), made
  // when first asked; 0 where the platform has none (offscreen).
  unsigned long NativeHandle() const;
  // Puts the form's window inside another program's window (an X11 id);
  // false where the platform cannot (offscreen, Wayland).
  bool EmbedIn(unsigned long foreignWindow);
  // Runs call once the events pending now are handled, unless the form
  // is gone by then; an exception is shown as a handler's is.
  void QueueCall(std::function<void()> call);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  // Asked at each key and press of the user's on the form's window: true
  // gives it up (the handler tells why), as a press is given up when the
  // control being left keeps the focus.
  std::function<bool()> OnRefuseInput;

  // Runs OnCreate (once).
  void DoCreate();
  // Runs OnDestroy (once).
  void DoDestroy();
  void Deactivate();
  void ApplyWindowFlags();

 protected:
  void Resized() override;
  void CaptionChanged() override;
  void ColorChanged() override;
  void Paint(TCanvas& canvas) override;
  int MenuHeight() const;

 private:
  friend class TFormBackend;
  TMainMenu* menu_ = nullptr;
  int modalResult_ = 0;
  int modalDepth_ = 0;
  bool created_ = false;
  bool destroyed_ = false;
  bool shownOnce_ = false;
  bool dockActive_ = false;
  bool dockedEnterDue_ = false;  // the window came back; the docked form not entered yet
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TWinControl* activeControl_ = nullptr;
  unsigned focusMoves_ = 0;  // counts the calls of SetActiveControl
  bool exiting_ = false;     // the controls left hear of it
  unsigned long focusRefusedAt_ = ~0UL;
  struct TFormWidgets;
  std::unique_ptr<TFormWidgets> widgets_;
  bool CloseModal();
  void EnterDockedForm();
  void TakeActivation();
  TForm* DockedFormOf(TWinControl* control) const;
  void PlaceOnFirstShow();
  void PlaceByPosition();
  void PushNormalGeometry();
  void KeepAboveOpener();
  void RaiseFormsOnTop() const;
  void PushVisibleWindow();
  void LayoutClientArea();
};

// A container that groups controls to be placed in a form.
class TFrame : public TWinControl {
 public:
  explicit TFrame(TComponent* owner);

 protected:
  void Paint(TCanvas& canvas) override;
};

// Library internal: a press on a control that takes no focus (a label, a
// panel) inside a docked form chooses that form, as a press on another
// window would: a focus outside it goes to its pages, else to its first
// tab stop. The window
// the press brought back gave the focus to the control it had last, which
// may lie in another docked form the person is not looking at.
void FocusDockedFormClicked(TControl* control);
