// Docking controls into dock sites and floating them in tool windows of their own. A dock drag
// runs on the drag session: the site under the pointer is asked, a frame shows where the control
// would go, and the release docks it there, or floats it where no site takes it or Ctrl is held.

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/DockForm.h"
#include "platform/vcl/controls/DockImage.h"
#include "platform/vcl/controls/DockState.h"
#include "platform/vcl/controls/DockTree.h"
#include "platform/vcl/controls/DragSession.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/controls/RareEvents.h"

namespace {

// The dock sites, in the order they became sites.
std::vector<TWinControl*>& Sites() {
  static std::vector<TWinControl*> sites;
  return sites;
}

// The size a control floats with: its own while it floats, else its undock size where set.
TSize FloatSize(const TControl& control) {
  if (control.Floating()) return {control.Width(), control.Height()};
  return {control.UndockWidth() > 0 ? control.UndockWidth() : control.Width(),
          control.UndockHeight() > 0 ? control.UndockHeight() : control.Height()};
}

// The control's rectangle on the screen, non-client part included.
TRect ScreenBounds(const TControl& control) {
  const TPoint topLeft = control.Parent() ? control.Parent()->ClientToScreen({control.Left(), control.Top()})
                                          : TPoint{control.Left(), control.Top()};
  return Bounds(topLeft.X, topLeft.Y, control.Width(), control.Height());
}

// Moves and sizes a tool window so that its client area covers screenRect.
void PlaceFloatingSite(TWinControl& site, const TRect& screenRect) {
  const TPoint origin = site.ClientOrigin();
  const TRect client = site.ClientRect();
  const int dx = origin.X - site.Left(), dy = origin.Y - site.Top();
  site.SetBounds(screenRect.Left - dx, screenRect.Top - dy, site.Width() + screenRect.Width() - client.Width(),
                 site.Height() + screenRect.Height() - client.Height());
}

}  // namespace

TDockSiteState::TDockSiteState(TWinControl* s) : site(s) {}

TDockSiteState::~TDockSiteState() {
  std::erase(Sites(), site);
  for (TControlDockState* control : leftBy) control->lastSite = nullptr;
}

TControlDockState::~TControlDockState() { LeftSite(nullptr); }

void TControlDockState::LeftSite(TDockSiteState* site) {
  if (lastSite) std::erase(lastSite->leftBy, this);
  lastSite = site;
  if (lastSite) lastSite->leftBy.push_back(this);
}

// The dock object

const TClassInfo& TDragDockObject::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TDragDockObject>("TDragDockObject", TBaseDragControlObject::StaticClass()).Build();
  return info;
}

TCursor TDragDockObject::GetDragCursor(bool, int, int) { return crArrow; }

void TDragDockObject::Finished(TObject* target, int x, int y, bool) {
  if (Control()) Control()->DoEndDock(target, x, y);
}

void TDragDockObject::SetDropPlace(TAlign align, TControl* onControl) {
  dropAlign_ = align;
  dropOnControl_ = onControl;
}

// The docked control's side

TControlDockState& TControl::DockState() {
  if (!dock_) dock_ = std::make_unique<TControlDockState>();
  return *dock_;
}

TWinControl* TControl::HostDockSite() const { return dock_ ? dock_->hostDockSite : nullptr; }

bool TControl::Floating() const {
  const TWinControl* host = HostDockSite();
  return host && host->dockSite_ && host->dockSite_->floatingHost;
}

int TControl::UndockWidth() const { return dock_ ? dock_->undockWidth : 0; }
int TControl::UndockHeight() const { return dock_ ? dock_->undockHeight : 0; }
void TControl::SetUndockWidth(int value) { DockState().undockWidth = std::max(0, value); }
void TControl::SetUndockHeight(int value) { DockState().undockHeight = std::max(0, value); }

const TClassInfo* TControl::FloatingDockSiteClass() const { return dock_ ? dock_->floatingDockSiteClass : nullptr; }

void TControl::SetFloatingDockSiteClass(const TClassInfo* value) {
  if (value && !value->InheritsFrom(TWinControl::StaticClass()))
    throw EInvalidOperation("A control cannot float in a " + value->Name() + ": it is not a windowed control");
  DockState().floatingDockSiteClass = value;
}

const TStartDockEvent& TControl::OnStartDock() const {
  return rareEvents_ ? rareEvents_->onStartDock : NoEvent<TStartDockEvent>();
}
void TControl::SetOnStartDock(const TStartDockEvent& e) { RareEvents().onStartDock = e; }
const TEndDragEvent& TControl::OnEndDock() const {
  return rareEvents_ ? rareEvents_->onEndDock : NoEvent<TEndDragEvent>();
}
void TControl::SetOnEndDock(const TEndDragEvent& e) { RareEvents().onEndDock = e; }

void TControl::DoStartDock(TDragDockObject*& dragObject) {
  if (OnStartDock().Assigned()) OnStartDock()(this, dragObject);
}

void TControl::DoEndDock(TObject* target, int x, int y) {
  if (OnEndDock().Assigned()) OnEndDock()(this, target, x, y);
}

bool TControl::ManualDock(TWinControl* site, TControl* dropControl, TAlign controlSide) {
  if (!site) {
    const TRect now = ScreenBounds(*this);
    const TSize size = FloatSize(*this);
    return ManualFloat(Bounds(now.Left, now.Top, size.cx, size.cy));
  }
  auto* windowed = dynamic_cast<TWinControl*>(this);
  if (site == this || (windowed && windowed->ContainsControl(site)))
    throw EInvalidOperation("Cannot dock '" + Name() + "' into itself");
  if (!MayLeaveFor(site)) return false;
  TDragDockObject dock(this);
  dock.SetDropPlace(controlSide, dropControl);
  // A site without a dock manager takes it at its top-left corner, at the size it has.
  const TPoint origin = site->ClientOrigin();
  dock.SetDockRect(Bounds(origin.X, origin.Y, Width(), Height()));
  dock.floating_ = false;
  DockInto(*site, dock);
  site->DockDrop(&dock, 0, 0);
  return true;
}

bool TControl::ManualFloat(const TRect& screenRect) {
  TWinControl* host = HostDockSite();
  if (Floating() && host->DockClientCount() == 1) {
    PlaceFloatingSite(*host, screenRect);
    return true;
  }
  if (!MayLeaveFor(nullptr)) return false;
  const TClassInfo& type = FloatingDockSiteClass() ? *FloatingDockSiteClass() : TCustomDockForm::StaticClass();
  if (!type.Factory()) throw EInvalidOperation("Cannot float '" + Name() + "' in a " + type.Name());
  std::unique_ptr<TComponent> made(type.Factory()(Owner()));
  auto* site = dynamic_cast<TWinControl*>(made.get());
  if (!site) throw EInvalidOperation("Cannot float '" + Name() + "' in a " + type.Name());
  made.release();
  site->SiteState().floatingHost = true;
  site->SetDockSite(true);
  site->SetCaption(Caption());
  PlaceFloatingSite(*site, screenRect);
  TDragDockObject dock(this);
  dock.SetDockRect(screenRect);
  DockInto(*site, dock);
  site->SetVisible(true);
  return true;
}

TWinControl* TControl::LastDockSite() const {
  TDockSiteState* last = dock_ ? dock_->lastSite : nullptr;
  return last && last->dockSite ? last->site : nullptr;
}

bool TControl::MayLeaveFor(TWinControl* newTarget) {
  TWinControl* old = HostDockSite();
  return !old || old == newTarget || old->DoUnDock(newTarget, this);
}

void TControl::DockInto(TWinControl& site, TDragDockObject& dock) {
  TControlDockState& state = DockState();
  TWinControl* old = state.hostDockSite;
  // The size it floats with: the one it had floating, or on a place that was no dock site.
  if (Floating() || (!old && state.undockWidth == 0)) state.undockWidth = Width();
  if (Floating() || (!old && state.undockHeight == 0)) state.undockHeight = Height();
  TDockSiteState& into = site.SiteState();
  if (old && old != &site && !old->dockSite_->floatingHost) state.LeftSite(old->dockSite_.get());
  if (old == &site) {
    std::erase(into.clients, this);
    if (into.manager) into.manager->RemoveControl(this);
  }
  const TRect rect = dock.DockRect().Offset(-site.ClientOrigin().X, -site.ClientOrigin().Y);
  if (into.floatingHost) SetAlign(alClient);
  else SetAlign(alNone);
  SetParent(&site);
  state.hostDockSite = &site;
  into.clients.push_back(this);
  if (into.manager) into.manager->InsertControl(this, dock.DropAlign(), dock.DropOnControl());
  else if (!into.floatingHost) SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  SetVisible(true);
}

// The site's side

TDockSiteState& TWinControl::SiteState() {
  if (!dockSite_) dockSite_ = std::make_unique<TDockSiteState>(this);
  return *dockSite_;
}

bool TWinControl::DockSite() const { return dockSite_ && dockSite_->dockSite; }

void TWinControl::SetDockSite(bool value) {
  if (value == DockSite()) return;
  TDockSiteState& state = SiteState();
  state.dockSite = value;
  if (value) Sites().push_back(this);
  else std::erase(Sites(), this);
  UpdateDockManager();
}

void TWinControl::SetUseDockManager(bool value) {
  if (value == useDockManager_) return;
  useDockManager_ = value;
  if (dockSite_) UpdateDockManager();
}

void TWinControl::UpdateDockManager() {
  TDockSiteState& state = SiteState();
  const bool wanted = state.dockSite && useDockManager_;
  if (wanted == static_cast<bool>(state.manager)) return;
  if (wanted) {
    state.manager = CreateDockManager();
    for (TControl* client : state.clients) state.manager->InsertControl(client, alNone, nullptr);
  } else {
    state.manager.reset();
  }
  Invalidate();
}

std::unique_ptr<TDockManager> TWinControl::CreateDockManager() { return std::make_unique<TDockTree>(this); }

TDockManager* TWinControl::DockManager() const { return dockSite_ ? dockSite_->manager.get() : nullptr; }

int TWinControl::DockClientCount() const { return dockSite_ ? static_cast<int>(dockSite_->clients.size()) : 0; }

TControl* TWinControl::DockClients(int index) const {
  if (index < 0 || index >= DockClientCount())
    throw EInvalidOperation("Dock client index " + std::to_string(index) + " out of bounds");
  return dockSite_->clients[static_cast<size_t>(index)];
}

void TWinControl::DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept) {
  accept = true;
  TControl* client = source->Control();
  if (!client) return;
  TRect rect;
  TAlign align = alNone;
  TControl* on = nullptr;
  if (TDockManager* manager = DockManager()) {
    manager->PositionDockRect(client, source->DragPos(), rect, align, on);
  } else {
    const TSize size = FloatSize(*client);
    rect = Bounds(source->DragPos().X - source->grab_.X, source->DragPos().Y - source->grab_.Y, size.cx, size.cy);
  }
  source->SetDockRect(rect);
  source->SetDropPlace(align, on);
  source->floating_ = false;
  if (OnDockOver().Assigned()) OnDockOver()(this, source, x, y, state, accept);
}

void TWinControl::DockDrop(TDragDockObject* source, int x, int y) {
  if (OnDockDrop().Assigned()) OnDockDrop()(this, source, x, y);
}

void TWinControl::GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock) {
  influenceRect = HandleAllocated() ? WindowRect(Handle()) : TRect{};
  auto* windowed = dynamic_cast<TWinControl*>(client);
  canDock = Showing() && client != this && !(windowed && windowed->ContainsControl(this));
  if (OnGetSiteInfo().Assigned()) OnGetSiteInfo()(this, client, influenceRect, mousePos, canDock);
}

bool TWinControl::DoUnDock(TWinControl* newTarget, TControl* client) {
  bool allow = true;
  if (OnUnDock().Assigned()) OnUnDock()(this, client, newTarget, allow);
  return allow;
}

void TWinControl::DoRemoveDockClient(TControl*) {}

void TWinControl::DockClientGone(TControl* control) {
  if (!control->dock_ || control->dock_->hostDockSite != this) return;
  control->dock_->hostDockSite = nullptr;
  if (!dockSite_) return;
  std::erase(dockSite_->clients, control);
  if (dockSite_->manager) dockSite_->manager->RemoveControl(control);
  if (!ComponentState().Contains(csDestroying)) DoRemoveDockClient(control);
}

const TDockOverEvent& TWinControl::OnDockOver() const { return dockSite_ ? dockSite_->onDockOver : NoEvent<TDockOverEvent>(); }
void TWinControl::SetOnDockOver(const TDockOverEvent& e) { SiteState().onDockOver = e; }
const TDockDropEvent& TWinControl::OnDockDrop() const { return dockSite_ ? dockSite_->onDockDrop : NoEvent<TDockDropEvent>(); }
void TWinControl::SetOnDockDrop(const TDockDropEvent& e) { SiteState().onDockDrop = e; }
const TUnDockEvent& TWinControl::OnUnDock() const { return dockSite_ ? dockSite_->onUnDock : NoEvent<TUnDockEvent>(); }
void TWinControl::SetOnUnDock(const TUnDockEvent& e) { SiteState().onUnDock = e; }
const TGetSiteInfoEvent& TWinControl::OnGetSiteInfo() const {
  return dockSite_ ? dockSite_->onGetSiteInfo : NoEvent<TGetSiteInfoEvent>();
}
void TWinControl::SetOnGetSiteInfo(const TGetSiteInfoEvent& e) { SiteState().onGetSiteInfo = e; }

// The session's side

TDragDockObject* TDragSession::StartDock(TControl& source, std::unique_ptr<TDragObject>& own, TPoint start) {
  TDragDockObject* dock = nullptr;
  source.DoStartDock(dock);
  if (!dock) {
    own = std::make_unique<TDragDockObject>(&source);
    dock = static_cast<TDragDockObject*>(own.get());
  }
  const TRect bounds = ScreenBounds(source);
  TPoint grab{start.X - bounds.Left, start.Y - bounds.Top};
  // The pointer keeps its place in proportion on a control that floats with another size.
  const TSize size = FloatSize(source);
  if (grab.X >= 0 && grab.X < bounds.Width() && bounds.Width() > 0) grab.X = grab.X * size.cx / bounds.Width();
  if (grab.Y >= 0 && grab.Y < bounds.Height() && bounds.Height() > 0) grab.Y = grab.Y * size.cy / bounds.Height();
  dock->grab_ = grab;
  dock->dockRect_ = Bounds(start.X - grab.X, start.Y - grab.Y, size.cx, size.cy);
  return dock;
}

TWinControl* TDragSession::FindDockSite(TDragDockObject& dock, TPoint screen) {
  TControl* client = dock.Control();
  // With Ctrl held the control floats wherever it is dropped.
  if (!client || KeyboardShiftState().Contains(ssCtrl)) return nullptr;
  const HWND under = WindowFromPoint(screen);
  const HWND front = under ? GetAncestor(under, GA_ROOT) : HWND{};
  TWinControl* best = nullptr;
  bool bestInFront = false;
  int bestDepth = -1;
  for (TWinControl* site : Sites()) {
    if (!site->HandleAllocated()) continue;
    // A floating control's own tool window is where it is already.
    if (client->Floating() && client->HostDockSite() == site && site->DockClientCount() == 1) continue;
    TRect influence;
    bool canDock = false;
    site->GetSiteInfo(client, influence, screen, canDock);
    if (!canDock || !influence.Contains(screen)) continue;
    // The site in the window under the pointer wins, and the innermost there.
    const bool inFront = front && GetAncestor(site->Handle(), GA_ROOT) == front;
    int depth = 0;
    for (TWinControl* p = site->Parent(); p; p = p->Parent()) ++depth;
    if (!best || (inFront && !bestInFront) || (inFront == bestInFront && depth > bestDepth)) {
      best = site;
      bestInFront = inFront;
      bestDepth = depth;
    }
  }
  return best;
}

void TDragSession::FloatAtPointer(TDragDockObject& dock) {
  const TSize size = dock.Control() ? FloatSize(*dock.Control()) : TSize{};
  dock.dockRect_ = Bounds(dock.DragPos().X - dock.grab_.X, dock.DragPos().Y - dock.grab_.Y, size.cx, size.cy);
  dock.floating_ = true;
  dock.SetDropPlace(alNone, nullptr);
}

void TDragSession::ShowDockRect(TDragDockObject& dock, bool accepted) {
  if (!accepted) FloatAtPointer(dock);
  ShowDockImage(dock.DockRect(), dock.Floating() ? dock.FrameWidth() : 1);
}

void TDragSession::HideDockRect() { HideDockImage(); }

TWinControl* TDragSession::DropDock(TDragDockObject& dock, TWinControl* site, bool started) {
  TControl* client = dock.Control();
  if (!client || !started) return nullptr;
  if (site) {
    if (!client->MayLeaveFor(site)) return nullptr;
    client->DockInto(*site, dock);
    site->DockDrop(&dock, dock.DragTargetPos().X, dock.DragTargetPos().Y);
    return site;
  }
  FloatAtPointer(dock);
  if (!client->ManualFloat(dock.DockRect())) return nullptr;
  return client->HostDockSite();
}
