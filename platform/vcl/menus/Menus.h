#pragma once
// Menus: items in a tree (captions with "&" accelerators, "-" separators, shortcuts, check marks),
// the main menu shown in a window's menu bar, and popup menus opened at a point. A menu runs a
// loop of its own while it is open; the chosen item's OnClick runs once its windows are closed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Geometry.h"
#include "platform/core/TypeInfo.h"
#include "platform/user/Messages.h"
#include "platform/vcl/controls/Controls.h"

// A virtual key in the low byte with modifier bits above it; 0 is no shortcut.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// "Ctrl+S", "Shift+Del", "F1", "Alt+X"; modifiers in the order Shift, Ctrl, Alt. The empty text
// for no shortcut or a key without a name.
std::string ShortCutToText(TShortCut shortCut);
// The inverse, case-insensitive; 0 for text that names no shortcut.
TShortCut TextToShortCut(std::string_view text);
// The shortcut a key message (WM_KEYDOWN, WM_SYSKEYDOWN) gives with the modifiers held now.
TShortCut ShortCutOfKey(const MSG& keyMessage);

class TMenu;

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;  // destroys the items below it

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsLine() const { return caption_ == "-"; }
  // The letter after a single "&", upper-cased; 0 when there is none.
  char32_t Accelerator() const;
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the other radio items of its group among its siblings.
  void SetChecked(bool value);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool value);
  std::uint8_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(std::uint8_t value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }

  // The items below this one.
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  // Adding takes the item out of the item it was in; an item cannot go below itself.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes the item out without destroying it.
  void Remove(TMenuItem* item);
  // Destroys the item at index.
  void Delete(int index);
  int IndexOf(const TMenuItem* item) const;
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  // The menu whose tree this item is in, or null.
  TMenu* GetParentMenu() const;

  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent event) { onClick_ = std::move(event); }
  // Fires OnClick when the item is enabled.
  virtual void Click();

  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const TGetChildProc& proc, const TComponent* root) const override;

private:
  friend class TMenu;
  void Changed();

  std::string caption_;
  TShortCut shortCut_ = 0;
  bool default_ = false;
  bool checked_ = false;
  bool radioItem_ = false;
  std::uint8_t groupIndex_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on the root item only
  TNotifyEvent onClick_;
};

class TMenu : public TComponent {
public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The root item; the menu's items are its items.
  TMenuItem* Items() const { return items_.get(); }
  // Finds the enabled, visible item whose shortcut the key message gives, searching submenus
  // too (an item in a disabled submenu does not count), and clicks it. True when one was found.
  bool IsShortCut(const MSG& keyMessage);
  // The enabled, visible item with that shortcut, or null.
  TMenuItem* FindItem(TShortCut shortCut) const;

  void GetChildren(const TGetChildProc& proc, const TComponent* root) const override;

  // Right-to-left reading: a main menu's bar is laid out from the right, a drop-down shows its
  // captions right-aligned with the check marks on the right and the shortcuts and submenu
  // arrows on the left, and submenus open leftwards. With ParentBiDiMode the menu takes the mode
  // of the form showing it, or of the control a popup menu is opened for.
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode value);
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool value);
  // The mode of what the menu is shown for; taken only while ParentBiDiMode is on.
  void ParentBiDiModeChanged(TBiDiMode parentMode);
  // The control whose mode the menu follows, if it knows one now.
  virtual const TControl* BiDiParent() const { return nullptr; }
  bool UseRightToLeftAlignment() const { return biDiMode_ == bdRightToLeft; }
  bool UseRightToLeftReading() const { return biDiMode_ != bdLeftToRight; }

protected:
  friend class TMenuItem;
  // Something about an item changed that the menu may show.
  virtual void MenuChanged() {}
  bool IsBiDiModeStored() const { return !parentBiDiMode_; }

private:
  void ChangeBiDiMode(TBiDiMode value);

  std::unique_ptr<TMenuItem> items_;
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool parentBiDiMode_ = true;
};

// The menu of a window's menu bar. A form attaches it when its window is made; any top-level
// window with a caption can carry one.
class TMainMenu : public TMenu {
public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Shows the menu in the window's bar, taking it from the window it was on before.
  void AttachTo(HWND hwnd);
  // Removes the bar when the menu is on that window.
  void DetachFrom(HWND hwnd);
  HWND WindowHandle() const { return hwnd_; }
  // The control of the window showing the bar.
  const TControl* BiDiParent() const override;
  // The place of a top-level item in the bar, screen coordinates; empty when hidden or detached.
  TRect BarItemRect(int index) const;

protected:
  void MenuChanged() override;

private:
  HWND hwnd_;
};

// How a popup menu is placed against its point.
enum TPopupAlignment { paLeft, paRight, paCenter };
const TEnumInfo& EnumInfo(TPopupAlignment);

class TPopupMenu : public TMenu {
public:
  explicit TPopupMenu(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Opens the menu at a screen point and returns once an item was chosen (its OnClick has run
  // then) or the menu was dismissed. Right-to-left, the menu's right edge is at the point
  // (Alignment mirrored), so it opens leftwards.
  virtual void Popup(int X, int Y);

  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }
  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment value) { alignment_ = value; }
  // The component the menu was last opened for; a control sets it before Popup, and a menu
  // with ParentBiDiMode takes that control's mode.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component);
  // The popup component, when it is a control.
  const TControl* BiDiParent() const override;
  const TNotifyEvent& OnPopup() const { return onPopup_; }
  void SetOnPopup(TNotifyEvent event) { onPopup_ = std::move(event); }

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  bool autoPopup_ = true;
  TPopupAlignment alignment_ = paLeft;
  TComponent* popupComponent_ = nullptr;
  TNotifyEvent onPopup_;
};
