#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/user/Activation.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"

namespace {

// Messages from WM_USER up are free for a window class's own use, so no standard control behaviour
// gets mixed into the result.
constexpr UINT kPing = WM_USER + 7;

// Records which link of the message chain saw a message first.
class TChainProbe : public TCustomControl {
public:
  using TCustomControl::TCustomControl;
  // Holds entries for the left button press and the ping alone; other traffic, such as painting,
  // passes through unrecorded and cannot upset the comparisons.
  std::vector<std::string> order;

  // Recording comes before the call to the base class, because that call leads on to Dispatch; the
  // other way round the log would show the links in reverse.
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_LBUTTONDOWN) order.push_back("WndProc");
    if (message.Msg == kPing) order.push_back("WndProc ping");
    TCustomControl::WndProc(message);
  }
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_LBUTTONDOWN) order.push_back("Dispatch");
    // The ping ends here with twice its WParam as the result, so 21 gives 42, and a caller can
    // tell that the answer came from this link.
    if (message.Msg == kPing) {
      order.push_back("Dispatch ping " + std::to_string(message.WParam));
      message.Result = static_cast<LRESULT>(message.WParam * 2);
      return;
    }
    TCustomControl::Dispatch(message);
  }

protected:
  void MouseDown(TMouseButton, TShiftState, int x, int y) override {
    order.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
  }
};

using ControlMessages = ControlTest;

TEST_F(ControlMessages, WndProcOfASubclassSeesAClickBeforeDispatchAndTheHandler) {
  TTestRoot& root = MakeRoot(Bounds(100, 100, 200, 150));
  auto& probe = Make<TChainProbe>(root, Bounds(10, 20, 50, 40));
  ui_.RunUntilIdle();
  // The sum is the root's origin plus the probe's origin plus (5, 6), so MouseDown must report 5,6
  // in the probe's own coordinates.
  ui_.Click({100 + 10 + 5, 100 + 20 + 6});
  ui_.RunUntilIdle();
  EXPECT_EQ(probe.order, (std::vector<std::string>{"WndProc", "Dispatch", "MouseDown 5,6"}));
}

TEST_F(ControlMessages, PerformRunsTheWholeChainAndReturnsTheResult) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
  auto& probe = Make<TChainProbe>(root, Bounds(0, 0, 10, 10));
  EXPECT_EQ(probe.Perform(kPing, 21), 42);
  EXPECT_EQ(probe.order, (std::vector<std::string>{"WndProc ping", "Dispatch ping 21"}));
  // The window's own messages take the same chain.
  EXPECT_EQ(SendMessage(probe.Handle(), kPing, 5, 0), 10);
}

TEST_F(ControlMessages, AReplacedWindowProcRunsFirstAndCanChainToWndProc) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
  auto& probe = Make<TChainProbe>(root, Bounds(0, 0, 10, 10));
  std::vector<UINT> seen;
  // Once replaced, the procedure decides what goes further. Everything but the ping has to be
  // handed to WndProc, or the control would stop handling its ordinary messages.
  probe.SetWindowProc([&](TMessage& m) {
    seen.push_back(m.Msg);
    if (m.Msg != kPing) probe.WndProc(m);
  });
  // The lambda swallows the ping, so nobody sets a result and it stays 0, where the full chain
  // would have given 2.
  EXPECT_EQ(probe.Perform(kPing, 1), 0);
  EXPECT_EQ(seen, std::vector<UINT>{kPing});
  EXPECT_TRUE(probe.order.empty());
}

TEST_F(ControlMessages, MouseEnterAndLeaveComeOnceEachForGraphicAndWindowedControls) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& graphic = Make<TProbeGraphic>(root, Bounds(10, 10, 50, 50));
  auto& windowed = Make<TProbeControl>(root, Bounds(100, 10, 50, 50));
  ui_.RunUntilIdle();
  // Picks out the enter and leave messages in order and empties the log, so the next run of moves
  // starts from nothing.
  auto enterLeave = [](std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& m : log)
      if (m == "CM_MOUSEENTER" || m == "CM_MOUSELEAVE") out.push_back(m);
    log.clear();
    return out;
  };
  const std::vector<std::string> once{"CM_MOUSEENTER", "CM_MOUSELEAVE"};

  // The control covers 10 to 60 both ways: the path starts outside, makes three moves inside and
  // ends outside at x 80. The moves inside must not repeat the enter message.
  for (TPoint p : {TPoint{5, 5}, TPoint{20, 20}, TPoint{30, 25}, TPoint{40, 40}, TPoint{80, 30}}) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }
  EXPECT_EQ(enterLeave(graphic.log), once);

  for (TPoint p : {TPoint{110, 20}, TPoint{120, 30}, TPoint{130, 40}, TPoint{250, 150}}) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }
  EXPECT_EQ(enterLeave(windowed.log), once);

  // Out of the top-level window altogether from over a graphic control.
  for (TPoint p : {TPoint{20, 20}, TPoint{25, 25}, TPoint{500, 500}}) {
    // The last point, (500, 500), is beyond the 300 by 200 root, so the leave message has to come
    // although no other control here is entered.
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }
  EXPECT_EQ(enterLeave(graphic.log), once);
}

TEST_F(ControlMessages, FontAndColourFollowTheParentUntilSetOnTheChild) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& panel = Make<TProbeControl>(root, Bounds(0, 0, 200, 100));
  auto& graphic = Make<TProbeGraphic>(panel, Bounds(0, 0, 20, 20));
  auto& own = Make<TProbeGraphic>(panel, Bounds(30, 0, 20, 20));
  // Changing the control's own font or colour cuts the tie to the parent, as the two checks below
  // show.
  own.Font()->SetName("Courier New");
  own.SetColor(clRed);
  EXPECT_FALSE(own.ParentFont());
  EXPECT_FALSE(own.ParentColor());
  // Creating the controls and setting own's font and colour may have logged messages already; the
  // lists compared below must hold just what the root's changes cause.
  panel.log.clear();
  graphic.log.clear();
  own.log.clear();

  // The change has to travel two levels, from root to panel and from panel to graphic, which
  // itself is never touched.
  root.Font()->SetHeight(-20);
  root.SetColor(clYellow);
  EXPECT_EQ(panel.Font()->Height(), -20);
  EXPECT_EQ(graphic.Font()->Height(), -20);
  EXPECT_EQ(panel.Color(), clYellow);
  EXPECT_EQ(graphic.Color(), clYellow);
  EXPECT_TRUE(graphic.ParentFont());
  EXPECT_TRUE(graphic.ParentColor());
  // For both font and colour the parent's announcement comes first, and the control's own change
  // follows from it.
  EXPECT_EQ(graphic.log, (std::vector<std::string>{"CM_PARENTFONTCHANGED", "CM_FONTCHANGED",
                                                   "CM_PARENTCOLORCHANGED", "CM_COLORCHANGED"}));
  // This font was detached before the root went to -20, so it still has the default height.
  EXPECT_EQ(own.Font()->Height(), TFont().Height());
  EXPECT_EQ(own.Font()->Name(), "Courier New");
  EXPECT_EQ(own.Color(), clRed);

  // Setting ParentFont again takes the parent's at once.
  own.SetParentFont(true);
  EXPECT_EQ(own.Font()->Name(), root.Font()->Name());
  EXPECT_EQ(own.Font()->Height(), -20);
}

TEST_F(ControlMessages, StateChangesAnnounceThemselves) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& probe = Make<TProbeControl>(root, Bounds(0, 0, 20, 20));
  probe.log.clear();
  probe.SetCaption("One");
  // Setting the same caption again is no change and must send nothing: three messages come from
  // these four calls.
  probe.SetCaption("One");
  probe.SetEnabled(false);
  probe.SetVisible(false);
  EXPECT_EQ(probe.log, (std::vector<std::string>{"CM_TEXTCHANGED", "CM_ENABLEDCHANGED", "CM_VISIBLECHANGED"}));
  EXPECT_EQ(GetWindowText(probe.Handle()), "One");
  EXPECT_FALSE(IsWindowEnabled(probe.Handle()));
  EXPECT_FALSE(IsWindowVisible(probe.Handle()));
}

TEST_F(ControlMessages, TheCaptionFollowsTheNameWhileItIsTheName) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
  auto& probe = Make<TProbeControl>(root, Bounds(0, 0, 20, 20));
  probe.SetName("Probe1");
  EXPECT_EQ(probe.Caption(), "Probe1");
  // The caption still equals the old name, Probe1, so it moves on to Probe2. Later it is Hello,
  // which differs from the name, and renaming leaves it alone.
  probe.SetName("Probe2");
  EXPECT_EQ(probe.Caption(), "Probe2");
  probe.SetCaption("Hello");
  probe.SetName("Probe3");
  EXPECT_EQ(probe.Caption(), "Hello");
}

}  // namespace

namespace {

struct ClickLog {
  std::vector<std::string> events;
  void Clicked(TObject*) { events.push_back("click"); }
  void DoubleClicked(TObject*) { events.push_back("dblclick"); }
  void Fails(TObject*) { throw EInvalidOperation("Nothing to save"); }
};

TEST_F(ControlMessages, ADoubleClickIsAClickThenADblClickOnlyForControlsThatWantThem) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  auto& wants = Make<TProbeGraphic>(root, Bounds(0, 0, 50, 50));
  auto& plain = Make<TProbeGraphic>(root, Bounds(100, 0, 50, 50));
  // Without csDoubleClicks the second press counts as an ordinary one and ends in a second click.
  plain.SetControlStyle(plain.ControlStyle() - TControlStyle{csDoubleClicks});
  ClickLog wantsLog, plainLog;
  for (auto [control, log] : {std::pair{&wants, &wantsLog}, std::pair{&plain, &plainLog}}) {
    control->SetOnClick(TNotifyEvent(log, &ClickLog::Clicked));
    control->SetOnDblClick(TNotifyEvent(log, &ClickLog::DoubleClicked));
  }
  ui_.RunUntilIdle();
  ui_.DoubleClick({10, 10});
  ui_.DoubleClick({110, 10});
  ui_.RunUntilIdle();
  // The first release gives a click, the second press the dblclick, and the second release another
  // click.
  EXPECT_EQ(wantsLog.events, (std::vector<std::string>{"click", "dblclick", "click"}));
  EXPECT_EQ(plainLog.events, (std::vector<std::string>{"click", "click"}));
}

TEST_F(ControlMessages, AnExceptionInAHandlerGoesToTheInstalledHandlerAndInputGoesOn) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  auto& failing = Make<TProbeControl>(root, Bounds(0, 0, 50, 50));
  auto& working = Make<TProbeControl>(root, Bounds(100, 0, 50, 50));
  ClickLog log;
  failing.SetOnClick(TNotifyEvent(&log, &ClickLog::Fails));
  working.SetOnClick(TNotifyEvent(&log, &ClickLog::Clicked));
  std::vector<std::string> errors;
  // The lambda refers to the local errors, so the handler is removed again before the test ends.
  SetControlExceptionHandler([&](const Exception& e) { errors.push_back(e.Message()); });
  ui_.RunUntilIdle();
  ui_.Click({10, 10});
  // This second click shows that input is still delivered after the first handler has thrown.
  ui_.Click({110, 10});
  ui_.RunUntilIdle();
  SetControlExceptionHandler(nullptr);
  EXPECT_EQ(errors, std::vector<std::string>{"Nothing to save"});
  EXPECT_EQ(log.events, std::vector<std::string>{"click"});
  // Without a handler the exception reaches whoever sent the message.
  failing.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  // OnClick fires on the release, so the press before it passes quietly and the exception comes
  // out of this call.
  EXPECT_THROW(failing.Perform(WM_LBUTTONUP, 0, MAKELPARAM(1, 1)), EInvalidOperation);
}

}  // namespace
