// The steps every import shares around its own copying.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The model and sessions emptied, the general parameters asked for (with
// the hours of the day the data number, as AskImportWeek), the flags of a
// loaded data set set.
void PrepareImport(const std::vector<std::string>& dayHours = {});
// The status text "Importando" and the hourglass around copy(); 1 when it
// ends normally, 0 after an error, which is shown.
int RunImport(const std::function<void()>& copy);
