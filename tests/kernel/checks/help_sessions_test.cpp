// The help page of the lines says how sessions are written as the checks
// read them: every example it gives is a line the checks accept.
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/kernel/checks/check_fixture.h"

namespace {

// A help page's text with its line breaks and runs of blanks as one blank.
std::string HelpPage(const char* name) {
  std::stringstream text;
  text << std::ifstream(std::string(MIRTAL_SOURCE_DIR) + "/data/ayuda/" + name).rdbuf();
  return std::regex_replace(text.str(), std::regex(R"(\s+)"), " ");
}

void Set(char* field, int size, const char* text) { CopyField(field, size, SourceText(text).c_str()); }

struct TExample {
  const char* said;  // as the page says it
  const char* hours;
  const char* sessions;
  const char* connected;  // "" for a line without connection
};

class HelpSessionsTest : public CheckTest {
 protected:
  // The errors the checks write for one line of MA for G1 with T1.
  std::vector<TErrorLine> Check(const TExample& e) {
    AssignmentCount = 0;
    ResetErrorTable();
    Assignments[0] = TAssignmentRec{};
    Assignments[0].Connection = Assignments[0].FlexConnection = Assignments[0].FlexLevel = NoneId;
    TAssignmentRec& a = Line();
    Set(a.Hours, sizeof a.Hours, e.hours);
    Set(a.Sessions, sizeof a.Sessions, e.sessions);
    if (*e.connected) {
      a.Connection = 3;
      Set(a.ConnSessions, sizeof a.ConnSessions, e.connected);
    }
    Resolve();
    CheckAssignmentLine(0);
    return Errors();
  }
};

TEST_F(HelpSessionsTest, EveryExampleOfTheLinesPageIsALineTheChecksAccept) {
  const std::string page = HelpPage("1038.html");
  const TExample examples[] = {
      {"<b>22</b> son dos sesiones de dos horas", "4", "22", ""},
      {"<b>2111</b> una de dos horas y tres de una", "5", "2111", ""},
      {"<b>1½</b> es una sesión de hora y media", "1½", "1½", ""},
      {"<b>0½</b> una de media hora", "1", "0½0½", ""},
      {"Con sesiones <b>22</b>, <b>22</b> conecta las dos", "4", "22", "22"},
      {"y <b>2</b> solo una", "4", "22", "2"},
  };
  for (const TExample& e : examples) {
    SCOPED_TRACE(e.said);
    EXPECT_NE(page.find(e.said), std::string::npos) << "the page does not say it";
    for (const TErrorLine& error : Check(e)) ADD_FAILURE() << error.Text;
  }
  EXPECT_NE(page.find("Sesiones Conexión"), std::string::npos);
  EXPECT_NE(HelpPage("1040.html").find("Sesiones Conexión"), std::string::npos);
}

// The old wording, "2.2" for two sessions of two hours, is a wrong total.
TEST_F(HelpSessionsTest, SessionsWithADotAreAWrongTotal) {
  const std::vector<TErrorLine> errors = Check({"", "4", "2.2", ""});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Text.rfind("Total de sesiones diferente", 0), 0u) << errors[0].Text;
  EXPECT_EQ(HelpPage("1038.html").find("2.2"), std::string::npos);
}

}  // namespace
