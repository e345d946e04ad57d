#pragma once
// View > Grid...: asks for the spacing of the grid the designer snaps to, 1 (none) to 64.
// Returns false when cancelled.

bool ChooseGrid(int& pixels);
