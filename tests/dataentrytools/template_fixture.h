// The data module's fixture with the delivered templates in the start
// folder's "plantillas" and the dialogs answered from the script.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dataentrytools/marco_planti.h"
#include "kernel/window_services.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "storage/data_module_fixture.h"
#include "storage/settings.h"

// Gives each test its own copy of the templates in the start folder and a scripted application.
// The resets matter because the script, the queued answers and the template globals outlive a
// fixture object.
class TemplateTest : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    // The base SetUp must have run, since the target lies in its start folder. Without
    // overwrite_existing the copy would throw on a file that is already there.
    std::filesystem::copy(std::string(MIRTAL_SOURCE_DIR) + "/data/plantillas", Templates(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    TemplateName[0] = '\0';
    TemplateSortColumn.clear();
    CurrentTemplateTable = nullptr;
  }
  void TearDown() override {
    Application->ClearScript();
    DialogAnswers.clear();
    DataModuleTest::TearDown();
  }

  // Queues at the back, so several calls keep their order. Only Text is set; the other members
  // stay as constructed.
  static void Answer(const std::string& typed) {
    TDialogAnswer answer;
    answer.Text = typed;
    DialogAnswers.push_back(answer);
  }

  std::string Templates() const { return start.Path() + "/plantillas"; }

  // The texts of the message boxes the kernel's window was asked for.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& box : HeadlessKernelWindow().Boxes) texts.push_back(box.Text);
    return texts;
  }

  // Walks the rows in the table's current order. The walk moves the cursor, so the bookmark puts
  // it back if it is still valid.
  static std::vector<std::string> Column(TTable* table, const std::string& field) {
    std::vector<std::string> values;
    const TBookmark mark = table->GetBookmark();
    for (table->First(); !table->Eof(); table->Next()) values.push_back(table->FieldByName(field)->AsString());
    if (table->BookmarkValid(mark)) table->GotoBookmark(mark);
    return values;
  }

  // Without MIRTAL_SCREENSHOTS the body is empty and the form is not shown, so no test may count
  // on this call to show it.
  static void SaveShot(TForm& form, const std::string& name) {
#ifdef MIRTAL_SCREENSHOTS
    std::filesystem::create_directories(MIRTAL_SCREENSHOTS);
    form.Show();
    EXPECT_TRUE(form.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/" + name + ".png"));
#endif
  }
};
