// The library's controls in form files: a stored design loads with every setting in place, and
// writing it again stores what the design holds and nothing that follows from other settings.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>

#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace {

// Loads one stored design holding many of the library's controls and checks it in both directions.
// The first test reads the text and looks at each control's settings, including those the text
// leaves out. The second writes the loaded controls back and searches the result for what must and
// must not be stored, then repeats the trip to show that the text no longer changes. Both start
// from kDesign, so an edit there affects the expectations of both.
class KelFormFileTest : public KelControlTest {
protected:
  // The reader creates objects by class name, so the root's class has to be registered before a
  // design is read.
  KelFormFileTest() { RegisterClasses({&TTestRoot::StaticClass()}); }

  std::unique_ptr<TComponent> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponent(text);
    // Reports a root of another class but still returns it, so the test goes on.
    EXPECT_NE(dynamic_cast<TTestRoot*>(root.get()), nullptr);
    return root;
  }
  template <class T>
  static T& Find(TComponent& root, const char* name) {
    auto* c = dynamic_cast<T*>(root.FindComponent(name));
    // Throwing ends the test with the missing name instead of going on with a null pointer. The
    // same happens when the component exists but has another class.
    if (!c) throw EComponentError(std::string("no ") + name);
    return *c;
  }
};

// Some entries are there to be overruled or implied: the clock's caption must give way to its
// format, and several controls leave out sizes, cursors or intervals to show what they supply
// themselves. Inside a quoted string a doubled quote stands for one, so the clock's format reads
// 'at' yyyy, a literal word followed by the year.
constexpr const char* kDesign =
    "object Root: TTestRoot\n"
    "  Width = 400\n  Height = 300\n"
    "  object Title: TKelLabel\n"
    "    Left = 8\n    Top = 8\n    Width = 200\n    Height = 40\n"
    "    Angle = 30\n"
    "    AutoSize = False\n"
    "    Caption = 'Raised'\n"
    "    HighlightDirection = drUpLeft\n"
    "    HighlightDepth = 1\n"
    "    ShadowStyle = ssRaised\n"
    "    VerticalAlignment = vaBottom\n"
    "  end\n"
    "  object Frame: TKelPanel\n"
    "    Left = 8\n    Top = 60\n    Width = 100\n    Height = 50\n"
    "    BevelCtl3D = True\n"
    "    BevelSides = [sdTop, sdBottom]\n"
    "    BorderColor = clRed\n"
    "    VerticalAlignment = vaTop\n"
    "  end\n"
    "  object Edge: TKelBorder\n"
    "    Left = 120\n    Top = 60\n"
    "    BevelCtl3D = True\n"
    "    BevelWidth = 2\n"
    "    BevelOuter = bvRaised\n"
    "  end\n"
    "  object Picture: TKelImage\n"
    "    Left = 200\n    Top = 60\n    Width = 64\n    Height = 64\n"
    "    Tiled = True\n"
    "    Center = True\n"
    "  end\n"
    "  object Names: TKelListBox\n"
    "    Left = 8\n    Top = 120\n    Width = 100\n    Height = 60\n"
    "    HorzScrollExtent = 25\n"
    "    Items.Strings = (\n      'one'\n      'two')\n"
    "  end\n"
    "  object Options: TKelCheckListBox\n"
    "    Left = 120\n    Top = 120\n    Width = 100\n    Height = 60\n"
    "    AutoHorzScroll = False\n"
    "  end\n"
    "  object Link: TKelUrlLabel\n"
    "    Left = 8\n    Top = 200\n"
    "    Caption = 'Home page'\n"
    "    URL = 'https://example.org'\n"
    "    CanHover = True\n"
    "  end\n"
    "  object Badge: TKelUrlImage\n"
    "    Left = 120\n    Top = 200\n"
    "    URL = 'https://example.org/badge'\n"
    "  end\n"
    "  object Clock: TKelClockLabel\n"
    "    Left = 8\n    Top = 250\n"
    "    Caption = 'ignored'\n"
    "    Format = '''at'' yyyy'\n"
    "    Interval = 250\n"
    "  end\n"
    "  object Repeater: TKelSpeedButton\n"
    "    Left = 300\n    Top = 200\n"
    "    RepeatEnabled = True\n"
    "    RepeatInitInterval = 300\n"
    "  end\n"
    "end\n";

TEST_F(KelFormFileTest, ADesignLoadsWithEverySettingInPlace) {
  auto root = Read(kDesign);
  auto& title = Find<TKelLabel>(*root, "Title");
  EXPECT_EQ(title.Angle(), 30);
  EXPECT_EQ(title.ShadowStyle(), ssRaised);
  EXPECT_EQ(title.HighlightDirection(), drUpLeft);
  EXPECT_EQ(title.VerticalAlignment(), vaBottom);
  EXPECT_FALSE(title.AutoSize());

  auto& frame = Find<TKelPanel>(*root, "Frame");
  EXPECT_TRUE(frame.BevelCtl3D());
  // The design gives Frame no BevelWidth, so the 2 is supplied by the control; the same number for
  // Edge below is stored.
  EXPECT_EQ(frame.BevelWidth(), 2);
  EXPECT_EQ(frame.BevelSides(), (TSides{sdTop, sdBottom}));
  EXPECT_EQ(frame.BorderColor(), clRed);
  EXPECT_EQ(frame.VerticalAlignment(), vaTop);

  auto& edge = Find<TKelBorder>(*root, "Edge");
  EXPECT_EQ(edge.BevelWidth(), 2u);
  EXPECT_EQ(edge.BevelOuter(), bvRaised);
  // No width is stored for Edge, so this is the size it starts with.
  EXPECT_EQ(edge.Width(), 50);

  auto& picture = Find<TKelImage>(*root, "Picture");
  EXPECT_TRUE(picture.Tiled());
  EXPECT_TRUE(picture.Center());

  auto& names = Find<TKelListBox>(*root, "Names");
  EXPECT_EQ(names.Items()->Count(), 2);
  EXPECT_EQ(names.HorzScrollExtent(), 25u);
  // Names leaves AutoHorzScroll out and gets it switched on, while Options stores False, so both
  // values are seen.
  EXPECT_TRUE(names.AutoHorzScroll());
  EXPECT_FALSE(Find<TKelCheckListBox>(*root, "Options").AutoHorzScroll());

  auto& link = Find<TKelUrlLabel>(*root, "Link");
  EXPECT_EQ(link.URL(), "https://example.org");
  EXPECT_TRUE(link.CanHover());
  // The constructor underlines the label; loading CanHover through its setter takes the underline
  // off until the pointer enters.
  EXPECT_FALSE(link.Font()->Style().Contains(fsUnderline));
  // The cursor comes from the constructor, as the design does not mention it.
  EXPECT_EQ(link.Cursor(), crKelHandPoint);
  EXPECT_EQ(Find<TKelUrlImage>(*root, "Badge").URL(), "https://example.org/badge");

  auto& clock = Find<TKelClockLabel>(*root, "Clock");
  // Only the fixed start is compared, since the year depends on the clock. It also shows that the
  // stored caption was replaced.
  EXPECT_EQ(clock.Caption().rfind("at ", 0), 0u) << clock.Caption();
  EXPECT_EQ(clock.Interval(), 250u);

  auto& repeater = Find<TKelSpeedButton>(*root, "Repeater");
  EXPECT_TRUE(repeater.RepeatEnabled());
  EXPECT_EQ(repeater.RepeatInitInterval(), 300u);
  // The design sets only the initial interval, so the repeat interval keeps its default of 100.
  EXPECT_EQ(repeater.RepeatInterval(), 100u);
}

TEST_F(KelFormFileTest, WritingStoresTheDesignAndNotWhatFollowsFromIt) {
  auto root = Read(kDesign);
  const std::string written = WriteComponent(*root);
  // What other settings imply is not stored: the time, the layout as a second name of the
  // vertical alignment, the hand cursor of the links, a repeat interval left at its default.
  for (const char* absent : {"ignored", "Layout", "Cursor", "Caption = 'at", "RepeatInterval"})
    EXPECT_EQ(written.find(absent), std::string::npos) << absent;
  // The searches cover the whole text and not a single control, so a setting counts as present
  // wherever it appears. RepeatInitInterval does not trip the search for RepeatInterval, because
  // the shorter name is not part of the longer one.
  for (const char* present : {"Angle = 30", "ShadowStyle = ssRaised", "BevelSides = [sdTop, sdBottom]",
                              "HorzScrollExtent = 25", "AutoHorzScroll = False", "CanHover = True",
                              "Format = '''at'' yyyy'", "Interval = 250",
                              "RepeatEnabled = True", "RepeatInitInterval = 300"})
    EXPECT_NE(written.find(present), std::string::npos) << present;

  auto again = Read(written);
  // The second text is compared with the first and not with kDesign, which holds entries that are
  // not written back, such as the clock's caption.
  EXPECT_EQ(WriteComponent(*again), written);
}

}  // namespace
