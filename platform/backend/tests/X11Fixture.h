#pragma once
// Tests against a real X server: our backend and a second client on the shared Xvfb.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XvfbServer.h"

class X11Fixture : public ::testing::Test {
protected:
  // Long enough for a loaded machine; events normally come within milliseconds.
  static constexpr int kEventTimeoutMs = 5000;

  void SetUp() override {
    XvfbServer& server = XvfbServer::Shared();
    REQUIRE_XVFB(server);
    X11Options options;
    options.display = server.Display().c_str();
    backend = std::make_unique<X11Backend>(options);
    client = std::make_unique<XClient>(server.Display());
  }

  // The first event of the kind for the window; the events before it are kept in `seen`, those
  // after it wait for the next call.
  std::optional<BackendEvent> WaitFor(BackendEventKind kind, BackendWindowId window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEventTimeoutMs);
    while (true) {
      while (!unread.empty()) {
        BackendEvent e = std::move(unread.front());
        unread.erase(unread.begin());
        if (e.kind == kind && e.window == window) return e;
        seen.push_back(std::move(e));
      }
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      unread = backend->WaitEvents(50);
    }
  }

  // A shown window filled with one colour, mapped and presented.
  BackendWindowId SolidWindow(const TRect& bounds, COLORREF color,
                              const std::optional<Region>& shape = std::nullopt) {
    BackendWindowId id = backend->CreateTopLevel(bounds);
    if (shape) backend->SetShape(id, shape);
    backend->Show(id, true);
    EXPECT_TRUE(WaitFor(BackendEventKind::Expose, id)) << "the window was never exposed";
    Bitmap fb(bounds.Width(), bounds.Height());
    fb.Fill(color);
    backend->Present(id, fb, Region::Rect(0, 0, bounds.Width(), bounds.Height()));
    return id;
  }

  std::unique_ptr<X11Backend> backend;
  std::unique_ptr<XClient> client;
  std::vector<BackendEvent> seen;
  std::vector<BackendEvent> unread;
};
