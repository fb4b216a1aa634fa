// Library internal: message boxes whose title the window manager shows
// whole.
#pragma once

class QMessageBox;

// A box is never narrower than its title needs beside the title bar's icon
// and buttons: a short text must not leave the title elided.
void KeepTitleWhole(QMessageBox& box);
