// The text catalogue: exact texts by number, the numbers that hold none, and the numbering of
// the three blocks.
#include <gtest/gtest.h>

#include <set>

#include "kellib/foundation/KelConst.h"
#include "platform/core/Exception.h"

namespace {

struct TextCase {
  int number;
  const char* text;
};

TEST(TextCatalogue, TextsComeBackExactlyAsWritten) {
  const TextCase cases[] = {
      {30100, "OK"},
      {30112, "&Next >"},
      {30129, "&Всё"},
      {30141, "Вiдмiна"},  // the Ukrainian texts write a Latin i
      {30202, "Ay&uda"},
      {30247, "Prøve igen"},
      {30291, "&< Föregående"},
      {30363, "&Evet"},
      {30561, "&Им'я каталогу:"},
      {30595, "Ce répertoire n'existe pas:"},
      {30687, "Bestätigung"},
      {30901, "&Şifre"},
      {31870, "Calcolatrice"},
      // Blanks are part of the text.
      {30372, " > İleri"},
      {30866, "Létre kívánja hozni ezt a könyvtárat ?"},
      {30926, "Chcete neexistujúci adresár vytvoriť ?"},
      // The Slovak "Yes" is kept outside its block.
      {30138, "Án&o"},
      // Korean captions carry their accelerator as a suffix.
      {30403, "예(&Y)"},
      {30404, "아니요(&N)"},
      {30410, "완료(&D)"},
      {30412, "다음(&N) >"},
      {30962, "암호 입력(&E):"},
      {31941, "에러"},
      // The Polish and Slovak words with every letter in place.
      {30841, "Hasło:"},
      {30842, "&Hasło:"},
      {31901, "Błąd"},
      {31930, "Kalkulačka"},
      // Numbers without a text.
      {30120, ""},  // there is a Russian OK nowhere but under 30100
      {30383, ""},
      {30114, ""},
      {30517, ""},
      {31799, ""},
      {31944, ""},
      {0, ""},
      {-1, ""},
      {65536, ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(KelText(c.number), c.text) << c.number;
}

// The numbers that hold a text, from the layout of the blocks.
std::set<int> NumbersWithText() {
  std::set<int> numbers = {30100};
  for (int language = 0; language < DialogLanguageCount; ++language) {
    for (int item = 1; item < 14; ++item) numbers.insert(30100 + 20 * language + item);
    for (int item = 0; item < 17; ++item) numbers.insert(30500 + 30 * language + item);
    if (language > 0)
      for (int item = 0; item < 4; ++item) numbers.insert(31800 + 10 * (language - 1) + item);
  }
  numbers.erase(30383);
  numbers.insert(30138);
  return numbers;
}

TEST(TextCatalogue, EveryNumberOfTheBlocksHasATextAndNoOtherNumberHasOne) {
  const std::set<int> expected = NumbersWithText();
  for (int number = 29000; number < 33000; ++number)
    EXPECT_EQ(!KelText(number).empty(), expected.count(number) == 1) << number;
}

TEST(TextCatalogue, ItemsAreNumberedByLanguageAndBlock) {
  struct Case {
    int (*numberOf)(TDialogLanguage, int);
    TDialogLanguage language;
    int item;
    int number;
  };
  const Case cases[] = {
      {ButtonCaptionNumber, dlEnglish, 0, 30100},
      {ButtonCaptionNumber, dlGerman, 3, 30223},
      {ButtonCaptionNumber, dlSlovak, 3, 30138},
      {ButtonCaptionNumber, dlSlovak, 4, 30384},
      {ButtonCaptionNumber, dlKorean, 13, 30413},
      {DialogTextNumber, dlEnglish, 0, 30500},
      {DialogTextNumber, dlGerman, 7, 30687},
      {DialogTextNumber, dlKorean, 16, 30966},
      {CalculatorTextNumber, dlRussian, 0, 31800},
      {CalculatorTextNumber, dlKorean, 3, 31943},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.numberOf(c.language, c.item), c.number) << c.language << " " << c.item;
}

TEST(TextCatalogue, ItemsOutsideTheirBlockAreRefused) {
  struct Case {
    int (*numberOf)(TDialogLanguage, int);
    TDialogLanguage language;
    int item;
  };
  const Case cases[] = {
      {ButtonCaptionNumber, dlEnglish, 14},  {ButtonCaptionNumber, dlRussian, -1},
      {DialogTextNumber, dlFrench, 17},      {CalculatorTextNumber, dlRussian, 4},
      {CalculatorTextNumber, dlEnglish, 0},  {DialogTextNumber, static_cast<TDialogLanguage>(16), 0},
  };
  for (const Case& c : cases)
    EXPECT_THROW(c.numberOf(c.language, c.item), EConvertError) << c.language << " " << c.item;
}

}  // namespace
