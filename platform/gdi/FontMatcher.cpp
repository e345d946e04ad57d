#include "platform/gdi/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <strings.h>
#include <tuple>

#include "platform/core/Exception.h"

namespace {
constexpr char kAliases[] =
#include "FontAliases.inc"
    ;

struct PatternDeleter { void operator()(FcPattern* p) const { FcPatternDestroy(p); } };
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const char* GenericFamily(const LogFont& font) {
  const int family = font.lfPitchAndFamily & 0xF0, pitch = font.lfPitchAndFamily & 0x03;
  if (family == FF_MODERN || pitch == FIXED_PITCH) return "monospace";
  if (family == FF_ROMAN) return "serif";
  return "sans-serif";
}

std::string FirstFamily(FcPattern* p) {
  FcChar8* family = nullptr;
  return FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch
             ? reinterpret_cast<const char*>(family) : std::string();
}

// A face may carry several family names (a Latin and a native one); any of them counts.
bool HasFamily(FcPattern* p, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  return false;
}
}  // namespace

// The installed faces in the order fallback tries them for one style, each with the characters
// it covers: found once per style, then each character is a walk down the list.
struct FallbackFace {
  FaceFile face;
  FcCharSet* chars;  // a reference of our own, released before fontconfig shuts down
};

struct FontMatcher::Config {
  FcConfig* fc = nullptr;
  std::map<std::tuple<std::string, int, bool>, std::vector<FallbackFace>> fallbacks;

  ~Config() {
    for (auto& [style, faces] : fallbacks)
      for (FallbackFace& f : faces) FcCharSetDestroy(f.chars);
  }
};

FontMatcher& FontMatcher::Instance() {
  static FontMatcher matcher;
  return matcher;
}

// Only our own configuration is loaded: fontconfig's default one (with the user's settings) is
// never initialised.
FontMatcher::FontMatcher() : config_(std::make_unique<Config>()) {
  config_->fc = FcConfigCreate();
  if (!FcConfigParseAndLoadFromMemory(config_->fc, reinterpret_cast<const FcChar8*>(kAliases),
                                      FcTrue) ||
      !FcConfigBuildFonts(config_->fc)) {
    FcConfigDestroy(config_->fc);
    FcFini();
    throw Exception("The font configuration could not be loaded");
  }
}

// Releasing everything fontconfig holds keeps the leak checker quiet at exit.
FontMatcher::~FontMatcher() {
  FcConfigDestroy(config_->fc);
  config_.reset();
  FcFini();
}

namespace {
Pattern RequestPattern(const char* family, int weight, bool italic) {
  Pattern p(FcPatternCreate());
  FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(p.get(), FC_WEIGHT, FcWeightFromOpenType(weight <= 0 ? FW_NORMAL : weight));
  FcPatternAddInteger(p.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
  return p;
}

FaceFile FaceOf(FcPattern* match) {
  FaceFile face;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    face.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
  face.family = FirstFamily(match);
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  face.weight = FcWeightToOpenType(weight);
  face.italic = slant != FC_SLANT_ROMAN;
  return face;
}

// Substitutes and matches. The result is empty when nothing matched or the match has no file.
Pattern Match(FcConfig* config, FcPattern* request) {
  FcConfigSubstitute(config, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result;
  Pattern match(FcFontMatch(config, request, &result));
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) match.reset();
  return match;
}
}  // namespace

FaceFile FontMatcher::Resolve(const LogFont& font) {
  if (!font.lfFaceName.empty()) {
    Pattern request = RequestPattern(font.lfFaceName.c_str(), font.lfWeight, font.lfItalic);
    Pattern match = Match(config_->fc, request.get());
    // After substitution the request's first family is the face our aliases stand it for.
    const std::string asked = FirstFamily(request.get());
    if (match && HasFamily(match.get(), asked)) {
      FaceFile face = FaceOf(match.get());
      face.family = asked;
      return face;
    }
  }
  Pattern request = RequestPattern(GenericFamily(font), font.lfWeight, font.lfItalic);
  Pattern match = Match(config_->fc, request.get());
  if (!match) throw Exception("No font is installed");
  return FaceOf(match.get());
}

std::optional<FaceFile> FontMatcher::FaceWithChar(const FaceFile& like, char32_t ch) {
  auto [entry, added] = config_->fallbacks.try_emplace({like.family, like.weight, like.italic});
  std::vector<FallbackFace>& chain = entry->second;
  if (added) {
    Pattern request = RequestPattern(like.family.c_str(), like.weight, like.italic);
    FcConfigSubstitute(config_->fc, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result;
    // Trimmed: a face that adds no character to those before it is left out.
    FcFontSet* sorted = FcFontSort(config_->fc, request.get(), FcTrue, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
      FcCharSet* chars = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
          FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
        chain.push_back({FaceOf(sorted->fonts[i]), FcCharSetCopy(chars)});
    }
    if (sorted) FcFontSetDestroy(sorted);
  }
  for (const FallbackFace& f : chain)
    if (FcCharSetHasChar(f.chars, ch)) return f.face;
  return std::nullopt;
}

std::vector<std::string> FontMatcher::Families() {
  Pattern all(FcPatternCreate());
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(config_->fc, all.get(), objects);
  FcObjectSetDestroy(objects);
  std::vector<std::string> families;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    std::string family = FirstFamily(fonts->fonts[i]);
    if (!family.empty()) families.push_back(std::move(family));
  }
  if (fonts) FcFontSetDestroy(fonts);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}
