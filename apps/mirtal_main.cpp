// The main program. Until the main window exists it prepares the model
// and exits.
#include <filesystem>

#include "kernel/model.h"

int main() {
  StartFolder = std::filesystem::current_path().string();
  if (!AllocateModel()) return 1;
  FreeModel();
  return 0;
}
