// Injected input on the virtual screen: routing by the composition, keys, text, focus.
#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/Clock.h"

namespace {
class HeadlessInput : public ::testing::Test {
protected:
  HeadlessInput() : installed(clock) {}

  BackendWindowId ShownWindow(const TRect& bounds) {
    BackendWindowId id = screen.CreateTopLevel(bounds);
    screen.Show(id, true);
    Bitmap fb(bounds.Width(), bounds.Height());
    screen.Present(id, fb, Region::Rect(0, 0, bounds.Width(), bounds.Height()));
    screen.WaitEvents(0);  // drop the Expose
    return id;
  }
  // Takes what has queued up, so the next call starts from an empty queue and the tests can check
  // exact event counts.
  std::vector<BackendEvent> Events() { return screen.WaitEvents(1000); }

  // Member order matters: the clock is built before the ScopedClock that refers to it and
  // destroyed after it, and the backend is created while the virtual clock is installed.
  VirtualClock clock{5000};
  ScopedClock installed;
  HeadlessBackend screen;
};

TEST_F(HeadlessInput, ClickInAShapesHoleGoesToTheWindowBelow) {
  BackendWindowId below = ShownWindow({0, 0, 200, 200});
  BackendWindowId shaped = ShownWindow({50, 50, 150, 150});
  Region ring = Region::Rect(0, 0, 100, 100);
  // The hole is 25 to 74 in window coordinates, which is 75 to 124 on the screen because the
  // window starts at 50. So x 124 still falls through to the window below and x 125 hits the
  // shaped one again.
  ring.CombineWith(Region::Rect(25, 25, 75, 75), RGN_DIFF);
  screen.SetShape(shaped, ring);

  struct Probe { TPoint at; BackendWindowId expected; };
  // The last probe lies outside both windows. Its events are still delivered, with window 0.
  for (Probe p : {Probe{{60, 60}, shaped}, Probe{{100, 100}, below}, Probe{{10, 10}, below},
                  Probe{{124, 100}, below}, Probe{{125, 100}, shaped}, Probe{{300, 300}, 0}}) {
    screen.InjectMouseMove(p.at);
    screen.InjectButton(mbLeft, true);
    screen.InjectButton(mbLeft, false);
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, BackendEventKind::ButtonDown);
    EXPECT_EQ(events[2].kind, BackendEventKind::ButtonUp);
    // The move is checked along with the press and release, so hit testing has to agree for all
    // three.
    for (const BackendEvent& e : events) {
      EXPECT_EQ(e.window, p.expected) << p.at.X << "," << p.at.Y;
      EXPECT_EQ(e.screen, p.at);
    }
  }
}

TEST_F(HeadlessInput, AShownWindowTakesClicksBeforeItsFirstPicture) {
  BackendWindowId below = ShownWindow({0, 0, 200, 200});
  BackendWindowId fresh = screen.CreateTopLevel({50, 50, 150, 150});
  screen.Show(fresh, true);
  // Drops the Expose caused by Show, which would otherwise be counted with the first probe's
  // events.
  screen.WaitEvents(0);
  // This window is the newest and would cover the probe at (10, 10) if hidden windows took part in
  // hit testing.
  screen.CreateTopLevel({0, 0, 40, 40});  // made but never shown: it takes nothing
  struct Probe { TPoint at; BackendWindowId expected; };
  for (Probe p : {Probe{{60, 60}, fresh}, Probe{{10, 10}, below}, Probe{{160, 160}, below}}) {
    screen.InjectMouseMove(p.at);
    screen.InjectButton(mbLeft, true);
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].window, p.expected) << p.at.X << "," << p.at.Y;
    // Releases the button and drains the queue, so the next probe starts with no button held and
    // sees two events again.
    screen.InjectButton(mbLeft, false);
    Events();
  }
}

TEST_F(HeadlessInput, ButtonsAndWheelCarryTheirState) {
  BackendWindowId w = ShownWindow({0, 0, 100, 100});
  // The clock starts at 5000, so every event below should carry the time 5007.
  clock.Advance(7);
  screen.InjectMouseMove({10, 20});
  screen.InjectButton(mbRight, true);
  screen.InjectWheel(-240);
  screen.InjectButton(mbRight, false);
  auto events = Events();
  // The four events are move, press, wheel and release, in the order injected. The wheel turn
  // stays one event with its whole delta.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1].button, mbRight);
  EXPECT_EQ(events[1].modifiers, 0u) << "the state before the press";
  EXPECT_EQ(events[2].kind, BackendEventKind::Wheel);
  EXPECT_EQ(events[2].wheelDelta, -240);
  // Modifiers describe the state just before an event. The press therefore does not include its
  // own button, while the wheel turn and even the release still do.
  EXPECT_EQ(events[2].modifiers, unsigned{imRightButton});
  EXPECT_EQ(events[3].modifiers, unsigned{imRightButton});
  for (const BackendEvent& e : events) {
    EXPECT_EQ(e.window, w);
    EXPECT_EQ(e.time, 5007u);
  }
}

TEST_F(HeadlessInput, KeysGoToTheFocusWindowWithTheirText) {
  ShownWindow({0, 0, 100, 100});
  BackendWindowId focused = ShownWindow({200, 0, 300, 100});
  // Focus is set explicitly, as Events expects exactly one FocusIn here: showing the two windows
  // must not have queued any focus event. Taking it out now also keeps it from being counted with
  // the keys.
  screen.Activate(focused);
  auto focus = Events();
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].kind, BackendEventKind::FocusIn);

  screen.InjectKey(VK_LSHIFT, true);
  screen.InjectKey(VK_K, true);
  // A second press without a release in between is what makes a repeat. It still types its letter
  // again.
  screen.InjectKey(VK_K, true);
  screen.InjectKey(VK_K, false);
  screen.InjectKey(VK_LSHIFT, false);
  auto events = Events();
  // Five injected key changes become seven events because each press of K is followed by a
  // separate Text event. The left Shift key is reported as plain VK_SHIFT, and its own press
  // carries no imShift while its release does.
  ASSERT_EQ(events.size(), 7u);
  struct Expected { BackendEventKind kind; int vk; bool repeat; unsigned modifiers; std::string text; };
  const Expected expected[] = {
      {BackendEventKind::KeyDown, VK_SHIFT, false, 0, ""},
      {BackendEventKind::KeyDown, VK_K, false, imShift, ""},
      {BackendEventKind::Text, 0, false, imShift, "K"},
      {BackendEventKind::KeyDown, VK_K, true, imShift, ""},
      {BackendEventKind::Text, 0, false, imShift, "K"},
      {BackendEventKind::KeyUp, VK_K, false, imShift, ""},
      {BackendEventKind::KeyUp, VK_SHIFT, false, imShift, ""},
  };
  // Whole rows are compared, so the fields an event does not use must be at their defaults: Text
  // events have virtual key 0, and key events have empty text.
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, expected[i].kind);
    EXPECT_EQ(events[i].window, focused);
    EXPECT_EQ(events[i].virtualKey, expected[i].vk);
    EXPECT_EQ(events[i].repeat, expected[i].repeat);
    EXPECT_EQ(events[i].modifiers, expected[i].modifiers);
    EXPECT_EQ(events[i].text, expected[i].text);
  }
}

TEST_F(HeadlessInput, KeysTypeWhatAUsKeyboardTypes) {
  struct Case { std::vector<int> held; int vk; std::string text; };
  // Control with a letter gives the control character, so A (0x41) becomes 0x01, but Control with
  // a digit types nothing. Alt leaves the letter as it is. Function, arrow and modifier keys give
  // no text.
  const Case cases[] = {
      {{}, VK_A, "a"},          {{VK_SHIFT}, VK_A, "A"},     {{VK_CONTROL}, VK_A, "\x01"},
      {{}, VK_1, "1"},          {{VK_SHIFT}, VK_1, "!"},     {{VK_SHIFT}, VK_OEM_2, "?"},
      {{}, VK_RETURN, "\r"},    {{}, VK_BACK, "\b"},         {{}, VK_NUMPAD7, "7"},
      {{VK_MENU}, VK_F, "f"},   {{}, VK_F5, ""},             {{}, VK_LEFT, ""},
      {{VK_CONTROL}, VK_1, ""}, {{}, VK_SHIFT, ""},
  };
  for (const Case& c : cases) {
    for (int vk : c.held) screen.InjectKey(vk, true);
    // Throws away the events of the held keys, so that only text from the key under test is
    // collected.
    screen.WaitEvents(0);
    screen.InjectKey(c.vk, true);
    std::string typed;
    // No window exists in this test, so the text has to arrive even without a focus window.
    for (const BackendEvent& e : Events())
      if (e.kind == BackendEventKind::Text) typed += e.text;
    EXPECT_EQ(typed, c.text) << "key " << c.vk;
    screen.InjectKey(c.vk, false);
    // Key state lives in the backend across cases. A Shift left down here would turn the next
    // case's letter into a capital.
    for (int vk : c.held) screen.InjectKey(vk, false);
    screen.WaitEvents(0);
  }
}

TEST_F(HeadlessInput, FocusMovesWithOutThenIn) {
  BackendWindowId a = ShownWindow({0, 0, 10, 10});
  BackendWindowId b = ShownWindow({20, 0, 30, 10});
  screen.Activate(a);
  screen.Activate(a);  // already focused: nothing new
  screen.Activate(b);
  // Hiding the focused window takes the focus away without passing it to the other shown window,
  // so FocusWindow ends up 0.
  screen.Show(b, false);
  auto events = Events();
  // One event for the first activation, none for the repeated one, two for the change from a to b
  // and one for hiding b.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, BackendEventKind::FocusIn);
  EXPECT_EQ(events[0].window, a);
  EXPECT_EQ(events[1].kind, BackendEventKind::FocusOut);
  EXPECT_EQ(events[1].window, a);
  EXPECT_EQ(events[2].kind, BackendEventKind::FocusIn);
  EXPECT_EQ(events[2].window, b);
  EXPECT_EQ(events[3].kind, BackendEventKind::FocusOut);
  EXPECT_EQ(events[3].window, b);
  EXPECT_EQ(screen.FocusWindow(), 0u);
}

TEST_F(HeadlessInput, ShowingAndResizingAskForARepaint) {
  BackendWindowId w = screen.CreateTopLevel({0, 0, 30, 20});
  EXPECT_TRUE(Events().empty());
  screen.Show(w, true);
  screen.SetBounds(w, {5, 5, 35, 25});   // a move alone repaints nothing
  screen.SetBounds(w, {5, 5, 45, 30});
  // Showing gives the first Expose and the change from 30x20 to 40x25 the second. The areas are in
  // window coordinates, so they start at (0, 0) although the window has moved to (5, 5).
  auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, BackendEventKind::Expose);
  EXPECT_EQ(events[0].area, (TRect{0, 0, 30, 20}));
  EXPECT_EQ(events[1].area, (TRect{0, 0, 40, 25}));
}

TEST_F(HeadlessInput, ScreenSizeChangeIsAnnounced) {
  screen.SetScreenSize({800, 600});
  auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, BackendEventKind::DisplayChange);
  EXPECT_EQ(screen.ScreenSize(), (TSize{800, 600}));
}

TEST(HeadlessSystem, BeepsUrlsClipboardAndCursorsAreKept) {
  HeadlessBackend screen;
  screen.Beep(0x30);
  screen.Beep(0);
  EXPECT_EQ(screen.Beeps(), (std::vector<unsigned>{0x30, 0}));

  EXPECT_TRUE(screen.OpenURL("https://example.org/a b"));
  EXPECT_FALSE(screen.OpenURL(""));
  EXPECT_FALSE(screen.OpenURL("--help")) << "would reach the opener as an option";
  // Only the accepted address is recorded, with its space unescaped; refused ones leave no trace.
  EXPECT_EQ(screen.OpenedURLs(), (std::vector<std::string>{"https://example.org/a b"}));

  // Before anything is set there is no text at all, which is not the same as an empty string.
  EXPECT_EQ(screen.ClipboardText(), std::nullopt);
  screen.SetClipboardText("grüße");
  EXPECT_EQ(screen.ClipboardText(), "grüße");

  BackendWindowId w = screen.CreateTopLevel({0, 0, 10, 10});
  CursorImage arrow{Bitmap(32, 32), Bitmap(32, 32), {3, 4}};
  screen.SetCursor(w, arrow);
  // Stops the test when no cursor was stored, since the next line dereferences it.
  ASSERT_TRUE(screen.Cursor(w));
  EXPECT_EQ(screen.Cursor(w)->hotSpot, (TPoint{3, 4}));
  // The two bitmaps of a cursor must have the same size.
  CursorImage misfit{Bitmap(32, 32), Bitmap(16, 16), {0, 0}};
  EXPECT_ANY_THROW(screen.SetCursor(w, misfit));
  // A cursor 32 wide has columns 0 to 31, so a hot spot at x 32 is the first value outside.
  CursorImage hotSpotOutside{Bitmap(32, 32), Bitmap(32, 32), {32, 0}};
  EXPECT_ANY_THROW(screen.SetCursor(w, hotSpotOutside));

  screen.SetTitle(w, "Übersicht");
  EXPECT_EQ(screen.Title(w), "Übersicht");
}
}  // namespace
