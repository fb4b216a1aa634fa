// The preview's page area fills its window at any size, and the wheel, the
// scroll keys and the scroll bars bring every part of the page into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"
#include "platform/reports/report_preview.h"
#include "report_fixture.h"

namespace {

struct TWindowSize {
  int Width;
  int Height;
  friend void PrintTo(const TWindowSize& s, std::ostream* os) { *os << s.Width << "x" << s.Height; }
};

class ReportPreviewTest : public ReportTest, public ::testing::WithParamInterface<TWindowSize> {
 protected:
  // An A4 page, taller than both windows.
  void SetUp() override {
    ReportTest::SetUp();
    QR->SetPageWidth(210);
    QR->SetPageLength(297);
    RowCount = 20;
    ASSERT_TRUE(QR->Prepare());
    preview = std::make_unique<TReportPreview>(nullptr, QR->Pages(), "", false);
    preview->SetBounds(0, 0, GetParam().Width, GetParam().Height);
    ShowForInput(*preview);
  }
  void TearDown() override {
    preview.reset();
    ReportTest::TearDown();
  }
  TPoint Position() const { return preview->PanelPagina->ScrollPosition(); }

  std::unique_ptr<TReportPreview> preview;
};

TEST_P(ReportPreviewTest, ThePageAreaFillsTheWindowAndScrollsToTheWholePage) {
  TScrollBox& area = *preview->PanelPagina;
  const TControl& bar = *preview->BPrimera->Parent();
  EXPECT_EQ(area.Left(), 0);
  EXPECT_EQ(area.Top(), bar.Height());
  EXPECT_EQ(area.Width(), preview->ClientWidth());
  EXPECT_EQ(area.Height(), preview->ClientHeight() - bar.Height());

  // The page's bottom right corner can be brought into the view.
  const TReportPage& page = QR->Pages()[0];
  const TPoint range = area.ScrollRange();
  EXPECT_GE(range.Y + area.ClientHeight(), std::ceil(page.Length));
  EXPECT_GE(range.X + area.ClientWidth(), std::ceil(page.Width));
  EXPECT_EQ(range.X > 0, GetParam().Width < page.Width + 40);

  RealKey(VK_DOWN);
  const int lineDown = Position().Y;
  EXPECT_GT(lineDown, 0);
  RealKey(VK_NEXT);
  EXPECT_GT(Position().Y, std::min(lineDown + area.ClientHeight() / 2, range.Y - 1));
  RealKey(VK_PRIOR);
  RealKey(VK_PRIOR);
  EXPECT_EQ(Position().Y, 0);
  RealKey(VK_END, ssCtrl);
  EXPECT_EQ(Position().Y, range.Y);
  RealKey(VK_HOME, ssCtrl);
  EXPECT_EQ(Position().Y, 0);

  // The wheel over the page, a notch towards the person: down.
  RealWheel(area, area.Width() / 2, area.Height() / 2, -1);
  EXPECT_GT(Position().Y, 0);
  RealWheel(area, area.Width() / 2, area.Height() / 2, 1);
  EXPECT_EQ(Position().Y, 0);

  if (range.X > 0) {
    RealKey(VK_RIGHT);
    EXPECT_GT(Position().X, 0);
  }
}

// A bigger window shows more of the page: the area follows the window.
TEST_P(ReportPreviewTest, TheAreaFollowsTheWindowWhenItIsResized) {
  preview->SetBounds(0, 0, GetParam().Width + 200, GetParam().Height + 100);
  ProcessInput();
  EXPECT_EQ(preview->PanelPagina->Width(), preview->ClientWidth());
  EXPECT_EQ(preview->PanelPagina->Height() + preview->BPrimera->Parent()->Height(), preview->ClientHeight());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReportPreviewTest,
                         ::testing::Values(TWindowSize{1366, 768}, TWindowSize{640, 480}),
                         [](const auto& info) {
                           return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

}  // namespace
