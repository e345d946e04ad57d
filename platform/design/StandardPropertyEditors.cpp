#include "platform/design/StandardPropertyEditors.h"

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Strings.h"
#include "platform/core/TextCase.h"
#include "platform/design/ClassPropertyEditors.h"
#include "platform/design/EventPropertyEditor.h"
#include "platform/design/NamedValuePropertyEditors.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

namespace {

template <class Editor>
std::unique_ptr<TPropertyEditor> Make(std::vector<TObject*>& components, const TPropInfo& prop) {
  return std::make_unique<Editor>(std::move(components), prop);
}

bool Named(const TPropInfo& prop, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (SameText(prop.Name, name)) return true;
  return false;
}

}  // namespace

std::unique_ptr<TPropertyEditor> StandardPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop) {
  switch (prop.Kind) {
    case TTypeKind::Integer:
      if (Named(prop, {"Cursor", "DragCursor"})) return Make<TCursorProperty>(components, prop);
      if (Named(prop, {"ModalResult"})) return Make<TModalResultProperty>(components, prop);
      if (Named(prop, {"ShortCut"})) return Make<TShortCutProperty>(components, prop);
      return Make<TIntegerProperty>(components, prop);
    case TTypeKind::Boolean: return Make<TBoolProperty>(components, prop);
    case TTypeKind::Enumeration: return Make<TEnumProperty>(components, prop);
    case TTypeKind::Set: return Make<TSetProperty>(components, prop);
    case TTypeKind::String:
      if (Named(prop, {"Name"}) && dynamic_cast<TComponent*>(components.front()))
        return Make<TComponentNameProperty>(components, prop);
      if (Named(prop, {"Caption", "Text"})) return Make<TCaptionProperty>(components, prop);
      return Make<TStringProperty>(components, prop);
    case TTypeKind::Char: return Make<TCharProperty>(components, prop);
    case TTypeKind::Float: return Make<TFloatProperty>(components, prop);
    case TTypeKind::Color: return Make<TColorProperty>(components, prop);
    case TTypeKind::Class:
      if (prop.ObjectClass->InheritsFrom(TFont::StaticClass())) return Make<TFontProperty>(components, prop);
      if (prop.ObjectClass->InheritsFrom(TStrings::StaticClass())) return Make<TStringsProperty>(components, prop);
      if (prop.ObjectClass->InheritsFrom(TCollection::StaticClass())) return Make<TCollectionProperty>(components, prop);
      return Make<TClassProperty>(components, prop);
    case TTypeKind::Component: return Make<TComponentProperty>(components, prop);
    case TTypeKind::Method: return Make<TMethodProperty>(components, prop);
  }
  return Make<TPropertyEditor>(components, prop);
}
