// The find command on "Asignaturas" after a click in the grid: the find
// window comes to the front with its text selected, so that what is typed
// next is the search's and never reaches a line; Escape or Alt+F4 closes
// it.
#include <functional>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentry/form_buscar.h"

namespace {

class FindWindowFrontTest : public RealTypingTest {};

struct TFindCommand {
  const char* name;
  std::function<void(TMainForm&)> give;
  int closeKey;  // with closeShift, closes the find window
  TShiftState closeShift;
};

TEST_F(FindWindowFrontTest, TheFindCommandBringsTheWindowToTheFrontReadyToType) {
  TMarcoDatos& w = SchoolWithLines({{"ANA", "1A", "GAR", "A1", "2"}, {"BIO", "1A", "ROD", "A1", "3"}});
  TDBGrid& g = *w.DBGridAsig;
  const std::vector<std::string> lines = ModelLines();
  const TFindCommand commands[] = {
      {"Ctrl+U", [](TMainForm&) { RealKey('U', ssCtrl); }, VK_ESCAPE, 0},
      {"the magnifier", [](TMainForm& main) { RealClick(*main.SpeedButtonBusca); }, VK_F4, ssAlt},
      {"Editar > Buscar",
       [](TMainForm&) {
         RealKey('E', ssAlt);
         RealKey('U');
       },
       VK_ESCAPE, 0},
  };
  for (const TFindCommand& command : commands) {
    SCOPED_TRACE(command.name);
    ASSERT_TRUE(ClickField(g, "PROF", RowOf(g, "ASIG", "ANA")));
    command.give(*main);
    auto* find = dynamic_cast<TFormBuscar*>(FormBuscar);
    ASSERT_TRUE(find && find->Visible());
    RealType("ZZ");
    ASSERT_EQ(find->TextoBuscar->Text(), "ZZ");
    // Back in the grid, on another line and column: the window stays up.
    ASSERT_TRUE(ClickField(g, "AULA0", RowOf(g, "ASIG", "BIO")));
    ASSERT_TRUE(find->Visible());
    ASSERT_NE(Screen->ActiveForm(), find);
    command.give(*main);
    EXPECT_EQ(Screen->ActiveForm(), find);
    EXPECT_EQ(RealFocusedControl(), find->TextoBuscar);
    EXPECT_EQ(Cp1252ToUtf8(find->Caption()), "Buscar Aula");
    RealType("Pr02\tGAR");
    EXPECT_EQ(find->TextoBuscar->Text(), "Pr02");  // over the text selected
    EXPECT_EQ(find->TextoReemplazar->Text(), "GAR");
    EXPECT_EQ(ModelLines(), lines);
    EXPECT_EQ(Current(g, "ASIG"), "BIO");
    RealKey(command.closeKey, command.closeShift);
    EXPECT_FALSE(find->Visible());
    EXPECT_EQ(Screen->ActiveForm(), main.get());
    find->TextoReemplazar->SetText("");
  }
  EXPECT_EQ(ModelLines(), lines);
}

}  // namespace
