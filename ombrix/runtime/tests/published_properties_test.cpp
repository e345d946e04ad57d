// What the shaped-form components publish: each its own list in its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/macro/PictureExternalRegion.h"
#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/OXManager.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/vcl/tests/PublishedFixture.h"

namespace {

TEST(OmbrixPublishedProperties, EachComponentPublishesItsOwnListInOrder) {
  struct Case {
    const TClassInfo& info;
    const char* names;
  };
  const Case cases[] = {
      {TFormRegion::StaticClass(), "Name Tag ClientDrag DrawOnDesigning OnSizeChanged Region"},
      {TGlassRegion::StaticClass(),
       "Name Tag AltTransparency BackStyle Color DelayTime DrawOnDesigning Glyph Transparency TranspStyle "
       "OnSizeChanged Region OnGetGlassColor OnGetTransparency"},
      {TTextExtRgn::StaticClass(), "Name Tag OwnRegion Text Angle Weight Font Transparent"},
      {TPictExtRgn::StaticClass(), "Name Tag OwnRegion Glyph TransColor Inverted HorAlign VertAlign"},
      {TMacrosExtRgn::StaticClass(), "Name Tag OwnRegion Region"},
      {TOXManager::StaticClass(), "Name Tag"},
      {TCaptionRegion::StaticClass(),
       "Name Tag ActiveColor InactiveColor Labels PopupMenu SysMenuPicture OnSizeChanged Region"},
      {TCaptionLabel::StaticClass(), "InactiveColor ActiveColor Text Font Left Top Angle Visible"},
      {TSysMenuPicture::StaticClass(), "Glyph Left Top Transparent Visible Height Width"},
      {TMenuHotSpot::StaticClass(),
       "Name Tag Left Top Width Height Cursor Hint HelpType HelpKeyword HelpContext Glyph Transparent "
       "InactiveColor ActiveColor PopupMenu Visible ShowHint ParentShowHint"},
      {TSystemButton::StaticClass(),
       "Name Tag Left Top Width Height Cursor Hint HelpType HelpKeyword HelpContext Kind AutoSize OnDrawButton "
       "Glyph Enabled Visible ShowHint ParentShowHint OnClick"},
      {TCaptionText::StaticClass(),
       "Name Tag Left Top Width Height Cursor Hint HelpType HelpKeyword HelpContext Angle InactiveColor "
       "ActiveColor AutoSize Caption Visible Font"},
  };
  for (const Case& c : cases) EXPECT_EQ(PublishedNames(c.info), Words(c.names)) << c.info.Name();
}

}  // namespace
