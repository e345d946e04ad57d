// Leaving a default out of a form file reads back the same component, for the package's
// components and their caption parts as for the standard classes.
#include <gtest/gtest.h>

#include <string>

#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/vcl/tests/StoredDefaultsFixture.h"

namespace {

class OmbrixStoredDefaults : public ShapedFormTest {};

TEST_F(OmbrixStoredDefaults, EveryClassDefaultsToWhatItReadsAs) {
  ASSERT_TRUE(IsLibraryClass(TCaptionRegion::StaticClass()));
  ASSERT_TRUE(IsLibraryClass(TTextExtRgn::StaticClass()));
  for (const std::string& mismatch : StoredDefaultMismatches()) ADD_FAILURE() << mismatch;
}

}  // namespace
