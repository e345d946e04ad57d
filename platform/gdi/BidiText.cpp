#include "platform/gdi/BidiText.h"

#include <fribidi.h>

#include <numeric>

#include "platform/core/Utf8.h"

// Every character of a right-to-left script and every direction mark has a UTF-8 form that
// starts at 0xD6 (U+0590) or above.
bool NeedsReordering(std::string_view utf8, bool rightToLeftReading) {
  if (rightToLeftReading) return true;
  for (unsigned char c : utf8)
    if (c >= 0xD6) return true;
  return false;
}

bool IsBidiFormatChar(char32_t ch) {
  return (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2060 && ch <= 0x2069) ||
         ch == 0xFEFF;
}

VisualText ReorderText(std::string_view utf8, bool rightToLeftReading) {
  VisualText v;
  for (std::size_t pos = 0; pos < utf8.size();) v.chars.push_back(NextCodePoint(utf8, pos));
  const auto n = static_cast<FriBidiStrIndex>(v.chars.size());
  v.count = v.chars.size();
  v.logical.resize(v.count);
  std::iota(v.logical.begin(), v.logical.end(), std::size_t{0});
  v.levels.assign(v.count, rightToLeftReading ? 1 : 0);
  if (n == 0 || !NeedsReordering(utf8, rightToLeftReading)) {
    v.levels.assign(v.count, 0);
    return v;
  }

  std::vector<FriBidiChar> str(v.chars.begin(), v.chars.end());
  std::vector<FriBidiCharType> types(v.count);
  std::vector<FriBidiBracketType> brackets(v.count);
  std::vector<FriBidiLevel> levels(v.count);
  std::vector<FriBidiArabicProp> joining(v.count);
  std::vector<FriBidiStrIndex> map(v.count);
  std::iota(map.begin(), map.end(), 0);

  fribidi_get_bidi_types(str.data(), n, types.data());
  fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
  FriBidiParType base = rightToLeftReading ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) return v;
  fribidi_get_joining_types(str.data(), n, joining.data());
  fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  fribidi_shape(flags, levels.data(), n, joining.data(), str.data());
  if (!fribidi_reorder_line(flags, types.data(), n, 0, base, levels.data(), str.data(), map.data())) return v;

  for (std::size_t i = 0; i < v.count; ++i) {
    v.chars[i] = str[i];
    v.logical[i] = static_cast<std::size_t>(map[i]);
    v.levels[i] = levels[v.logical[i]];
  }
  return v;
}
