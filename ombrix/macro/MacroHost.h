#pragma once
// What the region macro interpreter needs from the form it shapes: the form's geometry for the
// anchor letters, the form's external regions for "T" lines, the not-found message box and the
// stack of the translations in progress. The form's coordinator implements it.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gdi/Region.h"

// The form as the anchor letters see it. Positions are screen coordinates.
struct TMacroGeometry {
  TRect Bounds;               // the outer rectangle, border and caption included
  TPoint ClientOrigin;        // top-left corner of the client area
  TSize ClientSize;
  bool ToolWindow = false;    // the border style has a small caption (bsToolWindow, bsSizeToolWin)
  int CaptionHeight = 0;      // SM_CYCAPTION, as read when the package was loaded
  int SmallCaptionHeight = 0; // SM_CYSMCAPTION, likewise
  // Where the run-time window lies inside the window the designer shows, and how much larger
  // that one is; all zero at run time.
  int XOrigin = 0;
  int YOrigin = 0;
  int DesignWidth = 0;
  int DesignHeight = 0;
};

// An external region as a "T" line places it.
class TPlaceableRegion {
public:
  virtual ~TPlaceableRegion() = default;
  virtual std::string PlacementName() const = 0;
  // A new region owned by the caller, or none. A region that translates a macro of its own does
  // so here, through the same host.
  virtual std::optional<Region> GetRgn() = 0;
  // The fixed reference width and height for placement; -1 where the region's own bounding box
  // counts.
  virtual TSize RgnSize() = 0;
};

class TMacroHost {
public:
  virtual ~TMacroHost() = default;
  virtual TMacroGeometry Geometry() const = 0;
  // The form's external regions in the order they were created.
  virtual std::vector<TPlaceableRegion*> ExternalRegions() = 0;
  // The modal message box, for an external region that a macro names and the form lacks.
  virtual void ShowMessage(const std::string& text) = 0;
  // The owner names of the translations in progress on the form, outermost first.
  virtual std::vector<std::string>& NameStack() = 0;
};
