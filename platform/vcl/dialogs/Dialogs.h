#pragma once
// Message boxes: a modal form with an icon for the kind of message, the text wrapped to at most
// half the screen's width, and a row of buttons centred under it. The default button has the
// focus, so Enter answers with it; Esc (and the close box) answers Cancel where there is a Cancel
// button, or OK where OK is the only way out.
//
// Three ways in:
//   ShowMessage("Saved.");                                   // OK only, captioned with the title
//   MessageDlg("Delete it?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes
//   Application->MessageBox("Overwrite?", "Save", MB_YESNO | MB_ICONQUESTION) == IDYES
// The last is the yes/no question box with a caption of its own.

#include <string>

#include "platform/core/Sets.h"
#include "platform/user/Screen.h"
#include "platform/vcl/controls/Controls.h"

class TForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                  mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// The answers of a message box (its flags, MB_..., are in platform/user/Screen.h), the modal
// results of the same names.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The message form, made but not shown, owned by the application: the caption is the kind's
// ("Warning", "Error", "Information", "Confirm"; the application's title for mtCustom). An empty
// set of buttons gives OK. The buttons are named after their kind ("Yes", "OK", "Help"...).
TForm* CreateMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

// Shows the message form modally and answers the modal result of the button chosen (mrCancel
// for Esc or the close box). A Help button shows the help for helpContext and leaves the box
// open.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext);

// The text with an OK button, captioned with the application's title.
void ShowMessage(const std::string& text);
