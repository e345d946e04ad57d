#pragma once
// Dragging with the mouse on forms: moving, pressing and releasing the left button with the
// queue pumped after each, and the names the drag tests write into their logs.

#include <string>

#include "FormFixture.h"

inline const char* StateName(TDragState state) {
  switch (state) {
    case dsDragEnter: return "enter";
    case dsDragLeave: return "leave";
    default: return "move";
  }
}

// A component's name (its class's when it has none), "nothing" for anything else.
inline std::string Name(TObject* object) {
  auto* component = dynamic_cast<TComponent*>(object);
  if (!component) return "nothing";
  return component->Name().empty() ? component->ClassType().Name() : component->Name();
}

class DragTest : public FormTest {
protected:
  void MoveTo(TPoint p) {
    ui_.MoveTo(p);
    Pump();
  }
  void Press(TPoint p) {
    MoveTo(p);
    ui_.Press(mbLeft);
    Pump();
  }
  void Release() {
    ui_.Release(mbLeft);
    Pump();
  }
};
