// The main program: the application, the main window, the message loop.
#include <exception>

#include "mainwindow/main_form.h"
#include "platform/forms/application.h"

int main() {
  InitApplication();
  Application->Title = "Tesselar. Generador de horarios ";
  try {
    auto* main = new TMainForm(nullptr);
    Application->Run();
    delete main;
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  return 0;
}
