#pragma once
// The tour's pictures: a window as the screen shows it, and several of them on one sheet.

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/user/Handle.h"

// Returns once the screen shows the window: a window manager shows it a moment after the program
// did (a few seconds at most).
void WaitUntilShown(HWND window);
// The screen's area once every message waiting has been handled, paints included.
Bitmap AreaPicture(const TRect& area);
// The window's area of the screen once it is shown.
Bitmap WindowPicture(HWND window);
// The picture of the modal window the call brings up, taken once its loop has nothing left to do
// (it is active and painted); the window is then closed as Cancel.
Bitmap ModalWindowPicture(const std::function<void()>& open);
// The pictures in rows of `columns`, each in a cell of the largest one's size, on the desktop's
// classic colour.
Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns);
// Saved as PNG without the alpha channel a screen does not have; the path is printed.
void SavePicture(Bitmap picture, const std::filesystem::path& path);
