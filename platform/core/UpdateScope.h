#pragma once
// Runs a change between BeginUpdate and EndUpdate of a list, so that it notifies once at the
// end, and ends the update also when the change throws.

template <class List, class Change>
void WhileUpdating(List& list, Change&& change) {
  list.BeginUpdate();
  try {
    change();
  } catch (...) {
    list.EndUpdate();
    throw;
  }
  list.EndUpdate();
}
