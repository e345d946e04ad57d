// Mount tables read by the drive box: any bytes give a list of absolute mount points with the
// root first and no repeats.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/vcl/stdctrls/FileCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> points = MountPointsOf(table);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].empty() || points[i][0] != '/') std::abort();
    if (i > 0 && points[i] == "/") std::abort();
    if (std::count(points.begin(), points.end(), points[i]) != 1) std::abort();
  }
  if (!points.empty()) MountPointOf("/some/where", points);
  return 0;
}
