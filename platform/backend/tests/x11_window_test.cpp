// Our top-level windows as other clients and a window manager see them.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/backend/tests/ScopedEnv.h"
#include "platform/backend/tests/X11Fixture.h"

namespace {
using X11Window = X11Fixture;

TEST_F(X11Window, Utf8TitleIsReadBack) {
  BackendWindowId w = backend->CreateTopLevel({10, 10, 60, 60});
  const std::string title = "Übersicht — 表示 ✓";
  backend->SetTitle(w, title);
  backend->Sync();
  const xcb_window_t native = backend->NativeWindow(w);
  // Newer window managers read the first property and older ones the second, so both must carry
  // the same UTF-8 bytes.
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
  // The title has 17,825,792 bytes. xcb shuts down a connection on a request above the server's
  // limit, so the error must come before anything is sent. The Sync and the old title read back
  // below show that it did.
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
  ASSERT_EQ(protocols->bytes.size(), 8u);
  xcb_atom_t protocol[2];
  std::memcpy(protocol, protocols->bytes.data(), 8);
  EXPECT_EQ(protocol[0], client->Atom("WM_DELETE_WINDOW"));
  EXPECT_EQ(protocol[1], client->Atom("_NET_WM_PING"));

  backend->SetBounds(w, {200, 210, 260, 230});
  backend->Sync();
  EXPECT_EQ(client->Geometry(native), (TRect{200, 210, 260, 230}));
  backend->DestroyTopLevel(w);
  EXPECT_THROW(backend->NativeWindow(w), EBackendError);
}

TEST_F(X11Window, CursorFromAnImageIsAccepted) {
  BackendWindowId w = backend->CreateTopLevel({0, 0, 10, 10});
  CursorImage cross{Bitmap(32, 32), Bitmap(32, 32), {16, 16}};
  // The mask is white except for row 16 and column 16, the two arms of the cross, which meet at
  // the hot spot (16, 16).
  cross.mask.Fill(clWhite);
  for (int i = 0; i < 32; ++i) {
    cross.mask.SetPixel(i, 16, 0);
    cross.mask.SetPixel(16, i, 0);
    cross.color.SetPixel(i, 16, clWhite);
  }
  backend->SetCursor(w, cross);
  // Mask and colour bitmaps of different sizes do not make a cursor and must be refused.
  CursorImage bad{Bitmap(32, 32), Bitmap(8, 8), {0, 0}};
  EXPECT_ANY_THROW(backend->SetCursor(w, bad));
  // The server took the cursor without closing the connection.
  EXPECT_NO_THROW(backend->Sync());
  EXPECT_EQ(client->Geometry(backend->NativeWindow(w)), (TRect{0, 0, 10, 10}));
}

TEST(CreateBackendChoice, FollowsTheVariableThenTheDisplay) {
  {
    ScopedEnv choice("KELLIB_BACKEND", "headless");
    EXPECT_STREQ(CreateBackend(WithoutDisplay::Refuse)->Name(), "headless");
  }
  {
    ScopedEnv choice("KELLIB_BACKEND", "gpu");
    EXPECT_THROW(CreateBackend(WithoutDisplay::UseHeadless), EBackendError);
  }
  for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
    ScopedEnv choice("KELLIB_BACKEND", nullptr);
    ScopedEnv display("DISPLAY", empty);
    EXPECT_STREQ(CreateBackend(WithoutDisplay::UseHeadless)->Name(), "headless");
    try {
      CreateBackend(WithoutDisplay::Refuse);
      ADD_FAILURE() << "a program that waits for a person was given the invisible screen";
    } catch (const EBackendError& e) {
      EXPECT_NE(e.Message().find("no display"), std::string::npos) << e.Message();
    }
  }
  {
    // Asked for by name, the headless screen is there also for such programs.
    ScopedEnv choice("KELLIB_BACKEND", "headless");
    ScopedEnv display("DISPLAY", nullptr);
    EXPECT_STREQ(CreateBackend(WithoutDisplay::Refuse)->Name(), "headless");
  }
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  ScopedEnv choice("KELLIB_BACKEND", nullptr);
  ScopedEnv display("DISPLAY", server.Display().c_str());
  EXPECT_STREQ(CreateBackend(WithoutDisplay::Refuse)->Name(), "x11");
}

// A server that takes connections and never answers: a listening socket where clients look for
// display N (the abstract name comes first on Linux), which never accepts.
class SilentServer {
public:
  SilentServer() {
    for (int number = 4000 + getpid() % 1000; number < 6000 && display_.empty(); ++number) {
      socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
      std::memcpy(address.sun_path + 1, name.data(), name.size());
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
      if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(socket_, 4) == 0) {
        display_ = ":" + std::to_string(number);
      } else {
        close(socket_);
        socket_ = -1;
      }
    }
  }
  ~SilentServer() {
    if (socket_ >= 0) close(socket_);
  }
  const std::string& Display() const { return display_; }

private:
  int socket_ = -1;
  std::string display_;
};

TEST(X11Connection, AServerThatNeverAnswersIsGivenUpWithAClearMessage) {
  SilentServer server;
  ASSERT_FALSE(server.Display().empty()) << "no free display number for the silent server";
  X11Options options;
  options.display = server.Display().c_str();
  options.answerTimeoutMs = 200;
  try {
    X11Backend backend(options);
    ADD_FAILURE() << "a silent server was taken for a display";
  } catch (const EBackendError& e) {
    EXPECT_NE(e.Message().find(server.Display()), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("no answer within 200 ms"), std::string::npos) << e.Message();
  }

  // A server that answers is opened as before.
  XvfbServer& real = XvfbServer::Shared();
  REQUIRE_XVFB(real);
  options.display = real.Display().c_str();
  options.answerTimeoutMs = X11Options{}.answerTimeoutMs;
  EXPECT_NO_THROW(X11Backend{options});
}
}  // namespace
