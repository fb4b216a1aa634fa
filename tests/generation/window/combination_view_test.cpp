// The view of a change combination: a grid for every touched teacher,
// group and room, its two modes, its stepping and its painting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combination_fixture.h"
#include "platform/forms/graphics.h"

namespace fs = std::filesystem;

namespace {

std::vector<int> Tags(const std::vector<TDrawGrid*>& grids) {
  std::vector<int> tags;
  for (const TDrawGrid* g : grids) tags.push_back(g->Tag);
  return tags;
}

TEST_F(CombinationWindowTest, OneGridPerTouchedEntity) {
  CurrentCombination = 0;
  TFormVerCambios v(nullptr);
  EXPECT_EQ(Tags(v.Grids[0]), std::vector<int>{1000});
  EXPECT_EQ(Tags(v.Grids[1]), std::vector<int>{2000});
  EXPECT_EQ(Tags(v.Grids[2]), std::vector<int>{3000});
  EXPECT_EQ(v.GridCaptions[0][0]->Caption(), " (P1)-Profesor 1");
  EXPECT_EQ(v.GridCaptions[1][0]->Caption(), " 1A");
  EXPECT_EQ(v.GridCaptions[2][0]->Caption(), " LAB");
  const TDrawGrid& g = *v.Grids[0][0];
  EXPECT_EQ(g.ColCount(), DayCount + 1);
  EXPECT_EQ(g.RowCount(), HourCount + 1);
  EXPECT_EQ(g.Width(), DayCount * 32 + 28);
  EXPECT_EQ(g.Height(), 13 * HourCount + 21);
  EXPECT_EQ(g.ColWidths(0), 18);
  EXPECT_EQ(g.RowHeights(0), 16);
  EXPECT_EQ(g.RowHeights(1), 12);
  EXPECT_EQ(v.LNCombinaciones->Caption(), "3");
  EXPECT_EQ(v.LNActual->Caption(), "1");
  HalfHourMode = 1;
  v.Actualiza();
  EXPECT_EQ(v.Grids[0][0]->Height(), 25 * HourCount + 21);
  EXPECT_EQ(v.Grids[0][0]->RowHeights(1), 24);
}

// Stepping rebuilds the grids for the combination reached; the steps stop
// at both ends.
TEST_F(CombinationWindowTest, SteppingInTheView) {
  CurrentCombination = 0;
  TFormVerCambios v(nullptr);
  v.BSiguiente->Click();
  EXPECT_EQ(CurrentCombination, 1);
  EXPECT_EQ(Tags(v.Grids[0]), std::vector<int>{1001});
  EXPECT_EQ(v.GridCaptions[0].size(), 1u);
  EXPECT_EQ(v.LNActual->Caption(), "2");
  v.BUltima->Click();
  v.BSiguiente->Click();
  EXPECT_EQ(CurrentCombination, 2);
  EXPECT_EQ(Tags(v.Grids[0]), std::vector<int>{1002});
  v.BPrimera->Click();
  v.BAnterior->Click();
  EXPECT_EQ(CurrentCombination, 0);
  EXPECT_EQ(Tags(v.Grids[0]), std::vector<int>{1000});
}

// Far more than a hundred teachers: every one gets its grid, laid out in
// lines as wide as the page allows.
TEST_F(CombinationWindowTest, EveryTouchedTeacherGetsAGridAndTheyWrap) {
  std::vector<TCombinationMove> moves;
  for (int i = 0; i < 130; ++i) {
    const int t = AddTeacher(("T" + std::to_string(i)).c_str());
    moves.push_back({AddLesson(AddLine(0, 0, t, NoneId)), Slot(i % 5, 4), -1});
  }
  SetMoves(0, moves);
  CurrentCombination = 0;
  TFormVerCambios v(nullptr);
  v.SetBounds(0, 0, 1000, 700);
  v.FormResize(&v);
  ASSERT_EQ(v.Grids[0].size(), 130u);
  EXPECT_EQ(v.Grids[0].back()->Tag, 1000 + 3 + 129);
  const int perLine = (v.PageControl1->Width() - 20) / (v.GridWidth + 10);
  ASSERT_GT(perLine, 0);
  const int k = 129;
  EXPECT_EQ(v.Grids[0][k]->Left(), k % perLine * (v.GridWidth + 5) + 5);
  EXPECT_EQ(v.Grids[0][k]->Top(), k / perLine * (v.GridHeight + 20) + 20);
  EXPECT_EQ(v.GridCaptions[0][k]->Top(), k / perLine * (v.GridHeight + 20) + 2);
}

// From the review (Tag 2) the view steps through the combinations; from
// the placement report (Tag 1) it shows the working record and offers to
// place the displaced sessions instead.
TEST_F(CombinationWindowTest, TheTwoModes) {
  struct TSeen {
    bool alto, steps, numbers, desplazadas;
  };
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    SetMoves(WorkingCombination, {{lessons[2], Slot(2, 2), Slot(0, 2)}});
    CurrentCombination = tag == 1 ? WorkingCombination : 0;
    TSeen seen{};
    std::vector<int> teachers;
    Application->OnModalShow = [&](TForm& form) {
      auto& v = static_cast<TFormVerCambios&>(form);
      seen = {
          v.BAlto->Visible(),
          v.BSiguiente->Visible() && v.BAnterior->Visible() && v.BPrimera->Visible() && v.BUltima->Visible(),
          v.LCombinaciones->Visible() && v.LActual->Visible(), v.BPonerDesplazadas->Visible()};
      teachers = Tags(v.Grids[0]);
      if (tag == 1) v.BPonerDesplazadas->Click();
    };
    TFormVerCambios v(nullptr);
    v.Tag = tag;
    const int result = v.ShowModal();
    EXPECT_EQ(seen.alto, tag == 2);
    EXPECT_EQ(seen.steps, tag == 2);
    EXPECT_EQ(seen.numbers, tag == 2);
    EXPECT_EQ(seen.desplazadas, tag == 1);
    EXPECT_EQ(teachers, std::vector<int>{tag == 1 ? 1002 : 1000});
    EXPECT_EQ(result, tag == 1 ? 6 : 2) << "the close box gives 2";
  }
}

// The picture of the view, read back: P1's lesson moves from Monday 1st to
// Tuesday 1st and its other lesson from Monday 2nd into Monday 1st.
TEST_F(CombinationWindowTest, PictureOfTheView) {
  const int second = AddLesson(AddLine(AddSubject("OTRA"), AddGroup("1B"), 0, NoneId));
  PlaceChain(second, Slot(0, 1));
  SetMoves(0, {{lessons[0], Slot(1, 0), Slot(0, 0)},
               {second, Slot(0, 0), Slot(0, 1)},
               {lessons[2], Slot(3, 4), Slot(0, 2)}});
  FreeTexts[0].Slot = static_cast<int16_t>(Slot(2, 2));
  FreeTexts[0].Teacher = 0;
  CopyField(FreeTexts[0].Lines[0], sizeof FreeTexts[0].Lines[0], "Guardia");
  CurrentCombination = 0;
  const std::string file = std::string(MIRTAL_SCREENSHOTS) + "/TFormVerCambios.png";
  std::vector<TPoint> cells;  // points of four cells of the teacher P1
  bool saved = false;
  Script({}, [&](TFormVerCambios& v) {
    v.SetBounds(0, 0, 800, 560);
    v.FormResize(&v);
    fs::create_directories(MIRTAL_SCREENSHOTS);
    saved = v.SaveScreenshot(file);
    const TDrawGrid* grid = v.Grids[0][0];
    const TPoint origin = v.ClientToScreen({0, 0});
    for (auto [col, row] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{1, 3}}) {
      const TRect r = grid->CellRect(col, row);
      const TPoint p = grid->ClientToScreen({(r.Left + r.Right) / 2, r.Bottom - 2});
      cells.push_back({p.X - origin.X, p.Y - origin.Y});
    }
  });
  TFormVerCambios v(nullptr);
  v.Tag = 2;
  v.ShowModal();
  ASSERT_TRUE(saved);
  TBitmap picture;
  ASSERT_TRUE(picture.LoadFromFile(file));
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(picture.Pixel(cells[0].X, cells[0].Y), clYellow)
      << "Monday 1st: left by one, entered by the other";
  EXPECT_EQ(picture.Pixel(cells[1].X, cells[1].Y), clAqua) << "Tuesday 1st: entered";
  EXPECT_EQ(picture.Pixel(cells[2].X, cells[2].Y), clLime) << "Monday 2nd: left";
  EXPECT_EQ(picture.Pixel(cells[3].X, cells[3].Y), clWhite) << "Monday 3rd: untouched";
}

// In half-hour mode a lesson running through the hour is written once,
// while two lessons sharing an hour are parted by a line at its middle.
TEST_F(CombinationWindowTest, HalfHoursOfACell) {
  HalfHourMode = 1;
  const int hour = AddLesson(AddLine(AddSubject("HORA"), AddGroup("1B"), 0, NoneId), 2);
  const int first = AddLesson(AddLine(AddSubject("MED1"), AddGroup("1C"), 0, NoneId));
  const int second = AddLesson(AddLine(AddSubject("MED2"), AddGroup("1D"), 0, NoneId));
  PlaceChain(first, Slot(1, 3));
  PlaceChain(second, Slot(1, 3) + 1);
  SetMoves(0, {{hour, Slot(0, 3), -1}});
  CurrentCombination = 0;
  const std::string file = folder / "half_hours.png";
  std::vector<TPoint> middles;  // Monday and Tuesday 4th hour of P1
  Script({}, [&](TFormVerCambios& v) {
    v.FormResize(&v);
    v.SaveScreenshot(file);
    const TDrawGrid* grid = v.Grids[0][0];
    const TPoint origin = v.ClientToScreen({0, 0});
    for (int col : {1, 2}) {
      const TRect r = grid->CellRect(col, 4);
      const TPoint p = grid->ClientToScreen({(r.Left + r.Right) / 2 + 6, r.Top + v.RowHeight / 2});
      middles.push_back({p.X - origin.X, p.Y - origin.Y});
    }
  });
  TFormVerCambios v(nullptr);
  v.ShowModal();
  TBitmap picture;
  ASSERT_TRUE(picture.LoadFromFile(file));
  ASSERT_EQ(middles.size(), 2u);
  EXPECT_EQ(picture.Pixel(middles[0].X, middles[0].Y), clAqua) << "the whole hour entered, no line";
  EXPECT_EQ(picture.Pixel(middles[1].X, middles[1].Y), clBlack) << "two lessons, a line";
}

}  // namespace
