#pragma once
// The whole program on the headless screen, as RunKelDem32 makes it, driven as a person would:
// clicks and keys go in through the display and the application's own message handling (its
// dialog keys and menu shortcuts included) takes them. The clock label shows a fixed moment.

#include <functional>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/user/Activation.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"

class KelDem32Test : public WindowTest {
protected:
  KelDem32Test();
  ~KelDem32Test() override;

  static TDateTime Moment() { return EncodeDate(2026, 6, 15) + EncodeTime(10, 30, 0, 0); }

  // Input, then the application handles what it caused.
  void Click(const TControl& control);
  void ClickAt(TPoint screen);
  void Key(int virtualKey);
  void Keys(std::initializer_list<int> together);  // held down in order, let go in reverse
  void Type(const std::string& text);
  void Handle() { Application->ProcessMessages(); }

  // Runs the script once a modal form of the program (not a menu) runs its loop with every other
  // window disabled; the script must close it. Input that opens the form comes after.
  void OnModalForm(std::function<void(TCustomForm& form)> script);
  // Opens a menu item by keys: Alt and the bar item's letter, then Down to the item (and, for an
  // item of its submenu, Right and Down again) and Enter.
  void ChooseMenu(int barLetter, int downs, std::optional<int> submenuDowns = std::nullopt);

  static TPoint Centre(const TControl& c) { return c.ClientToScreen({c.Width() / 2, c.Height() / 2}); }
};
