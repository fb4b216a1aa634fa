// The session editor in solution_script: editor-shot FILE.
#pragma once

#include <string>
#include <vector>

class TMarcoSoluc;

// "editor-shot FILE": "Editar" on the current cell of w's view; the open
// editor is saved as a PNG. False when args is no editor command; else ok
// and text say how it went (the edited session and the tab shown).
bool RunEditorCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text);
