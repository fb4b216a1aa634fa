// "Importar Datos" from the exchange tables proposes the hours of the day
// that the day-and-hour table numbers, and names the hours a smaller week
// leaves out before anything is imported.
#include <algorithm>
#include <string>
#include <vector>

#include "kernel/field_text.h"
#include "main_window_fixture.h"
#include "storage/project_digest.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"

namespace {

// The label of hour h as a converter writes it: "7ª (14:20)".
std::string Label(int h) { return std::to_string(h) + "\xAA (" + std::to_string(7 + h) + ":20)"; }

class ImportWeekTest : public MainWindowExchangeTest {
 protected:
  // Every slot of a day of the given hours, for five days.
  void DayAndHourTable(int hours) {
    std::vector<TRow> rows;
    for (int d = 1; d <= 5; ++d)
      for (int h = 1; h <= hours; ++h)
        rows.push_back({{"DIHO", std::to_string(d) + std::to_string(h)},
                        {"DIA", std::to_string(d)},
                        {"HORA", std::to_string(h)},
                        {"TEXTOHOR", Label(h)},
                        {"HORADESDE", std::to_string(7 + h) + ":20"},
                        {"MINUTOS", "55"}});
    MakeExchangeTable("DIASHORAST", TExchangeTable::DiasHorasT, rows);
  }

  // The wizard's choice 0; the n-th showing of the general parameters
  // sets the hours typed[n] (0 keeps the field) and accepts.
  void Import(const std::vector<int>& typed) {
    shown.clear();
    Application->OnModalShow = [this, typed](TForm& form) {
      if (auto* wizard = dynamic_cast<TFormAsistente*>(&form)) {
        wizard->RadioGroup1->SetItemIndex(0);
        wizard->BSiguiente->Click();
      } else if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) {
        const std::size_t n = shown.size();
        shown.push_back(static_cast<int>(parameters->EdHoras->Value()));
        if (n < typed.size() && typed[n] > 0) parameters->EdHoras->SetValue(typed[n]);
        parameters->BOK->Click();
      }
    };
    main->MImportardatosClick(main.get());
  }

  static std::vector<std::string> Questions() {
    std::vector<std::string> texts;
    for (const TShownBox& box : Application->MessageBoxes)
      if (box.Buttons() == MB_OKCANCEL) texts.push_back(Cp1252ToUtf8(box.Text.c_str()));
    return texts;
  }

  std::vector<int> shown;  // the hours field as each showing opened
};

TEST_F(ImportWeekTest, TheWeekProposedHoldsEveryHourOfTheDay) {
  struct Case {
    int tableHours;
    std::vector<int> typed;  // per showing of the dialog
    std::vector<int> answers;  // to the question on dropped hours
    std::vector<int> shown;
    int hourCount;
    std::vector<std::string> named;  // in the question, which is asked once
  };
  const Case cases[] = {
      {7, {}, {}, {7}, 7, {}},
      {5, {}, {}, {5}, 5, {}},
      {7, {6}, {IDOK}, {7}, 6, {"las horas 7ª (14:20)."}},
      {7, {6, 0}, {IDCANCEL}, {7, 7}, 7, {"las horas 7ª (14:20)."}},
      {22, {}, {IDOK}, {20}, 20, {"las horas 21ª (28:20), 22ª (29:20).", "como máximo 20 horas"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableHours);
    SCOPED_TRACE(c.typed.empty() ? 0 : c.typed[0]);
    DayCount = 5;
    HourCount = 6;
    TakeSavedDigest();  // the import of the case before asks nothing
    DayAndHourTable(c.tableHours);
    Application->ClearScript();
    Application->MessageBoxAnswers.assign(c.answers.begin(), c.answers.end());
    Import(c.typed);

    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(HourCount, c.hourCount);
    const std::vector<std::string> questions = Questions();
    ASSERT_EQ(questions.size(), c.named.empty() ? 0u : 1u);
    for (const std::string& name : c.named) EXPECT_NE(questions[0].find(name), std::string::npos) << questions[0];
    ASSERT_NE(MarcoDatos, nullptr);
    const int kept = std::min(c.tableHours, c.hourCount);
    EXPECT_EQ(Cp1252ToUtf8(FieldText(HourLabels[2 * (kept - 1)].Label).c_str()), Cp1252ToUtf8(Label(kept).c_str()));
    CloseAllWindows();
    DataModified = SolutionModified = 0;
  }
}

}  // namespace
