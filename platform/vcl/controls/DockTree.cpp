#include "platform/vcl/controls/DockTree.h"

#include <algorithm>

#include "platform/gdi/Edges.h"
#include "platform/user/Capture.h"

namespace {

constexpr int kButtonSize = 10;  // the close button, square, inside the grabber
constexpr int kLineWidth = 3;    // each of the grabber's two raised lines

}  // namespace

bool TDockTree::SideBySide() const { return site_->Align() == alTop || site_->Align() == alBottom; }

std::vector<TDockTree::Zone> TDockTree::Zones(const TControl* without) const {
  std::vector<TControl*> shown;
  for (TControl* c : clients_)
    if (c->Visible() && c != without) shown.push_back(c);
  std::vector<Zone> zones;
  if (shown.empty()) return zones;
  const TRect area = site_->ClientRect();
  const int n = static_cast<int>(shown.size());
  const int length = SideBySide() ? area.Width() : area.Height();
  for (int i = 0; i < n; ++i) {
    // Equal parts; the last one takes what the division leaves.
    const int from = length * i / n, to = i == n - 1 ? length : length * (i + 1) / n;
    const TRect r = SideBySide() ? TRect{area.Left + from, area.Top, area.Left + to, area.Bottom}
                                 : TRect{area.Left, area.Top + from, area.Right, area.Top + to};
    zones.push_back({shown[static_cast<size_t>(i)], r});
  }
  return zones;
}

TRect TDockTree::GrabberOf(const Zone& zone) const {
  const TRect& r = zone.rect;
  return SideBySide() ? TRect{r.Left, r.Top, std::min(r.Right, r.Left + kGrabberSize), r.Bottom}
                      : TRect{r.Left, r.Top, r.Right, std::min(r.Bottom, r.Top + kGrabberSize)};
}

TRect TDockTree::CloseButtonOf(const Zone& zone) const {
  const TRect g = GrabberOf(zone);
  // At the grabber's far end: its top beside the controls, its right end above them.
  return SideBySide() ? Bounds(g.Left + 1, g.Top + 1, kButtonSize, kButtonSize)
                      : Bounds(g.Right - kButtonSize - 1, g.Top + 1, kButtonSize, kButtonSize);
}

TRect TDockTree::GrabberRect(const TControl* client) const {
  for (const Zone& z : Zones())
    if (z.client == client) return GrabberOf(z);
  return {};
}

TRect TDockTree::CloseButtonRect(const TControl* client) const {
  for (const Zone& z : Zones())
    if (z.client == client) return CloseButtonOf(z);
  return {};
}

const TDockTree::Zone* TDockTree::ZoneAt(TPoint p, const std::vector<Zone>& zones) const {
  for (const Zone& z : zones)
    if (SideBySide() ? p.X < z.rect.Right : p.Y < z.rect.Bottom) return &z;
  return zones.empty() ? nullptr : &zones.back();
}

void TDockTree::InsertControl(TControl* client, TAlign insertAt, TControl* dropOnControl) {
  std::erase(clients_, client);
  auto at = std::find(clients_.begin(), clients_.end(), dropOnControl);
  if (at != clients_.end() && (insertAt == alRight || insertAt == alBottom)) ++at;
  clients_.insert(at, client);
  ResetBounds();
}

void TDockTree::RemoveControl(TControl* client) {
  std::erase(clients_, client);
  if (closing_ == client) closing_ = nullptr;
  if (!site_->ComponentState().Contains(csDestroying)) ResetBounds();
}

void TDockTree::ResetBounds() {
  if (resetting_) return;
  resetting_ = true;
  for (const Zone& z : Zones()) {
    TRect r = z.rect;
    if (SideBySide()) r.Left = GrabberOf(z).Right;
    else r.Top = GrabberOf(z).Bottom;
    z.client->SetBounds(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
  }
  resetting_ = false;
  site_->Invalidate();
}

void TDockTree::PaintSite(HDC dc) {
  for (const Zone& z : Zones()) {
    const TRect g = GrabberOf(z);
    TRect button = CloseButtonOf(z);
    for (int i = 0; i < 2; ++i) {
      const int at = 2 + i * (kLineWidth + 1);
      TRect line = SideBySide() ? TRect{g.Left + at, button.Bottom + 2, g.Left + at + kLineWidth, g.Bottom - 2}
                                : TRect{g.Left + 2, g.Top + at, button.Left - 2, g.Top + at + kLineWidth};
      if (!line.IsEmpty()) dc->DrawEdge(line, BDR_RAISEDINNER, BF_RECT);
    }
    const bool pushed = closing_ == z.client && closePushed_;
    dc->DrawFrameControl(button, DFC_CAPTION, DFCS_CAPTIONCLOSE | (pushed ? unsigned{DFCS_PUSHED} : 0u));
  }
}

void TDockTree::PositionDockRect(TControl* client, TPoint screen, TRect& dockRect, TAlign& dropAlign,
                                 TControl*& dropOnControl) {
  const std::vector<Zone> zones = Zones(client);
  const TPoint p = site_->ScreenToClient(screen);
  const Zone* zone = ZoneAt(p, zones);
  TRect r = site_->ClientRect();
  dropAlign = alNone;
  dropOnControl = nullptr;
  if (zone) {
    // The half of the part under the pointer: before or after its control.
    r = zone->rect;
    dropOnControl = zone->client;
    if (SideBySide()) {
      const int mid = (r.Left + r.Right) / 2;
      dropAlign = p.X < mid ? alLeft : alRight;
      (p.X < mid ? r.Right : r.Left) = mid;
    } else {
      const int mid = (r.Top + r.Bottom) / 2;
      dropAlign = p.Y < mid ? alTop : alBottom;
      (p.Y < mid ? r.Bottom : r.Top) = mid;
    }
  }
  const TPoint origin = site_->ClientOrigin();
  dockRect = r.Offset(origin.X, origin.Y);
}

bool TDockTree::MouseMessage(TMessage& message) {
  const TPoint p = LParamToPoint(message.LParam);
  if (closing_) {
    // The close button holds the mouse until the release, pushed while the pointer is on it.
    const bool on = CloseButtonRect(closing_).Contains(p);
    if (on != closePushed_) {
      closePushed_ = on;
      site_->Invalidate();
    }
    if (message.Msg == WM_LBUTTONUP) {
      TControl* client = closing_;
      closing_ = nullptr;
      if (GetCapture() == site_->Handle()) ReleaseCapture();
      if (on) client->Hide();
      site_->Invalidate();
    }
    return true;
  }
  if (message.Msg != WM_LBUTTONDOWN && message.Msg != WM_LBUTTONDBLCLK) return false;
  for (const Zone& z : Zones()) {
    if (!GrabberOf(z).Contains(p)) continue;
    if (CloseButtonOf(z).Contains(p)) {
      closing_ = z.client;
      closePushed_ = true;
      SetCapture(site_->Handle());
      site_->Invalidate();
    } else if (z.client->DragKind() == dkDock) {
      if (message.Msg == WM_LBUTTONDBLCLK) z.client->ManualDock(nullptr);  // floats where it is
      else z.client->BeginDrag(false);
    }
    return true;
  }
  return false;
}
