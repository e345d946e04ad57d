#include "ApplicationFixture.h"

#include <memory>
#include <utility>

#include "platform/user/Timers.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

// Far more idle turns than any script here needs.
constexpr int kMaxIdleTurns = 1000;

std::function<void()> pendingAnswer;

bool ModalFormShown() {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->IsModal()) return true;
  return false;
}

}  // namespace

ApplicationTest::~ApplicationTest() {
  OnNextModalWindow(nullptr);
  pendingAnswer = nullptr;
  Application->DestroyComponents();
  Application->SetTitle(savedTitle_);
  Application->SetHelpFile("");
  Application->SetOnException({});
  Application->SetOnHelp({});
  Application->SetOnIdle({});
}

void ApplicationTest::WhileIdle(std::function<bool()> step) {
  auto turns = std::make_shared<int>(0);
  Application->SetOnIdle(TIdleEvent([step = std::move(step), turns](TObject*, bool& done) {
    // A box the script opened is answered by its own action, which waits for the box's loop to
    // wait; the script goes on once the box is closed.
    if (ModalFormShown()) return;
    done = false;  // no waiting: the script drives the loop
    if (++*turns > kMaxIdleTurns) {
      ADD_FAILURE() << "the loop did not end";
      Application->Terminate();
    } else if (!step()) {
      Application->Terminate();
    }
  }));
}

void ApplicationTest::OnNextBox(ShownBox& box, std::function<void(TCustomForm& form)> answer) {
  OnNextModalWindow([&box, answer = std::move(answer)](HWND hwnd) {
    // The box is being shown now; it is read and answered once its loop waits for input.
    pendingAnswer = [&box, answer, hwnd] {
      TCustomForm* form = FormOf(hwnd);
      if (!form) {
        ADD_FAILURE() << "the modal window is not a form";
        return;
      }
      box.shown = true;
      box.caption = form->Caption();
      if (auto* text = dynamic_cast<TLabel*>(form->FindComponent("Message"))) box.text = text->Caption();
      answer(*form);
    };
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      std::exchange(pendingAnswer, nullptr)();
    });
  });
}

void ApplicationTest::InjectClick(TPoint screen) {
  ui_.MoveTo(screen);
  ui_.Press(mbLeft);
  ui_.Release(mbLeft);
}

void ApplicationTest::InjectKey(int virtualKey) {
  ui_.KeyDown(virtualKey);
  ui_.KeyUp(virtualKey);
}

TButton* ApplicationTest::AddButton(TCustomForm& form, const TRect& bounds, const std::string& caption) {
  auto* button = new TButton(&form);
  button->SetBoundsRect(bounds);
  button->SetCaption(caption);
  button->SetParent(&form);
  return button;
}

TCustomForm* ApplicationTest::FormOf(HWND hwnd) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TCustomForm* form = Screen->Forms(i); form->HandleAllocated() && form->Handle() == hwnd) return form;
  return nullptr;
}
