// Leaving a default out of a form file reads back the same component, for the library's
// controls and dialogs as for the standard classes.
#include <gtest/gtest.h>

#include <string>

#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/tests/KelControlsFixture.h"
#include "kellib/dialogs/KelDlgs.h"
#include "platform/vcl/tests/StoredDefaultsFixture.h"

namespace {

class KelStoredDefaults : public KelControlTest {};

TEST_F(KelStoredDefaults, EveryClassDefaultsToWhatItReadsAs) {
  ASSERT_TRUE(IsLibraryClass(TKelLabel::StaticClass()));
  ASSERT_TRUE(IsLibraryClass(TKelConfirmDialog::StaticClass()));
  for (const std::string& mismatch : StoredDefaultMismatches()) ADD_FAILURE() << mismatch;
}

}  // namespace
