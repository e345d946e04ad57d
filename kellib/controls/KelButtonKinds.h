#pragma once
// The kinds of the library's push button. A kind sets the button's caption in one of the
// dialog languages, whether it is the default or the cancel button, and the modal result it
// gives its window; the Help and Close kinds also change what a click does. Apart from kbkCustom
// and kbkOk the kinds come in families of one kind per language, in the languages' order.

#include <cstdint>

#include "kellib/foundation/KelConst.h"
#include "platform/core/TypeInfo.h"

enum TKelButtonKind : std::uint8_t {
  kbkCustom, kbkOk,
  kbkCancel, kbkCancelRus, kbkCancelUkr, kbkCancelFr, kbkCancelPor, kbkCancelEsp, kbkCancelGer,
  kbkCancelDan, kbkCancelIta, kbkCancelSwe, kbkCancelDut, kbkCancelPol, kbkCancelHun,
  kbkCancelTur, kbkCancelSlk, kbkCancelKor,
  kbkHelp, kbkHelpRus, kbkHelpUkr, kbkHelpFr, kbkHelpPor, kbkHelpEsp, kbkHelpGer, kbkHelpDan,
  kbkHelpIta, kbkHelpSwe, kbkHelpDut, kbkHelpPol, kbkHelpHun, kbkHelpTur, kbkHelpSlk, kbkHelpKor,
  kbkYes, kbkYesRus, kbkYesUkr, kbkYesFr, kbkYesPor, kbkYesEsp, kbkYesGer, kbkYesDan, kbkYesIta,
  kbkYesSwe, kbkYesDut, kbkYesPol, kbkYesHun, kbkYesTur, kbkYesSlk, kbkYesKor,
  kbkNo, kbkNoRus, kbkNoUkr, kbkNoFr, kbkNoPor, kbkNoEsp, kbkNoGer, kbkNoDan, kbkNoIta, kbkNoSwe,
  kbkNoDut, kbkNoPol, kbkNoHun, kbkNoTur, kbkNoSlk, kbkNoKor,
  kbkClose, kbkCloseRus, kbkCloseUkr, kbkCloseFr, kbkClosePor, kbkCloseEsp, kbkCloseGer,
  kbkCloseDan, kbkCloseIta, kbkCloseSwe, kbkCloseDut, kbkClosePol, kbkCloseHun, kbkCloseTur,
  kbkCloseSlk, kbkCloseKor,
  kbkAbort, kbkAbortRus, kbkAbortUkr, kbkAbortFr, kbkAbortPor, kbkAbortEsp, kbkAbortGer,
  kbkAbortDan, kbkAbortIta, kbkAbortSwe, kbkAbortDut, kbkAbortPol, kbkAbortHun, kbkAbortTur,
  kbkAbortSlk, kbkAbortKor,
  kbkRetry, kbkRetryRus, kbkRetryUkr, kbkRetryFr, kbkRetryPor, kbkRetryEsp, kbkRetryGer,
  kbkRetryDan, kbkRetryIta, kbkRetrySwe, kbkRetryDut, kbkRetryPol, kbkRetryHun, kbkRetryTur,
  kbkRetrySlk, kbkRetryKor,
  kbkIgnore, kbkIgnoreRus, kbkIgnoreUkr, kbkIgnoreFr, kbkIgnorePor, kbkIgnoreEsp, kbkIgnoreGer,
  kbkIgnoreDan, kbkIgnoreIta, kbkIgnoreSwe, kbkIgnoreDut, kbkIgnorePol, kbkIgnoreHun,
  kbkIgnoreTur, kbkIgnoreSlk, kbkIgnoreKor,
  kbkAll, kbkAllRus, kbkAllUkr, kbkAllFr, kbkAllPor, kbkAllEsp, kbkAllGer, kbkAllDan, kbkAllIta,
  kbkAllSwe, kbkAllDut, kbkAllPol, kbkAllHun, kbkAllTur, kbkAllSlk, kbkAllKor,
  kbkDone, kbkDoneRus, kbkDoneUkr, kbkDoneFr, kbkDonePor, kbkDoneEsp, kbkDoneGer, kbkDoneDan,
  kbkDoneIta, kbkDoneSwe, kbkDoneDut, kbkDonePol, kbkDoneHun, kbkDoneTur, kbkDoneSlk, kbkDoneKor,
  kbkPrev, kbkPrevRus, kbkPrevUkr, kbkPrevFr, kbkPrevPor, kbkPrevEsp, kbkPrevGer, kbkPrevDan,
  kbkPrevIta, kbkPrevSwe, kbkPrevDut, kbkPrevPol, kbkPrevHun, kbkPrevTur, kbkPrevSlk, kbkPrevKor,
  kbkNext, kbkNextRus, kbkNextUkr, kbkNextFr, kbkNextPor, kbkNextEsp, kbkNextGer, kbkNextDan,
  kbkNextIta, kbkNextSwe, kbkNextDut, kbkNextPol, kbkNextHun, kbkNextTur, kbkNextSlk, kbkNextKor,
  kbkFinish, kbkFinishRus, kbkFinishUkr, kbkFinishFr, kbkFinishPor, kbkFinishEsp, kbkFinishGer,
  kbkFinishDan, kbkFinishIta, kbkFinishSwe, kbkFinishDut, kbkFinishPol, kbkFinishHun,
  kbkFinishTur, kbkFinishSlk, kbkFinishKor,
};
inline constexpr int KelButtonKindCount = kbkFinishKor + 1;
const TEnumInfo& EnumInfo(TKelButtonKind);

// The library's own modal results, after the platform's mrNone..mrAll.
enum : int { mrDone = 9, mrFinish = 10 };

// What a click on a button of the kind does besides the usual.
enum TKelButtonClick {
  kcNormal,  // sets the window's modal result and fires the click event
  kcHelp,    // shows the first help context found from the button up through its parents
  kcClose    // closes the button's window
};

// What applying a kind sets. kbkCustom sets nothing and has no caption (number 0).
struct TKelButtonKindInfo {
  std::uint16_t CaptionNumber;
  std::int32_t ModalResult;
  bool Default;
  bool Cancel;
  TKelButtonClick Click;
};

// EConvertError for a value outside the enumeration.
const TKelButtonKindInfo& KelButtonKindInfo(TKelButtonKind kind);
// The kind's caption from the catalogue; "" for kbkCustom.
std::string KelButtonKindCaption(TKelButtonKind kind);
// The kind of a family in a language: family is the family's first kind (kbkCancel, kbkHelp...).
TKelButtonKind KelButtonKindOf(TKelButtonKind family, TDialogLanguage language);
