#pragma once
// A form for the interpreter to shape, with geometry chosen by the test, external regions that
// hold a fixed region or translate a macro of their own, and a record of the messages shown.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ombrix/macro/MacroHost.h"
#include "ombrix/macro/RegionMacro.h"

// A 400 x 300 window at (100, 50) with sizeable 4-pixel borders and a 19-pixel caption (the
// caption's bottom line is the client's top edge).
inline TMacroGeometry SizeableForm() {
  TMacroGeometry g;
  g.Bounds = Bounds(100, 50, 400, 300);
  g.ClientOrigin = {104, 50 + 4 + 19};
  g.ClientSize = {392, 300 - 8 - 19};
  g.CaptionHeight = 19;
  g.SmallCaptionHeight = 16;
  return g;
}

// The same outer size without border or caption: the client area is the whole window.
inline TMacroGeometry BorderlessForm() {
  TMacroGeometry g;
  g.Bounds = Bounds(100, 50, 400, 300);
  g.ClientOrigin = {100, 50};
  g.ClientSize = {400, 300};
  g.CaptionHeight = 19;
  g.SmallCaptionHeight = 16;
  return g;
}

class FakeMacroHost : public TMacroHost {
public:
  // An external region with a fixed shape (or none) and a fixed reference size.
  class Fixed : public TPlaceableRegion {
  public:
    Fixed(std::string name, std::optional<Region> region, TSize size)
        : name_(std::move(name)), region_(std::move(region)), size_(size) {}
    std::string PlacementName() const override { return name_; }
    std::optional<Region> GetRgn() override { return region_; }
    TSize RgnSize() override { return size_; }

  private:
    std::string name_;
    std::optional<Region> region_;
    TSize size_;
  };

  // An external region made by translating its own macro on the same form.
  class Macro : public TPlaceableRegion {
  public:
    Macro(FakeMacroHost& host, std::string name, std::string macro)
        : host_(host), name_(std::move(name)), macro_(std::move(macro)) {}
    std::string PlacementName() const override { return name_; }
    std::optional<Region> GetRgn() override { return CreateRegion(host_, macro_, name_); }
    TSize RgnSize() override { return {-1, -1}; }

  private:
    FakeMacroHost& host_;
    std::string name_, macro_;
  };

  explicit FakeMacroHost(TMacroGeometry geometry = BorderlessForm()) : geometry_(geometry) {}

  void AddFixed(std::string name, std::optional<Region> region, TSize size = {-1, -1}) {
    regions_.push_back(std::make_unique<Fixed>(std::move(name), std::move(region), size));
  }
  void AddMacro(std::string name, std::string macro) {
    regions_.push_back(std::make_unique<Macro>(*this, std::move(name), std::move(macro)));
  }

  TMacroGeometry Geometry() const override { return geometry_; }
  std::vector<TPlaceableRegion*> ExternalRegions() override {
    std::vector<TPlaceableRegion*> all;
    for (const auto& r : regions_) all.push_back(r.get());
    return all;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string>& NameStack() override { return nameStack; }

  std::vector<std::string> messages;
  std::vector<std::string> nameStack;

private:
  TMacroGeometry geometry_;
  std::vector<std::unique_ptr<TPlaceableRegion>> regions_;
};

// Lines joined as a stored macro joins them.
inline std::string MacroLines(std::initializer_list<const char*> lines) {
  std::string text;
  bool first = true;
  for (const char* line : lines) {
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}
