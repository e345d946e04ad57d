#pragma once
// Menus on the headless screen: a desktop of its own (the window layer's test fixture), items
// owned by one component as a form would own them, and a log of the items clicked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/MenuBar.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowPos.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/menus/MenuDrawing.h"
#include "platform/vcl/menus/Menus.h"

class MenuTest : public WindowTest {
protected:
  ~MenuTest() override {
    owner_.reset();
    SetMenuBarHooks({});
  }

  // An item under parent whose click is logged by its caption.
  TMenuItem* Item(TMenuItem* parent, const std::string& caption, TShortCut shortCut = 0) {
    auto* item = new TMenuItem(owner_.get());
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->SetOnClick(TNotifyEvent([this, item](TObject* sender) {
      EXPECT_EQ(sender, item);
      clicked_.push_back(item->Caption());
      // The menu's windows are gone and the mouse is free before the click runs.
      EXPECT_FALSE(GetCapture());
      EXPECT_FALSE(OpenMenuWindow());
    }));
    parent->Add(item);
    return item;
  }

  template <class Menu>
  Menu* NewMenu() { return new Menu(owner_.get()); }

  // A top-level window with a caption, active and focused.
  HWND CreateFrame(const TRect& bounds = {100, 100, 400, 300}) {
    HWND w = CreateTop(bounds, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetFocus(w);
    ui_.RunUntilIdle();
    return w;
  }

  // A visible drop-down or popup window of a menu, if one is open.
  static bool OpenMenuWindow() {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (IsWindowVisible(w) && GetClassName(w) == "MenuPopupWindow") return true;
    return false;
  }

  // Key presses injected while a menu's loop runs; the loop itself takes them.
  void InjectKeys(std::initializer_list<int> keys) {
    for (int vk : keys) {
      ui_.KeyDown(vk);
      ui_.KeyUp(vk);
    }
  }
  void InjectClick(TPoint screen) {
    ui_.MoveTo(screen);
    ui_.Press(mbLeft);
    ui_.Release(mbLeft);
  }

  // Runs look once from a timer of the window: timers keep running while a menu is open, and
  // by the time one fires the menu's windows are painted.
  static void LookSoon(HWND timerWindow, std::function<void()> look) {
    static std::function<void()> pending;
    pending = std::move(look);
    SetTimer(timerWindow, 7, 10, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
      KillTimer(hwnd, id);
      pending();
    });
  }

  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

  std::unique_ptr<TComponent> owner_ = std::make_unique<TComponent>(nullptr);
  std::vector<std::string> clicked_;
};
