// Right-to-left reading in the library's controls, and their form files.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <functional>

#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/tests/PublishedFixture.h"

namespace {

class KelBiDiModeTest : public KelControlTest {
protected:
  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 400, 300));
};

// Right-to-left alignment shows a left-aligned caption where a right-aligned one stands, and
// right-to-left reading shows "abc!" as "!abc" reads left to right.
TEST_F(KelBiDiModeTest, CaptionsMirrorAndReadRightToLeft) {
  struct Case {
    const char* what;
    std::function<TControl&(const TRect&, TAlignment)> make;
  };
  const Case cases[] = {
      {"label", [&](const TRect& r, TAlignment a) -> TControl& {
         auto& l = Make<TKelLabel>(root_, r);
         l.SetAutoSize(false);
         l.SetAlignment(a);
         return l;
       }},
      {"raised label", [&](const TRect& r, TAlignment a) -> TControl& {
         auto& l = Make<TKelLabel>(root_, r);
         l.SetAutoSize(false);
         l.SetAlignment(a);
         l.SetShadowStyle(ssRaised);
         return l;
       }},
      {"panel", [&](const TRect& r, TAlignment a) -> TControl& {
         auto& p = Make<TKelPanel>(root_, r);
         p.SetAlignment(a);
         return p;
       }},
  };
  for (const Case& c : cases) {
    TControl& mirrored = c.make(Bounds(10, 10, 150, 30), taLeftJustify);
    TControl& right = c.make(Bounds(10, 50, 150, 30), taRightJustify);
    mirrored.SetCaption("Mirrored");
    right.SetCaption("Mirrored");
    mirrored.SetBiDiMode(bdRightToLeft);
    TControl& reversed = c.make(Bounds(10, 90, 150, 30), taLeftJustify);
    TControl& plain = c.make(Bounds(10, 130, 150, 30), taLeftJustify);
    reversed.SetCaption("abc!");
    reversed.SetBiDiMode(bdRightToLeftReadingOnly);
    plain.SetCaption("!abc");
    ui_.RunUntilIdle();
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Ink(Bounds(10, 10, 150, 30), Capture(Bounds(10, 10, 1, 1)).Pixel(0, 0)).IsEmpty());
    ExpectSameAs(Bounds(10, 10, 150, 30), {10, 50});
    ExpectSameAs(Bounds(10, 90, 150, 30), {10, 130});
    for (TControl* made : {&mirrored, &right, &reversed, &plain}) delete made;
  }
}

TEST_F(KelBiDiModeTest, ARightToLeftListBoxScrollsFromTheLeft) {
  auto& box = Make<TKelListBox>(root_, Bounds(20, 20, 150, 100));
  for (int i = 0; i < 30; ++i) box.Items()->Add("Item " + std::to_string(i));
  box.SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  const TPoint client = box.ClientToScreen({0, 0});
  EXPECT_EQ(client.X, 20 + 2 + GetSystemMetrics(SM_CXVSCROLL));
  ui_.Click({20 + 2 + 8, 20 + 100 - 10});
  EXPECT_EQ(box.TopIndex(), 1);
}

TEST_F(KelBiDiModeTest, FormFilesStoreAndReadTheModes) {
  RegisterClasses({&TTestRoot::StaticClass()});
  ExpectBiDiModesStored<TKelPanel>({
      &TKelLabel::StaticClass(),    &TKelPanel::StaticClass(),        &TKelListBox::StaticClass(),
      &TKelUrlLabel::StaticClass(), &TKelCheckListBox::StaticClass(), &TKelClockLabel::StaticClass(),
  });
}

}  // namespace
