#pragma once
// The standard dialogs under test: they run their own modal loops, so a test gives a script of
// steps beforehand, each run once the input of the step before has been handled.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationFixture.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/Timers.h"
#include "platform/vcl/forms/ScreenObject.h"
#include "platform/vcl/stdctrls/Label.h"

class DialogTest : public ApplicationTest {
protected:
  ~DialogTest() override { Steps().clear(); }

  // The steps run one after another while a dialog is up, each on a timer tick: a tick comes
  // only when the input the step before injected has been handled.
  static void Script(std::vector<std::function<void()>> steps) {
    Steps() = {steps.begin(), steps.end()};
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
      if (Steps().empty()) {
        KillTimer(nullptr, id);
        return;
      }
      std::function<void()> step = std::move(Steps().front());
      Steps().pop_front();
      step();
    });
  }
  // The window in front: the dialog, or a message box over it.
  static TCustomForm& Active() {
    TCustomForm* form = Screen->ActiveForm();
    if (!form) throw Exception("no active form");
    return *form;
  }
  // A part of the window in front, by name; the test fails when it has none.
  template <class T = TControl>
  static T& Part(const char* name) {
    auto* part = dynamic_cast<T*>(Active().FindComponent(name));
    if (!part) throw Exception(std::string("the window has no ") + name);
    return *part;
  }
  // Replaces the text of a box of the window in front and leaves the focus there.
  void TypeInto(const char* edit, const std::string& text) {
    InjectClick(CentreOf(Part(edit)));
    ui_.KeyDown(VK_CONTROL);
    InjectKey('A');
    ui_.KeyUp(VK_CONTROL);
    display_->InjectText(text);
  }
  // The text of the message box in front.
  static std::string BoxText() {
    auto* text = dynamic_cast<TLabel*>(Active().FindComponent("Message"));
    return text ? text->Caption() : std::string();
  }

private:
  static std::deque<std::function<void()>>& Steps() {
    static std::deque<std::function<void()>> steps;
    return steps;
  }
};
