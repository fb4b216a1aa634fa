// "Reemplazar todo" on "Asignaturas" through the window as it shows: the
// line "Buscar" found and every matching line after it take the
// replacement, in the model and in the saved file.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentry/form_buscar.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "storage/project_file.h"

namespace {

class FindReplaceProgramTest : public RealTypingTest {
 protected:
  // Each line of the model as "SUBJECT TEACHER", in the model's order.
  static std::vector<std::string> Teachers() {
    std::vector<std::string> lines;
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId)
        lines.push_back(FieldString(Assignments[i].SubjectCode, 5) + " " +
                        FieldString(Assignments[i].TeacherCode, 5));
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // "Salvar datos como", then the file read back into the model.
  void SaveAndRead() {
    TDialogAnswer answer;
    answer.Text = start.Path() + "/reemplazo.dat";
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    AssignmentCount = 0;
    ASSERT_EQ(ReadDataFile(answer.Text.c_str(), false), 1);
  }
};

// From the first line's teacher cell, with "Palabra completa": Buscar
// stops on MAT, the next GAR; "Reemplazar todo" gives ROD to it and QUI,
// not to FIS above it.
TEST_F(FindReplaceProgramTest, ReplaceAllTakesTheLineFoundAndTheLinesAfterIt) {
  TMarcoDatos& w = SchoolWithLines({{"FIS", "1A", "GAR", "A1", "2"},
                                    {"LEN", "1A", "ROD", "A1", "2"},
                                    {"MAT", "1A", "GAR", "A1", "2"},
                                    {"QUI", "1A", "GAR", "A1", "2"}});
  TDBGrid& g = *w.DBGridAsig;
  Application->MessageBoxes.clear();
  ASSERT_TRUE(ClickField(g, "PROF", 0));
  ASSERT_EQ(Current(g, "ASIG"), "FIS");
  RealKey('U', ssCtrl);
  auto* find = dynamic_cast<TFormBuscar*>(FormBuscar);
  ASSERT_TRUE(find && find->Visible());
  RealClick(*find->TextoBuscar);
  RealType("GAR");
  RealClick(*find->CBPalabraCompleta);
  ASSERT_TRUE(find->CBPalabraCompleta->Checked());
  RealClick(*find->BBusca);
  ASSERT_EQ(Current(g, "ASIG"), "MAT");
  RealClick(*find->TextoReemplazar);
  RealType("ROD");
  RealClick(*find->BReemplazaTodo);
  EXPECT_TRUE(Application->MessageBoxes.empty()) << Cp1252ToUtf8(Application->MessageBoxes.front().Text);
  Shoot("FindReplaceProgramTest");

  const std::vector<std::string> expected = {"FIS GAR", "LEN ROD", "MAT ROD", "QUI ROD"};
  EXPECT_EQ(Teachers(), expected);
  SaveAndRead();
  EXPECT_EQ(Teachers(), expected);
}

}  // namespace
