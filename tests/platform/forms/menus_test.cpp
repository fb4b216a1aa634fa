/*
 * Checks which menu item a key runs, what texts and marks items show, and how a menu's list of
 * items follows its changes. The fixture gives each test a shown form with a main menu, an item on
 * Ctrl+C and a focused edit. Keys go to the edit through DispatchKey, and two counters tell who
 * took them: the item's handler or the edit's own. A test that attaches a menu living on its stack
 * detaches it at the end, since the form and the edit outlive it.
 */
#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/std_controls.h"

namespace {

struct MenusTest : FormsTest {
  // Declared first because the members below are built with it as their owner; it is also
  // destroyed last of them.
  TForm form{nullptr};
  TMainMenu* menu = new TMainMenu(&form);
  TEdit* edit = new TEdit(&form);
  int copies = 0;
  int keysSeen = 0;
  TMenuItem* copy = nullptr;

  void SetUp() override {
    FormsTest::SetUp();
    TMenuItem* editMenu = NewItem(&form, menu->Items(), "MEditar", "&Editar");
    copy = NewItem(&form, editMenu, "MCopiar", "&Copiar", [this](TComponent*) { ++copies; },
                   ShortCut('C', ssCtrl));
    form.SetMenu(menu);
    edit->SetParent(&form);
    edit->OnKeyDown = [this](TComponent*, int&, TShiftState) { ++keysSeen; };
    // The form is shown before the edit takes the focus, so the tests start with the edit ready
    // for keys.
    form.Show();
    edit->SetFocus();
  }
};

TEST_F(MenusTest, AShortcutRunsItsItemBeforeTheFocusedControlSeesTheKey) {
  // True means the key was used up: the item ran, and the edit's OnKeyDown never got it.
  EXPECT_TRUE(DispatchKey(edit, 'C', ssCtrl, 0));
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(keysSeen, 0);
  DispatchKey(edit, 'C', 0, 'c');  // no Ctrl: the edit's key
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(keysSeen, 1);
}

TEST_F(MenusTest, DisabledOrHiddenItemsAndTheirMenusIgnoreTheShortcut) {
  copy->SetEnabled(false);
  EXPECT_FALSE(DispatchKey(edit, 'C', ssCtrl, 0));
  copy->SetEnabled(true);
  // The item itself is enabled again here, so only its hidden parent can stop the shortcut: the
  // lookup minds the menus above an item too.
  copy->Parent()->SetVisible(false);
  EXPECT_FALSE(DispatchKey(edit, 'C', ssCtrl, 0));
  EXPECT_EQ(copies, 0);
}

TEST_F(MenusTest, ASwappedMenuBringsItsOwnShortcuts) {
  TMainMenu other(&form);
  int inserts = 0;
  // A shortcut may be a bare key: Insert with no modifier runs this item even while an edit has
  // the focus.
  NewItem(&form, other.Items(), "MInsertar", "&Inserta l\xEDnea", [&](TComponent*) { ++inserts; },
          ShortCut(VK_INSERT, 0));
  form.SetMenu(&other);
  DispatchKey(edit, 'C', ssCtrl, 0);
  DispatchKey(edit, VK_INSERT, 0, 0);
  EXPECT_EQ(copies, 0);
  EXPECT_EQ(inserts, 1);
  // Puts the fixture's menu back before the local one is destroyed at the end of this scope.
  form.SetMenu(menu);
}

// Click never flips the mark by itself. The handler turns true to false; with no handler, the
// second click leaves it false.
TEST_F(MenusTest, ACheckItemKeepsItsMarkUntilTheHandlerSetsIt) {
  TMenuItem* sync = NewItem(&form, menu->Items(), "MSincro", "Sincronizar");
  sync->SetChecked(true);
  sync->OnClick = [&](TComponent*) { sync->SetChecked(!sync->Checked()); };
  sync->Click();
  EXPECT_FALSE(sync->Checked());
  sync->OnClick = nullptr;
  sync->Click();
  EXPECT_FALSE(sync->Checked());
}

TEST_F(MenusTest, RadioItemsOfOneGroupExcludeEachOther) {
  TMenuItem* a = NewItem(&form, menu->Items(), "A", "A");
  TMenuItem* b = NewItem(&form, menu->Items(), "B", "B");
  TMenuItem* c = NewItem(&form, menu->Items(), "C", "C");
  for (TMenuItem* item : {a, b, c}) item->SetRadioItem(true);
  // Only c changes its group; a and b keep the one they were made with. Checking b therefore
  // clears a, while c, checked in between, keeps its mark.
  c->GroupIndex = 2;
  a->SetChecked(true);
  c->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked());  // another group
}

TEST_F(MenusTest, APopupMenuRunsOnPopupAndItsShortcutsWorkForItsControl) {
  TPopupMenu popup(&form);
  int pops = 0;
  int finds = 0;
  popup.OnPopup = [&](TComponent*) { ++pops; };
  NewItem(&form, popup.Items(), "MBuscar", "B&uscar", [&](TComponent*) { ++finds; },
          ShortCut('U', ssCtrl));
  edit->SetPopupMenu(&popup);
  popup.Popup(10, 10);
  // The shortcut runs the item without popping the menu up again, so the count of pops stays at
  // the one made by Popup.
  DispatchKey(edit, 'U', ssCtrl, 0);
  EXPECT_EQ(pops, 1);
  EXPECT_EQ(finds, 1);
  edit->SetPopupMenu(nullptr);
}

// A grid's own Ctrl+C copies its cell, not what the main menu copies.
TEST_F(MenusTest, TheFocusedControlsPopupShortcutComesBeforeTheFormsMenu) {
  TPopupMenu popup(&form);
  int cellCopies = 0;
  NewItem(&form, popup.Items(), "MCopiarCelda", "C&opiar", [&](TComponent*) { ++cellCopies; },
          ShortCut('C', ssCtrl));
  edit->SetPopupMenu(&popup);
  DispatchKey(edit, 'C', ssCtrl, 0);
  EXPECT_EQ(cellCopies, 1);
  EXPECT_EQ(copies, 0);
  // A disabled item in the pop-up doesn't swallow the key: the search goes on to the form's menu,
  // whose item now runs.
  popup.Items()->Items(0)->SetEnabled(false);
  DispatchKey(edit, 'C', ssCtrl, 0);
  EXPECT_EQ(copies, 1);
  edit->SetPopupMenu(nullptr);
}

// A "-" item is a bare line wherever it stands; its text never shows.
TEST_F(MenusTest, ADashItemIsALineInMainAndPopupMenus) {
  TPopupMenu popup(&form);
  for (TMenuItem* parent : {copy->Parent(), popup.Items()}) {
    TMenuItem* line = NewLine(&form, parent);
    NewItem(&form, parent, "", "&Otro");
    EXPECT_TRUE(line->ShownAsLine());
    EXPECT_EQ(line->ShownText(), "");
    // Being a line depends on the caption of the moment, so a new caption turns the same item into
    // an ordinary one.
    line->SetCaption("Ya no");
    EXPECT_FALSE(line->ShownAsLine());
    EXPECT_EQ(line->ShownText(), "Ya no");
  }
  EXPECT_FALSE(copy->ShownAsLine());
  EXPECT_EQ(copy->ShownText(), "&Copiar\tCtrl+C");
}

TEST_F(MenusTest, TheShownItemsFollowInsertsRemovalsAndMoves) {
  using Texts = std::vector<std::string>;
  TMenuItem* editMenu = copy->Parent();
  TMenuItem* paste = NewItem(&form, editMenu, "MPegar", "&Pegar");
  auto* cut = new TMenuItem(&form);
  cut->SetCaption("Co&rtar");
  editMenu->Insert(0, cut);
  auto* all = new TMenuItem(&form);
  all->SetCaption("&Todo");
  // The menu holds Cortar, Copiar and Pegar by now, so index 2 puts this item just before Pegar.
  editMenu->Insert(2, all);
  EXPECT_EQ(editMenu->ShownItems(), (Texts{"Co&rtar", "&Copiar\tCtrl+C", "&Todo", "&Pegar"}));
  // Remove only takes the item out of the list; the form still owns it.
  editMenu->Remove(all);
  EXPECT_EQ(editMenu->ShownItems(), (Texts{"Co&rtar", "&Copiar\tCtrl+C", "&Pegar"}));
  TMenuItem* viewMenu = NewItem(&form, menu->Items(), "MVer", "&Ver");
  viewMenu->Add(paste);  // moved from the edit menu
  EXPECT_EQ(editMenu->ShownItems(), (Texts{"Co&rtar", "&Copiar\tCtrl+C"}));
  EXPECT_EQ(viewMenu->ShownItems(), (Texts{"&Pegar"}));
  // Inserting an item that is already in this menu moves it: Editar, Ver becomes Ver, Editar, with
  // no second entry.
  menu->Items()->Insert(0, viewMenu);
  EXPECT_EQ(menu->Items()->ShownItems(), (Texts{"&Ver", "&Editar"}));
}

TEST_F(MenusTest, ItemsFreedWithTheirFormLeaveTheMenuConsistent) {
  auto* temp = NewItem(&form, menu->Items(), "MTemp", "Temp");
  EXPECT_EQ(menu->Items()->IndexOf(temp), 1);
  // Deleting an item by hand takes it out of both lists that knew it, the menu's items and the
  // form's components, so neither keeps a dangling pointer.
  delete temp;
  EXPECT_EQ(menu->Items()->Count(), 1);
  EXPECT_EQ(form.FindComponent("MTemp"), nullptr);
  EXPECT_EQ(ShortCutToText(ShortCut(VK_DELETE, ssCtrl)), "Ctrl+Del");
}

}  // namespace
