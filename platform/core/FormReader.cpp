#include "platform/core/FormReader.h"

#include "platform/core/Collection.h"
#include "platform/core/Colors.h"
#include "platform/core/Filer.h"
#include "platform/core/FormParser.h"
#include "platform/core/MethodBinding.h"
#include "platform/core/TextCase.h"
#include "platform/core/UpdateScope.h"
#include "platform/core/Utf8.h"

namespace {

// Kept inside a function so that it is constructed on first use, even from the initialiser of
// another static object. It is empty until SetGlobalComponentFinder is called, which
// FindReferenced checks.
std::function<TComponent*(std::string_view)>& GlobalFinder() {
  static std::function<TComponent*(std::string_view)> finder;
  return finder;
}

// An error that already names its line; anything else raised while applying a value gets
// the line of that value.
class ELocatedReadError : public EReadError {
public:
  ELocatedReadError(int line, const std::string& message) : EReadError(FormErrorAt(line, message)) {}
};

[[noreturn]] void Fail(int line, const std::string& message) { throw ELocatedReadError(line, message); }

template <class F>
void AtLine(int line, F&& apply) {
  try {
    apply();
  } catch (const ELocatedReadError&) {
    throw;
  } catch (const Exception& e) {
    Fail(line, e.Message());
  }
}

const char* KindName(TFormValue::TKind kind) {
  switch (kind) {
    case TFormValue::TKind::Integer: return "an integer";
    case TFormValue::TKind::Float: return "a float";
    case TFormValue::TKind::String: return "a string";
    case TFormValue::TKind::Ident: return "an identifier";
    case TFormValue::TKind::Set: return "a set";
    case TFormValue::TKind::List: return "a list";
    case TFormValue::TKind::Collection: return "a collection";
    case TFormValue::TKind::Binary: return "binary data";
  }
  return "a value";
}

// One step from an object to a sub-object: through a property, then to an item of the
// collection found there when item is not negative.
struct PathStep {
  const TPropInfo* property;
  int item;
};

}  // namespace

void SetGlobalComponentFinder(std::function<TComponent*(std::string_view)> finder) {
  GlobalFinder() = std::move(finder);
}

class TFormReader {
public:
  TFormReader(TComponent& root, bool rootCreated) : root_(root), rootCreated_(rootCreated) {
    if (rootCreated_) created_.push_back(&root_);
  }

  void Read(const TFormObject& tree) {
    try {
      ReadTree(tree);
    } catch (...) {
      Abandon();
      throw;
    }
  }

private:
  // A component reference to set once every component exists. The holder is found again by
  // its path, since reading a later value may have replaced the object that held it.
  struct Fixup {
    TComponent* component;
    std::vector<PathStep> path;
    const TPropInfo* property;
    std::string name;
    int line;
  };

  void ReadTree(const TFormObject& tree) {
    // A root just created from the file has this class already. A root from the caller is checked
    // before anything on it changes.
    if (!rootCreated_ && !SameText(tree.ClassName, root_.ClassName()))
      Fail(tree.Line, "expected an object of class " + root_.ClassName() + " but found " +
                          tree.ClassName);
    StartLoading(root_);
    AtLine(tree.Line, [&] { root_.SetName(tree.Name); });
    ReadBody(tree, root_);
    // Three separate passes: csReading is off everywhere before the first reference is set, and
    // the references are set before the first Loaded(), so a Loaded() can rely on links to
    // components further down the file.
    for (TComponent* c : loaded_) c->SetStateFlag(csReading, false);
    for (const Fixup& f : fixups_) Resolve(f);
    for (TComponent* c : loaded_) c->Loaded();
  }

  void StartLoading(TComponent& c) {
    c.SetStateFlag(csLoading, true);
    c.SetStateFlag(csReading, true);
    loaded_.push_back(&c);
  }

  void ReadBody(const TFormObject& node, TComponent& component) {
    // Properties before children, so a parent has its own values when its children are created and
    // attached.
    for (const TFormProperty& p : node.Properties) Apply(component, component, {}, p);
    for (const TFormObject& child : node.Children) ReadChild(child, component);
  }

  void ReadChild(const TFormObject& node, TComponent& parent) {
    const TClassInfo* info = GetClass(node.ClassName);
    if (!info) Fail(node.Line, "Class " + node.ClassName + " not found");
    if (!info->Factory()) Fail(node.Line, "Class " + node.ClassName + " cannot be created");
    TComponent* child = nullptr;
    // The factory gets the root for every child, however deeply nested; the enclosing component
    // becomes the parent below.
    AtLine(node.Line, [&] { child = info->Factory()(&root_); });
    // Noted before SetName and SetParentComponent, since Abandon would miss this child if either
    // of them raised.
    created_.push_back(child);
    StartLoading(*child);
    AtLine(node.Line, [&] {
      child->SetName(node.Name);
      child->SetParentComponent(&parent);
    });
    ReadBody(node, *child);
  }

  // Sets one property, dotted names going through sub-objects first.
  void Apply(TComponent& component, TObject& object, std::vector<PathStep> path,
             const TFormProperty& p) {
    TObject* target = &object;
    std::string_view rest = p.Name;
    for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos;) {
      std::string_view segment = rest.substr(0, dot);
      const TPropInfo* prop = target->ClassType().FindProperty(segment);
      if (!prop || prop->Kind != TTypeKind::Class)
        Fail(p.Line, target->ClassName() + " has no object property " + std::string(segment));
      target = std::get<TObject*>(prop->Get(*target));
      if (!target) Fail(p.Line, std::string(segment) + " is not set");
      path.push_back({prop, -1});
      rest = rest.substr(dot + 1);
    }
    if (const TPropInfo* prop = target->ClassType().FindProperty(rest)) {
      SetValue(component, *target, std::move(path), *prop, p.Value, p.Line);
      return;
    }
    auto* persistent = dynamic_cast<TPersistent*>(target);
    TFiler filer;
    if (persistent) persistent->DefineProperties(filer);
    const TDefinedProperty* defined = filer.Find(rest);
    if (!defined && target->ClassType().FindDeclared(rest))
      Fail(p.Line, "Property " + p.Name + " is not published by " + target->ClassName());
    if (!defined) Fail(p.Line, "Property " + p.Name + " does not exist");
    AtLine(p.Line, [&] { defined->Read(p.Value); });
  }

  void SetValue(TComponent& component, TObject& target, std::vector<PathStep> path,
                const TPropInfo& prop, const TFormValue& value, int line) {
    auto expect = [&](bool ok, const std::string& what) {
      if (!ok)
        Fail(line, prop.Name + ": expected " + what + " but found " + KindName(value.Kind()));
    };
    auto set = [&](TPropValue v) { AtLine(line, [&] { prop.Set(target, v); }); };
    auto ordinal = [&](std::int64_t v) {
      if (v < prop.MinValue || v > prop.MaxValue)
        Fail(line, prop.Name + ": " + std::to_string(v) + " is not between " +
                       std::to_string(prop.MinValue) + " and " + std::to_string(prop.MaxValue));
      set(v);
    };
    using K = TFormValue::TKind;
    switch (prop.Kind) {
      case TTypeKind::Integer:
        expect(value.Kind() == K::Integer, "an integer");
        ordinal(value.Integer());
        break;
      case TTypeKind::Boolean: {
        bool isTrue = value.Kind() == K::Ident && SameText(value.Text(), "True");
        expect(isTrue || (value.Kind() == K::Ident && SameText(value.Text(), "False")), "True or False");
        set(std::int64_t{isTrue});
        break;
      }
      case TTypeKind::Enumeration: {
        expect(value.Kind() == K::Ident, "an identifier");
        auto v = prop.Enum->Ordinal(value.Text());
        if (!v) Fail(line, prop.Name + ": " + std::string(value.Text()) + " is not a value of " + prop.Enum->TypeName());
        set(std::int64_t{*v});
        break;
      }
      case TTypeKind::Set: {
        expect(value.Kind() == K::Set, "a set");
        std::uint64_t bits = 0;
        for (const std::string& name : value.Elements()) {
          auto v = prop.Enum->Ordinal(name);
          if (!v || *v >= 64) Fail(line, prop.Name + ": " + name + " is not a value of " + prop.Enum->TypeName());
          bits |= std::uint64_t{1} << *v;
        }
        set(static_cast<std::int64_t>(bits));
        break;
      }
      case TTypeKind::String:
        expect(value.Kind() == K::String, "a string");
        set(std::string(value.Text()));
        break;
      case TTypeKind::Char: {
        std::size_t pos = 0;
        bool single = value.Kind() == K::String && !value.Text().empty() &&
                      (NextCodePoint(value.Text(), pos), pos == value.Text().size());
        expect(single, "a single character");
        pos = 0;
        ordinal(NextCodePoint(value.Text(), pos));
        break;
      }
      case TTypeKind::Float:
        expect(value.Kind() == K::Float || value.Kind() == K::Integer, "a number");
        set(value.Kind() == K::Float ? value.Float() : static_cast<long double>(value.Integer()));
        break;
      case TTypeKind::Color:
        if (value.Kind() == K::Ident) {
          auto color = IdentToColor(value.Text());
          if (!color) Fail(line, prop.Name + ": " + std::string(value.Text()) + " is not a colour");
          ordinal(*color);
        } else {
          expect(value.Kind() == K::Integer, "a colour");
          ordinal(value.Integer());
        }
        break;
      case TTypeKind::Class: {
        auto* collection = dynamic_cast<TCollection*>(std::get<TObject*>(prop.Get(target)));
        expect(collection && value.Kind() == K::Collection, "a collection");
        path.push_back({&prop, -1});
        ReadCollection(component, *collection, std::move(path), value);
        break;
      }
      case TTypeKind::Component:
        expect(value.Kind() == K::Ident, "a component name");
        if (SameText(value.Text(), "nil"))
          set(static_cast<TObject*>(nullptr));
        else
          fixups_.push_back({&component, std::move(path), &prop, std::string(value.Text()), line});
        break;
      case TTypeKind::Method:
        expect(value.Kind() == K::Ident, "a method name");
        AtLine(line, [&] { prop.Set(target, BindMethod(root_, prop, std::string(value.Text()))); });
        break;
    }
  }

  void ReadCollection(TComponent& component, TCollection& collection, std::vector<PathStep> path,
                      const TFormValue& value) {
    WhileUpdating(collection, [&] {
      collection.Clear();
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        TCollectionItem* item = nullptr;
        AtLine(value.Items()[i].Line, [&] { item = collection.Add(); });
        path.back().item = static_cast<int>(i);
        for (const TFormProperty& p : value.Items()[i].Properties) Apply(component, *item, path, p);
      }
    });
  }

  void Resolve(const Fixup& f) {
    TObject* holder = f.component;
    for (const PathStep& step : f.path) {
      holder = std::get<TObject*>(step.property->Get(*holder));
      if (holder && step.item >= 0) {
        auto* collection = dynamic_cast<TCollection*>(holder);
        // A later value may have left fewer items: a reference noted for index 2 finds nothing in
        // a collection of one and is dropped.
        holder = collection && step.item < collection->Count() ? collection->Items(step.item) : nullptr;
      }
      if (!holder) return;  // the object that held the reference was replaced by a later value
    }
    TComponent* target = FindReferenced(f.name);
    if (!target) Fail(f.line, f.property->Name + ": no component named " + f.name);
    AtLine(f.line, [&] { f.property->Set(*holder, static_cast<TObject*>(target)); });
  }

  TComponent* FindReferenced(std::string_view name) const {
    std::size_t dot = name.find('.');
    std::string_view rootName = name.substr(0, dot);
    TComponent* owner = nullptr;
    if (SameText(rootName, root_.Name()))
      owner = &root_;
    else if (GlobalFinder())
      owner = GlobalFinder()(rootName);
    // A plain name is tried as the root, then with the global finder and last among the root's
    // components, so a global match hides a component of the same name.
    if (dot == std::string_view::npos) {
      if (owner) return owner;
      return root_.FindComponent(name);
    }
    std::string_view rest = name.substr(dot + 1);
    // At most one dot is accepted: Form2.Edit1 is looked up as Edit1 in Form2.
    if (!owner || rest.find('.') != std::string_view::npos) return nullptr;
    return owner->FindComponent(rest);
  }

  // Destroys what this reading created, the newest first, so the root (when created) goes last.
  void Abandon() {
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
    // A created root was deleted by the loop and must not be touched again. The caller's root
    // stays, with the values read so far.
    if (rootCreated_) return;
    root_.SetStateFlag(csLoading, false);
    root_.SetStateFlag(csReading, false);
  }

  TComponent& root_;
  bool rootCreated_;
  std::vector<TComponent*> created_;
  std::vector<TComponent*> loaded_;
  std::vector<Fixup> fixups_;
};

std::unique_ptr<TComponent> ReadComponent(std::string_view text) {
  TFormObject tree = ParseFormFile(text);
  const TClassInfo* info = GetClass(tree.ClassName);
  if (!info) Fail(tree.Line, "Class " + tree.ClassName + " not found");
  if (!info->Factory()) Fail(tree.Line, "Class " + tree.ClassName + " cannot be created");
  TComponent* root = nullptr;
  AtLine(tree.Line, [&] { root = info->Factory()(nullptr); });
  // root stays a plain pointer until Read returns: on failure Abandon has already deleted it, and
  // a unique_ptr made earlier would delete it again.
  TFormReader(*root, true).Read(tree);
  return std::unique_ptr<TComponent>(root);
}

void ReadComponent(std::string_view text, TComponent& root) {
  // A syntax error is raised here, before the caller's root is changed.
  TFormObject tree = ParseFormFile(text);
  TFormReader(root, false).Read(tree);
}
