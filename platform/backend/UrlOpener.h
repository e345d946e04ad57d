#pragma once
// Opening URLs and files with the desktop's opener program.

#include <string>

// A target the opener may be given: not empty, no NUL, and not starting with '-', which the
// opener would read as an option.
bool IsOpenableTarget(const std::string& target);
// Starts "xdg-open target" from an argument vector (never a shell) and returns without waiting;
// finished openers are reaped on later calls. False when the target is refused or the program
// could not be started.
bool StartOpener(const std::string& target);
