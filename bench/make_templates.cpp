// Writes the delivered curriculum templates:
//   make_templates <folder>
// The repository keeps its output as data/plantillas.
#include <cstdio>
#include <exception>

#include "bench/curriculum_templates.h"
#include "kernel/model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  if (AllocateModel() != 1) return 1;
  try {
    WriteDeliveredTemplates(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
