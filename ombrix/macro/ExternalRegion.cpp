#include "ombrix/macro/ExternalRegion.h"

#include <algorithm>
#include <vector>

#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/Ombrix.h"
#include "platform/vcl/forms/Forms.h"

namespace {

// The external regions that announced a change in the change being relayed now. A region
// announces once per change: macro regions that name one another rebuild and announce in turn,
// and this is what ends the round.
class TChangeRound {
public:
  explicit TChangeRound(const TExternalRegion* region) : outermost_(!current) {
    if (outermost_) current = &announced_;
    first_ = std::find(current->begin(), current->end(), region) == current->end();
    if (first_) current->push_back(region);
  }
  ~TChangeRound() {
    if (outermost_) current = nullptr;
  }
  TChangeRound(const TChangeRound&) = delete;
  TChangeRound& operator=(const TChangeRound&) = delete;

  bool First() const { return first_; }

private:
  static inline std::vector<const TExternalRegion*>* current = nullptr;
  std::vector<const TExternalRegion*> announced_;
  bool outermost_;
  bool first_ = false;
};

}  // namespace

TExternalRegion::TExternalRegion(TComponent* owner, const TClassInfo& cls)
    : TComponent(FormOwner(owner, cls)), coordinator_(GetCoordinator(static_cast<TCustomForm*>(owner))) {
  coordinator_->AddExtRgn(this);
}

TExternalRegion::~TExternalRegion() {
  kept_.reset();
  coordinator_->DeleteExtRgn(this);
}

void TExternalRegion::SetOwnRegion(bool value) {
  if (value == ownRegion_) return;
  ownRegion_ = value;
  // A region kept from before would otherwise still be handed out.
  kept_.reset();
}

std::optional<Region> TExternalRegion::GetRgn() {
  if (!kept_) {
    if (!ownRegion_) return MakeRgn();
    kept_ = MakeRgn();
    if (!kept_) return std::nullopt;
  }
  return *kept_;
}

void TExternalRegion::RgnChanged() {
  kept_.reset();
  const TChangeRound round(this);
  if (round.First()) coordinator_->ExtRgnMessage(this, emRgnChanged);
}

void TExternalRegion::SetName(const std::string& name) {
  oldName_ = Name();
  try {
    TComponent::SetName(name);
    coordinator_->ExtRgnMessage(this, emRgnRenamed);
  } catch (...) {
    oldName_.clear();
    throw;
  }
  oldName_.clear();
}
