// The cell layout editor on the layout of a stand-in solution window: the
// placing of items, removal, defaults, packing on OK, fonts and captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/graphics.h"
#include "solution/window/form_conf_celda.h"
#include "solution_window_fixture.h"
#include "storage/cell_layouts.h"
#include "storage/seams.h"

namespace {

// Index into CellLayouts of the layout under test. The caption test pairs the same index with the
// page "TabProfe".
constexpr int TeacherLayout = 2;

// Shows the page and the layout the editor asks for.
class TStandInWindow : public TSolutionWindow {
 public:
  using TSolutionWindow::TSolutionWindow;
  // Both fields are public so that a test can point the window at another page and layout. The
  // editor takes them when it is built, so they must be set before Run.
  std::string page = "TabProfe";
  TCellLayout* layout = &CellLayouts[TeacherLayout];
  std::string ActivePageName() const override { return page; }
  TCellLayout* CurrentLayout() override { return layout; }
};

// Runs the editor on known global state: the six layouts are reset to their defaults before each
// test and the hour count is fixed. A test changes Layout() or Font() first, calls Run, then reads
// what the editor left in the same globals.
class CellLayoutEditorTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    // HourCount is a global shared with other tests, so its value is kept here and put back in
    // TearDown.
    savedHours_ = HourCount;
    HourCount = 6;
    for (int k = 0; k < 6; ++k) SetDefaultCellLayout(k);
    window = new TStandInWindow(main.get());
    MarcoSoluc = window;
  }
  void TearDown() override {
    // The global pointer is cleared before the base class tears down, so it does not outlive the
    // window it points to.
    MarcoSoluc = nullptr;
    HourCount = savedHours_;
    SolutionWindowTest::TearDown();
  }
  TCellLayout& Layout() { return CellLayouts[TeacherLayout]; }
  static std::string Code(const TCellLayout& l, int slot) { return FieldText(l.ItemCodes[slot]).c_str(); }
  static TFont& Font(int slot) { return MainForm->CellLayoutFont(TeacherLayout, slot); }
  // The editor shown modally; `play` acts as the user before the closing button.
  int Run(const std::function<void(TFormConfCelda&)>& play, bool ok = true) {
    // The handler must be in place before ShowModal, which runs it while play and ok are still
    // alive. The cast is to a reference, so any other form shown modally throws instead of being
    // skipped.
    Application->OnModalShow = [&](TForm& f) {
      auto& editor = dynamic_cast<TFormConfCelda&>(f);
      play(editor);
      (ok ? editor.BOK : editor.BCancelar)->Click();
    };
    TFormConfCelda editor(window);
    return editor.ShowModal();
  }
  static void Select(TControl* c) { DispatchMouse(c, maDown, 1, 1), DispatchMouse(c, maUp, 1, 1); }
  // Placing takes two steps: the button chooses the item, then a press and release on the band
  // drops it at x, y. The name must belong to a component of the editor, since the found pointer
  // is used unchecked.
  static void Place(TFormConfCelda& e, const char* button, int x, int y) {
    dynamic_cast<TControl*>(e.FindComponent(button))->Click();
    DispatchMouse(e.PanelCelda, maDown, x, y);
    DispatchMouse(e.PanelCelda, maUp, x, y);
  }

  TStandInWindow* window = nullptr;

 private:
  int savedHours_ = 0;
};

TEST_F(CellLayoutEditorTest, AnItemPlacedByAClickIsPackedAfterTheShownOnes) {
  EXPECT_EQ(Run([](TFormConfCelda& e) {
              Place(e, "BAbrevAula", 30, 6);
              // One click on the band uses up the chosen button, so a second click would not place
              // the item again.
              EXPECT_EQ(e.Pending, -1);
              EXPECT_EQ(e.PanelCelda->Tag, 1);
              EXPECT_TRUE(e.Elements[1]->Visible());
              EXPECT_EQ(e.Elements[1]->Left(), 30);
              EXPECT_EQ(e.Elements[1]->Caption(), "AULA");
            }),
            mrOk);
  EXPECT_EQ(Code(Layout(), 0), "As4");
  EXPECT_EQ(Code(Layout(), 1), "Au4");  // the teacher layouts' empty slot 1
  EXPECT_EQ(Code(Layout(), 2), "Gr");
  EXPECT_EQ(Layout().ItemRects[1][0], 30);
  EXPECT_EQ(Layout().ItemRects[1][1], 6);
  // The new item filled the gap between the two default ones, so three slots are in use and the
  // fourth stays empty.
  EXPECT_EQ(Code(Layout(), 3), "");
}

TEST_F(CellLayoutEditorTest, TheHoursAreStoredAsTypedAndTheOptionsWithThem) {
  Run([](TFormConfCelda& e) {
    e.SpinDesde->SetValue(5);
    e.SpinHasta->SetValue(2);
    e.SpinNLin->SetValue(3);
    e.CBRepEnCadaCelda->SetChecked(true);
  });
  // A first hour later than the last is kept as it is: 5 and 2 are neither swapped nor clamped.
  EXPECT_EQ(Layout().FirstHour, 5);
  EXPECT_EQ(Layout().LastHour, 2);
  EXPECT_EQ(Layout().Lines, 3);
  EXPECT_EQ(Layout().WriteInEveryCell, 1);
  EXPECT_EQ(Layout().DrawLines, 1);  // hidden, written back as loaded
}

TEST_F(CellLayoutEditorTest, RemovingTheFirstItemMovesTheOthersUp) {
  Run([](TFormConfCelda& e) {
    Select(e.Elements[0]);
    EXPECT_TRUE(e.BBorrar->Enabled());
    e.BBorrar->Click();
    EXPECT_FALSE(e.Elements[0]->Visible());
  });
  // The defaults are As4, an empty slot and Gr. With As4 gone, Gr moves from slot 2 to slot 0,
  // past the gap.
  EXPECT_EQ(Code(Layout(), 0), "Gr");
  // Left, top, right and bottom of Gr's default box, 40 by 16. The item keeps its place in the
  // band although its slot changes.
  const int32_t grRect[4] = {48, 4, 88, 20};
  EXPECT_TRUE(std::equal(grRect, grRect + 4, Layout().ItemRects[0]));
  for (int slot = 1; slot < 10; ++slot) EXPECT_EQ(Code(Layout(), slot), "") << slot;
}

TEST_F(CellLayoutEditorTest, CancelKeepsRemovalsAndDefaults) {
  Layout().Lines = 4;
  CopyField(Layout().ItemCodes[0], 5, "Au40");
  Run([](TFormConfCelda& e) { e.BDefecto->Click(); }, false);
  EXPECT_EQ(Code(Layout(), 0), "As4");
  // The defaults button writes straight into the layout, so Cancel does not bring back the 4 lines
  // set above.
  EXPECT_EQ(Layout().Lines, 2);
  Run(
      [](TFormConfCelda& e) {
        Select(e.Elements[2]);
        e.BBorrar->Click();
      },
      false);
  // A removal only marks the slot with "." at once. Packing belongs to OK, so after Cancel the
  // mark stays and no item moves.
  EXPECT_EQ(Code(Layout(), 2), ".");
  EXPECT_EQ(Code(Layout(), 0), "As4");
}

TEST_F(CellLayoutEditorTest, WithTenItemsAButtonPlacesNothing) {
  // All ten slots are taken, so there is no free one for a new item.
  for (int slot = 0; slot < 10; ++slot) CopyField(Layout().ItemCodes[slot], 5, "Con");
  Run([](TFormConfCelda& e) {
    dynamic_cast<TControl*>(e.FindComponent("BPreferencias"))->Click();
    EXPECT_EQ(e.Pending, -1);
    // The refused button does not stay pressed either, and the click on the band below finds
    // nothing pending.
    EXPECT_EQ(e.fcButtonGroup1->DownButton(), nullptr);
    DispatchMouse(e.PanelCelda, maDown, 10, 10);
  });
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(Code(Layout(), slot), "Con");
}

TEST_F(CellLayoutEditorTest, ASmallStoredBandOpensAt150By25SideBySide) {
  // Each side is judged alone and replaced only below 10: 9 by 9 opens at 150 by 25, while 10 by
  // 10 is kept. A width of 5 becomes 150 without touching the height of 30.
  const struct {
    int width, height, shownWidth, shownHeight;
  } cases[] = {{5, 30, 150, 30}, {92, 8, 92, 25}, {9, 9, 150, 25}, {10, 10, 10, 10}};
  for (const auto& c : cases) {
    Layout().ColumnWidth = c.width;
    Layout().LineHeight = c.height;
    TFormConfCelda editor(window);
    EXPECT_EQ(editor.PanelCelda->Width(), c.shownWidth) << c.width;
    EXPECT_EQ(editor.PanelCelda->Height(), c.shownHeight) << c.height;
  }
}

TEST_F(CellLayoutEditorTest, FontsTravelWithTheirItems) {
  // A size unlike the 20 chosen below, so the font given to an emptied slot can be told from the
  // one that moved.
  Font(OtherFontIndex).SetSize(9);
  Run([](TFormConfCelda& e) {
    Select(e.Elements[2]);
    e.FontSizeCombo->SetText("20");
    e.FontSizeCombo->OnChange(e.FontSizeCombo);
    Select(e.Elements[0]);
    e.BBorrar->Click();
  });
  EXPECT_EQ(Code(Layout(), 0), "Gr");
  // Gr's size of 20 followed it from slot 2 to slot 0.
  EXPECT_EQ(Font(0).Size(), 20);
  EXPECT_EQ(Font(2).Size(), 9);  // emptied slots take the other texts' font
}

TEST_F(CellLayoutEditorTest, TheBandNeverCountsAsAnItem) {
  Run([](TFormConfCelda& e) {
    Place(e, "BTurno", 60, 2);
    Select(e.PanelCelda);
    EXPECT_EQ(e.SizeControl1->Target(), e.PanelCelda);
    EXPECT_FALSE(e.BBorrar->Enabled());
    e.SizeControl1->DragHandle(4, 41, 3);  // the bottom-right corner
    EXPECT_TRUE(e.PanelCelda->Visible());
  });
  // The odd drag of 41 by 3 ends as 42 by 4, giving a band of 134 by 28. The even drags in the
  // command test below are taken as given.
  EXPECT_EQ(Layout().ColumnWidth, 92 + 42);
  EXPECT_EQ(Layout().LineHeight, 24 + 4);
}

TEST_F(CellLayoutEditorTest, TheCaptionNamesTheViewAndOnlyTeacherViewsJoinGroups) {
  const struct {
    const char* page;
    int layout;
    const char* caption;
    bool join;
  } cases[] = {{"TabProfe", 2, "Configuración de celda de Profesor", true},
               {"TabGrupo", 0, "Configuración de celda de Grupo", false},
               {"TabAula", 4, "Configuración de celda de Aula", false},
               {"TabProfes", 3, "Configuración de celda de Profesores", true},
               {"TabGrupos", 1, "Configuración de celda de Grupos", false},
               {"TabAulas", 5, "Configuración de celda de Aulas", false}};
  for (const auto& c : cases) {
    window->page = c.page;
    window->layout = &CellLayouts[c.layout];
    Run([&](TFormConfCelda& e) {
      e.FormActivate(&e);  // as after a dialog over it closes
      // Checked after a further activation, so a caption that grew each time would fail. The
      // literal has an accented letter and goes through SourceText to be comparable.
      EXPECT_EQ(e.Caption(), SourceText(c.caption));
      EXPECT_EQ(e.CBAcumularGrupos->Visible(), c.join) << c.page;
    });
  }
}

// The sample text of each item in a default-sized box, in the size the
// layout stores and in a larger one: painted whole, while the box and the
// font written back on OK stay as stored.
TEST_F(CellLayoutEditorTest, TheSampleTextsShowWholeInTheirStoredBoxes) {
  // Measures with TextFont, the font the sample is painted in, which can differ from the stored
  // Font. Margins of 4 and 2 are taken off, so a 40 by 16 box leaves 36 by 14 for the text.
  const auto fitsItsBox = [](const TCellItemSample& e) {
    // The bitmap only lends its canvas for measuring; nothing is drawn on it.
    TBitmap bitmap(1, 1);
    bitmap.Canvas().Font.Assign(e.TextFont());
    return bitmap.Canvas().TextWidth(e.Caption()) <= e.Width() - 4 &&
           bitmap.Canvas().TextHeight(e.Caption()) <= e.Height() - 2;
  };
  for (int size : {8, 12}) {
    for (int kind = 1; kind <= 20; ++kind) {
      // Every round starts from the defaults because OK writes the layout back. The kind under
      // test then takes the free slot 1, between the two default items.
      SetDefaultCellLayout(TeacherLayout);
      CopyField(Layout().ItemCodes[1], 5, CellItemKind(kind)->Code);
      const int32_t rect[4] = {4, 4, 44, 20};
      std::copy(rect, rect + 4, Layout().ItemRects[1]);
      for (int slot : {0, 1, 2}) Font(slot).SetSize(size);
      Run([&](TFormConfCelda& e) {
        for (int slot : {0, 1, 2}) {
          EXPECT_TRUE(fitsItsBox(*e.Elements[slot])) << e.Elements[slot]->Caption() << " " << size;
          // Fitting the text must not alter the font that OK stores, even when the painted one
          // differs.
          EXPECT_EQ(e.Elements[slot]->Font().Size(), size);
        }
      });
      EXPECT_TRUE(std::equal(rect, rect + 4, Layout().ItemRects[1])) << kind;
      EXPECT_EQ(Font(1).Size(), size) << kind;
    }
  }
  // Frees slot 1 again, so the placed item becomes Elements[1].
  SetDefaultCellLayout(TeacherLayout);
  Run([](TFormConfCelda& e) {  // placed, the box is sized to the text
    Place(e, "BDuracion", 2, 2);
    EXPECT_EQ(e.Elements[1]->TextFont().Size(), e.Elements[1]->Font().Size());
  });
}

TEST_F(CellLayoutEditorTest, Screenshot) {
  Run([&](TFormConfCelda& e) {
    Select(e.PanelCelda);
    e.SizeControl1->DragHandle(3, 48, 0);  // the band made wider by its right edge
    // The default band is 92 wide, so x = 92 lies in the part just gained by widening it to 140.
    Place(e, "BAbrevAula", 92, 4);
    Select(e.Elements[2]);
    EXPECT_TRUE(e.SaveScreenshot(Screenshots() + "/TFormConfCelda.png"));
  });
}

}  // namespace

namespace {

using CellLayoutCommandTest = SolutionWindowTest;

TEST_F(CellLayoutCommandTest, ThePopUpEditsTheLayoutOfThePageShownAndLaysTheGridOutAgain) {
  TMarcoSoluc& w = OpenGeneratedSample();
  w.PageControl->SelectPage(w.TabAulas);
  const int width = CellLayouts[5].ColumnWidth;
  // Stays null if the editor never opens, which the comparison with layout 5 then reports.
  TCellLayout* edited = nullptr;
  Application->OnModalShow = [&](TForm& f) {
    auto& e = dynamic_cast<TFormConfCelda&>(f);
    edited = e.Layout;
    e.SizeControl1->SetTarget(e.PanelCelda);
    e.SizeControl1->DragHandle(3, 40, 0);
    e.BOK->Click();
  };
  w.MConfigurarcelda->Click();
  // The handler refers to locals of this test, so it is dropped before they go.
  Application->OnModalShow = nullptr;
  EXPECT_EQ(edited, &CellLayouts[5]);
  EXPECT_EQ(CellLayouts[5].ColumnWidth, width + 40);
  // The grid's column is 20 wider than the band: a band of 92 dragged to 132 would give a column
  // of 152. This shows the grid was laid out again after OK.
  EXPECT_EQ(w.ActiveGrid->ColWidths(1), width + 40 + 20);
}

}  // namespace
