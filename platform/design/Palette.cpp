#include "platform/design/Palette.h"

#include <algorithm>

#include "platform/core/TextCase.h"
#include "platform/design/PropertyEditors.h"

namespace {

std::vector<TPaletteEntry>& Entries() {
  static std::vector<TPaletteEntry> entries;
  return entries;
}

}  // namespace

void RegisterComponents(std::string_view page, std::initializer_list<const TClassInfo*> classes, HINSTANCE module) {
  for (const TClassInfo* cls : classes) {
    RegisterClass(*cls);
    Entries().push_back({std::string(page), cls, module});
  }
}

const std::vector<TPaletteEntry>& PaletteEntries() { return Entries(); }

std::vector<const TClassInfo*> PaletteClasses(std::string_view page) {
  std::vector<const TClassInfo*> classes;
  for (const TPaletteEntry& entry : Entries())
    if (entry.Page == page) classes.push_back(entry.Class);
  return classes;
}

std::unique_ptr<TBitmap> PaletteBitmap(const TPaletteEntry& entry) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromResourceName(entry.Module, UpperCase(entry.Class->Name()));
  return bitmap;
}

void UnRegisterModule(HINSTANCE module) {
  std::erase_if(Entries(), [module](const TPaletteEntry& entry) {
    if (entry.Module != module) return false;
    UnRegisterClass(*entry.Class);
    return true;
  });
  UnRegisterPropertyEditors(module);
}
