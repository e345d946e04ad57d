#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace {

class ControlFormFile : public ControlTest {
protected:
  ControlFormFile() {
    RegisterControlClasses();
    RegisterClasses({&TTestRoot::StaticClass(), &TProbeControl::StaticClass(), &TProbeGraphic::StaticClass()});
  }

  // ReadComponent returns a base pointer, so the result is cast and then released: the same object
  // moves to the typed pointer and has one owner throughout.
  static std::unique_ptr<TTestRoot> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* typed = dynamic_cast<TTestRoot*>(root.get());
    EXPECT_NE(typed, nullptr);
    root.release();
    return std::unique_ptr<TTestRoot>(typed);
  }

  // Looking up nested controls through the root works because the root owns them at whatever depth
  // they sit.
  template <class T>
  static T& Find(TComponent& root, const char* name) {
    auto* c = dynamic_cast<T*>(root.FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }

  // The values are chosen to clash with the finished state. Panel says Height 10, but alLeft
  // stretches it to the root's 200 and keeps its width of 120. Panel also asks for tab order 1
  // before Other exists. Inner has no font, while Root and Other store theirs with ParentFont off.
  static constexpr const char* kTree =
      "object Root: TTestRoot\n"
      "  Left = 10\n  Top = 20\n  Width = 300\n  Height = 200\n"
      "  Font.Height = -13\n"
      "  ParentFont = False\n"
      "  object Panel: TProbeControl\n"
      "    Width = 120\n    Height = 10\n"
      "    Align = alLeft\n"
      "    TabOrder = 1\n"
      "    object Inner: TProbeGraphic\n"
      "      Left = 5\n      Top = 6\n      Width = 30\n      Height = 40\n"
      "      Caption = 'Inner'\n"
      "    end\n"
      "  end\n"
      "  object Other: TProbeControl\n"
      "    Left = 150\n    Width = 50\n    Height = 20\n"
      "    Font.Name = 'Courier New'\n"
      "    Font.Height = -13\n"
      "    ParentFont = False\n"
      "    TabOrder = 0\n"
      "    TabStop = True\n"
      "  end\n"
      "end\n";
};

TEST_F(ControlFormFile, ChildrenAreParentedByTheFilesNesting) {
  auto root = Read(kTree);
  auto& panel = Find<TProbeControl>(*root, "Panel");
  auto& inner = Find<TProbeGraphic>(*root, "Inner");
  auto& other = Find<TProbeControl>(*root, "Other");
  // Owner and parent differ for nested controls: the root owns Inner, but Inner's parent is Panel.
  EXPECT_EQ(panel.Owner(), root.get());
  EXPECT_EQ(inner.Owner(), root.get());
  EXPECT_EQ(panel.Parent(), root.get());
  EXPECT_EQ(inner.Parent(), &panel);
  EXPECT_EQ(other.Parent(), root.get());
  // Inner counts as a child of Panel, so the root has two.
  EXPECT_EQ(root->ControlCount(), 2);

  // The layout and the parent's font apply once everything is read.
  EXPECT_EQ(panel.BoundsRect(), Bounds(0, 0, 120, 200));
  // The text gives Inner no font; -13 comes down from Root through Panel.
  EXPECT_EQ(inner.Font()->Height(), -13);
  EXPECT_TRUE(inner.ParentFont());
  EXPECT_EQ(other.Font()->Name(), "Courier New");
  // Tab orders given before their siblings existed.
  EXPECT_EQ(other.TabOrder(), 0);
  EXPECT_EQ(panel.TabOrder(), 1);
  // Names read from the file do not become captions.
  EXPECT_EQ(panel.Caption(), "");
  EXPECT_EQ(inner.Caption(), "Inner");
}

// A control nested in one that cannot hold controls would be left without a parent and move
// to another place in the next writing: the file is refused instead.
TEST_F(ControlFormFile, AControlInsideOneThatHoldsNoControlsIsRefused) {
  const std::string text =
      "object Root: TTestRoot\n"
      "  object Label: TProbeGraphic\n"
      "    object Inside: TProbeControl\n"
      "    end\n"
      "  end\n"
      "end\n";
  try {
    ReadComponent(text);
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 3: Label cannot hold the control Inside");
  }
}

// The tab orders come back whatever order the file gives them in: placed one by one in file
// order, 2, 3, 1, 0 would read as 3, 2, 1, 0.
TEST_F(ControlFormFile, TabOrdersReadBackAsWritten) {
  for (const std::vector<int>& orders : {std::vector<int>{2, 3, 1, 0}, {3, 0, 2, 1}, {1, 0}}) {
    std::string text = "object Root: TTestRoot\n  Left = 0\n  Top = 0\n  Width = 300\n  Height = 200\n";
    for (std::size_t i = 0; i < orders.size(); ++i)
      text += "  object C" + std::to_string(i) + ": TProbeControl\n    Left = 0\n    Top = 0\n    Width = 0\n"
              "    Height = 0\n    TabOrder = " + std::to_string(orders[i]) + "\n  end\n";
    text += "end\n";
    SCOPED_TRACE(text);
    auto root = Read(text);
    for (std::size_t i = 0; i < orders.size(); ++i)
      EXPECT_EQ(Find<TProbeControl>(*root, ("C" + std::to_string(i)).c_str()).TabOrder(), orders[i]);
    EXPECT_EQ(WriteComponent(*root), text);
  }
}

TEST_F(ControlFormFile, WritingNestsChildrenInParentOrderAndSkipsInheritedLooks) {
  auto root = Read(kTree);
  const std::string text = WriteComponent(*root);
  const auto at = [&](const char* s) { return text.find(s); };
  ASSERT_NE(at("object Panel: TProbeControl"), std::string::npos) << text;
  EXPECT_LT(at("object Panel"), at("object Inner"));
  // Other has the lower tab order, 0, yet is written last: the text follows the order of the
  // children and not TabOrder.
  EXPECT_LT(at("object Inner"), at("object Other"));
  // Inner sits inside Panel: Panel's end comes after it.
  EXPECT_NE(text.find("    object Inner: TProbeGraphic"), std::string::npos) << text;
  // Only the controls with a font of their own store one.
  EXPECT_EQ(text.find("Font", at("object Panel")), text.find("Font.", at("object Other"))) << text;

  auto again = Read(text);
  // A second round must give the same text, which shows that reading loses nothing the writer
  // stores and adds nothing to it.
  EXPECT_EQ(WriteComponent(*again), text);
  EXPECT_EQ(Find<TProbeGraphic>(*again, "Inner").Parent(), &Find<TProbeControl>(*again, "Panel"));
}

TEST_F(ControlFormFile, AReadTreeGetsItsWindowsAndPaints) {
  auto root = Read(kTree);
  Find<TProbeControl>(*root, "Other").SetColor(clRed);
  // The tree was read and coloured first; asking for the root's handle is what brings the windows
  // into being.
  root->HandleNeeded();
  ui_.RunUntilIdle();
  // Root is at (10, 20) and Other begins at x 150 in it, so the pixel at (170, 25) is 10 to the
  // right and 5 down inside Other.
  EXPECT_EQ(ScreenPixel(10 + 160, 20 + 5), clRed);
}

}  // namespace
