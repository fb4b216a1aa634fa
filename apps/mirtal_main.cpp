// The main program: the application, the main window, the message loop.
#include <exception>

#include "dataentry/marco_datos.h"
#include "dataentrytools/register_tools.h"
#include "exchange/register_exchange.h"
#include "exchange/register_merge.h"
#include "generation/window/run_generation.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "printing/register_printing.h"
#include "solution/window/marco_soluc.h"

int main() {
  InitApplication();
  Application->Title = "Tesselar. Generador de horarios ";
  try {
    CreateDataModule();  // the data module comes before the main window
    RegisterDataWindow();
    RegisterDataEntryTools();
    RegisterGenerationWindow();
    RegisterSolutionWindow();
    RegisterExchange();
    RegisterMerge();
    RegisterPrinting();
    auto* main = new TMainForm(nullptr);
    Application->Run();
    delete main;
    FreeDataModule();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  return 0;
}
