#include <gtest/gtest.h>

#include "platform/backend/UriList.h"

namespace {

TEST(UriList, LocalFilesArePercentDecodedAndTheRestLeftOut) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> paths;
  } cases[] = {
      {"lines end in CR LF", "file:///srv/a%20b.txt\r\nfile:///srv/c\r\n", {"/srv/a b.txt", "/srv/c"}},
      {"the last line without an end", "file:///srv/x", {"/srv/x"}},
      {"this machine by name or as localhost", "file://desk/srv/x\nfile://localhost/srv/y\n", {"/srv/x", "/srv/y"}},
      {"another machine's file", "file://elsewhere/srv/x\n", {}},
      {"comments and other schemes", "# from a browser\nhttp://example.org/x\nfile:///ok\n", {"/ok"}},
      {"bad or NUL escapes", "file:///a%2\nfile:///a%zz\nfile:///a%00b\nfile:///%C3%BC\n", {"/\xC3\xBC"}},
      {"no path", "file://\nfile://desk\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalPathsOfUriList(c.text, "desk"), c.paths);
  }
}

}  // namespace
