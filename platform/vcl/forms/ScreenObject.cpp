#include "platform/vcl/forms/ScreenObject.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/ListIndex.h"
#include "platform/gdi/Font.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"

namespace {

TScreen& TheScreen() {
  static TScreen screen(nullptr);
  return screen;
}

}  // namespace

TScreen* const Screen = &TheScreen();

const TClassInfo& TScreen::StaticClass() {
  static const TClassInfo info = TClassBuilder<TScreen>("TScreen", TComponent::StaticClass()).Build();
  return info;
}

TScreen::TScreen(TComponent* owner) : TComponent(owner), defaultCursor_(LoadCursor(IDC_ARROW)) {
  for (TCursor id = crSizeAll; id <= crArrow; ++id)
    if (HCURSOR standard = StandardCursor(id)) cursors_[id] = std::move(standard);
  cursors_[crNone] = nullptr;  // hides the pointer
  SetCursorProvider([this](TCursor id) { return Cursors(id); });
  SetActiveFormChangeHandler([this] {
    if (onActiveFormChange_.Assigned()) onActiveFormChange_(this);
  });
}

TScreen::~TScreen() {
  SetCursorProvider(nullptr);
  SetOverrideCursor(crDefault);
  SetActiveFormChangeHandler(nullptr);
}

int TScreen::Width() const { return ::PrimaryMonitor().bounds.Width(); }

int TScreen::Height() const { return ::PrimaryMonitor().bounds.Height(); }

int TScreen::DesktopWidth() const { return ScreenSize().cx; }

int TScreen::DesktopHeight() const { return ScreenSize().cy; }

TRect TScreen::DesktopRect() const { return {0, 0, ScreenSize().cx, ScreenSize().cy}; }

TRect TScreen::WorkAreaRect() const { return ::PrimaryMonitor().workArea; }

void TScreen::ReadMonitors() const {
  const std::vector<MonitorArea> now = GetMonitors();
  bool same = now.size() == monitors_.size();
  for (std::size_t i = 0; same && i < now.size(); ++i)
    same = monitors_[i]->BoundsRect() == now[i].bounds && monitors_[i]->WorkareaRect() == now[i].workArea;
  if (same) return;
  monitors_.clear();
  for (std::size_t i = 0; i < now.size(); ++i)
    monitors_.push_back(std::make_unique<TMonitor>(static_cast<int>(i), now[i], i == 0));
}

int TScreen::MonitorCount() const {
  ReadMonitors();
  return static_cast<int>(monitors_.size());
}

TMonitor* TScreen::Monitors(int index) const {
  ReadMonitors();
  CheckListIndex(index, static_cast<int>(monitors_.size()));
  return monitors_[static_cast<std::size_t>(index)].get();
}

TMonitor* TScreen::PrimaryMonitor() const { return Monitors(0); }

TMonitor* TScreen::MonitorFromRect(const TRect& screenRect) const {
  const MonitorArea area = MonitorOfRect(screenRect);
  ReadMonitors();
  for (const auto& m : monitors_)
    if (m->BoundsRect() == area.bounds) return m.get();
  return monitors_.front().get();
}

int TScreen::PixelsPerInch() const { return GetLogicalDpi(); }

HCURSOR TScreen::Cursors(TCursor index) const {
  if (index == crDefault) return defaultCursor_;
  const auto found = cursors_.find(index);
  return found != cursors_.end() ? found->second : defaultCursor_;
}

void TScreen::SetCursors(TCursor index, HCURSOR handle) {
  if (index == crDefault)
    defaultCursor_ = handle ? std::move(handle) : LoadCursor(IDC_ARROW);
  else if (handle)
    cursors_[index] = std::move(handle);
  else
    cursors_.erase(index);
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  SetOverrideCursor(cursor);
  if (cursor != crDefault)
    ::SetCursor(Cursors(cursor));
  else
    ::ShowCursorUnderPointer();
}

TStrings* TScreen::Fonts() {
  if (!fonts_) {
    fonts_ = std::make_unique<TStringList>();
    for (const std::string& family : InstalledFontFamilies()) fonts_->Add(family);
    fonts_->SetSorted(true);
  }
  return fonts_.get();
}

int TScreen::FormCount() const { return static_cast<int>(LiveForms().size()); }

TCustomForm* TScreen::Forms(int index) const {
  CheckListIndex(index, FormCount());
  return LiveForms()[static_cast<std::size_t>(index)];
}

TCustomForm* TScreen::ActiveForm() const { return ActiveCustomForm(); }

TWinControl* TScreen::ActiveControl() const {
  const TCustomForm* form = ActiveForm();
  return form ? form->ActiveControl() : nullptr;
}
