// A column heading wider than its column goes on over more lines, broken
// between words only: every listing prints each heading whole, inside its
// column and its title band, and a column is at least as wide as the
// longest word of its heading.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/marco_datos.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/reports/report_items.h"
#include "platform/text/cp1252.h"
#include "printing/form_listas.h"
#include "printing/form_listasb.h"
#include "printing/form_listase.h"
#include "printing/report_parts.h"
#include "printout_fixture.h"

namespace {

// One listing to check: the page that must be in front, how to make its form, and the words that
// have to stay on a single line.
struct THeadingCase {
  const char* Listing;
  const char* Page;  // the data window's, or the solution window's list page
  std::function<std::unique_ptr<TListForm>(TComponent*)> Make;
  std::vector<std::string> Words;  // one-word headings wider than their fields (UTF-8)
};

class ListHeadingsTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    Application->OnModalShow = [](TForm& form) {
      // The two branches cover a whole preview run: the set-up dialog is accepted as it stands and
      // the preview is closed at once, so PreviewReport returns with its pages ready to measure.
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) dialog->BOK->Click();  // A4 portrait
      if (auto* preview = dynamic_cast<TReportPreview*>(&form)) preview->BCerrar->Click();
    };
  }
  TMarcoDatos& Data() { return *dynamic_cast<TMarcoDatos*>(MarcoDatos); }

  void ShowPage(const std::string& name) {
    // The page name decides the window: if the data window has no such tab, it is looked up among
    // the solution window's list pages, and the panels are swapped to match.
    if (auto* page = dynamic_cast<TTabSheet*>(Data().FindComponent(name))) {
      main->PanelSBSoluc->Hide();
      main->PanelSBDatos->Show();
      Data().PageControl->SelectPage(page);
    } else {
      main->PanelSBDatos->Hide();
      main->PanelSBSoluc->Show();
      w->PageControlOtros->SelectPage(dynamic_cast<TTabSheet*>(w->FindComponent(name)));
    }
    Application->ProcessMessages();
  }
};

// Turns each form class into a plain function returning the common base, so that the table of
// cases can hold different classes in one field.
template <class T>
std::unique_ptr<TListForm> Make(TComponent* owner) {
  return std::make_unique<T>(owner);
}

TEST_F(ListHeadingsTest, EveryHeadingPrintsWholeInsideItsColumnAndTheTitleBand) {
  const THeadingCase cases[] = {
      {"assignments", "TabAsig", Make<TFormListas>, {"Horas", "ConexFlex", "NivelConFlex"}},
      {"groups", "TabGrupos", Make<TFormListas>, {"TUTOR"}},
      {"teachers", "TabProfes", Make<TFormListas>, {}},
      {"teacher report", "TabInfHorProf", Make<TFormListasE>, {"Permanencia", "H.Disp.Exteriores"}},
      {"preference count", "TabResPref", Make<TFormListasb>, {}},
  };
  TComponent teachersButton(nullptr);
  teachersButton.Tag = 3;
  // The preference count has to be worked out before its page is printed, so the button's handler
  // is called with a sender whose Tag is 3.
  Data().BResPrefClick(&teachersButton);
  for (const THeadingCase& c : cases) {
    SCOPED_TRACE(c.Listing);
    ShowPage(c.Page);
    std::unique_ptr<TListForm> form = c.Make(main.get());
    ASSERT_EQ(form->Tag, 1);
    form->PreviewReport();
    ASSERT_FALSE(form->QR->Pages().empty());
    const TReportPage& page = form->QR->Pages()[0];
    const TPlacedItem* band = page.Named("BandaTitulo").at(0);
    std::vector<std::string> oneLine;
    int headings = 0;
    // Numbered by column; a hidden column of the preference count has none.
    for (int i = 1; i <= TFormListasb::MaxColumns; ++i) {
      auto* label = dynamic_cast<TReportLabel*>(form->FindComponent(NumberedName("Titulo%d", i)));
      // The loop runs up to the largest column number of any listing, so numbers without a label
      // are expected and skipped.
      if (!label) continue;
      const std::vector<const TPlacedItem*> printed = page.Named(label->Name);
      ASSERT_EQ(printed.size(), 1u) << label->Caption;
      const TPlacedItem& heading = *printed[0];
      ++headings;
      EXPECT_EQ(heading.Text(), label->Caption);
      EXPECT_TRUE(heading.BrokenWords.empty()) << label->Caption;
      // Three separate demands: no word was broken, the column is at least as wide as the longest
      // word, and below, the text stays within the band. The half unit of slack there absorbs
      // rounding.
      EXPECT_GE(heading.Rect.Width, form->QR->LongestWordWidth(heading.Font, label->Caption)) << label->Caption;
      EXPECT_LE(heading.Rect.Bottom(), band->Rect.Bottom() + 0.5) << label->Caption;
      EXPECT_LE(heading.Rect.Right(), band->Rect.Right() + 0.5) << label->Caption;
      for (const std::string& line : heading.Lines)
        EXPECT_LE(form->QR->TextWidth(heading.Font, line), heading.Rect.Width + 0.5) << line;
      // Remembers the headings that fitted on one line, converted to UTF-8 like the words they are
      // looked up against.
      if (heading.Lines.size() == 1) oneLine.push_back(Cp1252ToUtf8(label->Caption));
    }
    // Guards against an empty pass: if no label matched the numbered names, none of the checks in
    // the loop would have run.
    EXPECT_GT(headings, 2);
    // A one-word heading can only be on one line if its column was widened beyond its field, so a
    // missing word means that it was split.
    for (const std::string& word : c.Words)
      EXPECT_NE(std::find(oneLine.begin(), oneLine.end(), word), oneLine.end()) << word << " is split";
  }
}

}  // namespace
