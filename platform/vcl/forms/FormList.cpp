#include "platform/vcl/forms/FormList.h"

#include <algorithm>
#include <utility>

#include "platform/core/FormReader.h"
#include "platform/core/TextCase.h"
#include "platform/user/Screen.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Forms.h"

namespace {

struct Registry {
  std::vector<TCustomForm*> byActivation;  // what LiveForms lists
  std::vector<TCustomForm*> byCreation;
  TCustomForm* active = nullptr;
  std::function<void()> activeChanged;
  TMainFormCloseHandler mainFormClosed;
  TFormHelpHandler help;
};

Registry& Forms() {
  static Registry registry;
  return registry;
}

TComponent* FindForm(std::string_view name) {
  for (TCustomForm* form : Forms().byCreation)
    if (SameText(form->Name(), name)) return form;
  return nullptr;
}

void SetActive(TCustomForm* form) {
  Registry& r = Forms();
  if (r.active == form) return;
  r.active = form;
  if (r.activeChanged) r.activeChanged();
}

}  // namespace

namespace FormList {

void Added(TCustomForm* form) {
  // A form file may name a component of another live form (Form2.Button1). Installed again
  // with each form, as the reader has one finder and others may have set theirs meanwhile.
  SetGlobalComponentFinder(FindForm);
  Forms().byActivation.push_back(form);
  Forms().byCreation.push_back(form);
}

void Removed(TCustomForm* form) {
  Registry& r = Forms();
  std::erase(r.byActivation, form);
  std::erase(r.byCreation, form);
  if (r.active == form) SetActive(nullptr);
}

TCustomForm* First() { return Forms().byCreation.empty() ? nullptr : Forms().byCreation.front(); }

void ActiveChanged(TCustomForm* form, bool active, HWND next) {
  Registry& r = Forms();
  if (active) {
    std::erase(r.byActivation, form);
    r.byActivation.insert(r.byActivation.begin(), form);
    SetActive(form);
  } else if (r.active == form) {
    // Going from one form to another is one change, not two through none.
    if (dynamic_cast<TCustomForm*>(FindControl(next))) r.active = nullptr;
    else SetActive(nullptr);
  }
}

void ShowHelp(int context) {
  if (Forms().help) Forms().help(context);
  else WinHelp("", HELP_CONTEXT, static_cast<unsigned>(context));
}

bool MainFormClosed(TCustomForm* form) { return Forms().mainFormClosed && Forms().mainFormClosed(form); }

}  // namespace FormList

const std::vector<TCustomForm*>& LiveForms() { return Forms().byActivation; }
TCustomForm* ActiveCustomForm() { return Forms().active; }
std::function<void()> SetActiveFormChangeHandler(std::function<void()> handler) {
  return std::exchange(Forms().activeChanged, std::move(handler));
}
TMainFormCloseHandler SetMainFormCloseHandler(TMainFormCloseHandler handler) {
  return std::exchange(Forms().mainFormClosed, std::move(handler));
}
TFormHelpHandler SetFormHelpHandler(TFormHelpHandler handler) { return std::exchange(Forms().help, std::move(handler)); }

TCustomForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  while (control->Parent()) control = control->Parent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}
