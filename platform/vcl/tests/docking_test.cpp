// Docking with the mouse: a panel dragged into a dock site, floated in a tool window of its own
// and docked back by that window's caption; the dock manager's grabbers and close buttons; the
// sites' answers (OnDockOver, OnGetSiteInfo, OnUnDock) and what the docked control hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragFixture.h"
#include "platform/user/Capture.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/controls/DockForm.h"
#include "platform/vcl/controls/DockTree.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

// A form with a dock site on its left (one tile under another) and two panels that dock.
class DockingTest : public DragTest {
protected:
  DockingTest() {
    form_ = NewForm(Bounds(40, 40, 520, 360), "Form");
    site_ = Put<TPanel>(*form_, Bounds(10, 10, 200, 300), "Site");
    site_->SetDockSite(true);  // a panel has its dock manager already
    tool_ = Put<TPanel>(*form_, Bounds(260, 20, 100, 80), "Tool");
    other_ = Put<TPanel>(*form_, Bounds(260, 200, 100, 60), "Other");
    for (TPanel* p : {tool_, other_}) {
      p->SetDragKind(dkDock);
      p->SetDragMode(dmAutomatic);
      p->SetOnStartDock(TStartDockEvent([this](TObject* sender, TDragDockObject*&) { log_.push_back(Name(sender) + " starts"); }));
      p->SetOnEndDock(TEndDragEvent([this](TObject* sender, TObject* target, int, int) {
        log_.push_back(Name(sender) + " ends on " + Name(target));
      }));
    }
    site_->SetOnDockOver(TDockOverEvent([this](TObject* sender, TDragDockObject* source, int, int, TDragState state, bool& accept) {
      log_.push_back(Name(sender) + " " + StateName(state) + " " + Name(source->Control()));
      if (refuse_) accept = false;
    }));
    site_->SetOnDockDrop(TDockDropEvent([this](TObject* sender, TDragDockObject* source, int, int) {
      log_.push_back(Name(sender) + " drop " + Name(source->Control()));
    }));
    form_->Show();
    Pump();
  }

  // Presses at from, moves in two steps (past the drag distance first) and releases at to.
  void Drag(TPoint from, TPoint to) {
    Press(from);
    MoveTo({from.X + 10, from.Y + 10});
    MoveTo(to);
    Release();
  }
  TDockTree& Tree() { return *static_cast<TDockTree*>(site_->DockManager()); }
  TPoint OnSite(int x, int y) { return site_->ClientToScreen({x, y}); }
  // The middle of a docked control's grabber, away from its close button.
  TPoint GrabberPoint(TControl* client) {
    const TRect g = Tree().GrabberRect(client);
    return site_->ClientToScreen({g.Left + 20, (g.Top + g.Bottom) / 2});
  }
  TPoint CloseButtonPoint(TControl* client) { return site_->ClientToScreen(Centre(Tree().CloseButtonRect(client))); }
  // A point on the caption of a floating control's tool window.
  static TPoint CaptionPoint(TControl& floating) {
    TWinControl* host = floating.HostDockSite();
    return {host->Left() + host->Width() / 2, host->ClientOrigin().Y - GetSystemMetrics(SM_CYSMCAPTION) / 2};
  }
  // A point of a left or right edge of the frame: black and white by turns down the edge.
  bool ShowsDockFrameAt(TPoint p) {
    const COLORREF c = ScreenPixel(p.X, p.Y);
    const COLORREF next = ScreenPixel(p.X, p.Y + 1);
    return (c == 0x000000 && next == 0xFFFFFF) || (c == 0xFFFFFF && next == 0x000000);
  }

  TForm* form_;
  TPanel* site_;
  TPanel* tool_;
  TPanel* other_;
  bool refuse_ = false;
  std::vector<std::string> log_;
};

TEST_F(DockingTest, APanelDocksFloatsAndDocksBack) {
  Drag(CentreOf(*tool_), OnSite(100, 150));
  ASSERT_EQ(tool_->HostDockSite(), site_);
  EXPECT_EQ(tool_->Parent(), site_);
  EXPECT_FALSE(tool_->Floating());
  // The only client fills the site below its grabber.
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, TDockTree::kGrabberSize, 200, 300));
  EXPECT_EQ(log_.front(), "Tool starts");
  const std::vector<std::string> end = {"Site leave Tool", "Site drop Tool", "Tool ends on Site"};
  EXPECT_EQ(std::vector<std::string>(log_.end() - 3, log_.end()), end);

  // Out by the grabber onto the desktop: it floats at the size it had on the form, where the
  // frame showed it, the pointer keeping its place on it.
  log_.clear();
  const TPoint grab = GrabberPoint(tool_);
  const TPoint toolTopLeft = tool_->ClientToScreen({0, 0});
  const TPoint drop{760, 420};
  Drag(grab, drop);
  ASSERT_TRUE(tool_->Floating());
  auto* host = dynamic_cast<TCustomDockForm*>(tool_->HostDockSite());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->BorderStyle(), bsSizeToolWin);
  EXPECT_TRUE(IsWindowVisible(host->Handle()));
  EXPECT_EQ(host->ClientRect().Width(), 100);
  EXPECT_EQ(host->ClientRect().Height(), 80);
  // Across, in proportion to the width; above the control, on its grabber, as it was.
  const TPoint offset{(grab.X - toolTopLeft.X) * 100 / 200, grab.Y - toolTopLeft.Y};
  EXPECT_EQ(host->ClientOrigin(), (TPoint{drop.X - offset.X, drop.Y - offset.Y}));
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, 0, 100, 80));
  EXPECT_EQ(site_->DockClientCount(), 0);
  EXPECT_EQ(log_.back(), "Tool ends on " + Name(host));

  // Back by the tool window's caption; the window goes.
  const HWND hostWindow = host->Handle();
  Drag(CaptionPoint(*tool_), OnSite(100, 100));
  EXPECT_EQ(tool_->HostDockSite(), site_);
  EXPECT_FALSE(tool_->Floating());
  Pump();
  EXPECT_FALSE(IsWindow(hostWindow));
  EXPECT_EQ(log_.back(), "Tool ends on Site");
}

TEST_F(DockingTest, AControlFloatsWithItsUndockSizeAndKeepsTheSizeItWasGivenFloating) {
  tool_->SetUndockWidth(150);
  tool_->SetUndockHeight(60);
  ASSERT_TRUE(tool_->ManualDock(site_));
  ASSERT_TRUE(tool_->ManualDock(nullptr));  // floats where it is
  TWinControl* host = tool_->HostDockSite();
  EXPECT_EQ(host->ClientRect(), TRect(0, 0, 150, 60));
  EXPECT_EQ(host->ClientOrigin(), site_->ClientToScreen({0, TDockTree::kGrabberSize}));

  // Made larger while floating, it floats at that size next time.
  host->SetBounds(host->Left(), host->Top(), host->Width() + 30, host->Height() + 20);
  ASSERT_TRUE(tool_->ManualDock(site_));
  EXPECT_EQ(tool_->UndockWidth(), 180);
  EXPECT_EQ(tool_->UndockHeight(), 80);
  Drag(GrabberPoint(tool_), {700, 400});
  EXPECT_EQ(tool_->HostDockSite()->ClientRect(), TRect(0, 0, 180, 80));
}

TEST_F(DockingTest, ADoubleClickOnTheGrabberFloatsAControlAndOneOnItsCaptionDocksItBack) {
  tool_->ManualDock(site_);
  other_->ManualDock(site_);
  Pump();
  const TPoint was = other_->ClientToScreen({0, 0});
  ui_.DoubleClick(GrabberPoint(other_));
  Pump();
  ASSERT_TRUE(other_->Floating());
  EXPECT_EQ(other_->HostDockSite()->ClientOrigin(), was);
  EXPECT_EQ(other_->LastDockSite(), site_);
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, 12, 200, 300));

  const HWND hostWindow = other_->HostDockSite()->Handle();
  ui_.DoubleClick(CaptionPoint(*other_));
  Pump();
  EXPECT_EQ(other_->HostDockSite(), site_);
  EXPECT_EQ(other_->BoundsRect(), TRect(0, 162, 200, 300));
  EXPECT_FALSE(IsWindow(hostWindow));

  // A site that is no dock site any more, or is gone, is not where it goes back to.
  ui_.DoubleClick(GrabberPoint(other_));
  Pump();
  ASSERT_TRUE(other_->Floating());
  site_->SetDockSite(false);
  EXPECT_EQ(other_->LastDockSite(), nullptr);
  ui_.DoubleClick(CaptionPoint(*other_));
  Pump();
  EXPECT_TRUE(other_->Floating());
  site_->SetDockSite(true);
  EXPECT_EQ(other_->LastDockSite(), site_);
  delete site_;
  EXPECT_EQ(other_->LastDockSite(), nullptr);
  ui_.DoubleClick(CaptionPoint(*other_));
  Pump();
  EXPECT_TRUE(other_->Floating());
}

TEST_F(DockingTest, DraggingAToolWindowByItsCaptionWhereNoSiteIsMovesIt) {
  ASSERT_TRUE(tool_->ManualFloat(Bounds(600, 300, 120, 90)));
  TWinControl* host = tool_->HostDockSite();
  EXPECT_EQ(host->ClientOrigin(), (TPoint{600, 300}));
  const TPoint from = CaptionPoint(*tool_);
  Drag(from, {from.X + 50, from.Y + 40});
  EXPECT_EQ(tool_->HostDockSite(), host);  // the same window, moved
  EXPECT_EQ(host->ClientOrigin(), (TPoint{650, 340}));
  EXPECT_EQ(host->ClientRect().Width(), 120);
}

TEST_F(DockingTest, ClosingTheToolWindowHidesTheControlAndShowingTheControlBringsItBack) {
  ASSERT_TRUE(tool_->ManualFloat(Bounds(600, 300, 120, 90)));
  auto* host = static_cast<TCustomForm*>(tool_->HostDockSite());
  Pump();
  ui_.Click(CloseBoxOf(*host));
  Pump();
  EXPECT_FALSE(tool_->Visible());
  EXPECT_FALSE(IsWindowVisible(host->Handle()));
  EXPECT_EQ(tool_->HostDockSite(), host);
  tool_->Show();
  EXPECT_TRUE(IsWindowVisible(host->Handle()));
  EXPECT_EQ(host->ClientOrigin(), (TPoint{600, 300}));
}

TEST_F(DockingTest, TheSiteTilesItsClientsInTheOrderTheyWereDroppedIn) {
  Drag(CentreOf(*tool_), OnSite(100, 150));
  // Onto the lower half of Tool's part: after it.
  Drag(CentreOf(*other_), OnSite(100, 250));
  ASSERT_EQ(site_->DockClientCount(), 2);
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, 12, 200, 150));
  EXPECT_EQ(other_->BoundsRect(), TRect(0, 162, 200, 300));

  // Dragged by its grabber onto the upper half of Tool: before it.
  Drag(GrabberPoint(other_), OnSite(100, 30));
  EXPECT_EQ(other_->BoundsRect(), TRect(0, 12, 200, 150));
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, 162, 200, 300));

  // A site aligned to the top puts them side by side, the grabbers on their left.
  site_->SetAlign(alTop);
  EXPECT_EQ(other_->BoundsRect(), TRect(12, 0, site_->ClientWidth() / 2, 300));
  EXPECT_EQ(Tree().GrabberRect(tool_).Left, site_->ClientWidth() / 2);
}

TEST_F(DockingTest, AFormIsADockSiteToo) {
  form_->SetDockSite(true);
  form_->SetUseDockManager(true);
  site_->Hide();
  ASSERT_TRUE(tool_->ManualDock(form_));
  Pump();
  const TRect client = form_->ClientRect();
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, TDockTree::kGrabberSize, client.Width(), client.Height()));
  const TPoint line = form_->ClientToScreen({40, 2});
  EXPECT_EQ(ScreenPixel(line.X, line.Y), ColorToRGB(clBtnHighlight));
  // Out by its grabber and onto the desktop.
  Drag(form_->ClientToScreen({40, 6}), {760, 420});
  EXPECT_TRUE(tool_->Floating());
  EXPECT_EQ(form_->DockClientCount(), 0);
}

TEST_F(DockingTest, TheGrabberShowsTwoRaisedLinesAndAWorkingCloseButton) {
  tool_->ManualDock(site_);
  other_->ManualDock(site_);
  Pump();
  const TRect g = Tree().GrabberRect(tool_);
  const TRect button = Tree().CloseButtonRect(tool_);
  EXPECT_EQ(g, TRect(0, 0, 200, 12));
  EXPECT_TRUE(g.Contains({button.Left, button.Top}) && g.Contains({button.Right - 1, button.Bottom - 1}));
  // The raised lines: highlight above, shadow below, across the grabber.
  const TPoint line = site_->ClientToScreen({g.Left + 40, g.Top + 2});
  EXPECT_EQ(ScreenPixel(line.X, line.Y), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(ScreenPixel(line.X, line.Y + 2), ColorToRGB(clBtnShadow));
  // The close button's cross is drawn in the button text colour.
  const TPoint b = site_->ClientToScreen({button.Left, button.Top});
  bool cross = false;
  for (int y = 2; y < button.Height() - 2; ++y)
    for (int x = 2; x < button.Width() - 2; ++x) cross = cross || ScreenPixel(b.X + x, b.Y + y) == ColorToRGB(clBtnText);
  EXPECT_TRUE(cross);

  // Pressed and released off the button, nothing happens; on it, the control hides and the
  // other takes the whole site.
  Press(CloseButtonPoint(tool_));
  MoveTo(OnSite(100, 100));
  Release();
  EXPECT_TRUE(tool_->Visible());
  Press(CloseButtonPoint(tool_));
  Release();
  EXPECT_FALSE(tool_->Visible());
  EXPECT_EQ(tool_->HostDockSite(), site_);
  EXPECT_EQ(other_->BoundsRect(), TRect(0, 12, 200, 300));
  EXPECT_FALSE(GetCapture());
  // Shown again, it has its part back.
  tool_->Show();
  EXPECT_EQ(tool_->BoundsRect(), TRect(0, 12, 200, 150));
}

TEST_F(DockingTest, ASiteThatSaysNoLetsTheControlFloat) {
  struct Case {
    const char* name;
    bool refuseInDockOver;
    bool refuseInSiteInfo;
  };
  for (const Case& c : {Case{"OnDockOver", true, false}, Case{"OnGetSiteInfo", false, true}}) {
    SCOPED_TRACE(c.name);
    refuse_ = c.refuseInDockOver;
    site_->SetOnGetSiteInfo(TGetSiteInfoEvent([&c](TObject*, TControl*, TRect&, TPoint, bool& canDock) {
      if (c.refuseInSiteInfo) canDock = false;
    }));
    tool_->ManualDock(form_);  // back on the form, where it started
    tool_->SetBounds(260, 20, 100, 80);
    const TPoint start = CentreOf(*tool_);
    Press(start);
    MoveTo(OnSite(100, 150));
    // The frame is the floating one: the tool's own size, thick, at the pointer.
    const TPoint corner{OnSite(100, 150).X - 50, OnSite(100, 150).Y - 40};
    EXPECT_TRUE(ShowsDockFrameAt({corner.X, corner.Y + 20}));
    EXPECT_TRUE(ShowsDockFrameAt({corner.X + 2, corner.Y + 20}));
    Release();
    EXPECT_TRUE(tool_->Floating());
    EXPECT_EQ(site_->DockClientCount(), 0);
    EXPECT_FALSE(ShowsDockFrameAt({corner.X, corner.Y + 20}));
  }
}

TEST_F(DockingTest, TheFrameOverAnAcceptingSiteIsThinAndShowsTheControlsPlace) {
  Press(CentreOf(*tool_));
  MoveTo(OnSite(100, 150));
  // The empty site's whole client area.
  const TPoint topLeft = OnSite(0, 0);
  EXPECT_TRUE(ShowsDockFrameAt({topLeft.X, topLeft.Y + 100}));
  EXPECT_FALSE(ShowsDockFrameAt({topLeft.X + 2, topLeft.Y + 100}));
  // Esc ends the drag: the panel stays and the frame goes.
  Keys({VK_ESCAPE});
  EXPECT_FALSE(ShowsDockFrameAt({topLeft.X, topLeft.Y + 100}));
  Release();
  EXPECT_EQ(tool_->Parent(), form_);
  EXPECT_EQ(tool_->HostDockSite(), nullptr);
  EXPECT_EQ(log_.back(), "Tool ends on nothing");
}

TEST_F(DockingTest, HoldingCtrlFloatsTheControlOverASiteThatWouldTakeIt) {
  Press(CentreOf(*tool_));
  MoveTo(OnSite(100, 150));
  const TPoint siteEdge = OnSite(0, 100);
  const TPoint floatingEdge{OnSite(100, 150).X - 50, OnSite(100, 150).Y - 20};
  ASSERT_TRUE(ShowsDockFrameAt(siteEdge));
  // The frame changes as Ctrl goes down and up, without the pointer moving.
  ui_.KeyDown(VK_CONTROL);
  Pump();
  EXPECT_FALSE(ShowsDockFrameAt(siteEdge));
  EXPECT_TRUE(ShowsDockFrameAt(floatingEdge));
  ui_.KeyUp(VK_CONTROL);
  Pump();
  EXPECT_TRUE(ShowsDockFrameAt(siteEdge));
  ui_.KeyDown(VK_CONTROL);
  Pump();
  Release();
  ui_.KeyUp(VK_CONTROL);
  Pump();
  EXPECT_TRUE(tool_->Floating());
  EXPECT_EQ(site_->DockClientCount(), 0);
}

TEST_F(DockingTest, ASiteThatRefusesToLetGoKeepsItsControl) {
  std::vector<std::string> asked;
  site_->SetOnUnDock(TUnDockEvent([&asked](TObject*, TControl* client, TWinControl* newTarget, bool& allow) {
    asked.push_back(Name(client) + " to " + Name(newTarget));
    allow = false;
  }));
  ASSERT_TRUE(tool_->ManualDock(site_));
  const TRect docked = tool_->BoundsRect();
  log_.clear();
  Drag(GrabberPoint(tool_), {760, 420});
  EXPECT_EQ(tool_->HostDockSite(), site_);
  EXPECT_EQ(tool_->BoundsRect(), docked);
  EXPECT_EQ(log_.back(), "Tool ends on nothing");

  auto* second = Put<TPanel>(*form_, Bounds(380, 20, 100, 200), "Second");
  second->SetDockSite(true);
  EXPECT_FALSE(tool_->ManualDock(second));
  EXPECT_FALSE(tool_->ManualFloat(Bounds(600, 300, 100, 80)));
  EXPECT_EQ(tool_->HostDockSite(), site_);
  EXPECT_EQ(asked, (std::vector<std::string>{"Tool to nothing", "Tool to Second", "Tool to nothing"}));

  site_->SetOnUnDock({});
  EXPECT_TRUE(tool_->ManualDock(second));
  EXPECT_EQ(tool_->Parent(), second);
  EXPECT_EQ(site_->DockClientCount(), 0);
}

TEST_F(DockingTest, ASiteWithoutDockManagerTakesTheControlWhereTheFrameWas) {
  site_->SetUseDockManager(false);
  EXPECT_EQ(site_->DockManager(), nullptr);
  const TPoint start = CentreOf(*tool_);
  const TPoint drop = OnSite(60, 100);
  Drag(start, drop);
  ASSERT_EQ(tool_->HostDockSite(), site_);
  // The pointer stays on the centre of the panel.
  EXPECT_EQ(tool_->BoundsRect(), Bounds(60 - 50, 100 - 40, 100, 80));
}

TEST_F(DockingTest, ControlsThatGoLeaveTheirSiteAndToolWindowInOrder) {
  tool_->ManualDock(site_);
  other_->ManualDock(site_);
  delete tool_;
  EXPECT_EQ(site_->DockClientCount(), 1);
  EXPECT_EQ(other_->BoundsRect(), TRect(0, 12, 200, 300));

  ASSERT_TRUE(other_->ManualFloat(Bounds(600, 300, 100, 80)));
  const HWND hostWindow = other_->HostDockSite()->Handle();
  delete other_;
  Pump();
  EXPECT_FALSE(IsWindow(hostWindow));
}

TEST_F(DockingTest, WhatCannotWorkIsRefusedAndChangesNothing) {
  EXPECT_THROW(tool_->SetFloatingDockSiteClass(&TControl::StaticClass()), EInvalidOperation);
  auto* inner = Put<TPanel>(*tool_, Bounds(5, 5, 20, 20), "Inner");
  inner->SetDockSite(true);
  for (TWinControl* into : {static_cast<TWinControl*>(tool_), static_cast<TWinControl*>(inner)})
    EXPECT_THROW(tool_->ManualDock(into), EInvalidOperation) << Name(into);
  EXPECT_EQ(tool_->Parent(), form_);
  EXPECT_EQ(tool_->BoundsRect(), Bounds(260, 20, 100, 80));

  tool_->SetFloatingDockSiteClass(&TCustomDockForm::StaticClass());
  EXPECT_TRUE(tool_->ManualFloat(Bounds(600, 300, 100, 80)));
}

}  // namespace
