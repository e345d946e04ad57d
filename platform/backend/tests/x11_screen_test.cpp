// Shapes, presentation and stacking as a root-window capture shows them.
#include "platform/backend/tests/X11Fixture.h"

namespace {
constexpr COLORREF kRed = RGB(220, 20, 30), kBlue = RGB(10, 40, 200);

// Runs each test twice, with shared memory allowed and with it forbidden, since both ways of
// sending pixels must give the same picture.
class X11Present : public X11Fixture, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override {
    X11Fixture::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so this one has
    // to stop by itself before it connects to a server that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    X11Options options;
    options.display = XvfbServer::Shared().Display().c_str();
    options.allowSharedMemory = GetParam();
    backend = std::make_unique<X11Backend>(options);
  }
};

TEST_P(X11Present, ShapedWindowShowsInsideItsRegionAndTheRootOutside) {
  const TRect area{0, 0, 300, 300};
  const Bitmap before = backend->CaptureScreen(area);
  const TRect bounds{50, 50, 250, 250};
  Region ring = Region::Rect(0, 0, 200, 200);
  ring.CombineWith(Region::Rect(50, 50, 150, 150), RGN_DIFF);
  BackendWindowId w = SolidWindow(bounds, kRed, ring);

  const Bitmap after = backend->CaptureScreen(area);
  int wrong = 0;
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x) {
      const bool inside = bounds.Contains({x, y}) && ring.Contains(x - 50, y - 50);
      const COLORREF expected = inside ? kRed : before.Pixel(x, y);
      if (after.Pixel(x, y) != expected && wrong++ < 5)
        ADD_FAILURE() << "pixel " << x << "," << y << (inside ? " inside" : " outside");
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(backend->UsesSharedMemory(), GetParam());
  EXPECT_EQ(backend->CapturesWithSharedMemory(), GetParam());

  // A dirty rectangle alone is presented, the rest of the window keeps its pixels.
  Bitmap blue(200, 200);
  blue.Fill(kBlue);
  backend->Present(w, blue, Region::Rect(0, 0, 20, 10));
  const Bitmap partly = backend->CaptureScreen(bounds);
  EXPECT_EQ(partly.Pixel(5, 5), kBlue);
  EXPECT_EQ(partly.Pixel(25, 5), kRed);
  EXPECT_EQ(partly.Pixel(5, 15), kRed);
}

TEST_P(X11Present, LargeWindowArrivesWhole) {
  // Bigger than one plain image request may be: it goes in bands.
  const TRect bounds{0, 0, 1280, 1024};
  BackendWindowId w = backend->CreateTopLevel(bounds);
  backend->Show(w, true);
  // Pixels drawn into a window that is not yet visible are lost, so the test waits until the
  // server asks for them.
  ASSERT_TRUE(WaitFor(BackendEventKind::Expose, w));
  Bitmap fb(1280, 1024);
  // The colour depends on the column and on every fourth row, so a band put in the wrong place
  // shows up. The largest values, 1216 / 5 = 243 and 1023 / 4 = 255, still fit a colour byte.
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1280; x += 64) fb.SetPixel(x, y, RGB(x / 5, y / 4, 7));
  backend->Present(w, fb, Region::Rect(bounds));
  EXPECT_EQ(backend->CaptureScreen(bounds), fb);
}

INSTANTIATE_TEST_SUITE_P(X11, X11Present, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SharedMemory" : "Requests"; });

using X11Screen = X11Fixture;

TEST_F(X11Screen, TopmostWindowStaysAboveARaisedOne) {
  BackendWindowId pinned = SolidWindow({100, 100, 200, 200}, kRed);
  backend->Restack(pinned, 0, true);
  BackendWindowId other = SolidWindow({150, 150, 250, 250}, kBlue);
  // Raising the other window must leave it below the pinned one. They overlap from 150 to 200, so
  // (175, 175) tells which is on top, while (225, 225) belongs to the other window alone.
  backend->Restack(other, 0, false);
  EXPECT_EQ(backend->CaptureScreen({175, 175, 176, 176}).Pixel(0, 0), kRed);
  EXPECT_EQ(backend->CaptureScreen({225, 225, 226, 226}).Pixel(0, 0), kBlue);

  auto state = client->ReadProperty(backend->NativeWindow(pinned), client->Atom("_NET_WM_STATE"));
  ASSERT_TRUE(state);
  // One atom of 32 bits: topmost is the only state set.
  ASSERT_EQ(state->bytes.size(), 4u);
  EXPECT_EQ(*reinterpret_cast<const xcb_atom_t*>(state->bytes.data()),
            client->Atom("_NET_WM_STATE_ABOVE"));

  // Once the first window is no longer topmost, raising the other one does bring it to the front.
  backend->Restack(pinned, 0, false);
  backend->Restack(other, 0, false);
  // The server keeps no pixels of covered parts: the raised window is asked to repaint them.
  // Earlier exposures of the window may still be queued; the one for the overlap must come.
  std::optional<BackendEvent> exposed;
  // Exposed areas are in window coordinates: the overlap from 150 to 200 on the screen is 0 to 50
  // in a window placed at 150. The loop ends at that area, or fails when no further Expose comes.
  do {
    exposed = WaitFor(BackendEventKind::Expose, other);
    ASSERT_TRUE(exposed) << "the raised window was not asked to repaint the overlap";
  } while (exposed->area != TRect{0, 0, 50, 50});
  Bitmap blue(100, 100);
  blue.Fill(kBlue);
  backend->Present(other, blue, Region::Rect(exposed->area));
  EXPECT_EQ(backend->CaptureScreen({175, 175, 176, 176}).Pixel(0, 0), kBlue);
  EXPECT_FALSE(client->ReadProperty(backend->NativeWindow(pinned), client->Atom("_NET_WM_STATE")));
}

TEST_F(X11Screen, FramebufferWiderThanXAllowsShowsWhatFits) {
  BackendWindowId w = backend->CreateTopLevel({0, 0, 100, 2});
  backend->Show(w, true);
  ASSERT_TRUE(WaitFor(BackendEventKind::Expose, w));
  // X holds image sizes in 16 bits, where 70000 would wrap to 4464. The backend has to cut the
  // width down before it sends.
  Bitmap wide(70000, 2);
  // Only the columns the window can show are painted, in a different colour per row, so a wrong
  // row length would be seen.
  for (int x = 0; x < 100; ++x) {
    wide.SetPixel(x, 0, kRed);
    wide.SetPixel(x, 1, kBlue);
  }
  backend->Present(w, wide, Region::Rect(0, 0, 70000, 2));
  Bitmap shot = backend->CaptureScreen({0, 0, 100, 2});
  EXPECT_EQ(shot.Pixel(0, 0), kRed);
  EXPECT_EQ(shot.Pixel(99, 0), kRed);
  EXPECT_EQ(shot.Pixel(0, 1), kBlue);
  EXPECT_EQ(shot.Pixel(99, 1), kBlue);
}

TEST_F(X11Screen, CaptureOutsideTheScreenIsBlack) {
  const TSize size = backend->ScreenSize();
  EXPECT_EQ(size, (TSize{1280, 1024}));
  SolidWindow({1270, 1014, 1280, 1024}, kRed);
  // The capture reaches five pixels past the corner. Its pixel (4, 4) is the last one of the
  // screen, (1279, 1023), and (5, 5) is the first beyond it.
  Bitmap shot = backend->CaptureScreen({1275, 1019, 1285, 1029});
  EXPECT_EQ(shot.Pixel(0, 0), kRed);
  EXPECT_EQ(shot.Pixel(4, 4), kRed);
  EXPECT_EQ(shot.Pixel(5, 5), 0u);
  EXPECT_EQ(shot.ScanLine(0)[3], 0) << "the padding byte is not colour";
}

TEST(X11Display, ScreenWithoutTrueColour24IsRefused) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  XvfbServer shallow("640x480x16");
  ASSERT_TRUE(shallow.Running()) << shallow.Failure();
  X11Options options;
  options.display = shallow.Display().c_str();
  // Caught by hand because the message is checked too: it must name the depth that was found.
  try {
    X11Backend refused(options);
    FAIL() << "a 16-bit screen was accepted";
  } catch (const EBackendError& e) {
    EXPECT_NE(e.Message().find("depth 16"), std::string::npos) << e.Message();
  }
}

TEST(X11Display, MissingDisplayIsAClearError) {
  X11Options options;
  options.display = ":999999";
  EXPECT_THROW(X11Backend{options}, EBackendError);
}
}  // namespace
