// The keys every window answers as the platform's dialogs do: Tab and
// Shift+Tab move the focus along the tab order (a group of radio buttons
// is one stop), the arrows move within radio buttons, and Alt+an
// underlined letter presses its button or check box or focuses the control
// its label names.
#pragma once

#include <string>

#include "platform/forms/types.h"

class TControl;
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
// The control that Alt+letter acts on, or null.
TControl* MnemonicTarget(const TForm& form, char letter);
// Tab, Shift+Tab, an arrow on a radio button, or Alt+a letter that a
// control underlines, for the focused control; true when the key was used.
bool NavigationKey(TForm& form, TWinControl* focused, int key, TShiftState shift);
