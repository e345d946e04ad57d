#pragma once
// The standard dock manager: the site's docked controls share its client area in equal parts,
// side by side in a site aligned to the top or bottom and one below the other otherwise. Each
// part begins with a grabber, two raised lines with a close button at their end: pressing the
// grabber and moving drags the control away (a control whose DragKind is dkDock), double-clicking
// it floats the control, the close button hides it. Hidden controls give their part to the
// others.

#include <vector>

#include "platform/vcl/controls/Controls.h"

class TDockTree : public TDockManager {
public:
  explicit TDockTree(TWinControl* site) : site_(site) {}

  void InsertControl(TControl* client, TAlign insertAt, TControl* dropOnControl) override;
  void RemoveControl(TControl* client) override;
  void ResetBounds() override;
  void PaintSite(HDC dc) override;
  void PositionDockRect(TControl* client, TPoint screen, TRect& dockRect, TAlign& dropAlign,
                        TControl*& dropOnControl) override;
  bool MouseMessage(TMessage& message) override;

  static constexpr int kGrabberSize = 12;
  // In the site's client coordinates; empty for a control that is hidden or not docked here.
  TRect GrabberRect(const TControl* client) const;
  TRect CloseButtonRect(const TControl* client) const;

private:
  struct Zone {
    TControl* client;
    TRect rect;  // grabber and control together
  };
  bool SideBySide() const;
  // The visible clients' parts, leaving out one (the control being dragged).
  std::vector<Zone> Zones(const TControl* without = nullptr) const;
  TRect GrabberOf(const Zone& zone) const;
  TRect CloseButtonOf(const Zone& zone) const;
  const Zone* ZoneAt(TPoint p, const std::vector<Zone>& zones) const;

  TWinControl* site_;
  std::vector<TControl*> clients_;  // in their order in the site
  bool resetting_ = false;
  TControl* closing_ = nullptr;     // whose close button is held down
  bool closePushed_ = false;        // and the pointer is on it
};
