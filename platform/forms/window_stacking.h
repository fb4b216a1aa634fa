// Where the window system keeps boxes and dialogs of Qt's own; included
// only by the form library's .cpp files.
#pragma once

class QWidget;

// The window a box or dialog of Qt's own opens over: the one a form opened
// now is kept above (see TForm::KeepAboveOpener).
QWidget* OpenerWindow();
// Tells the window system to keep the box or dialog above that window, or
// above the other program's window it sits in.
void KeepAboveOpener(QWidget* dialog);
