// The Qt side of menus; included only by the library's .cpp files.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

class TMenuItem;

struct TMenuLink {
  QPointer<QAction> action;   // the item in its parent's menu (not for a root)
  QPointer<QMenu> menu;       // its sub-menu, or a pop-up menu's root
  QPointer<QMenuBar> bar;     // the bar a main menu's root fills
};

// Shows the root's items in the bar, now and after every change.
void AttachMenuBar(QMenuBar* bar, TMenuItem* root);
