// The table of button kinds: every family in every language, and the kinds whose captions are
// easy to get wrong.
#include <gtest/gtest.h>

#include "kellib/controls/KelButtonKinds.h"
#include "platform/core/Exception.h"
#include "platform/vcl/controls/Controls.h"

namespace {

// Checks the table of button kinds against a separately written list of families. Each row names
// the first kind of a family, and the main test walks on from it through the languages, comparing
// name, caption number, modal result, flags and click behaviour, then asks KelButtonKindOf for the
// way back. The other tests cover the two kinds outside these families, some exact captions and
// values that must be refused.
struct FamilyCase {
  const char* name;
  TKelButtonKind first;
  int captionItem;
  int modalResult;
  bool isDefault;
  bool isCancel;
  TKelButtonClick click;
};

// The kinds of a family have to follow one another in language order, because the test reaches
// them by adding the language to first. A new family needs a row here and a new total in the test.
const FamilyCase kFamilies[] = {
    {"Cancel", kbkCancel, 1, mrCancel, false, true, kcNormal},
    {"Help", kbkHelp, 2, mrNone, false, false, kcHelp},
    {"Yes", kbkYes, 3, mrYes, true, false, kcNormal},
    {"No", kbkNo, 4, mrNo, false, true, kcNormal},
    {"Close", kbkClose, 5, mrNone, false, false, kcClose},
    {"Abort", kbkAbort, 6, mrAbort, false, false, kcNormal},
    {"Retry", kbkRetry, 7, mrRetry, false, false, kcNormal},
    {"Ignore", kbkIgnore, 8, mrIgnore, false, false, kcNormal},
    {"All", kbkAll, 9, mrAll, false, false, kcNormal},
    {"Done", kbkDone, 10, 9, true, false, kcNormal},
    {"Prev", kbkPrev, 11, mrNone, false, false, kcNormal},
    {"Next", kbkNext, 12, mrNone, true, false, kcNormal},
    {"Finish", kbkFinish, 13, 10, true, false, kcNormal},
};

TEST(ButtonKinds, EveryFamilyInEveryLanguage) {
  // 13 families in 16 languages make 208 kinds; kbkCustom and kbkOk bring the total to 210.
  EXPECT_EQ(KelButtonKindCount, 210);
  for (const FamilyCase& family : kFamilies) {
    for (int language = dlEnglish; language <= dlKorean; ++language) {
      const auto kind = static_cast<TKelButtonKind>(family.first + language);
      const TKelButtonKindInfo& info = KelButtonKindInfo(kind);
      const std::string name = std::string("kbk") + family.name +
                               std::string(DialogLanguageSuffix(static_cast<TDialogLanguage>(language)));
      SCOPED_TRACE(name);
      EXPECT_EQ(GetEnumName(kind), name);
      EXPECT_EQ(GetEnumValue<TKelButtonKind>(name), kind);
      const bool slovakYes = family.first == kbkYes && language == dlSlovak;
      // Each language has a block of 20 numbers from 30100 on: Help, item 2, is 30102 for language
      // 0 and 30122 for language 1. The Slovak Yes is the one exception to this pattern.
      EXPECT_EQ(info.CaptionNumber, slovakYes ? 30138 : 30100 + 20 * language + family.captionItem);
      EXPECT_EQ(KelButtonKindCaption(kind), KelText(info.CaptionNumber));
      EXPECT_EQ(info.ModalResult, family.modalResult);
      EXPECT_EQ(info.Default, family.isDefault);
      EXPECT_EQ(info.Cancel, family.isCancel);
      EXPECT_EQ(info.Click, family.click);
      EXPECT_EQ(KelButtonKindOf(family.first, static_cast<TDialogLanguage>(language)), kind);
    }
  }
}

TEST(ButtonKinds, CustomAndOkAndTheCaptionsOfTheCatalogue) {
  EXPECT_EQ(GetEnumName(kbkCustom), "kbkCustom");
  EXPECT_EQ(KelButtonKindCaption(kbkCustom), "");
  EXPECT_EQ(KelButtonKindInfo(kbkOk).ModalResult, mrOk);
  EXPECT_TRUE(KelButtonKindInfo(kbkOk).Default);
  EXPECT_FALSE(KelButtonKindInfo(kbkOk).Cancel);

  const struct {
    TKelButtonKind kind;
    const char* caption;
  } captions[] = {
      {kbkOk, "OK"}, {kbkCancelRus, "Отмена"}, {kbkYesSlk, "Án&o"},
      {kbkNextPol, "&Następny >"}, {kbkNextHun, "&Következô >"}, {kbkPrev, "< &Back"},
  };
  for (const auto& c : captions) EXPECT_EQ(KelButtonKindCaption(c.kind), c.caption) << GetEnumName(c.kind);
}

TEST(ButtonKinds, ValuesOutsideTheTableAreErrors) {
  // Kinds run from 0 to 209, so 210 is the first value past the table.
  EXPECT_THROW(KelButtonKindInfo(static_cast<TKelButtonKind>(210)), EConvertError);
  // KelButtonKindOf wants the first kind of a family, which neither a Russian Cancel nor the
  // language-free OK is.
  EXPECT_THROW(KelButtonKindOf(kbkCancelRus, dlGerman), EConvertError);
  EXPECT_THROW(KelButtonKindOf(kbkOk, dlEnglish), EConvertError);
  EXPECT_THROW(KelButtonKindOf(kbkYes, static_cast<TDialogLanguage>(16)), EConvertError);
}

}  // namespace
