#include "ombrix/macro/RegionMacro.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ombrix/macro/MacroExpression.h"
#include "ombrix/macro/MacroFaults.h"
#include "ombrix/macro/MacroWorkLimit.h"
#include "platform/core/TextCase.h"

namespace {

// Level 1 is the text itself; each "{" opens the next, up to 14 nested blocks.
constexpr int kMaxLevel = 15;

TAnchorValues AnchorsOf(const TMacroGeometry& g) {
  TAnchorValues a;
  a.X = Wrap32(std::int64_t{g.ClientOrigin.X} - g.Bounds.Left - g.XOrigin);
  a.R = Wrap32(std::int64_t{a.X} + g.ClientSize.cx);
  a.C = Wrap32(std::int64_t{g.ClientOrigin.Y} - g.Bounds.Top - g.YOrigin);
  a.B = Wrap32(std::int64_t{a.C} + g.ClientSize.cy);
  a.Y = Wrap32(std::int64_t{a.C} - (g.ToolWindow ? g.SmallCaptionHeight : g.CaptionHeight));
  a.W = Wrap32(std::int64_t{g.Bounds.Right} - g.Bounds.Left - g.DesignWidth);
  a.H = Wrap32(std::int64_t{g.Bounds.Bottom} - g.Bounds.Top - g.DesignHeight);
  return a;
}

[[noreturn]] void InvalidParameters() { throw TMacroFault{": Invalid number of parameters"}; }

class TTranslation {
public:
  TTranslation(TMacroHost& host, const std::string& name, const int& lineNumber)
      : host_(host), name_(name), lineNumber_(lineNumber), anchors_(AnchorsOf(host.Geometry())), work_(host) {
    operators_[1] = RGN_OR;
    firstItem_[1] = true;
    // Setting up costs about as much as reading a line of this many characters; it counts for
    // regions that place one another many times over.
    work_.Charge(32);
  }

  void Line(std::string_view line) {
    slots_[level_].reset();
    work_.Charge(1 + static_cast<std::int64_t>(line.size()));
    if (line.empty()) throw TMacroAbsorbed{};
    const std::string_view params = line.substr(1);
    switch (line[0]) {
      case 'A': operators_[level_] = RGN_AND; break;
      case 'O': operators_[level_] = RGN_OR; break;
      case 'X': operators_[level_] = RGN_XOR; break;
      case 'D': operators_[level_] = RGN_DIFF; break;
      case 'R': Rectangle(params); break;
      case 'E': Ellipse(params); break;
      case 'U': RoundRectangle(params); break;
      case 'L': Polygon(params, ALTERNATE); break;
      case 'W': Polygon(params, WINDING); break;
      case 'T': Place(params); break;
      case '{': OpenBlock(); break;
      case '}': CloseBlock(); break;
      default: throw TMacroFault{": Unknown command"};
    }
    Complete();
  }

  std::optional<Region> Result() { return std::move(slots_[0]); }

private:
  // The pieces between the commas, evaluated; the comma count must be one the command allows.
  std::vector<int> Parameters(std::string_view params, bool (*allowed)(std::size_t commas)) {
    std::size_t commas = 0;
    for (const char c : params) commas += c == ',';
    if (!allowed(commas)) InvalidParameters();
    std::vector<int> values;
    values.reserve(commas + 1);
    for (std::size_t start = 0;;) {
      const std::size_t comma = params.find(',', start);
      values.push_back(EvaluateExpression(params.substr(start, comma - start), anchors_));
      if (comma == std::string_view::npos) return values;
      start = comma + 1;
    }
  }

  static bool FourValues(std::size_t commas) { return commas == 3; }
  static bool SixValues(std::size_t commas) { return commas == 5; }
  static bool ThreeOrMorePoints(std::size_t commas) { return commas % 2 == 1 && commas >= 5; }

  // Makes the line's shape, whose making costs about work. A shape beyond the limit of one
  // shape, or one the region layer refuses to hold, yields no region: its line adds nothing.
  template <class Make>
  void Shape(std::int64_t work, Make make) {
    if (work > kMacroShapeWorkLimit) return;
    work_.Charge(work);
    try {
      slots_[level_] = make();
    } catch (const ERegionError&) {
      return;
    }
    work_.Charge(static_cast<std::int64_t>(slots_[level_]->RectCount()));
  }

  // The rows and columns that tracing a corner ellipse of w by h pixels (signs ignored) steps over.
  static std::int64_t EllipseWork(std::int64_t w, std::int64_t h) { return std::abs(w) + std::abs(h); }

  void Rectangle(std::string_view params) {
    const std::vector<int> v = Parameters(params, FourValues);
    Shape(1, [&] { return Region::Rect(v[0], v[1], v[2], v[3]); });
  }

  void Ellipse(std::string_view params) {
    const std::vector<int> v = Parameters(params, FourValues);
    const TRect r{v[0], v[1], v[2], v[3]};
    const std::int64_t work = EllipseWork(std::int64_t{r.Right} - r.Left, std::int64_t{r.Bottom} - r.Top);
    Shape(work, [&] { return Region::Ellipse(r); });
  }

  void RoundRectangle(std::string_view params) {
    const std::vector<int> v = Parameters(params, SixValues);
    const TRect r{v[0], v[1], v[2], v[3]};
    // The corners are at most as large as the rectangle.
    const std::int64_t w = std::min(std::abs(std::int64_t{r.Right} - r.Left), std::abs(std::int64_t{v[4]}));
    const std::int64_t h = std::min(std::abs(std::int64_t{r.Bottom} - r.Top), std::abs(std::int64_t{v[5]}));
    Shape(1 + EllipseWork(w, h), [&] { return Region::RoundRect(r, v[4], v[5]); });
  }

  void Polygon(std::string_view params, PolyFillMode mode) {
    const std::vector<int> v = Parameters(params, ThreeOrMorePoints);
    std::vector<TPoint> points;
    points.reserve(v.size() / 2);
    // Each edge is followed across every row it spans.
    std::int64_t work = static_cast<std::int64_t>(v.size());
    for (std::size_t i = 0; i < v.size(); i += 2) {
      points.push_back({v[i], v[i + 1]});
      work += std::abs(std::int64_t{v[(i + 3) % v.size()]} - v[i + 1]);
    }
    Shape(work, [&] { return Region::Polygon(points, mode); });
  }

  // "T" with the two anchor letters, then x, y and the name of an external region.
  void Place(std::string_view params) {
    if (params.size() < 3) throw TMacroFault{": Syntax error"};
    const char horizontal = params[0], vertical = params[1];
    std::string_view rest = params.substr(2);
    auto nextValue = [&] {
      const std::size_t comma = rest.find(',');
      if (comma == std::string_view::npos) InvalidParameters();
      const int value = EvaluateExpression(rest.substr(0, comma), anchors_);
      rest = rest.substr(comma + 1);
      return value;
    };
    const std::int64_t x = nextValue(), y = nextValue();
    const std::string name(rest);
    const std::vector<TPlaceableRegion*> regions = host_.ExternalRegions();
    work_.Charge(static_cast<std::int64_t>(host_.NameStack().size() + regions.size()));

    for (const std::string& inProgress : host_.NameStack())
      if (SameText(inProgress, name))
        throw EExtRgnCrossLink(name_ + " recursively links to itself in line " + std::to_string(lineNumber_));

    TPlaceableRegion* source = nullptr;
    for (TPlaceableRegion* candidate : regions)
      if (SameText(candidate->PlacementName(), name)) {
        source = candidate;
        break;
      }
    if (!source) {
      host_.ShowMessage(name_ + ", line " + std::to_string(lineNumber_) + ": External region " + name + " not found");
      return;
    }
    std::optional<Region> region = source->GetRgn();
    const TSize fixed = source->RgnSize();
    if (!region) return;
    work_.Charge(static_cast<std::int64_t>(region->RectCount()));

    TRect box = region->Box();
    if (fixed.cx != -1) box = {0, box.Top, fixed.cx, box.Bottom};
    if (fixed.cy != -1) box = {box.Left, 0, box.Right, fixed.cy};
    const std::int64_t dx = AnchorShift(horizontal, 'L', 'R', x, box.Left, box.Right);
    const std::int64_t dy = AnchorShift(vertical, 'T', 'B', y, box.Top, box.Bottom);
    // Beyond the 32-bit plane a shift only moves more of the region past its edge.
    region->Offset(ClampToInt(dx), ClampToInt(dy));
    slots_[level_] = std::move(region);
  }

  // How far to move the extent low..high so that its anchor comes to target: "first" anchors its
  // low end, "last" its high end and "C" its middle.
  static std::int64_t AnchorShift(char anchor, char first, char last, std::int64_t target, std::int64_t low,
                                  std::int64_t high) {
    if (anchor == first) return target - low;
    if (anchor == 'C') return target - (low + high) / 2;
    if (anchor == last) return target - high;
    throw TMacroFault{": Syntax error"};
  }

  static int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  }

  void OpenBlock() {
    if (level_ == kMaxLevel) throw TMacroFault{": Too many brackets"};
    ++level_;
    operators_[level_] = RGN_OR;
    firstItem_[level_] = true;
  }

  // The block's accumulated region already lies in the item slot of the enclosing level.
  void CloseBlock() {
    if (level_ == 1) throw TMacroFault{": '}' without '{'"};
    slots_[level_].reset();
    --level_;
  }

  // An item just made joins its level: the first one as it is, later ones by the operator.
  void Complete() {
    std::optional<Region>& item = slots_[level_];
    if (!item) return;
    std::optional<Region>& accumulated = slots_[level_ - 1];
    if (firstItem_[level_]) {
      accumulated = std::move(item);
      firstItem_[level_] = false;
    } else {
      work_.Charge(static_cast<std::int64_t>(accumulated->RectCount() + item->RectCount()));
      accumulated->CombineWith(*item, operators_[level_]);
      work_.Charge(static_cast<std::int64_t>(accumulated->RectCount()));
      TMacroWork::CheckHeld(accumulated->RectCount());
    }
    item.reset();
  }

  TMacroHost& host_;
  const std::string& name_;
  const int& lineNumber_;
  const TAnchorValues anchors_;
  TMacroWork work_;
  int level_ = 1;
  // The accumulated region of level L lives in slot L - 1, the item just made at level L in
  // slot L, so that a closed block's result is the enclosing level's item without a copy.
  std::array<std::optional<Region>, kMaxLevel + 1> slots_;
  std::array<CombineMode, kMaxLevel + 1> operators_{};
  std::array<bool, kMaxLevel + 1> firstItem_{};
};

// Removes the translation's own entry from the name stack however the translation ends.
class TNameStackEntry {
public:
  TNameStackEntry(std::vector<std::string>& stack, const std::string& name) : stack_(stack) {
    stack_.push_back(name);
  }
  ~TNameStackEntry() { stack_.pop_back(); }
  TNameStackEntry(const TNameStackEntry&) = delete;
  TNameStackEntry& operator=(const TNameStackEntry&) = delete;

private:
  std::vector<std::string>& stack_;
};

}  // namespace

std::optional<Region> TranslateMacro(TMacroHost& host, const std::string& macro, const std::string& name) {
  if (macro.empty()) return std::nullopt;
  const TNameStackEntry entry(host.NameStack(), name);
  int lineNumber = 1;
  try {
    TTranslation translation(host, name, lineNumber);
    const std::string text = UpperCase(macro);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      translation.Line(std::string_view(text).substr(start, end - start));
      ++lineNumber;
    }
    translation.Line(std::string_view(text).substr(start));
    return translation.Result();
  } catch (const TMacroFault& fault) {
    throw ECannotTranslate(name + ", line" + std::to_string(lineNumber) + fault.Tail);
  } catch (const TMacroAbsorbed&) {
    return std::nullopt;
  } catch (const TMacroWorkSpent&) {
    throw EMacroWorkLimit(name + ", line " + std::to_string(lineNumber) + ": The translation stops at its work limit");
  } catch (const ECannotTranslate&) {
    throw;
  } catch (const EExtRgnCrossLink&) {
    throw;
  } catch (const EMacroWorkLimit&) {
    // From a nested translation: the budget is the outermost one's.
    throw;
  } catch (const std::exception&) {
    // A region too large to be combined, or a failure inside an external region's own making.
    return std::nullopt;
  }
}

std::optional<Region> CreateRegion(TMacroHost& host, const std::string& macro, const std::string& name) {
  const bool outermost = !TMacroWork::InProgress(host);
  try {
    return TranslateMacro(host, macro, name);
  } catch (const EMacroWorkLimit&) {
    if (!outermost) throw;
    return std::nullopt;
  }
}
