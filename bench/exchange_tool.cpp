// The data exchange without a person, run in its current folder as the
// start folder, with MIRTAL_DRIVE naming the drive of "\MTEMP":
//
//   exchange_tool import ITEM OUT.dat   "Importar Datos" with the wizard's
//       choice ITEM (its converter started and waited for) and the general
//       parameters accepted; writes OUT.dat when data were imported, else
//       exits with status 1.
//   exchange_tool export PROJECT.dat    opens the project and runs both
//       exports (folder Export and "\MTEMP"); status 1 when one failed.
//
// One line per step: step=<name> ms=<milliseconds>; the messages shown go
// to stderr.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/generation_driver.h"
#include "dataentry/marco_datos.h"
#include "exchange/exchange_export.h"
#include "exchange/form_asistente.h"
#include "exchange/register_exchange.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"
#include "storage/project_file.h"

namespace {

int Step(const char* name, const std::function<int()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const int result = work();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("step=%s ms=%.1f\n", name, ms);
  std::fflush(stdout);
  return result;
}

void ReportMessages() {
  for (const TShownBox& box : Application->MessageBoxes)
    std::fprintf(stderr, "exchange_tool: %s\n", Cp1252ToUtf8(box.Text).c_str());
}

int Import(int item, const char* out) {
  InitApplication();
  Application->Scripted = true;
  Application->OnModalShow = [item](TForm& form) {
    if (auto* wizard = dynamic_cast<TFormAsistente*>(&form)) {
      wizard->RadioGroup1->SetItemIndex(item);
      wizard->BSiguiente->Click();
    } else if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) {
      parameters->BOK->Click();
    }
  };
  CreateDataModule();
  RegisterDataWindow();
  RegisterExchange();
  auto* main = new TMainForm(nullptr);
  const int imported = Step("import", [main] {
    main->MImportardatosClick(main);
    return MarcoDatos != nullptr ? 1 : 0;
  });
  const int written = imported && Step("write", [out] { return WriteDataFile(out); });
  ReportMessages();
  CloseAllWindows();
  delete main;
  FreeDataModule();
  return written ? 0 : 1;
}

int Export(const char* project) {
  RegisterExchange();
  TMainForm* main = OpenProjectWithoutScreen(project, "exchange_tool");
  if (!main) return 1;
  const int done = Step("export", Exportar) && Step("export2", Exportar2);
  ReportMessages();
  CloseProjectWithoutScreen(main);
  return done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "import" && argc == 4) return Import(std::atoi(argv[2]), argv[3]);
  if (command == "export" && argc == 3) return Export(argv[2]);
  std::fprintf(stderr, "usage: exchange_tool import ITEM OUT.dat | exchange_tool export PROJECT.dat\n");
  return 2;
}
