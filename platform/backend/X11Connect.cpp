#include "platform/backend/X11Connect.h"

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/Backend.h"

namespace {
// One connection attempt, shared by the caller and the thread that waits for the server.
struct Attempt {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  xcb_connection_t* connection = nullptr;
  int screen = 0;
};
}  // namespace

xcb_connection_t* ConnectWithin(const char* display, int* screen, std::chrono::milliseconds limit) {
  // xcb_connect waits for the server's setup answer without a limit and cannot be interrupted,
  // so the wait runs on a thread of its own. When the answer is late that thread is left
  // behind; it closes the connection itself whenever xcb_connect returns.
  auto attempt = std::make_shared<Attempt>();
  std::optional<std::string> name;
  if (display) name = display;
  std::thread([attempt, name] {
    int chosen = 0;
    xcb_connection_t* c = xcb_connect(name ? name->c_str() : nullptr, &chosen);
    std::lock_guard lock(attempt->mutex);
    if (attempt->abandoned) {
      xcb_disconnect(c);
      return;
    }
    attempt->connection = c;
    attempt->screen = chosen;
    attempt->done = true;
    attempt->finished.notify_one();
  }).detach();

  std::unique_lock lock(attempt->mutex);
  if (!attempt->finished.wait_for(lock, limit, [&] { return attempt->done; })) {
    attempt->abandoned = true;
    const char* shown = display ? display : std::getenv("DISPLAY");
    throw EBackendError("The X display \"" + std::string(shown ? shown : "") +
                        "\" took the connection but gave no answer within " +
                        std::to_string(limit.count()) + " ms");
  }
  *screen = attempt->screen;
  return attempt->connection;
}
