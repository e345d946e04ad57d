#pragma once
// The screen and the system services of the display: size, logical dpi, beeps, the shell, the
// clipboard, the help call.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"

TSize ScreenSize();
// 96 unless the display or the program says otherwise.
int GetLogicalDpi();
// 0 restores the display's value.
void SetLogicalDpi(int dpi);

enum : unsigned { MB_OK = 0x00000000, MB_ICONHAND = 0x00000010, MB_ICONQUESTION = 0x00000020,
                  MB_ICONEXCLAMATION = 0x00000030, MB_ICONASTERISK = 0x00000040 };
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
void SetHelpTopicHook(HelpTopicHook hook);
