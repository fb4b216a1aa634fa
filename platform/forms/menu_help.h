// F1 on the highlighted item of an open menu shows the help of the item's
// HelpContext, else of its nearest parent item's.
#pragma once

class TMenuItem;

// Test seam: F1 pressed while the item is highlighted in its open menu.
void PressMenuHelpKey(TMenuItem* item);
