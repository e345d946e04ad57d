#include "platform/user/Window.h"

#include <algorithm>
#include <exception>

#include "platform/user/MessageQueue.h"
#include "platform/user/WindowErrors.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

// A new window goes to the top of its siblings, below the topmost ones unless it is topmost.
void InsertOnTop(WindowManager& wm, WindowRecord& w) {
  WindowList& list = wm.Siblings(w);
  auto at = list.begin();
  if (!w.parent && !(w.exStyle & WS_EX_TOPMOST))
    at = std::find_if(list.begin(), list.end(), [&wm](HWND h) {
      const WindowRecord* s = wm.Find(h);
      return s && !(s->exStyle & WS_EX_TOPMOST);
    });
  wm.Link(w, at);
}

// Pre-order: the window, then its children front to back.
void CollectTree(WindowManager& wm, HWND h, std::vector<HWND>& out) {
  const WindowRecord* w = wm.Find(h);
  if (!w) return;
  out.push_back(h);
  const WindowList children = w->children;
  for (HWND c : children) CollectTree(wm, c, out);
}

}  // namespace

bool RegisterClass(const WNDCLASS& wc) {
  if (!wc.lpfnWndProc) throw EWindowError("Window class \"" + wc.lpszClassName + "\" has no window procedure");
  if (wc.lpszClassName.empty()) throw EWindowError("Window class without a name");
  // emplace leaves an existing class of that name as it is and reports false; it does not replace
  // it.
  return Wm().classes.emplace(wc.lpszClassName, std::make_shared<const WNDCLASS>(wc)).second;
}

// Living windows share ownership of their class record, so they keep it after the name is gone.
bool UnregisterClass(const std::string& className) { return Wm().classes.erase(className) > 0; }

bool GetClassInfo(const std::string& className, WNDCLASS& out) {
  auto it = Wm().classes.find(className);
  if (it == Wm().classes.end()) return false;
  out = *it->second;
  return true;
}

std::string GetClassName(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w ? w->cls->lpszClassName : std::string();
}

HWND CreateWindowEx(DWORD exStyle, const std::string& className, const std::string& windowName,
                    DWORD style, int x, int y, int width, int height, HWND parent,
                    LONG_PTR idOrMenu, void* param) {
  WindowManager& wm = Wm();
  auto cls = wm.classes.find(className);
  if (cls == wm.classes.end()) throw EWindowError("Window class \"" + className + "\" is not registered");
  if ((style & WS_CHILD) && !wm.Find(parent)) throw EWindowError("A child window needs a live parent window");

  auto record = std::make_unique<WindowRecord>();
  record->cls = cls->second;
  record->proc = cls->second->lpfnWndProc;
  const bool child = (style & WS_CHILD) != 0;
  // Overlapped windows always have a caption and clip their siblings.
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (style & (WS_THICKFRAME | WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) exStyle |= WS_EX_WINDOWEDGE;
  record->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  record->exStyle = exStyle;
  if (child) {
    record->parent = parent;
    record->id = idOrMenu;
  } else if (parent) {
    record->owner = GetAncestor(parent, GA_ROOT);
  }
  if (x == CW_USEDEFAULT) {
    const TPoint at = child ? TPoint{0, 0} : DefaultTopLevelPosition();
    x = at.X;
    y = at.Y;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : DefaultTopLevelSize().cx;
    height = child ? 0 : DefaultTopLevelSize().cy;
  }
  record->rect = WindowBounds(x, y, width, height);
  record->client = {0, 0, record->rect.Width(), record->rect.Height()};

  const HWND h = wm.Allocate(std::move(record));
  WindowRecord& w = wm.Get(h);
  InsertOnTop(wm, w);
  OnWindowCreated(h);

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.x = x;
  cs.y = y;
  cs.cx = w.rect.Width();
  cs.cy = w.rect.Height();
  cs.style = style;
  cs.lpszName = windowName.c_str();
  cs.lpszClass = className.c_str();
  cs.dwExStyle = exStyle;

  if (!SendMessage(h, WM_NCCREATE, 0, ToLParam(&cs))) {
    DestroyWindow(h);
    return nullptr;
  }
  RecalcClientRect(h);
  if (SendMessage(h, WM_CREATE, 0, ToLParam(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!IsWindow(h)) return nullptr;
  SendSizeAndMove(h);
  if (style & WS_MAXIMIZE) ShowWindow(h, (style & WS_VISIBLE) ? SW_SHOWMAXIMIZED : SW_MAXIMIZE);
  else if (style & WS_MINIMIZE) ShowWindow(h, SW_SHOWMINNOACTIVE);
  else if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
  if (child && IsWindow(h) && !(exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<int>(idOrMenu)), HandleToLParam(h));
  return IsWindow(h) ? h : nullptr;
}

bool DestroyWindow(HWND hwnd) {
  WindowManager& wm = Wm();
  WindowRecord* w = wm.Find(hwnd);
  if (!w) return false;
  if (w->destroying) return true;

  // Owned windows go first.
  if (!w->parent)
    for (HWND other : wm.AllWindows())
      if (const WindowRecord* o = wm.Find(other); o && o->owner == hwnd) DestroyWindow(other);
  if (!IsWindow(hwnd)) return true;

  if (IsWindowVisible(hwnd))
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!IsWindow(hwnd)) return true;

  std::vector<HWND> tree;
  CollectTree(wm, hwnd, tree);
  for (HWND h : tree)
    if (WindowRecord* t = wm.Find(h)) t->destroying = true;
  // A handler that raises does not stop the tear-down: the first error is raised at the end.
  std::exception_ptr failure;
  auto send = [&failure](HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    try {
      SendMessage(h, msg, wParam, lParam);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  if (const WindowRecord* t = wm.Find(hwnd); t && t->parent && !(t->exStyle & WS_EX_NOPARENTNOTIFY))
    send(t->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<int>(t->id)), HandleToLParam(hwnd));
  for (HWND h : tree) OnWindowDestroying(h);
  for (HWND h : tree) send(h, WM_DESTROY, 0, 0);
  // Children are freed before their parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    // Children its handlers gave the window while it was dying are all it has left: they go too.
    if (const WindowRecord* t = wm.Find(*it))
      for (HWND late : WindowList(t->children)) {
        try {
          DestroyWindow(late);
        } catch (...) {
          if (!failure) failure = std::current_exception();
        }
      }
    send(*it, WM_NCDESTROY, 0, 0);
    if (WindowRecord* t = wm.Find(*it)) {
      wm.Unlink(*t);
      OnWindowFreed(*it);
      wm.Free(*it);
    }
  }
  if (failure) std::rethrow_exception(failure);
  return true;
}

bool IsWindow(HWND hwnd) { return Wm().Find(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return nullptr;
  return w->parent ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent) {
  WindowManager& wm = Wm();
  WindowRecord* w = wm.Find(child);
  if (!w) return nullptr;
  if (newParent && (!wm.Find(newParent) || newParent == child || IsChild(child, newParent)))
    throw EWindowError("A window cannot be moved under itself or a dead window");
  const HWND old = w->parent;
  const bool wasVisible = IsWindowVisible(child);
  if (wasVisible) ShowWindow(child, SW_HIDE);
  w = &wm.Get(child);
  OnWindowLeavingTree(child);
  wm.Unlink(*w);
  w->parent = newParent;
  if (newParent) {
    w->style = (w->style | WS_CHILD) & ~WS_POPUP;
    w->owner = nullptr;
  } else {
    w->style &= ~WS_CHILD;
  }
  InsertOnTop(wm, *w);
  OnWindowJoinedTree(child);
  if (wasVisible) ShowWindow(child, SW_SHOWNA);
  return old;
}

// Walks up from hwnd, so grandchildren count too, but a window is not its own child. Owners are
// not followed.
bool IsChild(HWND parent, HWND hwnd) {
  WindowManager& wm = Wm();
  for (const WindowRecord* w = wm.Find(hwnd); w && w->parent; w = wm.Find(w->parent))
    if (w->parent == parent) return true;
  return false;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent;
    case GA_ROOT:
      while (w->parent) w = &wm.Get(w->parent);
      return w->handle;
    // Climbs parents to the root, then jumps to its owner and climbs again until there is none.
    // For a button in a dialog owned by a main window, GA_ROOT gives the dialog and this gives the
    // main window.
    case GA_ROOTOWNER:
      for (;;) {
        while (w->parent) w = &wm.Get(w->parent);
        const WindowRecord* owner = wm.Find(w->owner);
        if (!owner) return w->handle;
        w = owner;
      }
    default: return nullptr;
  }
}

LONG_PTR ProcToLong(WNDPROC proc) { return reinterpret_cast<LONG_PTR>(proc); }
WNDPROC LongToProc(LONG_PTR value) { return reinterpret_cast<WNDPROC>(value); }

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return ProcToLong(w->proc);
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    case GWL_ID: return w->id;
    case GWL_HWNDPARENT: return HandleToLParam(GetParent(hwnd));
    default: throw EWindowError("Unknown window long index " + std::to_string(index));
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWL_WNDPROC:
      if (!value) throw EWindowError("A window procedure cannot be null");
      old = ProcToLong(w->proc);
      w->proc = LongToProc(value);
      return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: return SetWindowStyle(hwnd, index, static_cast<DWORD>(value));
    case GWLP_USERDATA: old = w->userData; w->userData = value; return old;
    case GWL_ID: old = w->id; w->id = value; return old;
    case GWL_HWNDPARENT:
      old = HandleToLParam(w->owner);
      if (!w->parent) {
        w->owner = GetAncestor(LParamToHandle(value), GA_ROOT);
        OnWindowOwnerChanged(hwnd);
      }
      return old;
    default: throw EWindowError("Unknown window long index " + std::to_string(index));
  }
}

WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc) {
  return LongToProc(SetWindowLongPtr(hwnd, GWL_WNDPROC, ProcToLong(proc)));
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return proc(hwnd, msg, wParam, lParam);
}

bool SetWindowText(HWND hwnd, const std::string& text) {
  return SendMessage(hwnd, WM_SETTEXT, 0, ToLParam(text.c_str())) != 0;
}

int GetWindowTextLength(HWND hwnd) {
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowText(HWND hwnd) {
  const int length = GetWindowTextLength(hwnd);
  // WM_GETTEXT counts the closing zero in its size, hence the extra byte: for a length of 5 the
  // buffer holds 6.
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied = SendMessage(hwnd, WM_GETTEXT, buffer.size(), ToLParam(buffer.data()));
  // The window's answer is held between 0 and the length, so a procedure returning an odd count
  // cannot make the string grow or the size go negative.
  buffer.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return buffer;
}
