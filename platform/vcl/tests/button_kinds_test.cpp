#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StdControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"

namespace {

class BitBtnTest : public StdControlTest {
protected:
  BitBtnTest() : root(MakeRoot(Bounds(20, 30, 400, 200))) { root.SetColor(clBtnFace); }
  TTestRoot& root;
};

TEST_F(BitBtnTest, AKindSetsCaptionModalResultDefaultCancelAndAPicture) {
  struct Case {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
    COLORREF pictureColour;
  } cases[] = {
      {bkOK, "OK", mrOk, true, false, RGB(0, 128, 0)},
      {bkCancel, "Cancel", mrCancel, false, true, RGB(192, 0, 0)},
      {bkHelp, "&Help", mrNone, false, false, RGB(0, 0, 160)},
      {bkYes, "&Yes", mrYes, true, false, RGB(0, 128, 0)},
      {bkNo, "&No", mrNo, false, true, RGB(192, 0, 0)},
      {bkClose, "&Close", mrNone, false, false, RGB(192, 160, 64)},
      {bkAbort, "Abort", mrAbort, false, false, RGB(192, 0, 0)},
      {bkRetry, "&Retry", mrRetry, false, false, RGB(0, 128, 0)},
      {bkIgnore, "&Ignore", mrIgnore, false, false, RGB(0, 0, 160)},
      {bkAll, "&All", mrAll, false, false, RGB(0, 128, 0)},
  };
  auto& button = Make<TBitBtn>(root, Bounds(10, 10, 90, 28));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    button.SetKind(c.kind);
    EXPECT_EQ(button.Kind(), c.kind);
    EXPECT_EQ(button.Caption(), c.caption);
    EXPECT_EQ(button.ModalResult(), c.result);
    EXPECT_EQ(button.Default(), c.isDefault);
    EXPECT_EQ(button.Cancel(), c.isCancel);
    ui_.RunUntilIdle();
    // Three pixels come off each side so that the button's frame and edges don't count as picture
    // or caption.
    const TRect face = ScreenBounds(button).Inflate(-3, -3);
    const TRect picture = ColorBounds(face, c.pictureColour);
    // The checks below split the face at the picture's right edge, which means nothing if no
    // picture was found.
    ASSERT_FALSE(picture.IsEmpty());
    // The caption follows the picture.
    EXPECT_FALSE(DarkBounds({picture.Right, face.Top, face.Right, face.Bottom}).IsEmpty());
    EXPECT_TRUE(DarkBounds({face.Left, face.Top, picture.Right, face.Bottom}).IsEmpty());
  }
}

TEST_F(BitBtnTest, TheKindReadsCustomOnceWhatItSetIsChanged) {
  auto& button = Make<TBitBtn>(root, Bounds(10, 10, 90, 28));
  // Each change departs from what bkOK sets: default on, cancel off, result mrOk and its own
  // picture.
  const auto changes = {
      std::function<void(TBitBtn&)>([](TBitBtn& b) { b.SetDefault(false); }),
      std::function<void(TBitBtn&)>([](TBitBtn& b) { b.SetCancel(true); }),
      std::function<void(TBitBtn&)>([](TBitBtn& b) { b.SetModalResult(mrAbort); }),
      std::function<void(TBitBtn&)>([](TBitBtn& b) {
        TBitmap other;
        other.SetSize(4, 4);
        b.SetGlyph(&other);
      }),
  };
  for (const auto& change : changes) {
    // Going through bkCustom makes the next call a real change of kind in each round, even if the
    // round before wrongly left bkOK in place.
    button.SetKind(bkCustom);
    button.SetKind(bkOK);
    ASSERT_EQ(button.Kind(), bkOK);
    change(button);
    EXPECT_EQ(button.Kind(), bkCustom);
  }
  // A caption of one's own keeps the kind.
  button.SetKind(bkYes);
  button.SetCaption("&Sure");
  EXPECT_EQ(button.Kind(), bkYes);
}

TEST_F(BitBtnTest, ADisabledBitmapButtonEmbossesItsPicture) {
  auto& button = Make<TBitBtn>(root, Bounds(10, 10, 90, 28));
  button.SetKind(bkOK);
  button.SetEnabled(false);
  ui_.RunUntilIdle();
  const TRect face = ScreenBounds(button).Inflate(-3, -3);
  EXPECT_EQ(CountPixels(face, RGB(0, 128, 0)), 0);
  // The darkest shade has to lie from 120 to 149: the embossed picture is there, but neither its
  // own colours nor black text are.
  EXPECT_LT(Shades(face).darkest, 150);
  EXPECT_GE(Shades(face).darkest, 120);  // nothing darker than the shadow grey
  EXPECT_GT(CountPixels(face, ColorToRGB(clBtnShadow)), 10);
}

TEST_F(BitBtnTest, AFormFileStoresOnlyTheKindAndKeepsACaptionReadBeforeIt) {
  RegisterStdButtonClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  {
    TTestRoot form(nullptr);
    form.SetName("Form");
    auto* ok = new TBitBtn(&form);
    ok->SetName("OkButton");
    ok->SetParent(&form);
    ok->SetKind(bkOK);
    const std::string text = WriteComponent(form);
    // The search starts at the button's own entry, so a property of the form before it can't
    // affect the result.
    const std::string button = text.substr(text.find("object OkButton"));
    EXPECT_NE(button.find("Kind = bkOK"), std::string::npos) << text;
    // These values follow from the kind. Storing them as well would repeat what reading Kind sets
    // again, as the part below confirms.
    for (const char* unstored : {"Caption", "Default", "ModalResult", "Glyph"})
      EXPECT_EQ(button.find(unstored), std::string::npos) << unstored << "\n" << text;
    std::unique_ptr<TComponent> back = ReadComponent(text);
    auto* read = dynamic_cast<TBitBtn*>(back->FindComponent("OkButton"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Kind(), bkOK);
    EXPECT_EQ(read->Caption(), "OK");
    EXPECT_TRUE(read->Default());
  }
  // Caption comes before Kind here. Setting a kind normally replaces the caption, as the first
  // test shows, but while a form is being read the caption already given must survive, and the
  // rest of the kind must still apply.
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Form: TTestRoot\n"
      "  object Fine: TBitBtn\n"
      "    Caption = '&Fine'\n"
      "    Kind = bkOK\n"
      "  end\n"
      "end\n");
  auto* fine = dynamic_cast<TBitBtn*>(form->FindComponent("Fine"));
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->Caption(), "&Fine");
  EXPECT_EQ(fine->Kind(), bkOK);
  EXPECT_EQ(fine->ModalResult(), mrOk);
}

}  // namespace
