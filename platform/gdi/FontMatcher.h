#pragma once
// Finding installed faces through fontconfig, with the platform's own configuration
// (fonts/aliases.conf) so the user's font configuration never changes what we draw.
// For the graphics layer's sources only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/LogFont.h"

struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
  int weight = FW_NORMAL;  // the face's own weight, on the 0..1000 scale of LogFont
  bool italic = false;     // the face is itself italic or oblique
};

class FontMatcher {
public:
  static FontMatcher& Instance();

  // The face for a logical font. A face name that is not installed (fontconfig always answers
  // with something) is replaced by the generic face for the font's pitch and family.
  FaceFile Resolve(const LogFont& font);
  // The face closest to `like` (its family, weight and slant first) that has a glyph for `ch`.
  std::optional<FaceFile> FaceWithChar(const FaceFile& like, char32_t ch);
  // The installed families, sorted, each once.
  std::vector<std::string> Families();

  ~FontMatcher();
  FontMatcher(const FontMatcher&) = delete;
  FontMatcher& operator=(const FontMatcher&) = delete;

private:
  FontMatcher();
  struct Config;
  std::unique_ptr<Config> config_;
};
