#include "platform/design/DesignedForm.h"

#include <algorithm>

#include "platform/core/FormParser.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TextCase.h"
#include "platform/core/Identifiers.h"
#include "platform/design/FormDesigner.h"

void TDesignedForm::SetFormClassName(const std::string& name) {
  if (!IsValidIdent(name)) throw EComponentError("\"" + name + "\" is not a valid class name");
  classInfo_ = std::make_unique<TClassInfo>(name, &TForm::StaticClass(), nullptr, std::vector<TPropInfo>{},
                                            std::vector<std::string>{}, std::vector<TMethodInfo>{});
}

namespace {

void AddHandlers(const TComponent& component, std::vector<std::string>& names) {
  for (const TPropInfo* prop : component.ClassType().Properties()) {
    if (prop->Kind != TTypeKind::Method) continue;
    const std::string name = std::get<TMethodBinding>(prop->Get(component)).Name;
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
}

}  // namespace

bool TDesignedForm::IsShortCut(const MSG& keyMessage) {
  if (!ComponentState().Contains(csDesigning)) return TForm::IsShortCut(keyMessage);
  return HostShortCut && HostShortCut(keyMessage);
}

std::vector<std::string> TDesignedForm::EventHandlers() const {
  std::vector<std::string> names;
  AddHandlers(*this, names);
  for (int i = 0; i < ComponentCount(); ++i) AddHandlers(*Components(i), names);
  return names;
}

TDesignedForm* NewDesignedForm(TComponent* owner) {
  return LoadFormForDesign(
      "object Form1: TForm1\n"
      "  Left = 200\n"
      "  Top = 120\n"
      "  Caption = 'Form1'\n"
      "  ClientHeight = 300\n"
      "  ClientWidth = 400\n"
      "end\n",
      owner);
}

namespace {

// Shown and focused because it is being designed.
bool IsDesignState(const std::string& name) { return SameText(name, "Visible") || SameText(name, "ActiveControl"); }

}  // namespace

void TDesignedForm::KeepDesignedState(const TFormObject& file) {
  designedState_.clear();
  for (const TFormProperty& p : file.Properties)
    if (IsDesignState(p.Name)) designedState_.push_back(p);
}

std::string TDesignedForm::SaveFormFile() {
  TFormObject tree = ParseFormFile(WriteComponent(*this));
  std::erase_if(tree.Properties, [](const TFormProperty& p) { return IsDesignState(p.Name); });
  tree.Properties.insert(tree.Properties.end(), designedState_.begin(), designedState_.end());
  return PrintFormFile(tree);
}
