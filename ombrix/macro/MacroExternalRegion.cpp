#include "ombrix/macro/MacroExternalRegion.h"

#include "ombrix/macro/MacroNames.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/Ombrix.h"

TMacrosExtRgn::TMacrosExtRgn(TComponent* owner) : TExternalRegion(owner, StaticClass()) {}

void TMacrosExtRgn::SetRegion(const std::string& macro) {
  if (macro == region_) return;
  region_ = macro;
  RgnChanged();
}

void TMacrosExtRgn::ExtRgnMessage(TExternalRegionPart* sender, int msg) {
  if (msg == emRgnChanged) {
    // Kept, the region would show the old shape of the one it places until the form is resized.
    if (MacroPlaces(region_, sender->PartName())) RgnChanged();
  } else if (msg == emRgnRenamed) {
    const std::string oldName = sender->OldName();
    if (!oldName.empty()) SetRegion(RenamePlaced(region_, oldName, sender->PartName()));
  }
}

std::optional<::Region> TMacrosExtRgn::MakeRgn() { return Coordinator()->CreateRegion(region_, Name()); }
