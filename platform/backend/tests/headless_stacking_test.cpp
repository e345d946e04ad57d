// Stacking order: insert-after placement and the topmost band.
#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"

namespace {
// Windows are named 1, 2, 3 in creation order, so the start order (topmost first) is 3, 2, 1.
struct RestackStep {
  BackendWindowId window;
  // 0 stands for the top of the window's band; another id places the window directly below that
  // one.
  BackendWindowId insertAfter;
  bool topmost;
};
struct StackingCase {
  const char* name;
  std::vector<RestackStep> steps;
  std::vector<BackendWindowId> expected;  // topmost first
};

class Stacking : public ::testing::TestWithParam<StackingCase> {};

TEST_P(Stacking, GivesTheExpectedOrder) {
  HeadlessBackend screen;
  // The cases name windows by number, so they depend on a fresh backend handing out the ids 1, 2
  // and 3.
  for (int i = 0; i < 3; ++i) screen.CreateTopLevel({0, 0, 10, 10});
  for (const RestackStep& s : GetParam().steps) screen.Restack(s.window, s.insertAfter, s.topmost);
  EXPECT_EQ(screen.StackingOrder(), GetParam().expected);
}

// Topmost windows form a band above all normal ones, and a restack moves a window within the band
// that its flag selects. In the last case the order goes from 3, 2, 1 to 1, 3, 2 and then 2, 1, 3
// as both are pinned. Clearing the flag of 2 puts it at the top of the normal band, which is still
// below 1, giving 1, 2, 3.
INSTANTIATE_TEST_SUITE_P(
    Headless, Stacking,
    ::testing::Values(
        StackingCase{"NewWindowsGoOnTop", {}, {3, 2, 1}},
        StackingCase{"RaiseToTop", {{1, 0, false}}, {1, 3, 2}},
        StackingCase{"InsertAfterPutsBelowIt", {{3, 1, false}}, {2, 1, 3}},
        StackingCase{"InsertAfterItselfRaises", {{1, 1, false}}, {1, 3, 2}},
        StackingCase{"TopmostStaysAboveARaisedWindow", {{1, 0, true}, {2, 0, false}}, {1, 2, 3}},
        StackingCase{"InsertAfterATopmostWindowMeansTopOfTheNormalBand",
                     {{1, 0, true}, {2, 1, false}}, {1, 2, 3}},
        StackingCase{"TwoTopmostWindowsKeepTheirOwnOrder",
                     {{1, 0, true}, {2, 0, true}, {1, 2, true}}, {2, 1, 3}},
        StackingCase{"NoLongerTopmostGoesToTheTopOfTheNormalBand",
                     {{1, 0, true}, {2, 0, true}, {2, 0, false}}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessStacking, NewWindowsStayBelowTopmostOnes) {
  HeadlessBackend screen;
  BackendWindowId pinned = screen.CreateTopLevel({0, 0, 10, 10});
  // Pinned before the second window exists, so creation itself has to respect the band and not
  // just put the newcomer on top.
  screen.Restack(pinned, 0, true);
  BackendWindowId later = screen.CreateTopLevel({0, 0, 10, 10});
  EXPECT_EQ(screen.StackingOrder(), (std::vector<BackendWindowId>{pinned, later}));
}

TEST(HeadlessStacking, TopmostWindowIsComposedAndHitAboveOthers) {
  HeadlessBackend screen;
  Bitmap red(50, 50), blue(50, 50);
  red.Fill(RGB(255, 0, 0));
  blue.Fill(RGB(0, 0, 255));
  BackendWindowId pinned = screen.CreateTopLevel({0, 0, 50, 50});
  BackendWindowId other = screen.CreateTopLevel({0, 0, 50, 50});
  for (auto [id, fb] : {std::pair{pinned, &red}, std::pair{other, &blue}}) {
    screen.Show(id, true);
    screen.Present(id, *fb, Region::Rect(0, 0, 50, 50));
  }
  screen.Restack(pinned, 0, true);
  // The other window was created later and is now raised as well, so only the topmost flag can
  // keep the pinned one in front. Drawing and hit testing are both checked because they must agree
  // on the order.
  screen.Restack(other, 0, false);
  EXPECT_EQ(screen.CaptureScreen({25, 25, 26, 26}).Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(screen.WindowAt({25, 25}), pinned);
}
}  // namespace
