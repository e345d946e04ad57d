#include "WindowTestFixture.h"

#include <memory>

#include "platform/user/Paint.h"

namespace {

std::unique_ptr<HeadlessBackend> MakeDisplay(HeadlessBackend*& out) {
  auto display = std::make_unique<HeadlessBackend>();
  out = display.get();
  return display;
}

}  // namespace

WindowTest* WindowTest::current_ = nullptr;

const char* MessageName(UINT message) {
  switch (message) {
#define NAME(m) case m: return #m;
    NAME(WM_NULL) NAME(WM_CREATE) NAME(WM_DESTROY) NAME(WM_MOVE) NAME(WM_SIZE) NAME(WM_ACTIVATE)
    NAME(WM_SETFOCUS) NAME(WM_KILLFOCUS) NAME(WM_ENABLE) NAME(WM_SETTEXT) NAME(WM_GETTEXT)
    NAME(WM_GETTEXTLENGTH) NAME(WM_PAINT) NAME(WM_CLOSE) NAME(WM_QUIT) NAME(WM_ERASEBKGND)
    NAME(WM_SHOWWINDOW) NAME(WM_ACTIVATEAPP) NAME(WM_CANCELMODE) NAME(WM_SETCURSOR)
    NAME(WM_MOUSEACTIVATE) NAME(WM_GETMINMAXINFO) NAME(WM_WINDOWPOSCHANGING)
    NAME(WM_WINDOWPOSCHANGED) NAME(WM_HELP) NAME(WM_CONTEXTMENU) NAME(WM_STYLECHANGING)
    NAME(WM_STYLECHANGED) NAME(WM_DISPLAYCHANGE) NAME(WM_NCCREATE) NAME(WM_NCDESTROY)
    NAME(WM_NCCALCSIZE) NAME(WM_NCHITTEST) NAME(WM_NCPAINT) NAME(WM_NCACTIVATE)
    NAME(WM_NCMOUSEMOVE) NAME(WM_NCLBUTTONDOWN) NAME(WM_NCLBUTTONUP) NAME(WM_NCLBUTTONDBLCLK)
    NAME(WM_NCRBUTTONDOWN) NAME(WM_NCRBUTTONUP) NAME(WM_KEYDOWN) NAME(WM_KEYUP) NAME(WM_CHAR)
    NAME(WM_SYSKEYDOWN) NAME(WM_SYSKEYUP) NAME(WM_SYSCHAR) NAME(WM_SYSCOMMAND) NAME(WM_TIMER)
    NAME(WM_HSCROLL) NAME(WM_VSCROLL) NAME(WM_MOUSEMOVE) NAME(WM_LBUTTONDOWN) NAME(WM_LBUTTONUP)
    NAME(WM_LBUTTONDBLCLK) NAME(WM_RBUTTONDOWN) NAME(WM_RBUTTONUP) NAME(WM_RBUTTONDBLCLK)
    NAME(WM_MBUTTONDOWN) NAME(WM_MBUTTONUP) NAME(WM_MOUSEWHEEL) NAME(WM_PARENTNOTIFY)
    NAME(WM_SIZING) NAME(WM_CAPTURECHANGED) NAME(WM_MOVING) NAME(WM_ENTERSIZEMOVE)
    NAME(WM_EXITSIZEMOVE) NAME(WM_MOUSELEAVE) NAME(WM_NCMOUSELEAVE) NAME(WM_USER)
    NAME(WM_IME_STARTCOMPOSITION) NAME(WM_IME_COMPOSITION) NAME(WM_IME_ENDCOMPOSITION) NAME(WM_IME_CHAR)
#undef NAME
    default: return "WM_?";
  }
}

// A wParam or lParam left out of the expectation matches any value; window and message must always
// agree.
bool operator==(const Received& r, const Expected& e) {
  return r.hwnd == e.hwnd && r.message == e.message && (!e.wParam || *e.wParam == r.wParam) &&
         (!e.lParam || *e.lParam == r.lParam);
}

// Shows the slot without the generation, so two windows that used the same slot in turn print
// alike.
std::ostream& operator<<(std::ostream& os, HWND h) { return os << "hwnd#" << h.Slot(); }

std::ostream& operator<<(std::ostream& os, const Received& r) {
  return os << r.hwnd << " " << MessageName(r.message) << "(0x" << std::hex << r.message << std::dec
            << ") w=" << r.wParam << " l=" << r.lParam;
}

std::ostream& operator<<(std::ostream& os, const Expected& e) {
  os << e.hwnd << " " << MessageName(e.message);
  if (e.wParam) os << " w=" << *e.wParam;
  if (e.lParam) os << " l=" << *e.lParam;
  return os;
}

// Compares by position up to the longer length and goes on after a mismatch. One message missing
// early therefore shifts the rest: got A, C against wanted A, B, C reports index 1 as different
// and index 2 as missing.
void ExpectSequence(const std::vector<Received>& got, const std::vector<Expected>& want) {
  const std::size_t n = std::max(got.size(), want.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= got.size()) {
      ADD_FAILURE() << "missing message " << i << ": " << want[i];
    } else if (i >= want.size()) {
      ADD_FAILURE() << "unexpected message " << i << ": " << got[i];
    } else if (!(got[i] == want[i])) {
      ADD_FAILURE() << "message " << i << ": got " << got[i] << ", expected " << want[i];
    }
  }
}

// MakeDisplay sets display_ while desktop_ is being built, and ui_ then dereferences it, so
// desktop_ has to be declared before ui_.
WindowTest::WindowTest() : desktop_(MakeDisplay(display_)), ui_(*display_, clock_) {
  current_ = this;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecorderProc;
  wc.hbrBackground = clWhite;
  wc.lpszClassName = kRecorderClass;
  RegisterClass(wc);
}

// Cleared before the members are destroyed, so a message sent while desktop_ goes down reaches
// DefWindowProc and not a dying log_.
WindowTest::~WindowTest() { current_ = nullptr; }

LRESULT WindowTest::RecorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowTest* self = current_;
  if (!self) return DefWindowProc(hwnd, msg, wParam, lParam);
  // Logged before the handler runs, so messages sent from within it follow the one that caused
  // them.
  self->log_.push_back({hwnd, msg, wParam, lParam});
  if (auto it = self->handlers_.find(hwnd); it != self->handlers_.end()) {
    const Handler handler = it->second;  // the handler may replace itself
    if (std::optional<LRESULT> r = handler(hwnd, msg, wParam, lParam)) return *r;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND WindowTest::CreateTop(const TRect& bounds, DWORD style, DWORD exStyle) {
  return CreateWindowEx(exStyle, kRecorderClass, "", style, bounds.Left, bounds.Top, bounds.Width(),
                        bounds.Height(), nullptr);
}

HWND WindowTest::CreateChild(HWND parent, const TRect& bounds, DWORD style, LONG_PTR id) {
  return CreateWindowEx(0, kRecorderClass, "", style, bounds.Left, bounds.Top, bounds.Width(),
                        bounds.Height(), parent, id);
}

// Empties the whole log: messages that the filter leaves out are dropped too and do not appear in
// a later call.
std::vector<Received> WindowTest::Take(const std::set<UINT>& only) {
  std::vector<Received> out;
  for (const Received& r : log_)
    if (only.empty() || only.count(r.message)) out.push_back(r);
  log_.clear();
  return out;
}
