// Forms in design mode: marked as designed down to their components, and shown in the sizeable,
// normally captioned frame whatever their border style, with the client area kept.
#include <gtest/gtest.h>

#include "platform/core/ClassBuilder.h"
#include "platform/design/FormDesigner.h"
#include "platform/user/WindowPos.h"
#include "platform/user/tests/WindowTestFixture.h"

namespace {

// Notes whether it was being designed when its stored properties had been read.
class TDesignProbe : public TComponent {
public:
  using TComponent::TComponent;
  // The description is built once, on the first call, and the same object is returned afterwards,
  // so registering and unregistering refer to one address.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TDesignProbe>("TDesignProbe", TComponent::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool designingWhenLoaded = false;

protected:
  // The state is noted at this moment because a check after loading could not tell whether the
  // mark was set before or after reading.
  void Loaded() override {
    TComponent::Loaded();
    designingWhenLoaded = ComponentState().Contains(csDesigning);
  }
};

class FormDesigner : public WindowTest {};

TEST_F(FormDesigner, EveryBorderStyleGetsTheSizeableCaptionedFrameAroundTheSameClientArea) {
  for (TFormBorderStyle style : {bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin}) {
    SCOPED_TRACE(static_cast<int>(style));
    std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
    form->SetBorderStyle(style);
    form->SetBounds(30, 40, 200, 150);
    // Made before the form is opened for design, to show that the mark also reaches components
    // that already exist.
    auto* owned = new TComponent(form.get());
    const TSize client{form->ClientWidth(), form->ClientHeight()};
    OpenFormForDesign(*form);
    // Lets pending messages run, so the checks below see the settled window.
    ui_.RunUntilIdle();

    EXPECT_TRUE(form->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(owned->ComponentState().Contains(csDesigning));
    HWND w = form->Handle();
    const auto windowStyle = static_cast<DWORD>(GetWindowLongPtr(w, GWL_STYLE));
    // WS_POPUP is in the mask but not in the expected value, so the test also fails if that style
    // is left over.
    EXPECT_EQ(windowStyle & (WS_CAPTION | WS_THICKFRAME | WS_POPUP), DWORD{WS_CAPTION | WS_THICKFRAME});
    EXPECT_EQ(GetWindowLongPtr(w, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(form->ClientWidth(), client.cx);
    EXPECT_EQ(form->ClientHeight(), client.cy);
    // A sizeable frame of 4 pixels and a caption of 19 around it.
    EXPECT_EQ(form->Width(), client.cx + 8);
    // A client area of 192 by 123, for example, needs a window of 200 by 150: 192 + 8 and 123 + 8
    // + 19.
    EXPECT_EQ(form->Height(), client.cy + 8 + 19);
  }
}

TEST_F(FormDesigner, AFormFileIsReadWithItsComponentsAlreadyBeingDesigned) {
  // The reader can only create the probe by its class name, so the class must be registered before
  // loading.
  RegisterClass(TDesignProbe::StaticClass());
  std::unique_ptr<TForm> form(LoadFormForDesign(
      "object Designed: TForm\n"
      "  BorderStyle = bsToolWindow\n"
      "  object Probe: TDesignProbe\n"
      "  end\n"
      "end\n",
      nullptr));
  // The registration is needed only during reading and is taken back so that it does not reach
  // other tests.
  UnRegisterClass(TDesignProbe::StaticClass());
  auto* probe = dynamic_cast<TDesignProbe*>(form->FindComponent("Probe"));
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->designingWhenLoaded);
  // The property keeps the run-time style while the window itself lacks the tool window frame: the
  // design frame changes the window, not the form's stored setting.
  EXPECT_EQ(form->BorderStyle(), bsToolWindow);
  EXPECT_EQ(GetWindowLongPtr(form->Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
}

TEST_F(FormDesigner, AFormFileThatCannotBeReadLeavesNothingBehind) {
  // With no owner, nothing but the loader's own catch block can delete the partly read form; it
  // then rethrows the EReadError expected here.
  EXPECT_THROW(LoadFormForDesign("object Broken: TForm\n  Nonsense = 1\nend\n", nullptr), EReadError);
}

}  // namespace
