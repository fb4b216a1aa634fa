// The keys every window answers as the platform's dialogs do: Tab and
// Shift+Tab move the focus along the tab order (a group of radio buttons
// is one stop), the arrows move within radio buttons, Ctrl+Tab changes
// the page, Alt+an underlined letter presses its button or check box or
// focuses the control its label names, and Shift+F10 and the Menu key pop
// up the focused control's pop-up menu.
#pragma once

#include <string>

#include "platform/forms/types.h"

class TForm;
class TWinControl;

// The letter after the "&" of a caption, in upper case ("&&" is a plain
// "&"); 0 when there is none.
char AccelChar(const std::string& caption);
// Tab comes to the control now: it is shown, usable, a tab stop, takes the
// focus, and is the checked one of its radio buttons (the first when none
// is checked).
bool IsTabStop(const TWinControl& control);
// The tab stop after (before) `from` in the form's tab order, going round;
// from the start when `from` is null; null when the form has none.
TWinControl* FindNextControl(const TForm& form, const TWinControl* from, bool forward);
// The button Escape presses with the focus on that control, in the window
// holding it (a docked form is a window of its own): the one marked
// Cancel, else one whose caption reads Cerrar, Cancelar or No poner; null
// when there is none.
TWinControl* EscapeButton(const TForm& form, const TWinControl* focused);
// Alt+letter with the focus there is ours: a control of the window holding
// the focus (a docked form is a window of its own) underlines the letter,
// else the form's menu bar, else any control of the form.
bool TakesMnemonic(const TForm& form, const TWinControl* focused, char letter);
// Tab, Shift+Tab, an arrow on a radio button, Alt+a letter that a control
// or the menu bar underlines (in TakesMnemonic's order), or Ctrl+Tab and
// Ctrl+Shift+Tab (out of a grid that takes Tab to the next or previous
// control of the window holding it; else, or when that window has none, to
// the next or previous page of the pages holding the focus), or Shift+F10
// and the Menu key (the pop-up menu of the focused control or of its
// nearest container with one, at a grid's current cell), for the focused
// control; true when the key was used.
bool NavigationKey(TForm& form, TWinControl* focused, int key, TShiftState shift);
