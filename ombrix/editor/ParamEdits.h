#pragma once
// What the parameter dialogs share: filling edit boxes from a parameter text and reading them
// back.

#include <initializer_list>
#include <string>

class TEdit;

// The pieces of params split at commas from the left, one per box; the last box takes the rest,
// and a missing piece empties its box.
void FillEdits(const std::string& params, std::initializer_list<TEdit*> edits);
// True when every box holds one expression; otherwise shows "Syntax error in parameters".
bool EditsValid(std::initializer_list<TEdit*> edits);
// The texts upper-cased and joined by commas.
std::string JoinEdits(std::initializer_list<TEdit*> edits);
