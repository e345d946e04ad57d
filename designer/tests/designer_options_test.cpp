// What the designer is told at start: its command line, and where its settings file is.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DesignerOptions.h"

namespace {

TEST(DesignerOptions, TheCommandLineGivesPackagesAFormAndAPicture) {
  struct Case {
    std::vector<std::string> args;
    bool valid;
    std::vector<std::string> packages;
    std::string form;
    std::string screenshot;
  };
  const Case cases[] = {
      {{}, true, {}, "", ""},
      {{"--package", "a.so", "Main.dfm", "--package", "b.so"}, true, {"a.so", "b.so"}, "Main.dfm", ""},
      {{"--screenshot", "out.png", "Main.dfm"}, true, {}, "Main.dfm", "out.png"},
      {{"One.dfm", "Two.dfm"}, false, {}, "", ""},
      {{"--package"}, false, {}, "", ""},
      {{"--help"}, false, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const std::optional<TDesignerOptions> options = ParseDesignerArguments(c.args);
    ASSERT_EQ(options.has_value(), c.valid);
    if (!options) continue;
    EXPECT_EQ(options->Packages, c.packages);
    EXPECT_EQ(options->FormFile, c.form);
    EXPECT_EQ(options->Screenshot, c.screenshot);
  }
}

TEST(DesignerOptions, TheSettingsFileIsInTheUsersConfigurationFolder) {
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = config ? config : "";
  setenv("HOME", "/home/dev", 1);
  setenv("XDG_CONFIG_HOME", "/etc/xdg-dev", 1);
  EXPECT_EQ(DesignerSettingsPath(), "/etc/xdg-dev/form-designer/packages");
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(DesignerSettingsPath(), "/home/dev/.config/form-designer/packages");
  unsetenv("HOME");
  EXPECT_EQ(DesignerSettingsPath(), "");
  if (home) setenv("HOME", savedHome.c_str(), 1);
  if (config) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
