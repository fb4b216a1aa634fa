#include "platform/system/help_pages.h"

#include <gtest/gtest.h>

#include "platform/system/drive_fixture.h"

namespace {

using HelpPagesTest = DriveTest;

// Pages lie in the folder "ayuda" beside the help file, whatever the case
// of their names; a command without its page finds nothing.
TEST_F(HelpPagesTest, EachCommandFindsItsPageBesideTheHelpFile) {
  for (const char* page : {"Ayuda/index.html", "Ayuda/como_usar.html", "Ayuda/1043.HTML"})
    drive.Write(std::string("Prog/") + page, "<p>x</p>");
  const std::string file = "C:\\PROG\\tesselarp10.chm";
  struct TCase {
    int command, data;
    const char* page;
  };
  for (const TCase c : {TCase{3, 0, "Prog/Ayuda/index.html"}, TCase{4, 0, "Prog/Ayuda/como_usar.html"},
                        TCase{1, 1043, "Prog/Ayuda/1043.HTML"}, TCase{1, 1044, nullptr},
                        TCase{2, 0, nullptr}}) {
    SCOPED_TRACE(c.command * 10000 + c.data);
    EXPECT_EQ(HelpPagePath(file, c.command, c.data), c.page ? drive / c.page : "");
  }
  EXPECT_EQ(HelpPagePath("C:\\OTRA\\tesselarp10.chm", 3, 0), "");
}

}  // namespace
