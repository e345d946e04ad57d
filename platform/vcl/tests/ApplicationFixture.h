#pragma once
// The application object on a test desktop: forms it creates are freed and its settings put back
// after each test, the loop is driven by a script run whenever it is idle, and a message box is
// read and answered when it appears.

#include <functional>
#include <string>

#include "FormFixture.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"

// What a message box showed.
struct ShownBox {
  bool shown = false;
  std::string caption;
  std::string text;
};

class ApplicationTest : public FormTest {
protected:
  // Other tests put handlers of their own where the application keeps its.
  ApplicationTest() { Application->Initialize(); }
  ~ApplicationTest() override;

  // Runs the step whenever the application's loop is idle and no modal form is open, until it
  // returns false; then the loop is told to end. A loop still going after many idle turns is ended as well and fails
  // the test, instead of spinning for ever.
  void WhileIdle(std::function<bool()> step);

  // The next message box is read into box once its loop waits for input, then answered by the
  // action, which injects input and leaves it to the box's own loop.
  void OnNextBox(ShownBox& box, std::function<void(TCustomForm& form)> answer);
  // Injects a click or a key press without running the queue: the loop under test handles it.
  void InjectClick(TPoint screen);
  void InjectKey(int virtualKey);

  // A button on the form at these bounds, with its caption.
  TButton* AddButton(TCustomForm& form, const TRect& bounds, const std::string& caption);

  static TCustomForm* FormOf(HWND hwnd);

private:
  std::string savedTitle_ = Application->Title();
};
