#pragma once
// The screen and the system services of the display: size, logical dpi, beeps, the shell, the
// clipboard, the help call.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/core/Geometry.h"
#include "platform/user/Handle.h"

// The whole screen, all monitors.
TSize ScreenSize();
// The monitors, the primary one first.
std::vector<MonitorArea> GetMonitors();
MonitorArea PrimaryMonitor();
// The monitor that shares most of the rectangle with it, the nearest one when none does.
MonitorArea MonitorOfRect(const TRect& screenRect);
// Whether the screen shows the top-level window now: under a window manager a window shows a
// moment after ShowWindow.
bool IsWindowOnScreen(HWND topLevel);
// Waits at most timeoutMs until it does (false when it did not); the input that comes meanwhile
// waits in the queue.
bool WaitUntilOnScreen(HWND topLevel, std::uint32_t timeoutMs);
// The part of the whole screen that task bars and panels leave to windows.
TRect WorkArea();
// The program's name as task bars show it.
void SetProgramTitle(const std::string& utf8);
// 96 unless the display or the program says otherwise.
int GetLogicalDpi();
// 0 restores the display's value.
void SetLogicalDpi(int dpi);

// The sounds of MessageBeep are the icons of message boxes; the message boxes of the class
// library take the buttons and the default button too.
enum : unsigned {
  MB_OK = 0x00000000, MB_OKCANCEL = 0x01, MB_ABORTRETRYIGNORE = 0x02, MB_YESNOCANCEL = 0x03,
  MB_YESNO = 0x04, MB_RETRYCANCEL = 0x05, MB_TYPEMASK = 0x0F,
  MB_ICONHAND = 0x00000010, MB_ICONQUESTION = 0x00000020, MB_ICONEXCLAMATION = 0x00000030,
  MB_ICONASTERISK = 0x00000040, MB_ICONERROR = MB_ICONHAND, MB_ICONSTOP = MB_ICONHAND,
  MB_ICONWARNING = MB_ICONEXCLAMATION, MB_ICONINFORMATION = MB_ICONASTERISK, MB_ICONMASK = 0xF0,
  MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_DEFMASK = 0xF00
};
bool MessageBeep(unsigned type);

// Opens a document or URL with the desktop's opener.
bool ShellOpen(const std::string& target);

bool SetClipboardText(const std::string& utf8);
std::optional<std::string> GetClipboardText();

// The help call. The handler gets the help file and the topic; by default it opens the file at
// the topic when a help file is set, and otherwise hands the topic to the topic hook (the class
// library shows it in a message box).
enum : unsigned { HELP_CONTEXT = 0x0001, HELP_QUIT = 0x0002, HELP_CONTENTS = 0x0003,
                  HELP_CONTEXTPOPUP = 0x0008, HELP_KEY = 0x0101 };
using HelpHandler = std::function<bool(const std::string& helpFile, unsigned command, unsigned topic)>;
bool WinHelp(const std::string& helpFile, unsigned command, unsigned topic);
// Returns the previous handler; an empty handler restores the default.
HelpHandler SetHelpHandler(HelpHandler handler);
using HelpTopicHook = std::function<void(unsigned topic)>;
// Returns the hook installed before.
HelpTopicHook SetHelpTopicHook(HelpTopicHook hook);
