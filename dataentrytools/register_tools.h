// Plugs the template editor into the main window's menu and the add
// dialogs into the data window's buttons.
#pragma once

void RegisterDataEntryTools();
