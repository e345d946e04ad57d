// What the shaped-form components publish: each its own list in its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/macro/PictureExternalRegion.h"
#include "ombrix/macro/TextExternalRegion.h"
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
      {TTextExtRgn::StaticClass(), "Name Tag OwnRegion Text Angle Weight Font Transparent"},
      {TPictExtRgn::StaticClass(), "Name Tag OwnRegion Glyph TransColor Inverted HorAlign VertAlign"},
      {TMacrosExtRgn::StaticClass(), "Name Tag OwnRegion Region"},
      {TOXManager::StaticClass(), "Name Tag"},
  };
  for (const Case& c : cases) EXPECT_EQ(PublishedNames(c.info), Words(c.names)) << c.info.Name();
}

}  // namespace
