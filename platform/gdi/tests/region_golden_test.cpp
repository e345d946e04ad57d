// Replays the recorded coverage of the window system's region calls: every case is built with our
// calls and must cover exactly the recorded pixels, with the recorded box.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/tests/JsonReader.h"

namespace {
// A built region with the kind its call reported. The two are kept apart because an in-place call
// returns its kind, and that return value is checked as well as the pixels.
struct Built {
  Region region;
  RegionKind kind;
};

// Expects left, top, right, bottom in that order; a shorter array makes at() throw, which the test
// reports as an error of that case.
TRect RectOf(const JsonValue::Array& a) {
  return {a.at(0).AsInt32(), a.at(1).AsInt32(), a.at(2).AsInt32(), a.at(3).AsInt32()};
}

// Replays one recorded call. The operands of "offset" and "combine" are calls themselves, so they
// are built first by recursion and the outermost call gives the result.
Built Build(const JsonValue& call) {
  const std::string& op = call["op"].AsString();
  const JsonValue::Array& args = call["args"].AsArray();
  if (op == "rect" || op == "ellipse" || op == "roundrect") {
    const TRect r = RectOf(args);
    Region region = op == "rect"      ? Region::Rect(r)
                    : op == "ellipse" ? Region::Ellipse(r)
                                      : Region::RoundRect(r, args.at(4).AsInt32(), args.at(5).AsInt32());
    // Read before the return: a braced list is evaluated left to right, so asking for the kind
    // there would query a region already moved from.
    const RegionKind kind = region.Kind();
    return {std::move(region), kind};
  }
  if (op == "polygon") {
    std::vector<TPoint> points;
    for (const JsonValue& p : args.at(0).AsArray())
      points.push_back({p.AsArray().at(0).AsInt32(), p.AsArray().at(1).AsInt32()});
    // The recorded count may be smaller than the list, and then only the leading points are used.
    // A negative count turns into a huge unsigned value and is refused by the next check.
    const std::size_t count = static_cast<std::size_t>(args.at(1).AsInt());
    if (count > points.size()) throw EReadError("polygon count exceeds its points");
    Region region = Region::Polygon(std::span(points).first(count),
                                    static_cast<PolyFillMode>(args.at(2).AsInt32()));
    const RegionKind kind = region.Kind();
    return {std::move(region), kind};
  }
  if (op == "offset") {
    Built b = Build(args.at(0));
    b.kind = b.region.Offset(args.at(1).AsInt32(), args.at(2).AsInt32());
    return b;
  }
  if (op == "combine") {
    Built src1 = Build(args.at(0));
    std::optional<Built> src2;
    // A null second operand leaves src2 unset, and the empty region stands in for it.
    if (!args.at(1).IsNull()) src2 = Build(args.at(1));
    const Region none;
    const Region& second = src2 ? src2->region : none;
    const auto mode = static_cast<CombineMode>(args.at(2).AsInt32());
    const std::string& dest = call["dest"].AsString();
    if (dest == "src1") {
      const RegionKind kind = src1.region.CombineWith(second, mode);
      return {std::move(src1.region), kind};
    }
    // Here the result goes back into one of its own operands. With a null second operand there is
    // nothing to write to, so this falls through to the error.
    if (dest == "src2" && src2) {
      src2->region = Region::Combine(src1.region, src2->region, mode);
      const RegionKind kind = src2->region.Kind();
      return {std::move(src2->region), kind};
    }
    if (dest == "new") {
      Region region = Region::Combine(src1.region, second, mode);
      const RegionKind kind = region.Kind();
      return {std::move(region), kind};
    }
    throw EReadError("unknown combine destination \"" + dest + "\"");
  }
  throw EReadError("unknown region call \"" + op + "\"");
}

// Banded rectangles with touching spans of a band joined and equal neighbouring bands joined:
// one list per pixel set.
std::vector<TRect> Merged(const std::vector<TRect>& rects) {
  // For example [0,0,2,1][2,0,5,1][0,1,5,2] first becomes [0,0,5,1][0,1,5,2] and then the single
  // [0,0,5,2]. Only the last rectangle is looked at, so the input must already run by band and
  // left to right.
  std::vector<TRect> rows;  // touching spans joined
  for (const TRect& r : rects) {
    if (!rows.empty() && rows.back().Top == r.Top && rows.back().Right >= r.Left)
      rows.back().Right = std::max(rows.back().Right, r.Right);
    else
      rows.push_back(r);
  }
  std::vector<TRect> out;
  std::size_t prevBand = 0;  // first rectangle of the last band in out
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t end = i;
    while (end < rows.size() && rows[end].Top == rows[i].Top) ++end;
    const std::size_t prevCount = out.size() - prevBand;
    // Bands can join only if they touch and have equally many spans; the loop then compares the
    // spans pairwise and stops at the first difference.
    bool same = !out.empty() && out.back().Bottom == rows[i].Top && prevCount == end - i;
    for (std::size_t k = 0; same && k < prevCount; ++k)
      same = out[prevBand + k].Left == rows[i + k].Left && out[prevBand + k].Right == rows[i + k].Right;
    if (same) {
      // Stretches the whole previous band downwards. prevBand stays put, so a third equal band can
      // join the same rectangles.
      for (std::size_t k = prevBand; k < out.size(); ++k) out[k].Bottom = rows[i].Bottom;
    } else {
      prevBand = out.size();
      out.insert(out.end(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                 rows.begin() + static_cast<std::ptrdiff_t>(end));
    }
    i = end;
  }
  return out;
}

std::string Show(const std::vector<TRect>& rects) {
  std::ostringstream s;
  for (const TRect& r : rects) s << '[' << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom << ']';
  return rects.empty() ? "[]" : s.str();
}

// The difference between the recorded case and our region, or "" when they agree.
std::string Mismatch(const JsonValue& record) {
  if (!record["handle"].AsBool()) return "records no region";
  const Built built = Build(record);
  std::vector<TRect> recorded;
  for (const JsonValue& r : record["rects"].AsArray()) recorded.push_back(RectOf(r.AsArray()));
  // Both sides are merged, so a different cutting of the same pixels is no mismatch.
  const std::vector<TRect> expected = Merged(recorded), actual = Merged(built.region.Rects());
  if (actual != expected) return "pixels " + Show(actual) + ", recorded " + Show(expected);
  const TRect box = RectOf(record["box"].AsArray());
  if (built.region.Box() != box) return "box " + Show({built.region.Box()}) + ", recorded " + Show({box});
  // The recorded lists are not always the shortest, so "complex" may be one rectangle for us; the
  // kind of the pixel set and its emptiness must agree.
  const RegionKind expectedKind = expected.empty() ? NULLREGION : expected.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
  // Only emptiness is taken from the recorded code; one rectangle or several is decided from the
  // merged list.
  const bool recordedEmpty = record["result_code"].AsInt() == NULLREGION;
  if (built.kind != expectedKind || (built.kind == NULLREGION) != recordedEmpty)
    return "result " + std::to_string(built.kind) + ", recorded " + record["result"].AsString();
  return "";
}
}  // namespace

// Each non-empty line of the data file is one JSON case. A failing case is reported and counted,
// and the loop goes on to the next.
TEST(RegionGolden, EveryRecordedCaseCoversTheRecordedPixels) {
  std::ifstream in(TEST_SOURCE_DIR "/platform/gdi/tests/data/win32-regions.jsonl");
  ASSERT_TRUE(in) << "recorded region data missing";
  std::string line;
  int cases = 0, matching = 0, lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    ++cases;
    // The line number names the case until its own id has been read, so a line that fails to parse
    // can still be found.
    std::string id = "line " + std::to_string(lineNo), why;
    try {
      const JsonValue record = ParseJson(line);
      id = record["id"].AsString();
      why = Mismatch(record);
    } catch (const std::exception& e) {  // ours, or a short array in the record
      why = std::string("error: ") + e.what();
    }
    if (why.empty())
      ++matching;
    else
      ADD_FAILURE() << id << ": " << why;
  }
  std::cout << "golden regions: " << matching << " of " << cases << " cases match\n";
  // Without this a file with no cases would pass as 0 of 0.
  EXPECT_GT(cases, 0);
  EXPECT_EQ(matching, cases);
}
