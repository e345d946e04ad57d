#include "ControlsFixture.h"

#include "platform/core/ClassBuilder.h"

const TClassInfo& TTestRoot::StaticClass() {
  static const TClassInfo info = TClassBuilder<TTestRoot>("TTestRoot", TCustomControl::StaticClass())
      .Publish("Align", "Caption", "Color", "Font", "ParentColor", "ParentFont", "Visible", "TabOrder", "TabStop")
      .Build();
  return info;
}

const TClassInfo& TProbeControl::StaticClass() {
  static const TClassInfo info = TClassBuilder<TProbeControl>("TProbeControl", TCustomControl::StaticClass())
      .Publish("Align", "Caption", "Color", "Font", "ParentColor", "ParentFont", "Visible", "TabOrder", "TabStop")
      .Build();
  return info;
}

const TClassInfo& TProbeGraphic::StaticClass() {
  static const TClassInfo info = TClassBuilder<TProbeGraphic>("TProbeGraphic", TGraphicControl::StaticClass())
      .Publish("Align", "Caption", "Color", "Font", "ParentColor", "ParentFont", "Visible")
      .Build();
  return info;
}

std::string ControlMessageName(UINT msg) {
  switch (msg) {
// The constant's own spelling becomes the text; an unlisted message at CM_BASE + 200 gives
// "CM_200", in decimal.
#define NAME(m) case m: return #m;
    NAME(CM_ENABLEDCHANGED) NAME(CM_COLORCHANGED) NAME(CM_FONTCHANGED) NAME(CM_CURSORCHANGED)
    NAME(CM_PARENTFONTCHANGED) NAME(CM_PARENTCOLORCHANGED) NAME(CM_VISIBLECHANGED)
    NAME(CM_SHOWHINTCHANGED) NAME(CM_PARENTSHOWHINTCHANGED) NAME(CM_TEXTCHANGED)
    NAME(CM_MOUSEENTER) NAME(CM_MOUSELEAVE) NAME(CM_DIALOGKEY) NAME(CM_DIALOGCHAR) NAME(CM_HINTSHOW)
#undef NAME
    default: return "CM_" + std::to_string(msg - CM_BASE);
  }
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

TTestRoot& ControlTest::MakeRoot(const TRect& bounds) {
  // The fixture owns each root through a pointer, so references returned earlier stay valid when
  // roots_ grows.
  roots_.push_back(std::make_unique<TTestRoot>(nullptr));
  TTestRoot& root = *roots_.back();
  root.SetColor(clWhite);
  root.SetBoundsRect(bounds);
  // Forces the window into being now, after its bounds are set.
  root.HandleNeeded();
  return root;
}
