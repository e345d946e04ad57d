// Leaving a default out of a form file reads back the same component: each property's default
// is what a component of the class has when its file gives nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlsFixture.h"
#include "StoredDefaultsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Button.h"

namespace {

class StoredDefaults : public ControlTest {};

TEST_F(StoredDefaults, EveryStandardClassDefaultsToWhatItReadsAs) {
  ASSERT_TRUE(IsLibraryClass(TButton::StaticClass()));
  for (const std::string& mismatch : StoredDefaultMismatches()) ADD_FAILURE() << mismatch;
}

// A size of zero is not the class's own size: it survives writing and reading again.
TEST_F(StoredDefaults, AZeroSizeRoundTrips) {
  for (const char* cls : {"TButton", "TPanel", "TBevel", "TListBox", "TImage"}) {
    SCOPED_TRACE(cls);
    const std::string text = std::string("object Form: TForm\n  object Probe: ") + cls +
                             "\n    Left = 0\n    Top = 0\n    Width = 0\n    Height = 0\n  end\nend\n";
    std::unique_ptr<TForm> first(TCustomForm::CreateNew<TForm>(nullptr));
    ReadComponent(text, *first);
    std::unique_ptr<TForm> second(TCustomForm::CreateNew<TForm>(nullptr));
    ReadComponent(WriteComponent(*first), *second);
    auto* probe = dynamic_cast<TControl*>(second->FindComponent("Probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Width(), 0);
    EXPECT_EQ(probe->Height(), 0);
  }
}

}  // namespace
