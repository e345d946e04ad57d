#include "platform/core/FormWriter.h"

#include <set>

#include "platform/core/Collection.h"
#include "platform/core/Colors.h"
#include "platform/core/Filer.h"
#include "platform/core/FormParser.h"
#include "platform/core/Utf8.h"

class TFormWriter {
public:
  explicit TFormWriter(TComponent& root) : root_(root) {}

  TFormObject Write() {
    // The default GetChildren finds each component's children here instead of asking every
    // component of the root again for each one written.
    TComponent::TChildIndex children;
    for (TComponent* c : root_.components_) {
      const TComponent* parent = c->GetParentComponent();
      children[parent ? parent : &root_].push_back(c);
    }
    const TComponent::TChildIndex* outer = root_.childIndex_;
    root_.childIndex_ = &children;
    const auto done = [&] {
      root_.childIndex_ = outer;
      for (TComponent* c : writing_) c->SetStateFlag(csWriting, false);
    };
    try {
      TFormObject tree = WriteObject(root_);
      done();
      return tree;
    } catch (...) {
      done();
      throw;
    }
  }

private:
  // The flag goes on before any property is read, so getters and DefineProperties can already see
  // csWriting. Children are gathered into a vector first and written afterwards, so the recursion
  // doesn't run inside the GetChildren callback. A child with another owner is skipped along with
  // everything below it, because the reader makes the root the owner of all nested objects.
  TFormObject WriteObject(TComponent& component) {
    component.SetStateFlag(csWriting, true);
    writing_.push_back(&component);
    TFormObject node;
    node.Name = component.Name();
    node.ClassName = component.ClassName();
    WriteProperties(component, "", node.Properties);
    std::vector<TComponent*> children;
    component.GetChildren([&](TComponent* child) { children.push_back(child); }, &root_);
    for (TComponent* child : children) {
      // Each component once, however a GetChildren override lists them.
      if (child->Owner() != &root_ || !written_.insert(child).second) continue;
      node.Children.push_back(WriteObject(*child));
    }
    return node;
  }

  // The prefix carries the path to a sub-object: Height, reached through Font with an empty
  // prefix, comes out as Font.Height. The zeros are line numbers, which only parsed text has.
  void WriteProperties(TObject& object, const std::string& prefix, std::vector<TFormProperty>& out) {
    for (const TPropInfo* p : object.ClassType().Properties()) {
      if (!p->IsStored(object)) continue;
      if (p->Kind == TTypeKind::Class) {
        TObject* sub = std::get<TObject*>(p->Get(object));
        if (!sub) continue;
        // A collection becomes a single value, and an empty one is left out. Other sub-objects are
        // flattened into dotted names, with the default test applied to each of their own
        // properties.
        if (auto* collection = dynamic_cast<TCollection*>(sub)) {
          if (collection->Count() > 0) out.push_back({prefix + p->Name, CollectionValue(*collection), 0});
        } else {
          WriteProperties(*sub, prefix + p->Name + ".", out);
        }
        continue;
      }
      if (p->HoldsDefault(object)) continue;
      if (auto value = ValueOf(object, *p)) out.push_back({prefix + p->Name, std::move(*value), 0});
    }
    // Runs for sub-objects and collection items too, so what they define gets the same prefix as
    // their published properties.
    if (auto* persistent = dynamic_cast<TPersistent*>(&object)) {
      TFiler filer;
      persistent->DefineProperties(filer);
      for (const TDefinedProperty& d : filer.Properties())
        if (d.HasData) out.push_back({prefix + d.Name, d.Write(), 0});
    }
  }

  TFormValue CollectionValue(TCollection& collection) {
    std::vector<TFormItem> items(static_cast<std::size_t>(collection.Count()));
    for (int i = 0; i < collection.Count(); ++i)
      WriteProperties(*collection.Items(i), "", items[static_cast<std::size_t>(i)].Properties);
    return TFormValue::OfCollection(std::move(items));
  }

  std::optional<TFormValue> ValueOf(const TObject& object, const TPropInfo& p) const {
    TPropValue v = p.Get(object);
    switch (p.Kind) {
      case TTypeKind::Integer: return TFormValue::OfInteger(std::get<std::int64_t>(v));
      case TTypeKind::Boolean: return TFormValue::OfIdent(std::get<std::int64_t>(v) ? "True" : "False");
      case TTypeKind::Enumeration:
        return TFormValue::OfIdent(p.Enum->Name(static_cast<int>(std::get<std::int64_t>(v))));
      case TTypeKind::Set: {
        std::vector<std::string> elements;
        auto bits = static_cast<std::uint64_t>(std::get<std::int64_t>(v));
        for (int i = 0; i < p.Enum->Count() && i < 64; ++i)
          if (bits & (std::uint64_t{1} << i)) elements.push_back(p.Enum->Name(i));
        return TFormValue::OfSet(std::move(elements));
      }
      case TTypeKind::String: return TFormValue::OfString(std::get<std::string>(v));
      case TTypeKind::Char: {
        std::string text;
        if (!AppendUtf8(text, static_cast<char32_t>(std::get<std::int64_t>(v))))
          throw EWriteError(p.Name + " holds no character");
        return TFormValue::OfString(text);
      }
      case TTypeKind::Float: return TFormValue::OfFloat(std::get<long double>(v));
      case TTypeKind::Color: {
        auto color = static_cast<TColor>(std::get<std::int64_t>(v));
        if (auto name = ColorToIdent(color)) return TFormValue::OfIdent(*name);
        return TFormValue::OfHex(std::get<std::int64_t>(v));
      }
      case TTypeKind::Component: return ReferenceTo(dynamic_cast<TComponent*>(std::get<TObject*>(v)));
      case TTypeKind::Method: {
        const std::string& name = std::get<TMethodBinding>(v).Name;
        if (name.empty()) return std::nullopt;
        return TFormValue::OfIdent(name);
      }
      case TTypeKind::Class: break;
    }
    return std::nullopt;
  }

  // How the reader finds the component again; nothing for one it could not find.
  std::optional<TFormValue> ReferenceTo(const TComponent* c) const {
    // A component without a name can't be referred to in text, nor can one whose owner has no
    // name.
    if (!c || c->Name().empty()) return std::nullopt;
    // The bare name serves the root, its own components and other roots; a component of another
    // root is qualified by its owner, as in Form2.Button1.
    if (c == &root_ || c->Owner() == &root_ || !c->Owner()) return TFormValue::OfIdent(c->Name());
    if (c->Owner()->Name().empty()) return std::nullopt;
    return TFormValue::OfIdent(c->Owner()->Name() + "." + c->Name());
  }

  TComponent& root_;
  std::vector<TComponent*> writing_;
  std::set<const TComponent*> written_;
};

std::string WriteComponent(TComponent& root) { return PrintFormFile(TFormWriter(root).Write()); }
