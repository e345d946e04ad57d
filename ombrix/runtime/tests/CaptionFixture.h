#pragma once
// A shaped form with a caption on the headless screen, a popup menu that notes where it was
// opened (and is then dismissed by the Escape key, as a person would), and pixel helpers.

#include <algorithm>
#include <string>
#include <vector>

#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/vcl/menus/Menus.h"

class TNotingPopup : public TPopupMenu {
public:
  TNotingPopup(TComponent* owner, UiAutomation& ui) : TPopupMenu(owner), ui_(ui) {}
  std::vector<TPoint> opened;
  void Popup(int x, int y) override {
    opened.push_back({x, y});
    // The menu's loop takes the key and closes.
    ui_.KeyDown(VK_ESCAPE);
    ui_.KeyUp(VK_ESCAPE);
    TPopupMenu::Popup(x, y);
  }

private:
  UiAutomation& ui_;
};

class CaptionTest : public ShapedFormTest {
protected:
  // A borderless form at (40, 30), 200 x 150, whose top 20 rows are the caption.
  TForm* form = NewForm({40, 30, 240, 180});
  TCaptionRegion* caption = MakeCaption();

  TCaptionRegion* MakeCaption() {
    auto* made = new TCaptionRegion(form);
    made->SetRegion("R0,0,W,20");
    ui_.RunUntilIdle();
    return made;
  }

  // An item whose click is noted by its caption.
  TMenuItem* Item(TMenu* menu, const std::string& text, bool isDefault = false, TShortCut shortCut = 0) {
    auto* item = new TMenuItem(form);
    item->SetCaption(text);
    item->SetDefault(isDefault);
    item->SetShortCut(shortCut);
    item->SetOnClick(TNotifyEvent([this, text](TObject*) { log.push_back(text); }));
    menu->Items()->Add(item);
    return item;
  }
  TNotingPopup* Menu() { return new TNotingPopup(form, ui_); }

  // The screen point of a point of the form's client area.
  TPoint At(int x, int y) const { return form->ClientToScreen({x, y}); }
  COLORREF Client(int x, int y) { return ScreenPixel(At(x, y).X, At(x, y).Y); }
  bool Invalid() {
    TRect r;
    return GetUpdateRect(form->Handle(), r, false);
  }
  // The smallest rectangle of client pixels in area whose colour is not background.
  TRect Ink(const TRect& area, COLORREF background) {
    const TPoint o = At(area.Left, area.Top);
    const Bitmap shot = display_->CaptureScreen(Bounds(o.X, o.Y, area.Width(), area.Height()));
    TRect ink{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x)
        if (shot.Pixel(x - area.Left, y - area.Top) != background) {
          ink.Left = std::min(ink.Left, x);
          ink.Top = std::min(ink.Top, y);
          ink.Right = std::max(ink.Right, x + 1);
          ink.Bottom = std::max(ink.Bottom, y + 1);
        }
    return ink;
  }
};
