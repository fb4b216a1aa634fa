// The steps every import shares around its own copying.
#pragma once

#include <functional>

// The model and sessions emptied, the general parameters asked for, the
// flags of a loaded data set set.
void PrepareImport();
// The status text "Importando" and the hourglass around copy(); 1 when it
// ends normally, 0 after an error, which is shown.
int RunImport(const std::function<void()>& copy);
