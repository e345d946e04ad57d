#pragma once
// What docking keeps for a control and for a dock site, private to the control classes. Made
// only for the controls that take part, so the others carry one pointer each.

#include <memory>
#include <vector>

#include "platform/vcl/controls/Controls.h"

struct TDockSiteState;

struct TControlDockState {
  ~TControlDockState();
  // Remembers the dock site (not a floating control's tool window) the control last left.
  void LeftSite(TDockSiteState* site);

  TWinControl* hostDockSite = nullptr;
  TDockSiteState* lastSite = nullptr;  // cleared when that site goes
  int undockWidth = 0, undockHeight = 0;
  const TClassInfo* floatingDockSiteClass = nullptr;
};

struct TDockSiteState {
  explicit TDockSiteState(TWinControl* site);
  ~TDockSiteState();

  TWinControl* site;
  bool dockSite = false;
  bool floatingHost = false;  // made by ManualFloat to hold one floating control
  std::unique_ptr<TDockManager> manager;
  std::vector<TControl*> clients;
  std::vector<TControlDockState*> leftBy;  // the controls whose last site this is
  TDockOverEvent onDockOver;
  TDockDropEvent onDockDrop;
  TUnDockEvent onUnDock;
  TGetSiteInfoEvent onGetSiteInfo;
};
