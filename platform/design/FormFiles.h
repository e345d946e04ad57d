#pragma once
// Form files on disk as the designer reads and writes them. Writing goes to a temporary file
// beside the target that is renamed over it once complete, so that a failed save leaves the old
// file whole.

#include <string>

#include "platform/core/Exception.h"

class EFileError : public Exception { using Exception::Exception; };

// EFileError "Cannot read P: why".
std::string ReadTextFile(const std::string& path);
// EFileError "Cannot write P: why"; the file is then as it was.
void ReplaceTextFile(const std::string& path, const std::string& text);
