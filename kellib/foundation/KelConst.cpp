/*
 * Turns a language and an item into the number of a text in the library's string table, and such a
 * number into the text itself. Each number function checks the language, then the item, and only
 * then computes base plus stride times language plus item. The caller passes the result to
 * KelText. One table of languages supplies both the enumeration's names and the suffixes, so the
 * two cannot fall out of step.
 */
#include "kellib/foundation/KelConst.h"

#include <array>

#include "platform/core/Exception.h"
#include "platform/core/Resources.h"

namespace {

struct LanguageNames {
  const char* name;
  const char* suffix;
};

// Indexed by ordinal, so the rows must follow TDialogLanguage. A row too few would still compile
// and leave null pointers at the end.
constexpr std::array<LanguageNames, DialogLanguageCount> kLanguages = {{
    {"dlEnglish", ""}, {"dlRussian", "Rus"}, {"dlUkranian", "Ukr"}, {"dlFrench", "Fr"},
    {"dlPortuguese", "Por"}, {"dlSpanish", "Esp"}, {"dlGerman", "Ger"}, {"dlDanish", "Dan"},
    {"dlItalian", "Ita"}, {"dlSwedish", "Swe"}, {"dlDutch", "Dut"}, {"dlPolish", "Pol"},
    {"dlHungarian", "Hun"}, {"dlTurkish", "Tur"}, {"dlSlovak", "Slk"}, {"dlKorean", "Kor"},
}};

// A stride must stay above its block's item count, and a block must end before the next begins:
// the last button caption is 30100 + 20 * 15 + 13 = 30413, below 30500.
constexpr int kButtonCaptions = 30100, kButtonCaptionStride = 20;
constexpr int kDialogTexts = 30500, kDialogTextStride = 30;
constexpr int kCalculatorTexts = 31800, kCalculatorTextStride = 10;
// The Slovak "Yes" was stored apart from its block, and every caller looks for it there.
constexpr int kSlovakYes = 30138;
constexpr int kYesItem = 3;

void CheckLanguage(TDialogLanguage language) {
  if (language < dlEnglish || language > dlKorean)
    throw EConvertError("Language " + std::to_string(language) + " does not exist");
}

void CheckItem(const char* block, int item, int count) {
  if (item < 0 || item >= count)
    throw EConvertError(std::string(block) + " item " + std::to_string(item) + " does not exist");
}

}  // namespace

const TEnumInfo& EnumInfo(TDialogLanguage) {
  static const TEnumInfo info = [] {
    std::vector<std::string> names;
    for (const LanguageNames& language : kLanguages) names.emplace_back(language.name);
    return TEnumInfo("TDialogLanguage", std::move(names));
  }();
  return info;
}

std::string_view DialogLanguageSuffix(TDialogLanguage language) {
  CheckLanguage(language);
  return kLanguages[language].suffix;
}

int ButtonCaptionNumber(TDialogLanguage language, int item) {
  CheckLanguage(language);
  CheckItem("Button caption", item, ButtonCaptionItems);
  // The formula would give 30100 + 20 * 14 + 3 = 30383. The number used instead, 30138, falls in
  // the unused tail of the Russian captions, which end at 30133.
  if (language == dlSlovak && item == kYesItem) return kSlovakYes;
  return kButtonCaptions + kButtonCaptionStride * language + item;
}

int DialogTextNumber(TDialogLanguage language, int item) {
  CheckLanguage(language);
  CheckItem("Dialog text", item, DialogTextItems);
  return kDialogTexts + kDialogTextStride * language + item;
}

int CalculatorTextNumber(TDialogLanguage language, int item) {
  CheckLanguage(language);
  CheckItem("Calculator text", item, CalculatorTextItems);
  // English has no block here, so the languages count from one less: Russian item 0 is 31800 and
  // Korean item 3 is 31943.
  if (language == dlEnglish) throw EConvertError("The calculator has no catalogue texts in English");
  return kCalculatorTexts + kCalculatorTextStride * (language - 1) + item;
}

// Out of line on purpose: HInstance() names the module its caller is compiled into, and the
// catalogue belongs to this library.
std::string KelText(int number) { return LoadStr(HInstance(), number); }
