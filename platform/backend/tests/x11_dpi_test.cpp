// The logical dpi of an X display: the Xft.dpi entry of the server's resource database, or 96.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <string>

#include "platform/backend/X11Backend.h"
#include "platform/backend/X11Resources.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XvfbServer.h"

namespace {

TEST(XftDpi, ReadFromTheResourceText) {
  struct Case {
    const char* resources;
    int dpi;
  };
  const Case cases[] = {
      {"", 0},
      {"Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 120},
      {"Xft.dpi: 144", 144},
      {"Xft.dpi:\t96.6\n", 97},
      {"Xft.dpi:\t120\nXft.dpi:\t144\n", 144},  // the later entry wins
      {"Xft.dpi:\tlarge\n", 0},
      {"Xft.dpi:\t-120\n", 0},
      {"Xft.dpi:\n", 0},
      {"*dpi:\t120\nXft.dpis:\t120\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(XftDpiOf(c.resources), c.dpi) << c.resources;
}

TEST(X11Display, LogicalDpiIsTheServersXftDpiOr96) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  XvfbServer server;  // of its own: the resource stays with this server
  ASSERT_TRUE(server.Running()) << server.Failure();
  X11Options options;
  options.display = server.Display().c_str();
  EXPECT_EQ(X11Backend(options).LogicalDpi(), 96);

  XClient client(server.Display());
  const std::string resources = "Xft.antialias:\t1\nXft.dpi:\t120\n";
  xcb_change_property(client.Connection(), XCB_PROP_MODE_REPLACE, client.Root(), XCB_ATOM_RESOURCE_MANAGER,
                      XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(resources.size()), resources.data());
  client.Sync();
  EXPECT_EQ(X11Backend(options).LogicalDpi(), 120);
}

}  // namespace
