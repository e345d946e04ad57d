#pragma once
// Reading components from form files. Every component read is in csLoading (and csReading
// while its properties are applied); properties are applied in file order; references to
// components are resolved once the whole tree is read; then each component's Loaded() runs,
// the root's first. A file that cannot be read raises EReadError "Line N: ..." and leaves
// nothing behind: every component the reading created is destroyed again.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"

// Creates the root from the class the file names (registered with RegisterClass); nested
// objects are owned by the root.
std::unique_ptr<TComponent> ReadComponent(std::string_view text);
// Reads into an existing root of the class the file names, as a form reads its own design.
// On failure root lives on, without the components this reading created.
void ReadComponent(std::string_view text, TComponent& root);

// How a reference naming another root (Form2.Button1, or Form2 itself) finds that root; the
// class library installs one that knows its forms. Without one, only the file's own root
// and its components are found.
void SetGlobalComponentFinder(std::function<TComponent*(std::string_view name)> finder);
