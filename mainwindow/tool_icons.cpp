/*
 * Maps the names of tool buttons to names of theme icons through a fixed table, searched from the
 * top on each request.
 */
#include "mainwindow/tool_icons.h"

#include <string_view>

namespace {

// The button name is a string_view so that == compares characters and not pointers.
struct TToolIcon {
  std::string_view button;
  const char* icon;
};

// The three layouts show what stays on screen: both panes, the data
// table, the timetable.
constexpr TToolIcon ToolIcons[] = {
    {"SpeedButton4", "document-new"},
    {"SpeedButton8", "document-open"},
    {"SpeedButton3", "document-save"},
    {"SpeedButton5", "resource-calendar-insert"},
    {"SpeedButton9", "document-print"},
    {"SBLayout1", "view-split-top-bottom"},
    {"SBLayout2", "table"},
    {"SBLayout3", "view-calendar-week"},
    {"SpeedButtonCorta", "edit-cut"},
    {"SpeedButtonCopia", "edit-copy"},
    {"SpeedButtonPega", "edit-paste"},
    {"SpeedButtonBusca", "edit-find-replace"},
    {"SpeedButtonFiltro", "view-filter"},
    {"SpeedButtonCopiar", "edit-copy"},
    {"SpeedButtonQuitar", "edit-cut"},
    {"SpeedButtonPoner", "edit-paste"},
    {"SpeedButtonConfCelda", "configure"},
    {"SpeedButtonEditar", "document-edit"},
    {"SpeedButtonFijar", "object-locked"},
    {"SpeedButtonfijartodo", "emblem-locked"},
    {"SpeedButtonFijarhorario", "auth-sim-locked"},
    {"SpeedButtonMarcar", "flag"},
    {"SpeedButtonMarcartodo", "flag-yellow"},
    {"SpeedButtonPermutar", "media-playlist-shuffle"},
    {"SpeedButtonIntercambiar", "exchange-positions"},
    {"SpeedButtonCopiaClip", "klipper"},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be visible in this unit only.
const char* const ProgramIconName = "office-calendar";

// The match is exact, case included: "SpeedButtonfijartodo" is found only with its small "f".
// Button names must be unique in the table, as the first match wins, but icons may repeat, as
// "edit-copy" does.
std::string ToolIconName(const std::string& buttonName) {
  for (const TToolIcon& t : ToolIcons)
    if (t.button == buttonName) return t.icon;
  return "";
}
