#pragma once
// The form the tool evaluates against: the geometry given on the command line, the macro regions
// declared there, and messages written to standard error instead of a message box.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ombrix/macro/MacroHost.h"

class TToolMacroHost : public TMacroHost {
public:
  TToolMacroHost(TMacroGeometry geometry, std::ostream& messages) : geometry_(geometry), messages_(messages) {}

  // A macro region: its region is the translation of its own macro on this form, so it may
  // place further macro regions, and a chain that leads back to itself is refused. It is
  // translated once, when first placed, and the region kept.
  void AddMacroRegion(std::string name, std::string macro);

  TMacroGeometry Geometry() const override { return geometry_; }
  std::vector<TPlaceableRegion*> ExternalRegions() override;
  void ShowMessage(const std::string& text) override { messages_ << text << '\n'; }
  std::vector<std::string>& NameStack() override { return nameStack_; }

private:
  TMacroGeometry geometry_;
  std::ostream& messages_;
  std::vector<std::unique_ptr<TPlaceableRegion>> regions_;
  std::vector<std::string> nameStack_;
};
