// Real keyboard and mouse input, for tests and drivers. Each call hands Qt
// key or mouse events to the window system's queue, and the application
// delivers them as it delivers a person's: a click goes to the widget under
// the pointer and focuses it, keys go to the focused widget of the active
// window (through the form's key preview, shortcuts and default buttons),
// two quick clicks make a double click. Each call returns once the events
// are handled.
//
// Points are in the control's own client coordinates (those its mouse
// events carry). A click activates the control's window first, as the
// window manager does. A key with no active window throws.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/grids.h"
#include "platform/forms/page_control.h"
#include "platform/forms/types.h"

class TForm;

// Shows the window the form stands in (itself unless docked), makes it the
// active window, the one keys go to, and lets it lay out.
void ShowForInput(TForm& form);
// Handles the events waiting (posted events, layouts, repaints).
void ProcessInput();
// The window system makes each form's window the active one in turn, and
// the program hears of every one only after the last, as from a window
// manager a step behind the person's clicks.
void RealActivations(const std::vector<TForm*>& forms);

// A key pressed and released: VK_... or 'A'..'Z' / '0'..'9', with ssShift,
// ssCtrl, ssAlt. Its text is the one a keyboard gives ('a' without Shift,
// "\r" for Return, Ctrl+letter a control character).
void RealKey(int virtualKey, TShiftState shift = 0);
// Text typed a character at a time (UTF-8 as in source literals); capitals
// and the shifted signs of the keyboard come with Shift.
void RealType(const std::string& utf8);
// Text typed with AltGr a character at a time, which the window system
// reports with Ctrl and Alt held (the Spanish keyboard's AltGr+2 for "@").
void RealAltGrType(const std::string& utf8);

void RealClick(TControl& control, int x, int y, TShiftState shift = 0, TMouseButton button = mbLeft);
void RealClick(TControl& control);  // at its centre
// The wheel turned by notches over that point (more than 0: away from the
// person, which scrolls up).
void RealWheel(TControl& control, int x, int y, int notches);
void RealDblClick(TControl& control, int x, int y);
void RealDblClick(TControl& control);
// The window's close box: the window system asks the window to close.
void RealCloseBox(TForm& form);
// The window system moves the window's frame (a person dragging its title
// bar), sizes it (its border), or maximises it and gives it back its
// normal size (the title bar's buttons).
void RealMove(TForm& form, int left, int top);
void RealResize(TForm& form, int width, int height);
void RealMaximize(TForm& form);
void RealRestore(TForm& form);
// The halves of a click, and a move with the buttons held, for dragging.
void RealMouseDown(TControl& control, int x, int y, TShiftState shift = 0, TMouseButton button = mbLeft);
void RealMouseMove(TControl& control, int x, int y, TShiftState shift = 0);
void RealMouseUp(TControl& control, int x, int y, TShiftState shift = 0, TMouseButton button = mbLeft);
// A left-button drag from one point to another, through the point halfway.
void RealDrag(TControl& control, int fromX, int fromY, int toX, int toY);

// At the centre of a grid cell (column and row of the grid, fixed ones
// counted); false, and nothing sent, when the cell is not on show.
bool RealClickCell(TDrawGrid& grid, int col, int row, TShiftState shift = 0);
bool RealDblClickCell(TDrawGrid& grid, int col, int row);

// A click on the tab of a page; false, and nothing sent, when the tab is
// not on show.
bool RealClickTab(TPageControl& pages, const TTabSheet& page);
// The caption of the tab the tab bar draws highlighted (CP1252), or empty.
std::string RealHighlightedTab(const TPageControl& pages);

// The texts the control shows that do not show whole (UTF-8), each with
// the room it has: a button's or radio item's caption, an edit's text (its
// start scrolled out of view counts, and an end its length limit held
// back), a label's caption on one line, a status bar's panel texts, in the
// control and the controls inside it. Empty when every one is whole.
std::vector<std::string> RealCutTexts(const TControl& control);

// The control whose widget has the application's keyboard focus, or null.
TWinControl* RealFocusedControl();

// The caption of the item whose menu is dropped down or popped up now
// (CP1252, with its "&"), or empty.
std::string RealOpenMenu();
// Escape until no menu is open, for at most as many menus as can nest;
// false when one stays open.
bool RealCloseMenus();

// A window on show as the window system has it: forms, the help viewer and
// Qt's own dialogs (a file dialog and its messages) alike.
struct TShownWindow {
  std::string Title;      // CP1252
  // Title of the window the window system keeps it above (the parent of a
  // dialog or tool window), or empty.
  std::string KeptAbove;
  bool Active = false;    // the one keys go to
};
std::vector<TShownWindow> RealShownWindows();

// Runs act once the events pending now are handled: inside the modal loop
// of a dialog opened meanwhile (one of Qt's own too), which then has the
// keys, as a person acts on a dialog once it is up.
void RealLater(std::function<void()> act);
