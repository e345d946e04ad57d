#pragma once
// The writer leaves out a property that holds its default, and the reader then keeps whatever
// the new component has: so each default must be the value a component has when its form file
// gives nothing. This reads every class the registry can create from a form file that names it
// and nothing else, and lists each stored property (sub-objects' and a new collection item's
// too) whose default differs from the value read.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/FormReader.h"
#include "platform/core/TypeInfo.h"
#include "platform/vcl/forms/Forms.h"

inline std::string PropertyValueText(const TPropValue& value) {
  std::ostringstream text;
  if (const auto* i = std::get_if<std::int64_t>(&value)) text << *i;
  else if (const auto* f = std::get_if<long double>(&value)) text << *f;
  else if (const auto* s = std::get_if<std::string>(&value)) text << "'" << *s << "'";
  else if (const auto* m = std::get_if<TMethodBinding>(&value)) text << "method '" << m->Name << "'";
  else text << (std::get<TObject*>(value) ? std::get<TObject*>(value)->ClassName() : std::string("nil"));
  return text.str();
}

// "Class.Property: default D, reads as F" for each property of object but the one given that
// differs.
inline void CollectDefaultMismatches(TObject& object, const std::string& path, std::vector<std::string>& out,
                                     const std::string& given = {}) {
  for (const TPropInfo* p : object.ClassType().Properties()) {
    if (p->Name == given || !p->IsStored(object)) continue;
    const std::string name = path + "." + p->Name;
    if (p->Kind == TTypeKind::Class) {
      TObject* sub = std::get<TObject*>(p->Get(object));
      if (auto* collection = dynamic_cast<TCollection*>(sub)) {
        TCollectionItem* item = collection->Add();
        CollectDefaultMismatches(*item, name + "[" + item->ClassName() + "]", out);
        delete item;
      } else if (sub) {
        CollectDefaultMismatches(*sub, name, out);
      }
      continue;
    }
    if (!p->HasDefault) continue;
    const TPropValue value = p->Get(object);
    if (value != p->Default)
      out.push_back(name + ": default " + PropertyValueText(p->Default) + ", reads as " + PropertyValueText(value));
  }
}

// The component classes that live only inside another class, with the class they are read in.
inline const std::map<std::string, std::string, TIdentLess>& HoldingClasses() {
  static const std::map<std::string, std::string, TIdentLess> holders = {
      {"TMenuItem", "TMainMenu"},
  };
  return holders;
}

// The class read from a form file giving only these lines: a form as the file's root, anything
// else inside a form (inside its holder, for those that need one) whose colour, hints and look
// are none of the defaults, so that what a control takes from its parent is no default either.
inline std::unique_ptr<TComponent> ReadAlone(const TClassInfo& info, const std::string& lines, TComponent*& probe) {
  const std::string& name = info.Name();
  if (info.InheritsFrom(TCustomForm::StaticClass())) {
    std::unique_ptr<TComponent> form = ReadComponent("object Probe: " + name + "\n" + lines + "end\n");
    probe = form.get();
    return form;
  }
  std::string text = "  object Probe: " + name + "\n" + lines + "  end\n";
  auto holder = HoldingClasses().find(name);
  if (holder != HoldingClasses().end()) text = "  object Holder: " + holder->second + "\n  " + text + "  end\n";
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  ReadComponent("object Form: TForm\n  Color = clFuchsia\n  Ctl3D = False\n  ShowHint = True\n" + text + "end\n",
                *form);
  probe = form->FindComponent("Probe");
  return form;
}

// The classes the libraries registered as they were loaded, before the program's own start
// (and so before any test registers its classes, whose designs are theirs).
inline const std::vector<const TClassInfo*> kLibraryClasses = RegisteredClasses();

inline bool IsLibraryClass(const TClassInfo& info) {
  return std::find(kLibraryClasses.begin(), kLibraryClasses.end(), &info) != kLibraryClasses.end();
}

// The mismatches of every class of the libraries the registry can create: read with nothing
// given, and again for each parent's value it publishes a switch to leave (ParentColor = False
// and so on), since the value then comes from the parent, not the class.
inline std::vector<std::string> StoredDefaultMismatches() {
  static const char* const kParentSwitches[] = {"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint"};
  std::vector<std::string> out;
  for (const TClassInfo* info : kLibraryClasses) {
    if (!info->Factory()) continue;
    std::vector<std::string> switches = {""};
    for (const char* name : kParentSwitches) {
      const TPropInfo* p = info->FindProperty(name);
      if (p && p->Default == TPropValue{std::int64_t{1}}) switches.push_back(name);
    }
    std::set<std::string> seen;  // what the plain reading found, not told again for each switch
    for (const std::string& off : switches) {
      const std::string with = off.empty() ? "" : " (with " + off + " = False)";
      std::vector<std::string> found;
      try {
        TComponent* probe = nullptr;
        std::unique_ptr<TComponent> root = ReadAlone(*info, off.empty() ? "" : "    " + off + " = False\n", probe);
        CollectDefaultMismatches(*probe, info->Name(), found, off);
      } catch (const Exception& e) {
        found.push_back(info->Name() + ": not read: " + e.what());
      }
      for (const std::string& mismatch : found)
        if (seen.insert(mismatch).second) out.push_back(mismatch + with);
    }
  }
  return out;
}
