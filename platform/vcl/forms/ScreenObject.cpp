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

int TScreen::Width() const { return ScreenSize().cx; }

int TScreen::Height() const { return ScreenSize().cy; }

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
