// Component packages loaded as the designer loads them: Register fills the palette, unloading
// empties it, and a library that is missing or is no package is refused with a clear message.
#include <gtest/gtest.h>

#include "platform/design/Packages.h"
#include "platform/design/Palette.h"

namespace {

TEST(Packages, RegisterFillsItsPageAndUnloadingTakesTheClassesBack) {
  {
    TPackage package(DESIGN_TEST_PACKAGE);
    ASSERT_EQ(PaletteClasses("Testing").size(), 1u);
    EXPECT_EQ(PaletteClasses("Testing").front()->Name(), "TPackagedPart");
    EXPECT_NE(GetClass("TPackagedPart"), nullptr);
  }
  EXPECT_TRUE(PaletteClasses("Testing").empty());
  EXPECT_EQ(GetClass("TPackagedPart"), nullptr);
}

TEST(Packages, ALibraryThatCannotServeIsRefusedSayingWhy) {
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"/nonexistent/libMissing.so", "Cannot load package /nonexistent/libMissing.so: "},
      {DESIGN_TEST_NO_REGISTER, std::string("Package ") + DESIGN_TEST_NO_REGISTER + " has no Register"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      TPackage package(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const EPackageError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
  }
}

TEST(Packages, LoadingSeveralLeavesOutTheBadOnesAndLoadsEachLibraryOnce) {
  std::vector<std::string> errors;
  {
    const auto packages = LoadPackages({"/nonexistent/libMissing.so", DESIGN_TEST_PACKAGE, DESIGN_TEST_NO_REGISTER,
                                        DESIGN_TEST_PACKAGE},
                                       errors);
    EXPECT_EQ(packages.size(), 1u);
    EXPECT_EQ(PaletteClasses("Testing").size(), 1u) << "Register ran once";
  }
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("Cannot load package /nonexistent/libMissing.so: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1], std::string("Package ") + DESIGN_TEST_NO_REGISTER + " has no Register");
  EXPECT_TRUE(PaletteClasses("Testing").empty());
}

TEST(Packages, TheSettingsFileListsOnePathALine) {
  EXPECT_EQ(ReadPackageList("# packages\n\n  libOmbrixPack.so  \n/opt/lib/libKellibPack.so\r\n", "/etc/designer"),
            (std::vector<std::string>{"/etc/designer/libOmbrixPack.so", "/opt/lib/libKellibPack.so"}));
}

}  // namespace
