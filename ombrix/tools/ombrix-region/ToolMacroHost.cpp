#include "ombrix/tools/ombrix-region/ToolMacroHost.h"

#include "ombrix/macro/RegionMacro.h"

namespace {

class TMacroRegion : public TPlaceableRegion {
public:
  TMacroRegion(TMacroHost& host, std::string name, std::string macro)
      : host_(host), name_(std::move(name)), macro_(std::move(macro)) {}
  std::string PlacementName() const override { return name_; }
  // Nothing the translation depends on changes while the tool runs: it translates once.
  std::optional<Region> GetRgn() override {
    if (!made_) made_ = CreateRegion(host_, macro_, name_);
    return *made_;
  }
  TSize RgnSize() override { return {-1, -1}; }

private:
  TMacroHost& host_;
  std::string name_, macro_;
  std::optional<std::optional<Region>> made_;
};

}  // namespace

void TToolMacroHost::AddMacroRegion(std::string name, std::string macro) {
  // The region keeps a reference to this host, so the host must stay at its address from here on.
  regions_.push_back(std::make_unique<TMacroRegion>(*this, std::move(name), std::move(macro)));
}

std::vector<TPlaceableRegion*> TToolMacroHost::ExternalRegions() {
  std::vector<TPlaceableRegion*> all;
  all.reserve(regions_.size());
  for (const auto& r : regions_) all.push_back(r.get());
  return all;
}
