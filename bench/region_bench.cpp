// Region throughput. The ellipses and the combination are each measured beside pixman doing the
// same final work (building the region from the same rectangles, or the same union), the
// polygons beside a plain scan converter that does the same work (see PolygonReference.h); the
// "ratio" counter is our time over the other's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <pixman.h>

#include "bench/PairedTiming.h"
#include "bench/PolygonReference.h"
#include "platform/gdi/Region.h"

namespace {
// Times region building and combining, with pixman as the yardstick in all but the last benchmark.
// For the shapes, BesideInitRects builds the region once, takes its rectangles and lets pixman
// build from those, so finding the rectangles is work only our side does. The union benchmark
// gives both sides the same two grids. TimePaired measures both by turns and its result becomes
// counters here, where a ratio below 1 means ours was faster.
void Report(benchmark::State& state, Paired t) {
  state.counters["pixman_ns"] = t.reference;
  state.counters["ratio"] = t.ours / t.reference;
}

std::vector<pixman_box32_t> Boxes(const Region& r) {
  std::vector<pixman_box32_t> boxes;
  for (const TRect& b : r.Rects()) boxes.push_back({b.Left, b.Top, b.Right, b.Bottom});
  return boxes;
}

// Freeing the region is part of the time. Reading the extents keeps the compiler from dropping the
// work.
void InitRects(const std::vector<pixman_box32_t>& boxes) {
  pixman_region32_t r;
  pixman_region32_init_rects(&r, boxes.data(), static_cast<int>(boxes.size()));
  benchmark::DoNotOptimize(r.extents);
  pixman_region32_fini(&r);
}

// Runs build under the benchmark's clock and reports its ratio to pixman building the same
// rectangles.
template <class Build>
void BesideInitRects(benchmark::State& state, Build build) {
  // An extra, untimed build that supplies pixman's input.
  const std::vector<pixman_box32_t> boxes = Boxes(build());
  for (auto _ : state) benchmark::DoNotOptimize(build().Box());
  state.counters["rects"] = static_cast<double>(boxes.size());
  // The ratio comes from these alternating batches, not from the loop above.
  Report(state, TimePaired([&] { benchmark::DoNotOptimize(build().Box()); }, [&] { InitRects(boxes); }));
}

// Runs the polygon under the benchmark's clock and reports its ratio to the plain scan.
void BesidePlainScan(benchmark::State& state, const std::vector<TPoint>& points, PolyFillMode mode) {
  state.counters["rects"] = static_cast<double>(Region::Polygon(points, mode).RectCount());
  BesideReference(
      state, [&] { benchmark::DoNotOptimize(Region::Polygon(points, mode).Box()); },
      [&] {
        pixman_region32_t r;
        PlainScanPolygon(points, mode, r);
        benchmark::DoNotOptimize(r.extents);
        pixman_region32_fini(&r);
      });
}

std::vector<TPoint> WavyRing(int n) {
  std::vector<TPoint> p;
  for (int i = 0; i < n; ++i) {
    // The radius swings between 440 and 500 in 17 waves, so coordinates stay within 0..1000. Point
    // 0 has angle 0 and radius 470 and lands on (970, 500).
    const double a = 2 * std::numbers::pi * i / n, radius = 470 + 30 * std::sin(17 * a);
    p.push_back({static_cast<int>(std::lround(500 + radius * std::cos(a))),
                 static_cast<int>(std::lround(500 + radius * std::sin(a)))});
  }
  return p;
}

std::vector<TPoint> RandomPoints(int n) {
  // The fixed seed gives the same points on each run, so results can be compared.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> c(0, 999);
  std::vector<TPoint> p(static_cast<std::size_t>(n));
  for (TPoint& q : p) q = {c(rng), c(rng)};
  return p;
}

// A grid of count small squares, shifted by (dx, dy).
Region Grid(int count, int dx, int dy) {
  std::vector<TRect> rects;
  // Squares of 12 pixels at a pitch of 20, 25 to a row, so they never touch. Number 26 is in
  // column 1, row 1, at (dx + 20, dy + 20).
  for (int i = 0; i < count; ++i) rects.push_back(Bounds(dx + (i % 25) * 20, dy + (i / 25) * 20, 12, 12));
  return Region::FromRects(rects);
}
}  // namespace

static void BM_RegionEllipse1000(benchmark::State& state) {
  BesideInitRects(state, [] { return Region::Ellipse({0, 0, 1000, 1000}); });
}
BENCHMARK(BM_RegionEllipse1000);

static void BM_RegionRoundRect1000(benchmark::State& state) {
  BesideInitRects(state, [] { return Region::RoundRect({0, 0, 1000, 800}, 300, 200); });
}
BENCHMARK(BM_RegionRoundRect1000);

static void BM_RegionPolygon1000Wavy(benchmark::State& state) {
  BesidePlainScan(state, WavyRing(1000), ALTERNATE);
}
BENCHMARK(BM_RegionPolygon1000Wavy);

// Self-intersecting everywhere: hundreds of spans on every row.
static void BM_RegionPolygon1000Random(benchmark::State& state) {
  BesidePlainScan(state, RandomPoints(1000), static_cast<PolyFillMode>(state.range(0)));
}
BENCHMARK(BM_RegionPolygon1000Random)->Arg(ALTERNATE)->Arg(WINDING);

// A zig-zag line drawn as a thin band: the edges of its upper side start on the top row from
// left to right, those of its lower side, on one row too, from right to left.
static void BM_RegionPolygonZigZagBand(benchmark::State& state) {
  const int teeth = static_cast<int>(state.range(0));
  std::vector<TPoint> p;
  for (int i = 0; i <= teeth; ++i) p.push_back({2 * i, i % 2 ? 100 : 0});
  for (int i = teeth; i >= 0; --i) p.push_back({2 * i, (i % 2 ? 100 : 0) + 3});
  BesidePlainScan(state, p, ALTERNATE);
  state.SetComplexityN(teeth);
}
BENCHMARK(BM_RegionPolygonZigZagBand)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// A star of n points joined by their longest diagonals: the winding number climbs to n / 2 in
// the middle, so most edges on a row lie inside.
static void BM_RegionPolygonStarWinding(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<TPoint> p;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * ((i * (n - 1) / 2) % n) / n;
    p.push_back({static_cast<int>(std::lround(500 + 480 * std::cos(a))), static_cast<int>(std::lround(500 + 480 * std::sin(a)))});
  }
  BesidePlainScan(state, p, WINDING);
  state.SetComplexityN(n);
}
BENCHMARK(BM_RegionPolygonStarWinding)->Arg(101)->Arg(1001)->Arg(10001)->Unit(benchmark::kMillisecond)->Complexity();

static void BM_RegionUnion500And500(benchmark::State& state) {
  // The shift of (7, 5) makes each square of b overlap its counterpart in a by 5x7 pixels and no
  // other square.
  const Region a = Grid(500, 0, 0), b = Grid(500, 7, 5);
  std::vector<pixman_box32_t> boxesA = Boxes(a), boxesB = Boxes(b);
  // Both inputs are built once and only read by the timed union, so they are freed after it.
  pixman_region32_t pa, pb;
  pixman_region32_init_rects(&pa, boxesA.data(), static_cast<int>(boxesA.size()));
  pixman_region32_init_rects(&pb, boxesB.data(), static_cast<int>(boxesB.size()));
  auto ours = [&] { benchmark::DoNotOptimize(Region::Combine(a, b, RGN_OR).Box()); };
  for (auto _ : state) ours();
  Report(state, TimePaired(ours, [&] {
    pixman_region32_t r;
    pixman_region32_init(&r);
    pixman_region32_union(&r, &pa, &pb);
    benchmark::DoNotOptimize(r.extents);
    pixman_region32_fini(&r);
  }));
  pixman_region32_fini(&pa);
  pixman_region32_fini(&pb);
}
BENCHMARK(BM_RegionUnion500And500);

static void BM_RegionUnionSmallRects(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Region r;
    // Each rectangle is 2 wide and 5 high, one column away from the last: number 20 is (60, 3, 62,
    // 8). The region starts empty in each pass and grows with each union, so the two sizes show
    // how the cost per rectangle rises.
    for (int i = 0; i < n; ++i) r.CombineWith(Region::Rect(i * 3, i % 17, i * 3 + 2, i % 17 + 5), RGN_OR);
    benchmark::DoNotOptimize(r.Box());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RegionUnionSmallRects)->Arg(64)->Arg(1024);
