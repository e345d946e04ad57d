// Windows with many child windows on the headless display: one repaint (invalidation down the
// tree, erasing and painting each child, presenting the framebuffer), creating the children and
// destroying them. Each runs for 200, 2,000 and 20,000 children and reports its growth over N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/user/WindowPos.h"

namespace {

LRESULT FramedChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT || wParam) return DefWindowProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  const TRect r = ClientRect(hwnd);
  dc->FrameRect(r, Brush(clBtnShadow));
  dc->FillRect(r.Inflate(-2, -2), Brush(clBtnFace));
  EndPaint(hwnd, ps);
  return 0;
}

void PumpUntilIdle() {
  MSG msg;
  while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(msg);
}

// The children sit in a grid of 100 columns of 8 by 6 pixel cells, so that every one of them is
// inside the parent and gets painted, however many there are.
constexpr int kColumns = 100, kCellWidth = 8, kCellHeight = 6;

// A desktop with one top-level window for the children.
class BenchDesktop {
public:
  BenchDesktop() : desktop_(std::make_unique<HeadlessBackend>()) {
    WNDCLASS wc;
    wc.lpfnWndProc = FramedChildProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = "BenchChild";
    RegisterClass(wc);
  }

  HWND Parent(int children) {
    const int rows = (children + kColumns - 1) / kColumns;
    return CreateWindowEx(0, "BenchChild", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                          kColumns * kCellWidth, rows * kCellHeight, nullptr);
  }

  static std::vector<HWND> AddChildren(HWND parent, int count, DWORD style) {
    std::vector<HWND> children;
    children.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      children.push_back(CreateWindowEx(0, "BenchChild", "", WS_CHILD | WS_VISIBLE | style, (i % kColumns) * kCellWidth,
                                        (i / kColumns) * kCellHeight, kCellWidth - 1, kCellHeight - 1, parent));
    return children;
  }

  // A parent and its children (clipping their siblings, as the class library's controls do),
  // all painted: the parent first.
  std::vector<HWND> PaintedFamily(int children) {
    std::vector<HWND> family{Parent(children)};
    for (HWND child : AddChildren(family.front(), children, WS_CLIPSIBLINGS)) family.push_back(child);
    PumpUntilIdle();
    return family;
  }

private:
  Desktop desktop_;
};

void Repaint(benchmark::State& state, DWORD childStyle) {
  BenchDesktop desk;
  const int n = static_cast<int>(state.range(0));
  HWND top = desk.Parent(n);
  BenchDesktop::AddChildren(top, n, childStyle);
  PumpUntilIdle();
  for (auto _ : state) {
    RedrawWindow(top, std::nullopt, std::nullopt, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    PumpUntilIdle();
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * (n + 1));
}

void ChildCounts(benchmark::internal::Benchmark* b) {
  b->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace

static void BM_RepaintWindowWithChildren(benchmark::State& state) { Repaint(state, 0); }
BENCHMARK(BM_RepaintWindowWithChildren)->Apply(ChildCounts);

// Children that clip their siblings, as the class library's controls do.
static void BM_RepaintWindowWithSiblingClippingChildren(benchmark::State& state) { Repaint(state, WS_CLIPSIBLINGS); }
BENCHMARK(BM_RepaintWindowWithSiblingClippingChildren)->Apply(ChildCounts);

static void BM_CreateChildWindows(benchmark::State& state) {
  BenchDesktop desk;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    HWND top = desk.Parent(n);
    state.ResumeTiming();
    BenchDesktop::AddChildren(top, n, WS_CLIPSIBLINGS);
    state.PauseTiming();
    DestroyWindow(top);
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_CreateChildWindows)->Apply(ChildCounts);

namespace {

// Destroys the parent with all its children at once, or first each child on its own, in the
// order they were made, while the parent lives on.
void DestroyFamily(benchmark::State& state, bool childByChild) {
  BenchDesktop desk;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<HWND> family = desk.PaintedFamily(n);
    state.ResumeTiming();
    if (childByChild)
      for (std::size_t i = 1; i < family.size(); ++i) DestroyWindow(family[i]);
    DestroyWindow(family.front());
  }
  state.SetComplexityN(n);
}

}  // namespace

static void BM_DestroyWindowWithChildren(benchmark::State& state) { DestroyFamily(state, false); }
BENCHMARK(BM_DestroyWindowWithChildren)->Apply(ChildCounts);

static void BM_DestroyChildWindowsOneByOne(benchmark::State& state) { DestroyFamily(state, true); }
BENCHMARK(BM_DestroyChildWindowsOneByOne)->Apply(ChildCounts);
