// The list boxes' input method mode and name go through form files: read from a form, written
// back, and left out while they are the defaults.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>
#include <string>

#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelCtrls.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace {

class ImeFormFile : public KelControlTest {
protected:
  ImeFormFile() { RegisterClasses({&TTestRoot::StaticClass()}); }
};

TEST_F(ImeFormFile, TheListBoxesReadAndWriteTheirInputMethod) {
  for (const char* name : {"TKelListBox", "TKelCheckListBox"}) {
    SCOPED_TRACE(name);
    const std::string lines = "    ImeMode = imSHanguel\n    ImeName = 'hangul'\n";
    const std::string text = std::string("object Root: TTestRoot\n  object Probe: ") + name + "\n" + lines +
                             "  end\n  object Plain: " + name + "\n  end\nend\n";
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* probe = dynamic_cast<TWinControl*>(root->FindComponent("Probe"));
    auto* plain = dynamic_cast<TWinControl*>(root->FindComponent("Plain"));
    ASSERT_TRUE(probe && plain);
    EXPECT_EQ(probe->ImeMode(), imSHanguel);
    EXPECT_EQ(probe->ImeName(), "hangul");
    EXPECT_EQ(plain->ImeMode(), imDontCare);

    const std::string written = WriteComponent(*root);
    const std::size_t plainAt = written.find("object Plain");
    EXPECT_NE(written.substr(0, plainAt).find(lines), std::string::npos) << written;
    EXPECT_EQ(written.substr(plainAt).find("Ime"), std::string::npos) << written;
  }
}

}  // namespace
