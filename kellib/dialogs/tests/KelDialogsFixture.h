#pragma once
// The dialogs' tests: the application on a headless desktop, and windows answered with real
// input once their modal loop waits for it. A test gives the answer before it calls Execute;
// the answer reads the window first, while it is up.

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kellib/dialogs/KelDlgs.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/Timers.h"
#include "platform/vcl/forms/ScreenObject.h"
#include "platform/vcl/tests/ApplicationFixture.h"

class KelDialogTest : public ApplicationTest {
protected:
  using Answer = std::function<void(TCustomForm& window)>;

  ~KelDialogTest() override {
    Steps().clear();
    SetLogicalDpi(0);
  }

  // The window that comes up next is seen by look, then answered by answer.
  void OnWindow(Answer look, Answer answer) {
    OnNextBox(box_, [look = std::move(look), answer = std::move(answer)](TCustomForm& window) {
      look(window);
      answer(window);
    });
  }
  void OnWindow(Answer answer) {
    OnWindow([](TCustomForm&) {}, std::move(answer));
  }

  // The next window is driven by the steps, one after another: the first when its loop waits
  // for input, each further one on a timer tick, which comes only once the input of the step
  // before has been handled. The last step closes the window.
  void OnWindowSteps(std::vector<Answer> steps) {
    OnWindow([steps = std::move(steps)](TCustomForm& window) mutable {
      Window() = &window;
      Steps() = {steps.begin(), steps.end()};
      RunStep();
      SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
        if (Steps().empty() || !IsUp(Window())) {
          Steps().clear();
          KillTimer(nullptr, id);
          return;
        }
        RunStep();
      });
    });
  }

  // A part of a window by name; a missing one fails the test.
  template <class T = TControl>
  static T& PartOf(TCustomForm& window, const std::string& name) {
    auto* part = dynamic_cast<T*>(window.FindComponent(name));
    if (!part) throw Exception("the window has no " + name);
    return *part;
  }

  // Answers.
  Answer ClickOn(std::string part) {
    return [this, part](TCustomForm& window) { InjectClick(CentreOf(PartOf(window, part))); };
  }
  Answer Keys(std::vector<int> keys) {
    return [this, keys](TCustomForm&) {
      for (int key : keys) InjectKey(key);
    };
  }
  // Holds the keys down in order and lets them go in reverse: {VK_CONTROL, 'A'}.
  Answer Chord(std::vector<int> keys) {
    return [this, keys](TCustomForm&) {
      for (int key : keys) ui_.KeyDown(key);
      for (auto key = keys.rbegin(); key != keys.rend(); ++key) ui_.KeyUp(*key);
    };
  }
  Answer Type(std::string text) {
    return [this, text](TCustomForm&) { display_->InjectText(text); };
  }
  Answer CloseBox() {
    return [this](TCustomForm& window) { InjectClick(CloseBoxOf(window)); };
  }

  // The modal window came up: its caption, and nothing is left of it after Execute.
  void ExpectShownAndGone() {
    EXPECT_TRUE(box_.shown);
    EXPECT_EQ(Screen->FormCount(), 0);
  }

  ShownBox box_;

private:
  static std::deque<Answer>& Steps() {
    static std::deque<Answer> steps;
    return steps;
  }
  static TCustomForm*& Window() {
    static TCustomForm* window = nullptr;
    return window;
  }
  static void RunStep() {
    Answer step = std::move(Steps().front());
    Steps().pop_front();
    step(*Window());
  }
  static bool IsUp(TCustomForm* window) {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (Screen->Forms(i) == window) return true;
    return false;
  }
};
