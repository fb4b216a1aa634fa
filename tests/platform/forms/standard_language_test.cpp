// The standard dialogs and the buttons of message boxes speak the language
// of the language file: Spanish from the start.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/standard_language.h"

namespace {

using TCaptions = std::vector<std::string>;

struct StandardLanguageTest : FormsTest {
  void TearDown() override {
    SetStandardLanguage("Castellano");
    FormsTest::TearDown();
  }
  static std::string OpenTitle() { return TOpenDialog(nullptr).ShownTitle(); }
  static std::string SaveTitle() { return TSaveDialog(nullptr).ShownTitle(); }
};

TEST_F(StandardLanguageTest, SpanishFromTheStart) {
  EXPECT_EQ(Application->ButtonCaptions(MB_YESNOCANCEL),
            (TCaptions{"Cancelar", "&S\xED", "&No"}));
  EXPECT_EQ(Application->ButtonCaptions(MB_OK), TCaptions{"Aceptar"});
  EXPECT_EQ(OpenTitle(), "Abrir");
  EXPECT_EQ(SaveTitle(), "Guardar como");
}

// Language names are CP1252 and found without regard to case or accents;
// a language Qt does not know keeps the one before.
TEST_F(StandardLanguageTest, TheLanguageFileNameChoosesTheTranslation) {
  struct TCase {
    const char* language;
    bool known;
    const char* cancel;
    const char* open;
  };
  const TCase cases[] = {{"English", true, "Cancel", "Open"},
                         {"Euskara", false, "Cancel", "Open"},
                         {"CATAL\xC0", true, "Cancel\xB7la", "Obre"},
                         {"castellano", true, "Cancelar", "Abrir"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(SetStandardLanguage(c.language), c.known);
    EXPECT_EQ(Application->ButtonCaptions(MB_OKCANCEL).back(), c.cancel);
    EXPECT_EQ(OpenTitle(), c.open);
  }
}

}  // namespace
