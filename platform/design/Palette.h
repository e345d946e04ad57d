#pragma once
// The component palette: packages register their components on named pages, in order. Each
// entry keeps the module that registered it, where its palette bitmap is found: the bitmap
// resource named by the upper-cased class name (TFORMREGION for TFormRegion).
//
//   RegisterComponents("Ombrix", {&TFormRegion::StaticClass(), &TOXManager::StaticClass()});

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/core/TypeInfo.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

struct TPaletteEntry {
  std::string Page;
  const TClassInfo* Class;
  HINSTANCE Module;
};

// Adds the classes to the end of the page, and makes them known to form files.
void RegisterComponents(std::string_view page, std::initializer_list<const TClassInfo*> classes,
                        HINSTANCE module = HInstance());
// Every entry in the order registered.
const std::vector<TPaletteEntry>& PaletteEntries();
// The classes of a page in order.
std::vector<const TClassInfo*> PaletteClasses(std::string_view page);
// The entry's palette bitmap; EResNotFound when its module has none.
std::unique_ptr<TBitmap> PaletteBitmap(const TPaletteEntry& entry);

// Takes back what the module registered: its palette entries, their classes and its property
// editors. A package calls it when it is unloaded.
void UnRegisterModule(HINSTANCE module);
