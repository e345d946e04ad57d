#pragma once
// The library's constants: the languages of its buttons and dialogs, and where their texts sit in
// the text catalogue. The catalogue is the library's string table (KelTexts.str); a component
// fetches a text when it applies it and keeps no copy.

#include <string>
#include <string_view>

#include "platform/core/TypeInfo.h"

// In catalogue order: the ordinal places a language's texts in each block. The fixed type lets
// an ordinal from outside be checked rather than be undefined.
enum TDialogLanguage : int {
  dlEnglish, dlRussian, dlUkranian, dlFrench, dlPortuguese, dlSpanish, dlGerman, dlDanish,
  dlItalian, dlSwedish, dlDutch, dlPolish, dlHungarian, dlTurkish, dlSlovak, dlKorean
};
inline constexpr int DialogLanguageCount = dlKorean + 1;
const TEnumInfo& EnumInfo(TDialogLanguage);

// What the button kinds of a language end in: "" for English, "Rus", "Ukr", ... "Kor".
std::string_view DialogLanguageSuffix(TDialogLanguage language);

// The three blocks of the catalogue and their items:
//   button captions: 0 OK (English only), 1 Cancel, 2 Help, 3 Yes, 4 No, 5 Close, 6 Abort,
//     7 Retry, 8 Ignore, 9 All, 10 Done, 11 Back, 12 Next, 13 Finish;
//   dialog texts: 0 directory dialog caption, 1 directory name label, 2 directory list label,
//     3 drive list label, 4..6 the create-directory question (caption, condition, question),
//     7..10 confirmation, warning, information and stop captions, 11 password caption,
//     12 password prompt, 13 login caption, 14 user name label, 15 password label,
//     16 image view caption;
//   calculator texts (not in English): 0 caption, 1 error text, 2 stay-on-top item, 3 hide item.
inline constexpr int ButtonCaptionItems = 14;
inline constexpr int DialogTextItems = 17;
inline constexpr int CalculatorTextItems = 4;

// The catalogue number of an item; EConvertError for an item outside its block, and for the
// calculator in English, which keeps the texts of its own window.
int ButtonCaptionNumber(TDialogLanguage language, int item);
int DialogTextNumber(TDialogLanguage language, int item);
int CalculatorTextNumber(TDialogLanguage language, int item);

// The catalogue's text under a number; "" for a number without one.
std::string KelText(int number);
