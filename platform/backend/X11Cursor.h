#pragma once
// Cursors for X windows. Without the RENDER extension a cursor is two 1-bit pixmaps: the mask
// and a source choosing between two colours; the image's colours are reduced to its dark and
// its light shade.

#include <xcb/xcb.h>

#include "platform/backend/Backend.h"

// A new cursor made from the image (checked first); the caller frees it.
xcb_cursor_t CreateX11Cursor(xcb_connection_t* connection, xcb_window_t root,
                             const CursorImage& cursor);
