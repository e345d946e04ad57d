// The calculator on a real X server: "Stay on top" chosen from its menu, by a right click and
// its accelerator key sent through the server, asks for the window manager's above state, and
// choosing it again takes the state away.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>

#include "kellib/dialogs/KelCalc.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueSources.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

constexpr std::uint32_t kKeysymS = 's';

// Handles the program's messages and the server's events until the condition holds.
bool Soon(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  do {
    Application->ProcessMessages();
    if (condition()) return true;
    PullDisplayEvents(50);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// The viewable top-level X windows with the title.
std::vector<xcb_window_t> WindowsTitled(XClient& client, const std::string& title) {
  std::vector<xcb_window_t> found;
  xcb_connection_t* c = client.Connection();
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
      xcb_query_tree_reply(c, xcb_query_tree(c, client.Root()), nullptr), &free);
  if (!tree) return found;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), &free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const auto name = client.ReadProperty(children[i], client.Atom("_NET_WM_NAME"));
    if (name && name->bytes == title) found.push_back(children[i]);
  }
  return found;
}

TEST(X11Calculator, StayOnTopFromTheMenuAsksForTheAboveState) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  X11Options options;
  options.display = server.Display().c_str();
  Desktop desktop(std::make_unique<X11Backend>(options));
  Application->Initialize();
  XClient client(server.Display());

  auto dialog = std::make_unique<TKelCalcDialog>(nullptr);
  dialog->SetModal(false);
  dialog->Execute();
  TCalcForm* calc = nullptr;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* form = dynamic_cast<TCalcForm*>(Screen->Forms(i))) calc = form;
  ASSERT_NE(calc, nullptr);
  ASSERT_TRUE(Soon([&] { return WindowsTitled(client, "Calculator").size() == 1; }));

  const xcb_atom_t state = client.Atom("_NET_WM_STATE");
  const xcb_atom_t above = client.Atom("_NET_WM_STATE_ABOVE");
  const auto isAbove = [&] {
    const std::vector<xcb_window_t> windows = WindowsTitled(client, "Calculator");
    if (windows.size() != 1) return false;
    const auto value = client.ReadProperty(windows[0], state);
    return value && value->bytes.size() == 4 && *reinterpret_cast<const xcb_atom_t*>(value->bytes.data()) == above;
  };
  const auto chooseStayOnTop = [&] {
    const TPoint display = calc->DisplayPanel->ClientToScreen({20, 10});
    client.MovePointer(display);
    client.Button(3, true);
    client.Button(3, false);
    // The key comes after the click: the menu the click opens takes it.
    client.Key(kKeysymS, true);
    client.Key(kKeysymS, false);
    client.Sync();
  };

  EXPECT_FALSE(isAbove());
  chooseStayOnTop();
  EXPECT_TRUE(Soon(isAbove));
  EXPECT_TRUE(calc->StayOnTopMenuItem->Checked());
  chooseStayOnTop();
  EXPECT_TRUE(Soon([&] { return !isAbove() && WindowsTitled(client, "Calculator").size() == 1; }));
  EXPECT_FALSE(calc->StayOnTopMenuItem->Checked());
  dialog.reset();
}

}  // namespace
