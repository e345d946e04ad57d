// Input injected through XTEST arriving as backend events.
#include <xkbcommon/xkbcommon-keysyms.h>

#include "platform/backend/VirtualKeys.h"
#include "platform/backend/X11Keyboard.h"
#include "platform/backend/tests/X11Fixture.h"

namespace {
using X11Input = X11Fixture;

// Button 3 must arrive as mbRight. An X event carries the button state from before the event
// itself, so the press shows no modifiers and the release still shows the right button.
TEST_F(X11Input, ClickArrivesWithWindowPositionAndButton) {
  BackendWindowId w = SolidWindow({100, 100, 300, 300}, RGB(0, 128, 0));
  client->MovePointer({150, 160});
  client->Button(3, true);
  client->Button(3, false);
  client->Sync();

  auto down = WaitFor(BackendEventKind::ButtonDown, w);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->screen, (TPoint{150, 160}));
  EXPECT_EQ(down->button, mbRight);
  EXPECT_EQ(down->modifiers, 0u);
  auto up = WaitFor(BackendEventKind::ButtonUp, w);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->button, mbRight);
  EXPECT_EQ(up->modifiers, unsigned{imRightButton}) << "the state before the release";

  // X has no wheel event: one notch upwards is a press and release of button 4. The backend must
  // turn the pair into a Wheel event with a delta of 120.
  client->Button(4, true);
  client->Button(4, false);
  client->Sync();
  auto wheel = WaitFor(BackendEventKind::Wheel, w);
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->wheelDelta, 120);
}

TEST_F(X11Input, ClickInAShapesHoleGoesToTheWindowBelow) {
  BackendWindowId below = SolidWindow({100, 100, 300, 300}, RGB(0, 0, 128));
  // The region is in window coordinates. With the window at (100, 100), the hole from 50 to 150
  // covers 150 to 250 on the screen. So (200, 200) falls into it, while (110, 110) is window point
  // (10, 10), on the ring.
  Region ring = Region::Rect(0, 0, 200, 200);
  ring.CombineWith(Region::Rect(50, 50, 150, 150), RGN_DIFF);
  // Made last over the same bounds, this window lies on top, so only its hole lets a click through
  // to the one below.
  BackendWindowId shaped = SolidWindow({100, 100, 300, 300}, RGB(128, 0, 0), ring);

  client->MovePointer({200, 200});  // the hole
  client->Button(1, true);
  client->Button(1, false);
  client->MovePointer({110, 110});  // the ring
  client->Button(1, true);
  client->Button(1, false);
  client->Sync();
  auto inHole = WaitFor(BackendEventKind::ButtonDown, below);
  ASSERT_TRUE(inHole);
  EXPECT_EQ(inHole->screen, (TPoint{200, 200}));
  auto onRing = WaitFor(BackendEventKind::ButtonDown, shaped);
  ASSERT_TRUE(onRing);
  EXPECT_EQ(onRing->screen, (TPoint{110, 110}));
}

// While a button is held, X sends pointer events to the window that got the press. The backend has
// to work out for itself which window lies under the pointer.
TEST_F(X11Input, DraggingReportsTheWindowUnderThePointerNotTheOneThatGotThePress) {
  BackendWindowId pressed = SolidWindow({0, 0, 100, 100}, RGB(1, 1, 1));
  BackendWindowId other = SolidWindow({200, 0, 300, 100}, RGB(2, 2, 2));
  client->MovePointer({50, 50});
  client->Button(1, true);
  client->MovePointer({250, 50});  // over the other window, the button still held
  client->MovePointer({150, 50});  // over no window of ours
  client->Button(1, false);
  client->Sync();
  ASSERT_TRUE(WaitFor(BackendEventKind::ButtonDown, pressed));
  auto overOther = WaitFor(BackendEventKind::MouseMove, other);
  ASSERT_TRUE(overOther);
  EXPECT_EQ(overOther->screen, (TPoint{250, 50}));
  EXPECT_EQ(overOther->modifiers, unsigned{imLeftButton});
  // Window 0 means none of ours: x = 150 lies in the gap between the windows, which end at 100 and
  // begin at 200.
  auto released = WaitFor(BackendEventKind::ButtonUp, 0);
  ASSERT_TRUE(released);
  EXPECT_EQ(released->screen, (TPoint{150, 50}));
}

TEST_F(X11Input, ShiftedKeyGivesItsVirtualKeyAndText) {
  BackendWindowId w = SolidWindow({100, 100, 200, 200}, RGB(0, 128, 0));
  backend->Activate(w);
  // Key events go to the window with the focus, so nothing may be injected before the focus has
  // arrived.
  ASSERT_TRUE(WaitFor(BackendEventKind::FocusIn, w));

  client->Key(XKB_KEY_Shift_L, true);
  client->Key(XKB_KEY_k, true);
  client->Key(XKB_KEY_k, false);
  client->Key(XKB_KEY_Shift_L, false);
  client->Key(XKB_KEY_Return, true);
  client->Key(XKB_KEY_Return, false);
  client->Sync();

  std::vector<BackendEvent> keys;
  // Each round ends at a KeyUp and first collects the events that came before it, which keeps them
  // in order. The rounds give 4 events (Shift down, K down, text, K up), then 5 with Shift up,
  // then 8 with the three of Return. Clearing the list keeps an event from being counted twice.
  while (keys.size() < 7) {
    auto last = WaitFor(BackendEventKind::KeyUp, w);
    ASSERT_TRUE(last) << "only " << keys.size() << " key events arrived";
    for (BackendEvent& e : seen)
      if (e.window == w && e.kind != BackendEventKind::MouseMove) keys.push_back(e);
    seen.clear();
    keys.push_back(*last);
  }
  struct Expected { BackendEventKind kind; int vk; unsigned modifiers; std::string text; };
  // Modifiers are again the state before the event: Shift's own press has 0, its release imShift.
  // Text follows its KeyDown as a separate event without a virtual key.
  const Expected expected[] = {
      {BackendEventKind::KeyDown, VK_SHIFT, 0, ""},
      {BackendEventKind::KeyDown, VK_K, imShift, ""},
      {BackendEventKind::Text, 0, imShift, "K"},
      {BackendEventKind::KeyUp, VK_K, imShift, ""},
      {BackendEventKind::KeyUp, VK_SHIFT, imShift, ""},
      {BackendEventKind::KeyDown, VK_RETURN, 0, ""},
      {BackendEventKind::Text, 0, 0, "\r"},
  };
  // Only the first seven events are compared; the eighth, the release of Return, just ends the
  // loop above.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(keys[i].kind, expected[i].kind);
    EXPECT_EQ(keys[i].virtualKey, expected[i].vk);
    EXPECT_EQ(keys[i].modifiers, expected[i].modifiers);
    EXPECT_EQ(keys[i].text, expected[i].text);
    EXPECT_FALSE(keys[i].repeat);
  }
}

TEST_F(X11Input, FocusMovesBetweenWindows) {
  BackendWindowId a = SolidWindow({0, 0, 50, 50}, RGB(1, 2, 3));
  BackendWindowId b = backend->CreateTopLevel({100, 0, 150, 50});
  backend->Activate(a);
  ASSERT_TRUE(WaitFor(BackendEventKind::FocusIn, a));
  backend->Activate(b);  // hidden: takes the focus once shown
  backend->Show(b, true);
  EXPECT_TRUE(WaitFor(BackendEventKind::FocusOut, a));
  EXPECT_TRUE(WaitFor(BackendEventKind::FocusIn, b));
}

TEST_F(X11Input, CloseRequestFromTheDesktop) {
  BackendWindowId w = SolidWindow({0, 0, 50, 50}, RGB(1, 2, 3));
  // The message a window manager sends when the user closes a window: format 32 puts the protocol
  // atom into the first 32-bit slot.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = backend->NativeWindow(w);
  message.type = client->Atom("WM_PROTOCOLS");
  message.data.data32[0] = client->Atom("WM_DELETE_WINDOW");
  // With an empty event mask the server delivers the message to the client that created the
  // window, here the backend.
  xcb_send_event(client->Connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  client->Sync();
  EXPECT_TRUE(WaitFor(BackendEventKind::CloseRequest, w));
}

TEST(X11Keysyms, NameKeysNotCharacters) {
  struct Case { std::uint32_t keysym; int vk; };
  // Both cases of a letter name one key. The keypad's 7 key gives different results for its digit
  // and its Home keysym, and a character without a virtual key of its own gives 0.
  const Case cases[] = {
      {XKB_KEY_a, VK_A},           {XKB_KEY_Z, VK_Z},          {XKB_KEY_7, VK_7},
      {XKB_KEY_KP_7, VK_NUMPAD7},  {XKB_KEY_KP_Home, VK_HOME}, {XKB_KEY_F13, VK_F13},
      {XKB_KEY_ISO_Left_Tab, VK_TAB}, {XKB_KEY_Control_R, VK_CONTROL},
      {XKB_KEY_bracketleft, VK_OEM_4}, {XKB_KEY_Prior, VK_PRIOR}, {XKB_KEY_udiaeresis, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysymToVirtualKey(c.keysym), c.vk) << c.keysym;
}
}  // namespace
