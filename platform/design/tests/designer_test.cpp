// The designer driven as a developer drives it: real mouse and keyboard input on the headless
// screen, a form read from its form file, and what the form holds (and saves) afterwards.
#include <gtest/gtest.h>

#include "platform/core/FormParser.h"
#include "platform/design/Designer.h"
#include "platform/design/FormDesigner.h"
#include "platform/user/Screen.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Timer.h"

namespace {

class Designer : public WindowTest {
protected:
  void SetUp() override {
    form_.reset(LoadFormForDesign(
        "object Sheet: TForm\n"
        "  Left = 20\n"
        "  Top = 20\n"
        "  ClientHeight = 300\n"
        "  ClientWidth = 400\n"
        "  object Box: TPanel\n"
        "    Left = 200\n"
        "    Top = 120\n"
        "    Width = 160\n"
        "    Height = 120\n"
        "  end\n"
        "  object Ok: TButton\n"
        "    Left = 16\n"
        "    Top = 16\n"
        "    Width = 80\n"
        "    Height = 24\n"
        "    Caption = 'OK'\n"
        "  end\n"
        "end\n",
        nullptr));
    designer_ = std::make_unique<TDesigner>(*form_);
    ui_.RunUntilIdle();
  }
  void TearDown() override {
    designer_.reset();
    form_.reset();
  }

  TPoint At(int x, int y) const { return form_->ClientToScreen({x, y}); }
  TControl& Control(const char* name) const { return dynamic_cast<TControl&>(*form_->FindComponent(name)); }
  TRect Bounds(const char* name) const { return Control(name).BoundsRect(); }
  void Click(int x, int y) {
    ui_.Click(At(x, y));
    ui_.RunUntilIdle();
  }
  void Drag(TPoint from, TPoint to) {
    ui_.Drag(At(from.X, from.Y), At(to.X, to.Y));
    ui_.RunUntilIdle();
  }
  void Keys(std::initializer_list<int> keys) {
    ui_.KeyCombination(keys);
    ui_.RunUntilIdle();
  }

  std::unique_ptr<TDesignedForm> form_;
  std::unique_ptr<TDesigner> designer_;
};

TEST_F(Designer, AClickPlacesTheChosenClassOnTheGridInsideTheContainerUnderIt) {
  struct Case {
    const TClassInfo* cls;
    TPoint click;
    const char* name;
    const char* parent;  // null: not a control
    TPoint position;     // in the parent
  };
  const Case cases[] = {
      {&TButton::StaticClass(), {21, 59}, "Button1", "Sheet", {24, 56}},
      {&TButton::StaticClass(), {245, 171}, "Button2", "Box", {48, 48}},
      {&TTimer::StaticClass(), {105, 211}, "Timer1", nullptr, {104, 208}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    designer_->SetPlacingClass(c.cls);
    Click(c.click.X, c.click.Y);
    TComponent* placed = form_->FindComponent(c.name);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->ComponentState().Contains(csDesigning));
    EXPECT_EQ(designer_->Selection(), std::vector<TComponent*>{placed});
    EXPECT_EQ(designer_->PlacingClass(), nullptr);
    if (c.parent) {
      auto& control = dynamic_cast<TControl&>(*placed);
      EXPECT_EQ(control.Parent()->Name(), c.parent);
      EXPECT_EQ(TPoint(control.Left(), control.Top()), c.position);
    } else {
      EXPECT_EQ(placed->DesignPosition(), c.position);
    }
  }
  const std::string saved = SaveFormFile(*form_);
  EXPECT_NE(saved.find("object Timer1: TTimer\n    Left = 104\n    Top = 208\n"), std::string::npos) << saved;
}

TEST_F(Designer, DraggingWithAClassChosenGivesThePlacedControlTheDraggedRectangle) {
  designer_->SetPlacingClass(&TPanel::StaticClass());
  Drag({90, 150}, {10, 70});
  EXPECT_EQ(Bounds("Panel1"), (TRect{8, 72, 88, 152}));
}

TEST_F(Designer, TheMouseMovesAndSizesOnTheGrid) {
  Drag({30, 20}, {43, 27});
  EXPECT_EQ(Bounds("Ok"), (TRect{32, 24, 112, 48}));
  // The handle at the bottom right corner of the selected button.
  Drag({112, 48}, {131, 61});
  EXPECT_EQ(Bounds("Ok"), (TRect{32, 24, 128, 64}));
  designer_->SetGrid(1);
  Drag({128, 44}, {133, 44});
  EXPECT_EQ(Bounds("Ok"), (TRect{32, 24, 133, 64}));
}

TEST_F(Designer, ArrowKeysMoveAndShiftArrowsSizeByTheGridAndCtrlByAPixel) {
  Click(30, 20);
  struct Case {
    std::initializer_list<int> keys;
    TRect bounds;
  };
  const Case cases[] = {
      {{VK_RIGHT}, {24, 16, 104, 40}},
      {{VK_DOWN}, {24, 24, 104, 48}},
      {{VK_SHIFT, VK_RIGHT}, {24, 24, 112, 48}},
      {{VK_SHIFT, VK_UP}, {24, 24, 112, 40}},
      {{VK_CONTROL, VK_LEFT}, {23, 24, 111, 40}},
      {{VK_CONTROL, VK_SHIFT, VK_DOWN}, {23, 24, 111, 41}},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(Bounds("Ok"), c.bounds);
  }
}

TEST_F(Designer, ShiftClickAndTheRubberBandSelectSeveralThatMoveTogether) {
  Click(30, 20);
  ui_.KeyDown(VK_SHIFT);
  Click(250, 200);
  ui_.KeyUp(VK_SHIFT);
  EXPECT_EQ(designer_->Selection().size(), 2u);
  Drag({30, 20}, {38, 20});
  EXPECT_EQ(Bounds("Ok").Left, 24);
  EXPECT_EQ(Bounds("Box").Left, 208);

  Click(5, 280);
  EXPECT_EQ(designer_->Selection(), std::vector<TComponent*>{form_.get()});
  // A band from the empty corner over part of the button only.
  Drag({4, 4}, {40, 30});
  EXPECT_EQ(designer_->Selection(), std::vector<TComponent*>{&Control("Ok")});
  Drag({4, 4}, {390, 290});
  EXPECT_EQ(designer_->Selection().size(), 2u);
}

TEST_F(Designer, DeleteAndUndoBringTheComponentBackWithItsProperties) {
  Click(30, 20);
  Keys({VK_RIGHT});
  Keys({VK_DELETE});
  EXPECT_EQ(form_->FindComponent("Ok"), nullptr);
  EXPECT_EQ(designer_->Selection(), std::vector<TComponent*>{form_.get()});
  Keys({VK_CONTROL, VK_Z});
  ASSERT_NE(form_->FindComponent("Ok"), nullptr);
  EXPECT_EQ(Bounds("Ok"), (TRect{24, 16, 104, 40}));
  EXPECT_EQ(dynamic_cast<TButton&>(Control("Ok")).Caption(), "OK");
  Keys({VK_CONTROL, VK_Z});
  EXPECT_EQ(Bounds("Ok"), (TRect{16, 16, 96, 40}));
  // The restored button is designed as the rest: the mouse still moves it.
  Drag({30, 20}, {46, 20});
  EXPECT_EQ(Bounds("Ok").Left, 32);
  EXPECT_FALSE(designer_->Undo() && designer_->Undo() && designer_->Undo());
}

TEST_F(Designer, CutAndPasteThroughTheClipboardKeepNamesUnique) {
  Click(30, 20);
  Keys({VK_CONTROL, VK_C});
  const std::optional<std::string> copied = GetClipboardText();
  ASSERT_TRUE(copied);
  EXPECT_EQ(ParseFormFile(*copied).Name, "Ok");
  // Pasted into the selected panel, under a new name.
  Click(250, 200);
  Keys({VK_CONTROL, VK_V});
  auto* pasted = dynamic_cast<TButton*>(form_->FindComponent("Button1"));
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->Caption(), "OK");
  EXPECT_EQ(pasted->Parent(), &Control("Box"));
  EXPECT_EQ(designer_->Selection(), std::vector<TComponent*>{pasted});
  // Cut and pasted back: the name is free again.
  Click(30, 20);
  Keys({VK_CONTROL, VK_X});
  EXPECT_EQ(form_->FindComponent("Ok"), nullptr);
  Click(5, 280);
  Keys({VK_CONTROL, VK_V});
  EXPECT_EQ(Control("Ok").Parent(), form_.get());
  EXPECT_EQ(Bounds("Ok"), (TRect{16, 16, 96, 40}));

  SetClipboardText("not a form file");
  EXPECT_THROW(designer_->Paste(), EReadError);
  EXPECT_NE(form_->FindComponent("Button1"), nullptr);
}

}  // namespace
