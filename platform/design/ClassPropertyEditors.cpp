#include "platform/design/ClassPropertyEditors.h"

#include <algorithm>

#include "platform/core/Collection.h"
#include "platform/core/Strings.h"
#include "platform/core/TextCase.h"
#include "platform/design/CollectionEditor.h"
#include "platform/design/StringListEditor.h"
#include "platform/vcl/dialogs/FontDialog.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

std::vector<TObject*> TClassProperty::SubObjects() const {
  std::vector<TObject*> objects;
  for (int i = 0; i < PropCount(); ++i) {
    TObject* object = std::get<TObject*>(GetPropValue(i));
    if (!object) return {};
    objects.push_back(object);
  }
  return objects;
}

std::string TClassProperty::GetValue() const { return "(" + Prop().ObjectClass->Name() + ")"; }

std::vector<std::unique_ptr<TPropertyEditor>> TClassProperty::GetProperties() const {
  std::vector<std::unique_ptr<TPropertyEditor>> rows;
  const std::vector<TObject*> objects = SubObjects();
  if (objects.empty()) return rows;
  for (const TPropInfo* p : objects.front()->ClassType().Properties()) rows.push_back(GetPropertyEditor(objects, *p));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return CompareText(a->GetName(), b->GetName()) < 0; });
  return rows;
}

void TFontProperty::Edit() {
  const std::vector<TObject*> fonts = SubObjects();
  if (fonts.empty()) return;
  TFontDialog dialog(Application);
  dialog.Font()->Assign(dynamic_cast<TFont*>(fonts.front()));
  if (!dialog.Execute()) return;
  for (TObject* font : fonts) dynamic_cast<TPersistent&>(*font).Assign(dialog.Font());
}

void TStringsProperty::Edit() {
  const std::vector<TObject*> lists = SubObjects();
  if (lists.empty()) return;
  TStringList lines;
  lines.Assign(dynamic_cast<TStrings*>(lists.front()));
  if (!ExecuteStringListEditor(lines)) return;
  for (TObject* list : lists) dynamic_cast<TPersistent&>(*list).Assign(&lines);
}

void TCollectionProperty::Edit() {
  const std::vector<TObject*> collections = SubObjects();
  if (collections.empty()) return;
  auto* component = dynamic_cast<TComponent*>(GetComponent(0));
  const std::string caption = component ? component->Name() + "." + GetName() : GetName();
  ExecuteCollectionEditor(dynamic_cast<TCollection&>(*collections.front()), caption);
}

TComponent* TComponentProperty::Root() const {
  auto* component = dynamic_cast<TComponent*>(GetComponent(0));
  if (!component) return nullptr;
  return component->Owner() ? component->Owner() : component;
}

std::string TComponentProperty::GetValue() const {
  auto* referenced = dynamic_cast<TComponent*>(std::get<TObject*>(GetPropValue()));
  return referenced ? referenced->Name() : std::string();
}

std::vector<std::string> TComponentProperty::GetValues() const {
  std::vector<std::string> names;
  TComponent* root = Root();
  if (!root) return names;
  auto fits = [this](const TComponent& c) { return !c.Name().empty() && c.InheritsFrom(*Prop().ObjectClass); };
  if (fits(*root)) names.push_back(root->Name());
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (fits(*root->Components(i))) names.push_back(root->Components(i)->Name());
  std::sort(names.begin(), names.end());
  return names;
}

void TComponentProperty::SetValue(const std::string& value) {
  const std::string name = Trim(value);
  if (name.empty()) {
    SetPropValue(static_cast<TObject*>(nullptr));
    return;
  }
  TComponent* root = Root();
  TComponent* found = root && SameText(root->Name(), name) ? root : root ? root->FindComponent(name) : nullptr;
  if (!found || !found->InheritsFrom(*Prop().ObjectClass))
    throw EPropertyError("The form has no " + Prop().ObjectClass->Name() + " named " + name);
  SetPropValue(static_cast<TObject*>(found));
}
