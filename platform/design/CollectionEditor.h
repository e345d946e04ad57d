#pragma once
// The collection editor: the items of a collection listed by their display names, added,
// deleted and moved up and down, the selected one's properties in a property grid.

#include <string>

#include "platform/core/Collection.h"

// Shows the editor on the collection, whose changes are made as they are asked for.
void ExecuteCollectionEditor(TCollection& collection, const std::string& caption);
