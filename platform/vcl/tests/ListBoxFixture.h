#pragma once
// A top-level host for list controls, with helpers that find items and scroll-bar arrows on the
// screen so that tests click where a user would.

#include <initializer_list>
#include <string>

#include "ControlsFixture.h"
#include "platform/vcl/stdctrls/ListBox.h"

class ListBoxTest : public ControlTest {
protected:
  template <class T = TListBox>
  T& MakeList(const TRect& bounds, std::initializer_list<const char*> items = {}) {
    T& box = Make<T>(root_, bounds);
    for (const char* item : items) box.Items()->Add(item);
    ui_.RunUntilIdle();
    return box;
  }

  // The middle of an item on the screen.
  static TPoint ItemPoint(TCustomListBox& box, int index) {
    const TRect r = box.ItemRect(index);
    return box.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // The arrows at the far end of the scroll bars, just outside the client area.
  static TPoint RightArrow(TControl& c) { return c.ClientToScreen({c.ClientWidth() - 8, c.ClientHeight() + 8}); }
  static TPoint DownArrow(TControl& c) { return c.ClientToScreen({c.ClientWidth() + 8, c.ClientHeight() - 8}); }

  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 400, 300));
};
