#include "platform/design/FormFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EFileError("Cannot read " + path + ": " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw EFileError("Cannot read " + path + ": " + std::strerror(errno));
  return text.str();
}

void ReplaceTextFile(const std::string& path, const std::string& text) {
  // In the target's folder, so that the rename stays on one file system.
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) throw EFileError("Cannot write " + path + ": " + std::strerror(errno));
  const char* data = text.data();
  std::size_t left = text.size();
  int error = 0;
  while (left > 0 && error == 0) {
    const ssize_t written = write(fd, data, left);
    if (written < 0 && errno != EINTR) error = errno;
    if (written > 0) {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  // mkstemp makes the file private: it gets the mode of the file it replaces, or that of any
  // new file the user writes.
  struct stat old {};
  mode_t mode = 0;
  if (stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(temporary.c_str());
    throw EFileError("Cannot write " + path + ": " + std::strerror(error));
  }
}
