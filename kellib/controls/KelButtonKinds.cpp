#include "kellib/controls/KelButtonKinds.h"

#include <array>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/vcl/controls/Controls.h"

namespace {

// One row stands for a whole family: only the caption number differs between its languages.
struct Family {
  const char* name;
  TKelButtonKind first;
  int captionItem;
  TModalResult modalResult;
  bool isDefault;
  bool isCancel;
  TKelButtonClick click;
};

// The rows must stay in the enumeration's order. The records are placed by first, but EnumInfo
// only appends names row by row, so a row out of place would give kinds the wrong names.
constexpr std::array<Family, 13> kFamilies = {{
    {"Cancel", kbkCancel, 1, mrCancel, false, true, kcNormal},
    {"Help", kbkHelp, 2, mrNone, false, false, kcHelp},
    {"Yes", kbkYes, 3, mrYes, true, false, kcNormal},
    {"No", kbkNo, 4, mrNo, false, true, kcNormal},
    {"Close", kbkClose, 5, mrNone, false, false, kcClose},
    {"Abort", kbkAbort, 6, mrAbort, false, false, kcNormal},
    {"Retry", kbkRetry, 7, mrRetry, false, false, kcNormal},
    {"Ignore", kbkIgnore, 8, mrIgnore, false, false, kcNormal},
    {"All", kbkAll, 9, mrAll, false, false, kcNormal},
    {"Done", kbkDone, 10, mrDone, true, false, kcNormal},
    {"Prev", kbkPrev, 11, mrNone, false, false, kcNormal},
    {"Next", kbkNext, 12, mrNone, true, false, kcNormal},
    {"Finish", kbkFinish, 13, mrFinish, true, false, kcNormal},
}};

const std::array<TKelButtonKindInfo, KelButtonKindCount> kKinds = [] {
  std::array<TKelButtonKindInfo, KelButtonKindCount> kinds{};
  kinds[kbkCustom] = {0, mrNone, false, false, kcNormal};
  // OK has no family: it is a single kind with the English caption, item 0, which is why the
  // families' items start at 1.
  kinds[kbkOk] = {static_cast<std::uint16_t>(ButtonCaptionNumber(dlEnglish, 0)), mrOk, true, false,
                  kcNormal};
  for (const Family& family : kFamilies)
    for (int language = dlEnglish; language < DialogLanguageCount; ++language) {
      const int number = ButtonCaptionNumber(static_cast<TDialogLanguage>(language), family.captionItem);
      // The kind's value is the index: kbkCancel is 2, so language 1 goes to slot 3, kbkCancelRus.
      kinds[family.first + language] = {static_cast<std::uint16_t>(number), family.modalResult,
                                        family.isDefault, family.isCancel, family.click};
    }
  return kinds;
}();

bool IsFamilyStart(TKelButtonKind kind) {
  for (const Family& family : kFamilies)
    if (family.first == kind) return true;
  return false;
}

}  // namespace

const TEnumInfo& EnumInfo(TKelButtonKind) {
  static const TEnumInfo info = [] {
    // These two take positions 0 and 1, before the families, to match their values.
    std::vector<std::string> names{"kbkCustom", "kbkOk"};
    for (const Family& family : kFamilies)
      for (int language = dlEnglish; language < DialogLanguageCount; ++language)
        names.push_back(std::string("kbk") + family.name +
                        std::string(DialogLanguageSuffix(static_cast<TDialogLanguage>(language))));
    return TEnumInfo("TKelButtonKind", std::move(names));
  }();
  return info;
}

const TKelButtonKindInfo& KelButtonKindInfo(TKelButtonKind kind) {
  // The kinds run from 0 to 209, but the one-byte type can hold up to 255, so a cast or stored
  // value may lie past the table.
  if (static_cast<int>(kind) >= KelButtonKindCount)
    throw EConvertError("Button kind " + std::to_string(static_cast<int>(kind)) + " does not exist");
  return kKinds[kind];
}

std::string KelButtonKindCaption(TKelButtonKind kind) {
  // Number 0 marks kbkCustom and is answered without asking the catalogue.
  const int number = KelButtonKindInfo(kind).CaptionNumber;
  return number == 0 ? std::string() : KelText(number);
}

TKelButtonKind KelButtonKindOf(TKelButtonKind family, TDialogLanguage language) {
  // Only a first kind is accepted; kbkOk and kbkCancelRus both throw, since adding a language to
  // them would land on an unrelated kind.
  if (!IsFamilyStart(family))
    throw EConvertError(GetEnumName(family) + " does not start a family of button kinds");
  DialogLanguageSuffix(language);  // checks the language
  // For example kbkHelp, 18, with language 2 gives 20, kbkHelpUkr.
  return static_cast<TKelButtonKind>(static_cast<int>(family) + static_cast<int>(language));
}
