// The application (message loop, message boxes, hints, idle work, help)
// and the screen (cursor, active form). Both exist once per process and
// are made by the first control or by InitApplication.
//
// Test seams: with Scripted set, no box or dialog waits for a person.
// Message boxes answer from MessageBoxAnswers (the default button when it
// is empty) and are recorded in MessageBoxes; each modal form is handed to
// OnModalShow, which plays the user (sets controls, clicks buttons) and
// whose ModalResult ends it (a form left open ends as by its close box);
// file dialogs answer from DialogAnswers (see dialogs.h); timers run on
// the settable clock of platform/core when ProcessMessages is called;
// OnProcessMessages runs inside every ProcessMessages, so a test can press
// a button in the middle of long work.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/forms/types.h"

class TForm;

struct TShownBox {
  std::string Text;     // CP1252
  std::string Caption;  // CP1252
  int Flags = 0;        // MB_* of platform/core/message_box.h
  int Icon() const { return Flags & 0xF0; }
  int Buttons() const { return Flags & 0x0F; }
};

struct THelpCall {
  std::string File;
  int Command = 0;
  int Data = 0;
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  std::string Title;
  std::string HelpFile;
  // The first form created becomes the main form; Run ends when it closes.
  TForm* MainForm() const { return mainForm_; }

  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles what is pending (events, due timers, forms released) and
  // returns at once.
  void ProcessMessages();
  // One idle turn: OnIdle and the forms released.
  void Idle();

  // Returns IDOK, IDCANCEL, IDYES or IDNO.
  int MessageBox(const std::string& text, const std::string& caption, int flags);
  // OnException's message when it is set, else the error's text.
  void ShowException(const std::exception& error);
  std::function<void(const std::exception& error)> OnException;

  // The hint under the mouse or of the menu item hovered; OnHint runs when
  // it changes.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  TNotifyEvent OnHint;
  std::function<void(TComponent* Sender, bool& Done)> OnIdle;

  // Help of HelpFile shown in the help viewer; 3 = contents, 4 = help on
  // help, 1 = context Data.
  bool HelpCommand(int command, int data);
  bool HelpContext(int context) { return HelpCommand(1, context); }

  // Test seams (see the top of this file).
  bool Scripted = false;
  std::deque<int> MessageBoxAnswers;
  std::vector<TShownBox> MessageBoxes;
  std::function<void(TForm& form)> OnModalShow;
  std::vector<std::string> ModalForms;  // names of the modal forms shown
  std::function<void()> OnProcessMessages;
  std::vector<THelpCall> HelpCalls;
  int Beeps = 0;  // MessageBeep calls
  // The captions of the buttons a box of these flags shows.
  std::vector<std::string> ButtonCaptions(int flags) const;
  // Forgets the records, scripts and hooks above (Scripted stays).
  void ClearScript();

  // Library internals.
  void FormCreated(TForm* form);
  void FormDestroyed(TForm* form);
  void Release(TForm* form);

 private:
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::string hint_;
  std::vector<TForm*> released_;
  void FreeReleased();
};

class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // The form that was activated last and is still shown.
  TForm* ActiveForm() const { return activeForm_; }
  int Width() const;
  int Height() const;
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int i) const;

  // Library internals.
  void SetActiveForm(TForm* form) { activeForm_ = form; }
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);

 private:
  TCursor cursor_ = crDefault;
  TForm* activeForm_ = nullptr;
  std::vector<TForm*> forms_;
};

extern TApplication* Application;
extern TScreen* Screen;
// Makes Application, Screen and the Qt application when they do not exist.
void InitApplication();

// A key for the control: the form's preview, menu shortcuts, the control's
// OnKeyDown, Return and Escape, then (for a character) OnKeyPress, which may
// rewrite or swallow it; a rewritten character is typed by the library. An
// Alt chord (Alt without Ctrl) is no character: it is used up untyped.
// True when the key was used up. The test helpers and real typing both go
// through here.
class TWinControl;
bool DispatchKey(TWinControl* target, int key, TShiftState shift, char character);
// A key let go: the control's OnKeyUp.
void DispatchKeyUp(TWinControl* target, int key, TShiftState shift);

// The mouse on a control as its widget reports it (x, y in the control's
// client area); the test helpers and the headless driver use it. A control
// that is not usable (disabled itself or in a container) takes no clicks.
enum TMouseAction { maDown, maMove, maUp, maDblClick };
class TControl;
void DispatchMouse(TControl* target, TMouseAction action, int x, int y, TMouseButton button = mbLeft,
                   TShiftState shift = 0);

// Runs an event handler; an exception that leaves it is shown in a message
// box and the program goes on. Returns false when one did.
bool Dispatch(const std::function<void()>& handler);

// The system's warning sound (type as the platform's); Scripted, only
// counted in Application->Beeps.
void MessageBeep(unsigned type);
