#pragma once
// The events few controls have, private to the control classes: dragging, docking and resizing
// under constraints. A control keeps them in one block made when the first is assigned, so that
// the others carry a pointer instead.

#include "platform/vcl/controls/Controls.h"

struct TRareEvents {
  TStartDragEvent onStartDrag;
  TDragOverEvent onDragOver;
  TDragDropEvent onDragDrop;
  TEndDragEvent onEndDrag;
  TStartDockEvent onStartDock;
  TEndDragEvent onEndDock;
  TCanResizeEvent onCanResize;
  TConstrainedResizeEvent onConstrainedResize;
};

// The event of an object that has none assigned.
template <class E>
const E& NoEvent() {
  static const E none;
  return none;
}
