#pragma once
// A list box whose horizontal scroll range follows its widest item, so that a long item can be
// scrolled into view. It watches the list's own messages, whoever sends them: an added item can
// only widen the range and is measured alone; a deleted one can only narrow it when it was the
// widest, and only then is the whole list measured again; a new font measures everything again.

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/ListIndex.h"
#include "platform/user/ListBoxMessages.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/stdctrls/ListBox.h"

template <class Base>
class TWithAutoHorzScroll : public Base {
public:
  using Base::Base;

  // Include the widest item's width in the range.
  bool AutoHorzScroll() const { return autoHorzScroll_; }
  void SetAutoHorzScroll(bool value) {
    if (value == autoHorzScroll_) return;
    autoHorzScroll_ = value;
    Recount();
  }
  // Pixels always added to the range.
  std::uint32_t HorzScrollExtent() const { return horzScrollExtent_; }
  void SetHorzScrollExtent(std::uint32_t value) {
    if (value == horzScrollExtent_) return;
    horzScrollExtent_ = value;
    ExtentChanged();
  }
  // The widest item measured so far.
  std::uint32_t WidestItemWidth() const { return widest_; }

  // Measures every item again and sends the range.
  void Recount() {
    widest_ = 0;
    TStrings& items = *this->Items();
    for (int i = 0; i < items.Count(); ++i) widest_ = std::max(widest_, ItemWidth(items.Strings(i)));
    Apply();
  }

  void WndProc(TMessage& message) override {
    std::uint32_t deleted = 0;
    switch (message.Msg) {
      case LB_ADDSTRING:
      case LB_INSERTSTRING: {
        const std::uint32_t width = ItemWidth(FromLParam<const char>(message.LParam));
        const bool wider = width > widest_;
        widest_ = std::max(widest_, width);
        if (wider || !AppliesOnlyWhenWider()) Apply();
        break;
      }
      case LB_DELETESTRING: {
        const int index = static_cast<int>(message.WParam);
        // A bad index fails here, before the list sees the message.
        if (index < 0 || index >= this->Items()->Count()) ListIndexError(index);
        deleted = ItemWidth(this->Items()->Strings(index));
        break;
      }
      case LB_RESETCONTENT:
        widest_ = 0;
        Apply();
        break;
    }
    Base::WndProc(message);
    if (message.Msg == WM_SETFONT) {
      this->Canvas()->SetFont(this->Font());
      Recount();
    } else if (message.Msg == LB_DELETESTRING && deleted == widest_) {
      Recount();
    }
  }

protected:
  void CreateParams(TCreateParams& params) override {
    Base::CreateParams(params);
    params.Style |= WS_HSCROLL;
  }

  // The range sent to the list.
  virtual WPARAM ScrollRange() const = 0;
  // A check list sends the range on an added item only when it widened it, and sends a new
  // fixed extent without measuring again.
  virtual bool AppliesOnlyWhenWider() const { return false; }
  virtual void ExtentChanged() { Recount(); }

  void Apply() { this->Perform(LB_SETHORIZONTALEXTENT, ScrollRange(), 0); }
  // What the items add to the range.
  std::uint32_t MeasuredPart() const { return autoHorzScroll_ ? widest_ : 0; }

private:
  // The text and a capital I after it, the I standing for the right margin.
  std::uint32_t ItemWidth(const std::string& text) {
    return static_cast<std::uint32_t>(this->Canvas()->Font()->Handle().TextExtent(text + "I").cx);
  }

  bool autoHorzScroll_ = true;
  std::uint32_t horzScrollExtent_ = 0;
  std::uint32_t widest_ = 0;
};
