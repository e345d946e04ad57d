// Our top-level windows as other clients and a window manager see them.
#include <cstdlib>
#include <cstring>

#include "platform/backend/tests/X11Fixture.h"

namespace {
using X11Window = X11Fixture;

TEST_F(X11Window, Utf8TitleIsReadBack) {
  BackendWindowId w = backend->CreateTopLevel({10, 10, 60, 60});
  const std::string title = "Übersicht — 表示 ✓";
  backend->SetTitle(w, title);
  backend->Sync();
  const xcb_window_t native = backend->NativeWindow(w);
  for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
    auto value = client->ReadProperty(native, client->Atom(property));
    ASSERT_TRUE(value) << property;
    EXPECT_EQ(value->type, client->Atom("UTF8_STRING")) << property;
    EXPECT_EQ(value->bytes, title) << property;
  }
}

TEST_F(X11Window, TitleBeyondTheRequestLimitIsRefusedAndTheConnectionLives) {
  BackendWindowId w = backend->CreateTopLevel({10, 10, 60, 60});
  backend->SetTitle(w, "kept");
  EXPECT_THROW(backend->SetTitle(w, std::string(17 << 20, 'x')), EBackendError);
  backend->Sync();
  auto value = client->ReadProperty(backend->NativeWindow(w), client->Atom("_NET_WM_NAME"));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->bytes, "kept");
}

TEST_F(X11Window, TheWindowIconIsReadBackAsArgbAndCanBeRemoved) {
  BackendWindowId w = backend->CreateTopLevel({10, 10, 60, 60});
  Bitmap icon(2, 1, pf32bit);
  icon.ScanLine(0)[0] = 0x30, icon.ScanLine(0)[1] = 0x20, icon.ScanLine(0)[2] = 0x10, icon.ScanLine(0)[3] = 0xFF;
  icon.ScanLine(0)[4] = 0x03, icon.ScanLine(0)[5] = 0x02, icon.ScanLine(0)[6] = 0x01, icon.ScanLine(0)[7] = 0x80;
  backend->SetIcon(w, icon);
  backend->Sync();
  const xcb_window_t native = backend->NativeWindow(w);
  auto value = client->ReadProperty(native, client->Atom("_NET_WM_ICON"));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, static_cast<xcb_atom_t>(XCB_ATOM_CARDINAL));
  ASSERT_EQ(value->bytes.size(), 4u * 4);
  std::uint32_t words[4];
  std::memcpy(words, value->bytes.data(), sizeof words);
  EXPECT_EQ(words[0], 2u);
  EXPECT_EQ(words[1], 1u);
  EXPECT_EQ(words[2], 0xFF102030u);
  EXPECT_EQ(words[3], 0x80010203u);

  backend->SetIcon(w, Bitmap());
  backend->Sync();
  EXPECT_FALSE(client->ReadProperty(native, client->Atom("_NET_WM_ICON")));
}

TEST_F(X11Window, UndecoratedAtTheExactPositionAndClosable) {
  const TRect bounds{123, 45, 123 + 321, 45 + 99};
  BackendWindowId w = backend->CreateTopLevel(bounds);
  backend->Show(w, true);
  backend->Sync();
  const xcb_window_t native = backend->NativeWindow(w);
  EXPECT_EQ(client->Geometry(native), bounds);

  auto motif = client->ReadProperty(native, client->Atom("_MOTIF_WM_HINTS"));
  ASSERT_TRUE(motif);
  ASSERT_EQ(motif->bytes.size(), 20u);
  std::uint32_t hints[5];
  std::memcpy(hints, motif->bytes.data(), sizeof hints);
  EXPECT_EQ(hints[0] & 2u, 2u) << "decorations are specified";
  EXPECT_EQ(hints[2], 0u) << "and there are none";

  auto protocols = client->ReadProperty(native, client->Atom("WM_PROTOCOLS"));
  ASSERT_TRUE(protocols);
  ASSERT_EQ(protocols->bytes.size(), 4u);
  xcb_atom_t protocol;
  std::memcpy(&protocol, protocols->bytes.data(), 4);
  EXPECT_EQ(protocol, client->Atom("WM_DELETE_WINDOW"));

  backend->SetBounds(w, {200, 210, 260, 230});
  backend->Sync();
  EXPECT_EQ(client->Geometry(native), (TRect{200, 210, 260, 230}));
  backend->DestroyTopLevel(w);
  EXPECT_THROW(backend->NativeWindow(w), EBackendError);
}

TEST_F(X11Window, CursorFromAnImageIsAccepted) {
  BackendWindowId w = backend->CreateTopLevel({0, 0, 10, 10});
  CursorImage cross{Bitmap(32, 32), Bitmap(32, 32), {16, 16}};
  cross.mask.Fill(clWhite);
  for (int i = 0; i < 32; ++i) {
    cross.mask.SetPixel(i, 16, 0);
    cross.mask.SetPixel(16, i, 0);
    cross.color.SetPixel(i, 16, clWhite);
  }
  backend->SetCursor(w, cross);
  CursorImage bad{Bitmap(32, 32), Bitmap(8, 8), {0, 0}};
  EXPECT_ANY_THROW(backend->SetCursor(w, bad));
  // The server took the cursor without closing the connection.
  EXPECT_NO_THROW(backend->Sync());
  EXPECT_EQ(client->Geometry(backend->NativeWindow(w)), (TRect{0, 0, 10, 10}));
}

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(CreateBackendChoice, FollowsTheVariableThenTheDisplay) {
  {
    ScopedEnv choice("KELLIB_BACKEND", "headless");
    EXPECT_STREQ(CreateBackend()->Name(), "headless");
  }
  {
    ScopedEnv choice("KELLIB_BACKEND", "gpu");
    EXPECT_THROW(CreateBackend(), EBackendError);
  }
  {
    ScopedEnv choice("KELLIB_BACKEND", nullptr);
    ScopedEnv display("DISPLAY", nullptr);
    EXPECT_STREQ(CreateBackend()->Name(), "headless");
  }
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  ScopedEnv choice("KELLIB_BACKEND", nullptr);
  ScopedEnv display("DISPLAY", server.Display().c_str());
  EXPECT_STREQ(CreateBackend()->Name(), "x11");
}
}  // namespace
