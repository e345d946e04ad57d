#pragma once
// What a form's coordinator asks of the parts that register with it besides the region
// components: external regions, menu hot spots, system buttons and caption texts. Each of those
// component classes implements its interface here; the coordinator keeps them in chains in the
// order they registered.

#include <string>

#include "ombrix/macro/MacroHost.h"

class TPopupMenu;

// A named ready-made region that macros place with "T" lines.
class TExternalRegionPart : public TPlaceableRegion {
public:
  // The component's name now, and while a rename is being announced the name it had before
  // (empty otherwise).
  virtual std::string PartName() const = 0;
  virtual std::string OldName() const = 0;
  // A region made from a macro of its own, which may depend on the form's size and on other
  // external regions.
  virtual bool IsMacroRegion() const = 0;
  // Drops the kept region and announces the change through the coordinator.
  virtual void RgnChanged() = 0;
  // A change or rename of `sender` announced on the form; only macro regions receive it.
  virtual void ExtRgnMessage(TExternalRegionPart* sender, int msg) = 0;

  std::string PlacementName() const override { return PartName(); }
};

// The drawn parts of a caption that follow the form's activation and size.
class TDecorPart {
public:
  virtual ~TDecorPart() = default;
  // Repaints the control.
  virtual void RefreshPart() = 0;
};

// A control that opens a menu, also from the keyboard.
class TMenuHotSpotPart : public TDecorPart {
public:
  virtual TPopupMenu* HotSpotMenu() const = 0;
  // Opens the menu under the hot spot.
  virtual void CallMenu() = 0;
};

enum TSysButtonKind { sbClose, sbMinimize, sbMaximize, sbHelp, sbGlyph, sbOwnerDraw, sbOwnerDrawFace };

class TSystemButtonPart : public TDecorPart {
public:
  virtual TSysButtonKind ButtonKind() const = 0;
};
