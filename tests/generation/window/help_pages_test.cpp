// Every help context of the generation's windows and dialogs has its page
// among the help pages delivered with the program.
#include <memory>
#include <string>

#include "generation/window/form_asistente_generar.h"
#include "generation/window/form_cambios.h"
#include "generation/window/form_conf_gen_av2.h"
#include "generation/window/form_informe.h"
#include "generation/window/form_intercambiar.h"
#include "generation/window/form_permutar.h"
#include "generation/window/form_ver_cambios.h"
#include "help_contexts.h"
#include "platform/system/help_pages.h"
#include "window_fixture.h"

namespace {

using HelpPagesTest = GenerationWindowTest;

// Gathers into one set the help contexts of the generation window, opened through the fixture, and
// of seven dialogs built without an owner, then looks each one up in the .chm file of the source
// tree. A context without a page is reported by its number and the loop goes on, so one run lists
// all the gaps.
TEST_F(HelpPagesTest, EveryHelpContextOfTheGenerationWindowsHasItsPage) {
  const std::string help = std::string(MIRTAL_SOURCE_DIR) + "/data/tesselarp10.chm";
  std::set<int> contexts = HelpContexts(OpenWindow());
  std::unique_ptr<TForm> dialogs[] = {
      std::make_unique<TFormAsistenteGenerar>(nullptr), std::make_unique<TFormCambios>(nullptr),
      std::make_unique<TFormVerCambios>(nullptr),       std::make_unique<TFormInforme>(nullptr),
      std::make_unique<TFormConfGenAv2>(nullptr),       std::make_unique<TFormIntercambiar>(nullptr),
      std::make_unique<TFormPermutar>(nullptr)};
  // A context shared by several forms enters the set once, so it is looked up and reported once.
  for (const auto& dialog : dialogs) contexts.merge(HelpContexts(*dialog));
  for (const int context : contexts) EXPECT_NE(HelpPagePath(help, 1, context), "") << context;
}

}  // namespace
