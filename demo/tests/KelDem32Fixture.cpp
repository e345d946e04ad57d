#include "demo/tests/KelDem32Fixture.h"

#include <utility>

#include "demo/Main.h"
#include "demo/Program.h"

namespace {

TCustomForm* FormOf(HWND hwnd) {
  for (TCustomForm* form : LiveForms())
    if (form->HandleAllocated() && form->Handle() == hwnd) return form;
  return nullptr;
}

}  // namespace

KelDem32Test::KelDem32Test() {
  SetNowSource([] { return Moment(); });
  Application->Initialize();
  Application->SetTitle("Kellib Demo");
  // A modal window that a script leaves open would wait for ever: it is failed and closed.
  Application->SetOnIdle(TIdleEvent([turns = 0](TObject*, bool&) mutable {
    if (++turns < 100000) return;
    ADD_FAILURE() << "a modal window was left open";
    for (TCustomForm* form : LiveForms())
      if (form->IsModal()) form->SetModalResult(mrCancel);
  }));
  CreateKelDem32Forms();
  MainForm->Show();
  ui_.RunUntilIdle();
}

KelDem32Test::~KelDem32Test() {
  OnNextModalWindow(nullptr);
  DestroyKelDem32Forms();
  Application->SetOnIdle({});
  SetNowSource(nullptr);
}

void KelDem32Test::ClickAt(TPoint screen) {
  ui_.MoveTo(screen);
  ui_.Press(mbLeft);
  ui_.Release(mbLeft);
  Handle();
}

void KelDem32Test::Click(const TControl& control) { ClickAt(Centre(control)); }

void KelDem32Test::Key(int virtualKey) {
  ui_.KeyDown(virtualKey);
  ui_.KeyUp(virtualKey);
  Handle();
}

void KelDem32Test::Keys(std::initializer_list<int> together) {
  for (int vk : together) ui_.KeyDown(vk);
  for (auto it = std::rbegin(together); it != std::rend(together); ++it) ui_.KeyUp(*it);
  Handle();
}

void KelDem32Test::Type(const std::string& text) {
  for (char c : text) {
    display_->InjectText(std::string(1, c));
    Handle();
  }
}

namespace {

// Watches for the next modal form. A form is activated while it is being shown, before its loop
// disables the other windows: the watch is set again until the loop has started.
struct ModalFormWatch {
  std::function<void(TCustomForm& form)> script;
  void operator()(HWND hwnd) const {
    TCustomForm* form = FormOf(hwnd);
    if (!form || !form->IsModal() || IsWindowEnabled(MainForm->Handle())) {
      OnNextModalWindow(*this);
      return;
    }
    script(*form);
  }
};

}  // namespace

void KelDem32Test::OnModalForm(std::function<void(TCustomForm& form)> script) {
  OnNextModalWindow(ModalFormWatch{std::move(script)});
}

void KelDem32Test::ChooseMenu(int barLetter, int downs, std::optional<int> submenuDowns) {
  auto press = [this](int vk, int times = 1) {
    for (int i = 0; i < times; ++i) {
      ui_.KeyDown(vk);
      ui_.KeyUp(vk);
    }
  };
  // Queued at once: the menu's own loop takes the keys after Alt and the letter.
  ui_.KeyDown(VK_MENU);
  press(barLetter);
  ui_.KeyUp(VK_MENU);
  press(VK_DOWN, downs);
  if (submenuDowns) {
    press(VK_RIGHT);
    press(VK_DOWN, *submenuDowns);
  }
  press(VK_RETURN);
  Handle();
}
