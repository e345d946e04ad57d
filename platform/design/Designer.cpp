#include "platform/design/Designer.h"

#include <algorithm>
#include <map>

#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TextCase.h"
#include "platform/design/PalettePicture.h"
#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"
#include "platform/user/Screen.h"
#include "platform/user/Window.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

constexpr int kHandleSize = 6;
constexpr std::size_t kUndoDepth = 64;
constexpr int kDragThreshold = 3;

// Windows the designer shows over the form that the mouse passes through to the form.
LRESULT OverlayProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, ps);
    if (auto* picture = reinterpret_cast<TBitmap*>(GetWindowLongPtr(hwnd, GWLP_USERDATA))) {
      TCanvas canvas;
      canvas.SetHandle(ps.hdc);
      canvas.Draw(2, 2, picture);
      canvas.SetHandle(nullptr);
    }
    EndPaint(hwnd, ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Registered with each desktop: a class lives as long as the desktop it was registered on.
const char* OverlayClass(TColor background) {
  WNDCLASS wc;
  wc.lpfnWndProc = OverlayProc;
  wc.hbrBackground = background;
  wc.lpszClassName = background == clBlack ? "DesignGrabHandle" : "DesignComponentIcon";
  RegisterClass(wc);
  return background == clBlack ? "DesignGrabHandle" : "DesignComponentIcon";
}

HWND CreateOverlay(HWND parent, TColor background, const TRect& r) {
  HWND w = CreateWindowEx(0, OverlayClass(background), "", WS_CHILD | WS_VISIBLE, r.Left, r.Top, r.Width(),
                          r.Height(), parent, 0);
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return w;
}

bool IsControl(const TComponent* c) { return dynamic_cast<const TControl*>(c) != nullptr; }

TRect Normalized(TPoint a, TPoint b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

TFormObject* FindNode(TFormObject& node, const std::string& name) {
  if (SameText(node.Name, name)) return &node;
  for (TFormObject& child : node.Children)
    if (TFormObject* found = FindNode(child, name)) return found;
  return nullptr;
}

void CollectNames(const TFormObject& node, std::vector<std::string>& names) {
  if (!node.Name.empty()) names.push_back(node.Name);
  for (const TFormObject& child : node.Children) CollectNames(child, names);
}

bool Taken(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, name); });
}

std::string FreeName(const std::string& className, std::vector<std::string>& taken) {
  const std::string base = className.size() > 1 && (className[0] == 'T' || className[0] == 't') ? className.substr(1) : className;
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (!Taken(taken, name)) {
      taken.push_back(name);
      return name;
    }
  }
}

// Pasted objects get names no component on the form has, their children too.
void Rename(TFormObject& node, std::vector<std::string>& taken) {
  if (!node.Name.empty()) {
    if (Taken(taken, node.Name)) node.Name = FreeName(node.ClassName, taken);
    else taken.push_back(node.Name);
  }
  for (TFormObject& child : node.Children) Rename(child, taken);
}

}  // namespace

// Eight black squares at the corners and edge middles of the one selected control.
class TDesigner::TGrabHandles {
public:
  explicit TGrabHandles(HWND form) : form_(form) {}
  ~TGrabHandles() { Hide(); }

  void Show(const TRect& r) {
    Hide();
    for (int i = 0; i < 8; ++i) windows_.push_back(CreateOverlay(form_, clBlack, HandleRect(r, i)));
    bounds_ = r;
  }
  void Hide() {
    for (HWND w : windows_) DestroyWindow(w);
    windows_.clear();
  }
  // The handle at the point, -1 for none. Handles: 0 top left, then clockwise.
  int HandleAt(TPoint p) const {
    if (windows_.empty()) return -1;
    for (int i = 0; i < 8; ++i)
      if (HandleRect(bounds_, i).Contains(p)) return i;
    return -1;
  }
  static TRect HandleRect(const TRect& r, int index) {
    const int xs[] = {r.Left, (r.Left + r.Right) / 2, r.Right};
    const int ys[] = {r.Top, (r.Top + r.Bottom) / 2, r.Bottom};
    static const int column[] = {0, 1, 2, 2, 2, 1, 0, 0};
    static const int row[] = {0, 0, 0, 1, 2, 2, 2, 1};
    const int x = xs[column[index]] - kHandleSize / 2, y = ys[row[index]] - kHandleSize / 2;
    return {x, y, x + kHandleSize, y + kHandleSize};
  }

private:
  HWND form_;
  std::vector<HWND> windows_;
  TRect bounds_;
};

// Components without bounds of their own, shown as their palette picture at their design
// position.
class TDesigner::TNonVisualIcons {
public:
  static constexpr int kSize = kPalettePictureSize + 4;

  explicit TNonVisualIcons(TDesignedForm& form) : form_(form) {}
  ~TNonVisualIcons() { Clear(); }

  void Refresh() {
    Clear();
    for (int i = 0; i < form_.ComponentCount(); ++i) {
      TComponent* c = form_.Components(i);
      if (IsControl(c)) continue;
      TIcon icon{c, PalettePicture(c->ClassType()), nullptr};
      icon.window = CreateOverlay(form_.Handle(), clBtnFace, RectOf(*c));
      SetWindowLongPtr(icon.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(icon.picture.get()));
      icons_.push_back(std::move(icon));
    }
  }
  TComponent* At(TPoint p) const {
    for (auto it = icons_.rbegin(); it != icons_.rend(); ++it)
      if (RectOf(*it->component).Contains(p)) return it->component;
    return nullptr;
  }
  static TRect RectOf(const TComponent& c) {
    const TPoint p = c.DesignPosition();
    return {p.X, p.Y, p.X + kSize, p.Y + kSize};
  }

private:
  struct TIcon {
    TComponent* component;
    std::unique_ptr<TBitmap> picture;
    HWND window;
  };
  void Clear() {
    for (TIcon& icon : icons_) DestroyWindow(icon.window);
    icons_.clear();
  }
  TDesignedForm& form_;
  std::vector<TIcon> icons_;
};

namespace {

// The original window procedures of the hooked controls.
std::map<const TDesigner*, std::map<TControl*, TWndMethod>>& Hooks() {
  static std::map<const TDesigner*, std::map<TControl*, TWndMethod>> hooks;
  return hooks;
}

void CollectWindowed(TWinControl& control, std::vector<TWinControl*>& out) {
  out.push_back(&control);
  for (int i = 0; i < control.ControlCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(control.Controls(i))) CollectWindowed(*w, out);
}

}  // namespace

TDesigner::TDesigner(TDesignedForm& form)
    : form_(form), handles_(std::make_unique<TGrabHandles>(form.Handle())),
      icons_(std::make_unique<TNonVisualIcons>(form)) {
  HookAll();
  icons_->Refresh();
  selection_ = {&form_};
  InvalidateRect(form_.Handle(), std::nullopt, true);
}

TDesigner::~TDesigner() {
  handles_.reset();
  icons_.reset();
  std::vector<TWinControl*> present;
  CollectWindowed(form_, present);
  for (auto& [control, original] : Hooks()[this])
    if (std::find(present.begin(), present.end(), control) != present.end()) control->SetWindowProc(original);
  Hooks().erase(this);
  InvalidateRect(form_.Handle(), std::nullopt, true);
}

void TDesigner::HookAll() {
  std::vector<TWinControl*> present;
  CollectWindowed(form_, present);
  auto& hooks = Hooks()[this];
  // Controls destroyed since: their entries go before a new control can take their address.
  std::erase_if(hooks, [&](const auto& entry) {
    return std::find(present.begin(), present.end(), entry.first) == present.end();
  });
  for (TWinControl* control : present)
    if (!hooks.count(control)) Hook(*control);
}

void TDesigner::Hook(TControl& control) {
  TWndMethod original = control.WindowProc();
  Hooks()[this][&control] = original;
  control.SetWindowProc([this, &control, original](TMessage& m) { WindowMessage(control, original, m); });
}

void TDesigner::WindowMessage(TControl& control, const TWndMethod& original, TMessage& message) {
  const UINT msg = message.Msg;
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
    const TPoint formPoint = form_.ScreenToClient(control.ClientToScreen(LParamToPoint(message.LParam)));
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) MouseDown(formPoint, (message.WParam & MK_SHIFT) != 0);
    else if (msg == WM_MOUSEMOVE) MouseMove(formPoint);
    else if (msg == WM_LBUTTONUP) MouseUp(formPoint);
    return;
  }
  if (msg == WM_KEYDOWN) {
    KeyDown(static_cast<int>(message.WParam));
    return;
  }
  if (msg == WM_KEYUP || msg == WM_CHAR) return;
  original(message);
  if (msg == WM_ERASEBKGND && &control == &form_ && grid_ > 1) {
    DC& dc = *WParamToDC(message.WParam);
    const TRect client = form_.ClientRect();
    for (int y = 0; y < client.Bottom; y += grid_)
      for (int x = 0; x < client.Right; x += grid_) dc.SetPixel(x, y, clBlack);
  }
}

// Mouse

void TDesigner::MouseDown(TPoint p, bool shift) {
  SetFocus(form_.Handle());
  SetCapture(form_.Handle());
  dragStart_ = dragLast_ = p;
  if (placing_) {
    drag_ = TDrag::Placing;
    return;
  }
  sizingHandle_ = selection_.size() == 1 ? handles_->HandleAt(p) : -1;
  if (sizingHandle_ >= 0) {
    drag_ = TDrag::Sizing;
  } else {
    TComponent* hit = ComponentAt(p);
    if (hit == &form_) {
      if (!shift) Select(&form_);
      drag_ = TDrag::Band;
      return;
    }
    const bool selected = std::find(selection_.begin(), selection_.end(), hit) != selection_.end();
    if (shift) {
      Select(hit, true);
      drag_ = TDrag::None;
      return;
    }
    if (!selected) Select(hit);
    drag_ = TDrag::Moving;
  }
  dragOrigins_.clear();
  for (TComponent* c : selection_) {
    if (auto* control = dynamic_cast<TControl*>(c)) dragOrigins_.push_back(control->BoundsRect());
    else dragOrigins_.push_back(TNonVisualIcons::RectOf(*c));
  }
  undo_.push_back(WriteComponent(form_));
}

void TDesigner::MouseMove(TPoint p) {
  if (drag_ != TDrag::Moving && drag_ != TDrag::Sizing) return;
  if (dragLast_ == p) return;
  dragLast_ = p;
  const int dx = p.X - dragStart_.X, dy = p.Y - dragStart_.Y;
  for (std::size_t i = 0; i < selection_.size(); ++i) {
    TComponent* c = selection_[i];
    TRect r = dragOrigins_[i];
    if (drag_ == TDrag::Moving) {
      const int left = Snap(r.Left + dx), top = Snap(r.Top + dy);
      r = {left, top, left + r.Width(), top + r.Height()};
    } else {
      const int h = sizingHandle_;
      if (h == 0 || h == 6 || h == 7) r.Left = std::min(Snap(r.Left + dx), r.Right - 1);
      if (h == 2 || h == 3 || h == 4) r.Right = std::max(Snap(r.Right + dx), r.Left + 1);
      if (h == 0 || h == 1 || h == 2) r.Top = std::min(Snap(r.Top + dy), r.Bottom - 1);
      if (h == 4 || h == 5 || h == 6) r.Bottom = std::max(Snap(r.Bottom + dy), r.Top + 1);
    }
    if (auto* control = dynamic_cast<TControl*>(c)) control->SetBoundsRect(r);
    else c->SetDesignPosition({r.Left, r.Top});
  }
  if (!IsControl(selection_.front())) icons_->Refresh();
  ShowSelection();
}

void TDesigner::MouseUp(TPoint p) {
  ReleaseCapture();
  const TDrag drag = drag_;
  drag_ = TDrag::None;
  const bool moved = std::abs(p.X - dragStart_.X) >= kDragThreshold || std::abs(p.Y - dragStart_.Y) >= kDragThreshold;
  switch (drag) {
    case TDrag::Placing: Place(dragStart_, moved ? p : dragStart_); break;
    case TDrag::Band:
      if (moved) FinishBand(p);
      break;
    case TDrag::Moving:
    case TDrag::Sizing:
      if (dragLast_ != dragStart_) Changed();
      else undo_.pop_back();
      break;
    case TDrag::None: break;
  }
}

TComponent* TDesigner::ComponentAt(TPoint p) const {
  if (TComponent* icon = icons_->At(p)) return icon;
  TWinControl* container = &form_;
  TPoint local = p;
  TControl* hit = nullptr;
  while (TControl* c = container->ControlAtPos(local, true, true)) {
    hit = c;
    auto* windowed = dynamic_cast<TWinControl*>(c);
    if (!windowed) break;
    local = windowed->ScreenToClient(container->ClientToScreen(local));
    container = windowed;
  }
  // Parts a component makes for itself (a notebook's pages) select the component.
  for (TControl* c = hit; c; c = c->Parent())
    if (c->Owner() == &form_) return c;
  return &form_;
}

TWinControl* TDesigner::ContainerAt(TPoint p) const {
  for (TControl* c = dynamic_cast<TControl*>(ComponentAt(p)); c; c = c->Parent())
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->ControlStyle().Contains(csAcceptsControls)) return w;
  return &form_;
}

TRect TDesigner::FormRectOf(const TControl& control) const {
  if (&control == &form_) return form_.ClientRect();
  const TPoint origin = form_.ScreenToClient(control.Parent()->ClientToScreen({control.Left(), control.Top()}));
  return {origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
}

int TDesigner::Snap(int value) const {
  if (grid_ <= 1) return value;
  const int down = value >= 0 ? value / grid_ * grid_ : -((-value + grid_ - 1) / grid_ * grid_);
  return value - down < grid_ - (value - down) ? down : down + grid_;
}

void TDesigner::SetGrid(int pixels) {
  grid_ = std::max(1, pixels);
  InvalidateRect(form_.Handle(), std::nullopt, true);
}

// Placing

std::string TDesigner::UniqueName(const TClassInfo& cls) const {
  std::vector<std::string> taken;
  for (int i = 0; i < form_.ComponentCount(); ++i) taken.push_back(form_.Components(i)->Name());
  taken.push_back(form_.Name());
  return FreeName(cls.Name(), taken);
}

void TDesigner::Place(TPoint from, TPoint to) {
  const TClassInfo* cls = placing_;
  placing_ = nullptr;
  if (!cls->Factory()) return;
  BeforeChange();
  TWinControl* parent = ContainerAt(from);
  TComponent* component = cls->Factory()(&form_);
  component->SetDesigning(true);
  component->SetName(UniqueName(*cls));
  const TPoint start{Snap(from.X), Snap(from.Y)};
  if (auto* control = dynamic_cast<TControl*>(component)) {
    const TPoint origin = parent->ScreenToClient(form_.ClientToScreen(start));
    TRect r{origin.X, origin.Y, origin.X + control->Width(), origin.Y + control->Height()};
    if (to != from) {
      const TRect band = Normalized(start, {Snap(to.X), Snap(to.Y)});
      r = {origin.X, origin.Y, origin.X + std::max(band.Width(), 1), origin.Y + std::max(band.Height(), 1)};
      if (to.X < from.X || to.Y < from.Y) {
        const TPoint corner = parent->ScreenToClient(form_.ClientToScreen({band.Left, band.Top}));
        r = {corner.X, corner.Y, corner.X + band.Width(), corner.Y + band.Height()};
      }
    }
    control->SetParent(parent);
    control->SetBoundsRect(r);
    HookAll();
  } else {
    component->SetDesignPosition(start);
    icons_->Refresh();
  }
  Select(component);
  if (OnPlaced) OnPlaced(component);
  Changed();
}

void TDesigner::FinishBand(TPoint to) {
  const TRect band = Normalized(dragStart_, to);
  std::vector<TComponent*> inside;
  for (int i = 0; i < form_.ComponentCount(); ++i) {
    TComponent* c = form_.Components(i);
    auto* control = dynamic_cast<TControl*>(c);
    const TRect r = control ? (control->Parent() == &form_ ? control->BoundsRect() : TRect{}) : TNonVisualIcons::RectOf(*c);
    if (!r.IsEmpty() && r.Left < band.Right && band.Left < r.Right && r.Top < band.Bottom && band.Top < r.Bottom)
      inside.push_back(c);
  }
  if (inside.empty()) return;
  selection_ = inside;
  ShowSelection();
  if (OnSelectionChanged) OnSelectionChanged();
}

// Selection

void TDesigner::Select(TComponent* component, bool addOrToggle) {
  if (!addOrToggle || component == &form_ || selection_.front() == &form_) {
    selection_ = {component};
  } else if (auto it = std::find(selection_.begin(), selection_.end(), component); it != selection_.end()) {
    selection_.erase(it);
    if (selection_.empty()) selection_ = {&form_};
  } else {
    selection_.push_back(component);
  }
  ShowSelection();
  if (OnSelectionChanged) OnSelectionChanged();
}

void TDesigner::ShowSelection() {
  handles_->Hide();
  if (selection_.size() != 1 || selection_.front() == &form_) return;
  TComponent* c = selection_.front();
  handles_->Show(IsControl(c) ? FormRectOf(*static_cast<TControl*>(c)) : TNonVisualIcons::RectOf(*c));
}

// Keys

bool TDesigner::KeyDown(int key) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  const int step = ctrl ? 1 : grid_;
  int dx = 0, dy = 0;
  switch (key) {
    case VK_LEFT: dx = -step; break;
    case VK_RIGHT: dx = step; break;
    case VK_UP: dy = -step; break;
    case VK_DOWN: dy = step; break;
    case VK_DELETE: DeleteSelection(); return true;
    case VK_ESCAPE:
      if (auto* control = dynamic_cast<TControl*>(selection_.front()); control && control->Parent())
        Select(control->Parent()->Owner() == &form_ ? control->Parent() : &form_);
      return true;
    case VK_C: if (ctrl) CopySelection(); return ctrl;
    case VK_X: if (ctrl) CutSelection(); return ctrl;
    case VK_V: if (ctrl) Paste(); return ctrl;
    case VK_Z: if (ctrl) Undo(); return ctrl;
    default: return false;
  }
  if (selection_.front() == &form_) return true;
  if (shift) MoveSelection(0, 0, dx, dy);
  else MoveSelection(dx, dy, 0, 0);
  return true;
}

void TDesigner::MoveSelection(int dx, int dy, int dw, int dh) {
  BeforeChange();
  for (TComponent* c : selection_) {
    if (auto* control = dynamic_cast<TControl*>(c)) {
      control->SetBounds(control->Left() + dx, control->Top() + dy, std::max(1, control->Width() + dw),
                         std::max(1, control->Height() + dh));
    } else if (dw == 0 && dh == 0) {
      c->SetDesignPosition({c->DesignPosition().X + dx, c->DesignPosition().Y + dy});
    }
  }
  icons_->Refresh();
  Changed();
}

// Changes

// A step is the form's text before a change. A change that left the text as it was (a dialog
// cancelled, a value typed again) is no step: the next change does not push a copy of it, and
// Undo passes over it.
void TDesigner::BeforeChange() {
  std::string design = WriteComponent(form_);
  if (!undo_.empty() && undo_.back() == design) return;
  undo_.push_back(std::move(design));
  if (undo_.size() > kUndoDepth) undo_.erase(undo_.begin());
}

void TDesigner::CancelChange() {
  if (!undo_.empty()) undo_.pop_back();
}

void TDesigner::Changed() {
  ShowSelection();
  if (OnModified) OnModified();
}

void TDesigner::DeleteSelection() {
  if (selection_.front() == &form_) return;
  BeforeChange();
  handles_->Hide();
  for (TComponent* c : selection_) delete c;
  selection_ = {&form_};
  HookAll();
  icons_->Refresh();
  if (OnSelectionChanged) OnSelectionChanged();
  Changed();
}

void TDesigner::CopySelection() {
  if (selection_.front() == &form_) return;
  TFormObject tree = ParseFormFile(WriteComponent(form_));
  std::string text;
  for (TComponent* c : selection_)
    if (const TFormObject* node = FindNode(tree, c->Name())) text += PrintFormFile(*node);
  SetClipboardText(text);
}

void TDesigner::CutSelection() {
  CopySelection();
  DeleteSelection();
}

void TDesigner::Paste() {
  const std::optional<std::string> text = GetClipboardText();
  if (!text || text->empty()) return;
  // The clipboard holds one object after another: read as the children of a frame.
  TFormObject pasted = ParseFormFile("object Clipboard: TForm\n" + *text + "\nend\n");
  TFormObject tree = ParseFormFile(WriteComponent(form_));
  auto* target = dynamic_cast<TWinControl*>(selection_.front());
  if (!target || !target->ControlStyle().Contains(csAcceptsControls)) target = &form_;
  TFormObject* targetNode = target == &form_ ? &tree : FindNode(tree, target->Name());
  std::vector<std::string> taken;
  CollectNames(tree, taken);
  std::vector<std::string> names;
  for (TFormObject& object : pasted.Children) {
    Rename(object, taken);
    names.push_back(object.Name);
    const TClassInfo* cls = GetClass(object.ClassName);
    (cls && cls->InheritsFrom(TControl::StaticClass()) ? targetNode : &tree)->Children.push_back(std::move(object));
  }
  BeforeChange();
  Reload(PrintFormFile(tree), names);
  Changed();
}

bool TDesigner::Undo() {
  const std::string current = WriteComponent(form_);
  while (!undo_.empty() && undo_.back() == current) undo_.pop_back();
  if (undo_.empty()) return false;
  std::vector<std::string> names;
  for (TComponent* c : selection_)
    if (c != &form_) names.push_back(c->Name());
  const std::string design = std::move(undo_.back());
  undo_.pop_back();
  Reload(design, names);
  Changed();
  return true;
}

void TDesigner::Reload(const std::string& design, const std::vector<std::string>& selectNames) {
  handles_->Hide();
  selection_ = {&form_};
  form_.DestroyComponents();
  HookAll();
  ReadComponent(design, form_);
  HookAll();
  icons_->Refresh();
  std::vector<TComponent*> selected;
  for (const std::string& name : selectNames)
    if (TComponent* c = form_.FindComponent(name)) selected.push_back(c);
  if (!selected.empty()) selection_ = selected;
  ShowSelection();
  if (OnSelectionChanged) OnSelectionChanged();
}
