// The edit commands of the data window as the user reaches them: the
// grids' pop-up menu with its shortcuts, its handlers, and the switching
// of each command together with the main window's item and button.
#include <iterator>

#include "dataentry/edit_commands.h"
#include "dataentry/main_window_parts.h"
#include "dataentry/marco_datos.h"
#include "platform/forms/typed_texts.h"

namespace {

struct TCommandGroup {
  const char* item;    // of the window and of the main window
  const char* button;  // of the main window, or null
};

constexpr TCommandGroup kGroups[] = {
    {"MCortar", "SpeedButtonCorta"}, {"MCopiar", "SpeedButtonCopia"}, {"MPegar", "SpeedButtonPega"},
    {"MFiltro", "SpeedButtonFiltro"}, {"MBorrar", nullptr},           {"MSuprimirLinea", nullptr},
    {"MRecuperarLinea", nullptr},     {"MBuscar", "SpeedButtonBusca"},
};

}  // namespace

void EnableEditCommands(TMarcoDatos& window, std::initializer_list<TEditCommand> commands, bool enabled) {
  for (TEditCommand command : commands) {
    const TCommandGroup& group = kGroups[command];
    if (auto* item = dynamic_cast<TMenuItem*>(window.FindComponent(group.item))) item->SetEnabled(enabled);
    MainWindowParts::EnableCommands({group.item}, enabled);
    if (group.button) MainWindowParts::EnableCommands({group.button}, enabled);
  }
}

void TMarcoDatos::DisableEditCommands() {
  EnableEditCommands(*this, {ecCut, ecCopy, ecPaste, ecFilter, ecDelete, ecDeleteLine, ecRecover, ecFind}, false);
}

// The handlers and shortcuts of both pop-up menus; the cross table's items
// and insert line are never switched off.
void TMarcoDatos::BindEditCommands() {
  struct TBinding {
    TMenuItem* item;
    void (TMarcoDatos::*handler)(TComponent*);
    TShortCut shortCut;
  };
  const TBinding bindings[] = {
      {MCortar, &TMarcoDatos::MCortarClick, ShortCut('X', ssCtrl)},
      {MCopiar, &TMarcoDatos::MCopiarClick, ShortCut('C', ssCtrl)},
      {MPegar, &TMarcoDatos::MPegarClick, ShortCut('V', ssCtrl)},
      {MBorrar, &TMarcoDatos::MBorrarClick, ShortCut(VK_DELETE, ssCtrl)},
      {MInsertar, &TMarcoDatos::MInsertarClick, ShortCut(VK_INSERT, 0)},
      {MSuprimirLinea, &TMarcoDatos::MSuprimirLineaClick, ShortCut('S', ssCtrl)},
      {MRecuperarLinea, &TMarcoDatos::MRecuperarLineaClick, ShortCut('R', ssCtrl)},
      {MFiltro, &TMarcoDatos::MFiltroClick, ShortCut('F', ssCtrl)},
      {MBuscar, nullptr, ShortCut('U', ssCtrl)},
      {MCortar0, &TMarcoDatos::MCortarClick, 0},
      {MCopiar0, &TMarcoDatos::MCopiarClick, 0},
      {MPegar0, &TMarcoDatos::MPegarClick, 0},
      {MBorrar0, &TMarcoDatos::MBorrarClick, 0},
  };
  // What is typed anywhere is written before a command moves the rows.
  for (const TBinding& b : bindings) {
    if (b.handler)
      b.item->OnClick = [this, h = b.handler](TComponent* sender) {
        if (WriteTypedTexts()) (this->*h)(sender);
      };
    b.item->SetShortCut(b.shortCut);
  }
  for (TMenuItem* item : {MInsertar, MCortar0, MCopiar0, MPegar0, MBorrar0}) item->SetEnabled(true);
  auto* line = new TMenuItem(this);
  line->Name = "N1";
  line->SetCaption("-");
  PopupMenu1->Items()->Insert(PopupMenu1->Items()->IndexOf(MFiltro), line);
}

void TMarcoDatos::MCortarClick(TComponent*) { CutSelection(); }
void TMarcoDatos::MCopiarClick(TComponent*) { CopySelection(); }
void TMarcoDatos::MPegarClick(TComponent*) { PasteSelection(); }
void TMarcoDatos::MBorrarClick(TComponent*) { DeleteSelection(); }
void TMarcoDatos::MInsertarClick(TComponent*) { InsertLine(); }

void TMarcoDatos::MSuprimirLineaClick(TComponent*) {
  DeleteLine();
  HideUnusedAssignmentColumns();
}

void TMarcoDatos::MRecuperarLineaClick(TComponent*) { RecoverLine(); }
void TMarcoDatos::MFiltroClick(TComponent*) { FilterAssignments(); }
