#pragma once
// The package's start and end: loading it reads the frame and caption metrics once and starts
// with no coordinator; unloading it destroys every coordinator still alive, so that no form is
// left with a window procedure inside an unloaded library.

#include <vector>

class TOXCoordinator;

// The metrics as they were when the package was loaded; the design-time corrections use these.
struct TOmbrixMetrics {
  int DlgFrameX = 0;     // SM_CXDLGFRAME
  int DlgFrameY = 0;     // SM_CYDLGFRAME
  int FrameX = 0;        // SM_CXFRAME
  int FrameY = 0;        // SM_CYFRAME
  int Caption = 0;       // SM_CYCAPTION
  int SmallCaption = 0;  // SM_CYSMCAPTION
};
const TOmbrixMetrics& OmbrixMetrics();

// The coordinators alive, oldest first: coordinators add and remove themselves.
std::vector<TOXCoordinator*>& CoordinatorList();

// Run when the library is loaded and unloaded.
void InitializeOmbrixPack();
void FinalizeOmbrixPack();
