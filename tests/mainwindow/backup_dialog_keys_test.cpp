// Utilidades > Copia de Seguridad by the keyboard: Return is "OK" and
// Escape is "Cancelar"; the name taken is the one typed, and the
// configuration file keeps it.
#include <cstdio>
#include <string>

#include "mainwindow/main_form_fixture.h"
#include "mainwindow/state_dialogs.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "storage/config_file.h"

namespace {

TEST_F(MainFormTest, ReturnAndEscapeEndTheBackupDialog) {
  ShowForInput(*form);
  std::snprintf(AutosaveName, sizeof AutosaveName, "RESPALDO");
  const struct {
    const char* typed;
    int key;
    int result;
    const char* kept;
  } cases[] = {{"COPIA", VK_RETURN, mrOk, "COPIA"}, {"OTRA", VK_ESCAPE, mrCancel, "COPIA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    int result = -1;
    std::string typed;
    // Runs while the dialog is up, so the keys reach it before the menu click returns. It captures
    // locals by reference and is therefore cleared right after the click.
    Application->OnModalShow = [&](TForm& shown) {
      auto& dialog = dynamic_cast<TFormRespaldo&>(shown);
      ShowForInput(dialog);
      RealClick(*dialog.EdArchivo);
      // Home and then Shift+End select the old name, so the typed one replaces it.
      RealKey(VK_HOME);
      RealKey(VK_END, ssShift);
      RealType(c.typed);
      RealKey(c.key);
      result = dialog.ModalResult();
      typed = dialog.EdArchivo->Text();
    };
    static_cast<TMenuItem*>(form->FindComponent("MCopiaSeguridad"))->Click();
    Application->OnModalShow = nullptr;
    EXPECT_EQ(result, c.result);
    // The edit box holds "OTRA" even after Escape; the setting still keeps "COPIA" from the first
    // case.
    EXPECT_EQ(typed, c.typed);
    EXPECT_STREQ(AutosaveName, c.kept);
  }
  WriteConfig(1);
  // Overwrites the setting in memory, so "COPIA" can come back from the file alone.
  std::snprintf(AutosaveName, sizeof AutosaveName, "OTRO");
  ReadConfig(1);
  EXPECT_STREQ(AutosaveName, "COPIA");
  std::snprintf(AutosaveName, sizeof AutosaveName, "RESPALDO");
}

}  // namespace
