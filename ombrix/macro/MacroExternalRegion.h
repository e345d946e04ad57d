#pragma once
// An external region described by a region macro of its own, so that one macro can be placed by
// others.

#include <string>

#include "ombrix/macro/ExternalRegion.h"

class TMacrosExtRgn : public TExternalRegion {
public:
  explicit TMacrosExtRgn(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Region() const { return region_; }
  // A text that differs, also only in case, changes the region.
  void SetRegion(const std::string& macro);

  bool IsMacroRegion() const override { return true; }
  // A region its macro places changed: its own region changes with it. A rename of a region
  // its macro places: the macro takes the new name.
  void ExtRgnMessage(TExternalRegionPart* sender, int msg) override;

protected:
  std::optional<::Region> MakeRgn() override;

private:
  std::string region_;
};
