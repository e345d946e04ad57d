#include "platform/backend/tests/ManagedXServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>

#include "platform/backend/XcbHandles.h"
#include "platform/backend/tests/XClient.h"

namespace {
// openbox is ready in a fraction of a second; this only bounds one that hangs.
constexpr auto kStartTimeout = std::chrono::seconds(20);

// Whether a window manager has taken the screen and announced itself (EWMH).
bool Managed(xcb_connection_t* c, xcb_window_t root, xcb_atom_t selection, xcb_atom_t check) {
  XcbPtr<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
  XcbPtr<xcb_get_property_reply_t> announced(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
  return owner && owner->owner != XCB_NONE && announced && announced->value_len == 1;
}
}  // namespace

bool ManagedXServer::Installed() { return XvfbServer::Installed() && ProgramOnPath("openbox"); }

ManagedXServer& ManagedXServer::Shared() {
  static ManagedXServer server;
  return server;
}

ManagedXServer::ManagedXServer() {
  if (!Installed()) {
    failure_ = "openbox is not installed";
    return;
  }
  if (!xvfb_.Running()) {
    failure_ = "Xvfb did not start: " + xvfb_.Failure();
    return;
  }
  pid_ = StartServerProcess({"openbox", "--sm-disable"}, xvfb_.Display().c_str());
  if (pid_ < 0) {
    pid_ = 0;
    failure_ = "cannot start openbox";
    return;
  }
  xcb_connection_t* c = xcb_connect(xvfb_.Display().c_str(), nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t selection = InternAtom(c, "WM_S0");
  const xcb_atom_t check = InternAtom(c, "_NET_SUPPORTING_WM_CHECK");
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  failure_ = "openbox did not take the screen";
  while (std::chrono::steady_clock::now() < deadline && !xcb_connection_has_error(c)) {
    if (Managed(c, root, selection, check)) {
      failure_.clear();
      break;
    }
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = 0;
      failure_ = "openbox ended at start";
      break;
    }
    poll(nullptr, 0, 10);  // another process is starting: nothing to wait on but time
  }
  xcb_disconnect(c);
  if (!failure_.empty()) return;
  // It owns the screen before it reads its settings; it manages windows once its event loop
  // answers.
  XClient probe(xvfb_.Display());
  failure_ = "openbox does not answer";
  while (std::chrono::steady_clock::now() < deadline)
    if (probe.WaitForWindowManager(100)) {
      failure_.clear();
      break;
    }
}

ManagedXServer::~ManagedXServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
