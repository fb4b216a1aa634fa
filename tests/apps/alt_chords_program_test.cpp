// Alt with a letter that nothing underlines, in the data window by real
// keys: not a character typed into a line's cell nor an hour's code of the
// preference panel. The model and the saved file stay as they were.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/system/paths.h"

namespace {

class AltChordsProgramTest : public RealTypingTest {
 protected:
  // "Salvar datos como" under that name; the file's bytes.
  std::string Saved(const char* name) {
    TDialogAnswer answer;
    answer.Text = start.Path() + "/" + name;
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    std::ifstream file(ResolvePath(answer.Text), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(AltChordsProgramTest, AnUnclaimedAltLetterChangesNoLineAndNoHour) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "4"}, {"LEN", "1A", "ROD", "A1", "3"}});
  TDBGrid& g = *w.DBGridAsig;
  // The page committed once, as leaving it does.
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  const std::string before = Saved("antes.dat");
  ASSERT_FALSE(before.empty());
  const std::vector<std::string> lines = ModelLines();
  Application->MessageBoxes.clear();

  // The group of the first line, then the line below: nothing to store.
  const int row = RowOf(g, "ASIG", "MAT");
  ASSERT_TRUE(ClickField(g, "GRUP", row));
  RealKey('Q', ssAlt);
  EXPECT_FALSE(g.EditorMode());
  RealKey(VK_DOWN);
  EXPECT_EQ(Cp1252ToUtf8(g.CellText(ColumnOf(g, "GRUP") - 1, row)), "1A");

  // An hour of ROD's week in the preference panel.
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  RealClick(*w.wwDBNavigator1->Button(nbLast));
  TFormPref& pref = Preferences();
  ASSERT_EQ(FieldString(pref.OwnerAbbrev, 5), "ROD");
  const TEntityRec& rod = Teachers[FieldString(Teachers[0].Abbrev, 5) == "ROD" ? 0 : 1];
  ASSERT_EQ(FieldString(rod.Abbrev, 5), "ROD");
  const std::string week = Week(rod);
  ASSERT_TRUE(RealClickCell(*pref.gridPref, 1, 2));
  for (int key : {'P', 'X', 'Z', 'O'}) RealKey(key, ssAlt);
  RealKey(VK_DOWN);
  EXPECT_EQ(Week(rod), week);

  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_EQ(ModelLines(), lines);
  EXPECT_TRUE(Saved("despues.dat") == before) << "the saved file changed";
}

}  // namespace
