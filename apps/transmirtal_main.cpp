// A converter program: the application, its window, the message loop. The
// build names the school-management system (MIRTAL_CONVERTER_RAYUELA or
// the Yedra default).
#include <exception>
#include <string>
#include <vector>

#include "converter/mform.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
#ifdef MIRTAL_CONVERTER_RAYUELA
  const TConverterProfile& profile = RayuelaProfile();
#else
  const TConverterProfile& profile = YedraProfile();
#endif
  InitApplication();
  Application->HelpFile = profile.HelpFile;
  Application->Title = profile.Title;
  try {
    auto* MForm = new TMForm(nullptr, profile, std::vector<std::string>(argv + 1, argv + argc));
    MForm->Show();
    Application->Run();
    delete MForm;
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  return 0;
}
