#pragma once
// External regions: components on a form that supply a ready-made region under their name, for
// macros to place with "T" lines. The base registers with the form's coordinator, keeps the
// region it made, and announces changes and renames so that macros naming it are rebuilt.

#include <optional>
#include <string>

#include "ombrix/runtime/FormParts.h"
#include "platform/core/Component.h"
#include "platform/gdi/Region.h"

class TOXCoordinator;

class TExternalRegion : public TComponent, public TExternalRegionPart {
public:
  ~TExternalRegion() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // True: the region is made once and copies are handed out; false: it is made for every request.
  bool OwnRegion() const { return ownRegion_; }
  void SetOwnRegion(bool value);

  // A new region for the caller, or none.
  std::optional<Region> GetRgn() override;
  // The width and height "T" lines place by; -1 where the region's own bounding box counts.
  TSize RgnSize() override { return {-1, -1}; }
  // Drops the kept region and announces the change on the form.
  void RgnChanged() override;
  // Renames, and announces the rename so that the macros naming the old name take the new one.
  void SetName(const std::string& name) override;

  std::string PartName() const override { return Name(); }
  std::string OldName() const override { return oldName_; }
  bool IsMacroRegion() const override { return false; }
  void ExtRgnMessage(TExternalRegionPart*, int) override {}

protected:
  // Checks that the owner is a form (EOwnerMustBeForm naming the class being made otherwise)
  // and registers with the form's coordinator.
  TExternalRegion(TComponent* owner, const TClassInfo& cls);

  // A new region, or none.
  virtual std::optional<Region> MakeRgn() = 0;
  TOXCoordinator* Coordinator() const { return coordinator_; }

private:
  TOXCoordinator* coordinator_;
  bool ownRegion_ = true;
  std::optional<Region> kept_;
  std::string oldName_;
};
