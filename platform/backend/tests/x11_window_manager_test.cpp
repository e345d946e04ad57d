// Our top-level windows as a window manager and task bars see them, on a bare X server and under
// a real window manager: identity, roles, states, the work area, pings and closes.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>

#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XDesktops.h"

namespace {

constexpr int kTimeoutMs = 5000;

class X11WindowManager : public testing::TestWithParam<XDesktop> {
protected:
  void SetUp() override {
    REQUIRE_X_DESKTOP(GetParam(), display_);
    X11Options options;
    options.display = display_.c_str();
    backend = std::make_unique<X11Backend>(options);
    client = std::make_unique<XClient>(display_);
  }
  bool Managed() const { return GetParam() == XDesktop::WindowManager; }

  // The first event of the kind for the window, or none within the time. Events that came in the
  // same batch after it are kept for the next wait: a close request and the expose of the window
  // made again for it can arrive together.
  std::optional<BackendEvent> WaitFor(BackendEventKind kind, BackendWindowId window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (true) {
      while (!unread_.empty()) {
        BackendEvent e = std::move(unread_.front());
        unread_.pop_front();
        if (e.kind == kind && e.window == window) return e;
        seen_.push_back(std::move(e));
      }
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      for (BackendEvent& e : backend->WaitEvents(50)) unread_.push_back(std::move(e));
    }
  }
  std::deque<BackendEvent> unread_;
  std::vector<BackendEvent> seen_;  // passed over by WaitFor
  BackendWindowId Shown(const TRect& bounds, const WindowTraits& traits = {}) {
    BackendWindowId w = backend->CreateTopLevel(bounds);
    backend->SetTraits(w, traits);
    backend->Show(w, true);
    return w;
  }
  // Until our requests and the window manager's answers to them are all done.
  void Settle() {
    backend->Sync();
    client->WaitForWindowManager();
    backend->WaitEvents(0);
  }
  bool Has(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
  }

  std::string display_;
  std::unique_ptr<X11Backend> backend;
  std::unique_ptr<XClient> client;
};

TEST_P(X11WindowManager, TheProgramsIdentityReadsBack) {
  backend->SetProgramTitle("Kellib Demo");
  const xcb_window_t native = backend->NativeWindow(Shown({10, 10, 110, 60}));
  Settle();
  auto wmClass = client->ReadProperty(native, XCB_ATOM_WM_CLASS);
  ASSERT_TRUE(wmClass);
  EXPECT_EQ(wmClass->bytes, std::string(program_invocation_short_name) + '\0' + "Kellib Demo" + '\0');
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  auto machine = client->ReadProperty(native, XCB_ATOM_WM_CLIENT_MACHINE);
  ASSERT_TRUE(machine);
  EXPECT_EQ(machine->bytes, host);
  EXPECT_EQ(client->Values(native, "_NET_WM_PID"), std::vector<std::uint32_t>{static_cast<std::uint32_t>(getpid())});
  // flags, then the input field: we take the focus the window manager gives.
  const std::vector<std::uint32_t> hints = client->Values(native, "WM_HINTS");
  ASSERT_GE(hints.size(), 2u);
  EXPECT_TRUE(hints[0] & 1u);
  EXPECT_EQ(hints[1], 1u);

  // A task bar shows the new name of windows that exist.
  backend->SetProgramTitle("Renamed");
  backend->Sync();
  EXPECT_EQ(client->ReadProperty(native, XCB_ATOM_WM_CLASS)->bytes,
            std::string(program_invocation_short_name) + '\0' + "Renamed" + '\0');
}

TEST_P(X11WindowManager, RolesGiveTypesTransienceAndOverrideRedirect) {
  const BackendWindowId owner = Shown({10, 10, 300, 200});
  const xcb_window_t ownerNative = backend->NativeWindow(owner);
  enum class For { None, Owner, Root };
  const struct {
    const char* name;
    WindowTraits traits;
    const char* type;  // nullptr: none
    For transientFor;
    bool overrideRedirect;
    bool modal;
  } cases[] = {
      {"a program's window", {}, "_NET_WM_WINDOW_TYPE_NORMAL", For::None, false, false},
      {"an owned window", {WindowRole::Normal, owner, false}, "_NET_WM_WINDOW_TYPE_NORMAL", For::Owner, false, false},
      {"a modal dialog", {WindowRole::Dialog, owner, true}, "_NET_WM_WINDOW_TYPE_DIALOG", For::Owner, false, true},
      {"a dialog without owner", {WindowRole::Dialog, 0, false}, "_NET_WM_WINDOW_TYPE_NORMAL", For::None, false, false},
      {"a modal form without owner", {WindowRole::Normal, 0, true}, "_NET_WM_WINDOW_TYPE_DIALOG", For::Root, false, true},
      {"a tool window", {WindowRole::Tool, owner, false}, "_NET_WM_WINDOW_TYPE_UTILITY", For::Owner, false, false},
      {"a menu", {WindowRole::Popup, owner, false}, nullptr, For::None, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BackendWindowId w = Shown({40, 40, 140, 100}, c.traits);
    const xcb_window_t native = backend->NativeWindow(w);
    Settle();
    const std::vector<std::uint32_t> type = client->Values(native, "_NET_WM_WINDOW_TYPE");
    if (c.type) EXPECT_EQ(type, std::vector<std::uint32_t>{client->Atom(c.type)});
    else EXPECT_TRUE(type.empty());
    const std::vector<std::uint32_t> transient = client->Values(native, "WM_TRANSIENT_FOR");
    if (c.transientFor == For::None) EXPECT_TRUE(transient.empty());
    else EXPECT_EQ(transient, std::vector<std::uint32_t>{c.transientFor == For::Owner ? ownerNative : client->Root()});
    EXPECT_EQ(client->OverrideRedirect(native), c.overrideRedirect);
    EXPECT_EQ(Has(client->Values(native, "_NET_WM_STATE"), client->Atom("_NET_WM_STATE_MODAL")), c.modal);
    if (Managed()) {
      // The window manager manages all but the popup.
      EXPECT_EQ(Has(client->Values(client->Root(), "_NET_CLIENT_LIST"), native), !c.overrideRedirect);
    }
    backend->DestroyTopLevel(w);
  }
}

// A modeless dialog of the program does not cover a modal one opened after it.
TEST_P(X11WindowManager, AModalDialogGoesAboveAnUnownedDialogShownBefore) {
  if (!Managed()) GTEST_SKIP() << "a bare server stacks no windows of its own accord";
  const BackendWindowId main = Shown({10, 10, 300, 200});
  const xcb_window_t modeless = backend->NativeWindow(Shown({60, 60, 160, 120}, {WindowRole::Dialog, 0, false}));
  Settle();
  const xcb_window_t modal = backend->NativeWindow(Shown({40, 40, 200, 140}, {WindowRole::Dialog, main, true}));
  Settle();
  const std::vector<std::uint32_t> stacking = client->Values(client->Root(), "_NET_CLIENT_LIST_STACKING");
  const auto below = std::find(stacking.begin(), stacking.end(), modeless);
  const auto above = std::find(stacking.begin(), stacking.end(), modal);
  ASSERT_NE(below, stacking.end());
  ASSERT_NE(above, stacking.end());
  EXPECT_LT(below - stacking.begin(), above - stacking.begin());
}

TEST_P(X11WindowManager, AShownWindowBecomesAPopupAndModalLater) {
  const BackendWindowId owner = Shown({10, 10, 300, 200});
  const BackendWindowId w = Shown({40, 40, 140, 100});
  const xcb_window_t native = backend->NativeWindow(w);
  Settle();
  backend->SetTraits(w, {WindowRole::Dialog, owner, true});
  Settle();
  EXPECT_TRUE(Has(client->Values(native, "_NET_WM_STATE"), client->Atom("_NET_WM_STATE_MODAL")));
  backend->SetTraits(w, {WindowRole::Popup, 0, false});
  Settle();
  EXPECT_TRUE(client->OverrideRedirect(native));
  EXPECT_FALSE(Has(client->Values(native, "_NET_WM_STATE"), client->Atom("_NET_WM_STATE_MODAL")));
  if (Managed()) {
    EXPECT_FALSE(Has(client->Values(client->Root(), "_NET_CLIENT_LIST"), native));
  }
}

TEST_P(X11WindowManager, PingsAreAnswered) {
  const xcb_window_t native = backend->NativeWindow(Shown({10, 10, 110, 60}));
  Settle();
  client->ListenToRoot();
  client->SendTo(native, "WM_PROTOCOLS", {client->Atom("_NET_WM_PING"), 4321, native, 0, 0});
  backend->Sync();
  backend->WaitEvents(0);
  std::optional<xcb_client_message_event_t> pong = client->WaitForRootMessage("WM_PROTOCOLS", kTimeoutMs);
  ASSERT_TRUE(pong) << "no answer to the ping";
  EXPECT_EQ(pong->window, client->Root());
  EXPECT_EQ(pong->data.data32[0], client->Atom("_NET_WM_PING"));
  EXPECT_EQ(pong->data.data32[1], 4321u);
  EXPECT_EQ(pong->data.data32[2], native);
}

TEST_P(X11WindowManager, MinimisingGoesThroughTheWindowManagerAndOthersRestore) {
  EXPECT_EQ(backend->ManagesWindowStates(), Managed());
  if (!Managed()) return;  // the window layer moves minimised windows itself there
  const TRect bounds{50, 60, 250, 160};
  const BackendWindowId w = Shown(bounds);
  const xcb_window_t native = backend->NativeWindow(w);
  Settle();
  constexpr std::uint32_t kNormal = 1, kIconic = 3;
  ASSERT_EQ(client->Values(native, "WM_STATE").at(0), kNormal);

  backend->SetState(w, WindowState::Minimized);
  backend->Sync();
  client->WaitForWindowManager();
  EXPECT_EQ(client->Values(native, "WM_STATE").at(0), kIconic);
  // What we asked for comes back as no news.
  for (const BackendEvent& e : backend->WaitEvents(0)) EXPECT_NE(e.kind, BackendEventKind::StateChange);

  // A task bar activates it: the window manager maps it again.
  client->SendToRoot(native, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
  std::optional<BackendEvent> restored = WaitFor(BackendEventKind::StateChange, w);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->state, WindowState::Normal);
  EXPECT_EQ(client->Geometry(native), bounds);

  // A task bar minimises it (ICCCM's request).
  client->SendToRoot(native, "WM_CHANGE_STATE", {kIconic, 0, 0, 0, 0});
  std::optional<BackendEvent> minimized = WaitFor(BackendEventKind::StateChange, w);
  ASSERT_TRUE(minimized);
  EXPECT_EQ(minimized->state, WindowState::Minimized);

  // The program restores it.
  backend->SetState(w, WindowState::Normal);
  Settle();
  EXPECT_EQ(client->Values(native, "WM_STATE").at(0), kNormal);
  EXPECT_EQ(client->Geometry(native), bounds);
}

TEST_P(X11WindowManager, TheWorkAreaLeavesOutPanels) {
  const TSize screen = backend->ScreenSize();
  EXPECT_EQ(backend->WorkArea(), (TRect{0, 0, screen.cx, screen.cy}));
  const xcb_window_t panel = client->CreatePanel(screen, 30);
  client->WaitForWindowManager();
  const TRect expected = Managed() ? TRect{0, 0, screen.cx, screen.cy - 30} : TRect{0, 0, screen.cx, screen.cy};
  if (Managed()) {
    EXPECT_TRUE(WaitFor(BackendEventKind::DisplayChange, 0)) << "no news of the new work area";
  }
  EXPECT_EQ(backend->WorkArea(), expected);
  client->DestroyWindow(panel);
  client->WaitForWindowManager();
  if (Managed()) {
    EXPECT_TRUE(WaitFor(BackendEventKind::DisplayChange, 0));
  }
  EXPECT_EQ(backend->WorkArea(), (TRect{0, 0, screen.cx, screen.cy}));
}

TEST_P(X11WindowManager, AClosedOrDestroyedWindowArrivesAsACloseRequest) {
  const BackendWindowId asked = Shown({10, 10, 110, 60});
  Settle();
  const xcb_window_t native = backend->NativeWindow(asked);
  // Under a window manager a pager asks it; on a bare server a program sends the protocol itself.
  if (Managed())
    client->SendToRoot(native, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
  else
    client->SendTo(native, "WM_PROTOCOLS", {client->Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME, 0, 0, 0});
  EXPECT_TRUE(WaitFor(BackendEventKind::CloseRequest, asked));

  const TRect bounds{20, 30, 140, 90};
  const BackendWindowId destroyed = Shown(bounds);
  backend->SetTitle(destroyed, "Kept");
  backend->AcceptFileDrops(destroyed, true);
  Settle();
  const xcb_window_t first = backend->NativeWindow(destroyed);
  client->DestroyWindow(first);
  EXPECT_TRUE(WaitFor(BackendEventKind::CloseRequest, destroyed));
  // The program may refuse to close: until it decides, the window has a new X window like the
  // old one, on the screen.
  const xcb_window_t second = backend->NativeWindow(destroyed);
  EXPECT_NE(second, first);
  EXPECT_TRUE(WaitFor(BackendEventKind::Expose, destroyed)) << "the new window was not shown";
  Settle();
  EXPECT_EQ(client->Geometry(second), bounds);
  EXPECT_EQ(client->ReadProperty(second, client->Atom("_NET_WM_NAME"))->bytes, "Kept");
  EXPECT_EQ(client->Values(second, "XdndAware"), std::vector<std::uint32_t>{5});
  // The program lets go of it as of any window.
  EXPECT_NO_THROW(backend->DestroyTopLevel(destroyed));
  EXPECT_NO_THROW(backend->Sync());
}

TEST_P(X11WindowManager, ADragHandedToTheWindowManagerMovesOrSizesTheWindowAndTheBoundsFollow) {
  const TRect bounds{100, 100, 300, 250};
  const struct {
    const char* name;
    MoveSizeGrip grip;
    TPoint pressAt;
    TRect after;  // the pointer moves by (40, 30)
  } cases[] = {
      {"moved by its caption", MoveSizeGrip::Move, {150, 110}, {140, 130, 340, 280}},
      {"sized at the bottom-right corner", MoveSizeGrip::BottomRight, {298, 248}, {100, 100, 340, 280}},
      {"sized at the left edge", MoveSizeGrip::Left, {101, 170}, {140, 100, 300, 250}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BackendWindowId w = Shown(bounds);
    const xcb_window_t native = backend->NativeWindow(w);
    ASSERT_TRUE(WaitFor(BackendEventKind::Expose, w));
    Settle();
    client->MovePointer(c.pressAt);
    client->Button(1, true);
    client->Sync();
    ASSERT_TRUE(WaitFor(BackendEventKind::ButtonDown, w));
    // Only a window manager that offers it takes the drag; without one the program drags.
    ASSERT_EQ(backend->BeginMoveSize(w, c.grip, c.pressAt), Managed());
    if (!Managed()) {
      client->Button(1, false);
      client->Sync();
      backend->DestroyTopLevel(w);
      continue;
    }
    backend->Sync();
    client->WaitForWindowManager();
    EXPECT_TRUE(client->PointerHeldByAnother()) << "the window manager did not take the pointer";
    for (int step = 1; step <= 4; ++step) {
      client->MovePointer({c.pressAt.X + 10 * step, c.pressAt.Y + 15 * step / 2});
      client->Sync();
    }
    client->Button(1, false);
    client->Sync();
    ASSERT_TRUE(WaitFor(BackendEventKind::MoveSizeEnd, w)) << "the end of the drag was never reported";
    EXPECT_EQ(client->Geometry(native), c.after);
    // Every change came as news, the last one where the window is.
    TRect reported = bounds;
    for (const BackendEvent& e : seen_)
      if (e.kind == BackendEventKind::BoundsChange && e.window == w) reported = e.area;
    EXPECT_EQ(reported, c.after);
    backend->DestroyTopLevel(w);
  }
}

TEST_P(X11WindowManager, ADragWhoseButtonIsAlreadyUpStaysWithTheProgram) {
  const BackendWindowId w = Shown({100, 100, 300, 250});
  ASSERT_TRUE(WaitFor(BackendEventKind::Expose, w));
  client->MovePointer({150, 110});
  client->Button(1, true);
  client->Button(1, false);
  client->Sync();
  ASSERT_TRUE(WaitFor(BackendEventKind::ButtonDown, w));
  EXPECT_FALSE(backend->BeginMoveSize(w, MoveSizeGrip::Move, {150, 110}));
}

TEST_P(X11WindowManager, AShownWindowIsOnScreenOnceTheServerExposedIt) {
  const BackendWindowId w = backend->CreateTopLevel({10, 10, 110, 60});
  backend->Show(w, true);
  // Nothing has come back yet: a window manager may not even have mapped it.
  EXPECT_FALSE(backend->OnScreen(w));
  ASSERT_TRUE(WaitFor(BackendEventKind::Expose, w));
  EXPECT_TRUE(backend->OnScreen(w));
  backend->Show(w, false);
  EXPECT_FALSE(backend->OnScreen(w));
}

INSTANTIATE_TEST_SUITE_P(X11, X11WindowManager, testing::Values(XDesktop::Bare, XDesktop::WindowManager),
                         XDesktopName);

}  // namespace
