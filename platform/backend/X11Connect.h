#pragma once
// Opening the X connection with a limit on the wait for the server's first answer.

#include <xcb/xcb.h>

#include <chrono>
#include <string>

// xcb_connect, but raises EBackendError when the server accepts the connection and gives no
// answer within `limit`. Any other failure comes back as a connection in error, as xcb gives it.
xcb_connection_t* ConnectWithin(const char* display, int* screen, std::chrono::milliseconds limit);
