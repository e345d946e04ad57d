// Message boxes: laid out around their text, answered by mouse and keyboard, with the icon of
// their kind, a Help button that leaves them open, and the yes/no question box.
#include "ApplicationFixture.h"

#include <memory>

#include "platform/backend/VirtualKeys.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

using Answer = std::function<void(TCustomForm&)>;

// Brings up message boxes through MessageDlg, ShowMessage and Application->MessageBox and checks
// the result, the look and the state left behind. Each of those calls blocks until its box closes,
// so a test first hands OnNextBox a ShownBox and an Answer and only then makes the call. The
// Answer gets the live form and injects the mouse or key input that has to close it; afterwards
// the test compares the returned result with what the ShownBox recorded. The layout and caption
// tests build the form with CreateMessageDialog instead and measure it without running it.
class MessageDialogTest : public ApplicationTest {
protected:
  // The cast gives null both for a missing name and for a component that is no control. The
  // failure is recorded without ending the test, so callers must check the pointer.
  static TControl* Part(TCustomForm& form, const char* name) {
    auto* part = dynamic_cast<TControl*>(form.FindComponent(name));
    if (!part) ADD_FAILURE() << "the box has no " << name;
    return part;
  }
  // A missing part fails the test; its click goes to the close box, so the box still closes.
  static TPoint CentreOfPart(TCustomForm& form, const char* name) {
    const TControl* part = Part(form, name);
    return part ? CentreOf(*part) : CloseBoxOf(form);
  }

  // The answers the cases give.
  Answer Click(const char* button) {
    // The lambda holds the pointer, not the text, so the name must outlive the answer, as string
    // literals do. The button is looked up only when the answer runs, because the form does not
    // exist before that.
    return [this, button](TCustomForm& form) { InjectClick(CentreOfPart(form, button)); };
  }
  // The keys are copied into the lambda, since the argument is gone by the time the box is up.
  Answer Keys(std::vector<int> keys) {
    return [this, keys](TCustomForm&) {
      for (int key : keys) InjectKey(key);
    };
  }
  // The letter counts as an accelerator only while Alt is down. The release belongs to the answer,
  // or Alt would still be held for whatever the test injects next.
  Answer Alt(int letter) {
    return [this, letter](TCustomForm&) {
      ui_.KeyDown(VK_MENU);
      InjectKey(letter);
      ui_.KeyUp(VK_MENU);
    };
  }
  Answer CloseBox() {
    return [this](TCustomForm& form) { InjectClick(CloseBoxOf(form)); };
  }
};

TEST_F(MessageDialogTest, MessageDlgAnswersWithTheButtonChosen) {
  struct Case {
    const char* name;
    TMsgDlgButtons buttons;
    Answer answer;
    TModalResult result;
  };
  // Esc and the close box give mrCancel where there is a Cancel button and mrOk where OK stands
  // alone. Tab starts from the focused default, so one Tab moves from Yes to No.
  const Case cases[] = {
      {"click No", mbYesNoCancel, Click("No"), mrNo},
      {"Enter on the default Yes", mbYesNoCancel, Keys({VK_RETURN}), mrYes},
      {"Tab to No, Enter", mbYesNoCancel, Keys({VK_TAB, VK_RETURN}), mrNo},
      {"Esc", mbYesNoCancel, Keys({VK_ESCAPE}), mrCancel},
      {"accelerator of No", mbYesNoCancel, Alt('N'), mrNo},
      {"Enter on the default OK", mbOKCancel, Keys({VK_RETURN}), mrOk},
      {"close box with Cancel", mbOKCancel, CloseBox(), mrCancel},
      {"Esc on OK alone", {mbOK}, Keys({VK_ESCAPE}), mrOk},
      {"close box on OK alone", {mbOK}, CloseBox(), mrOk},
      {"Enter on the first when there is no OK or Yes", mbAbortRetryIgnore, Keys({VK_RETURN}), mrAbort},
      {"click Retry", mbAbortRetryIgnore, Click("Retry"), mrRetry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new ShownBox for each case keeps the record of one box from passing the checks of the
    // next.
    ShownBox box;
    OnNextBox(box, c.answer);
    EXPECT_EQ(MessageDlg("Save the changes?", mtConfirmation, c.buttons, 0), c.result);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.caption, "Confirm");
    EXPECT_EQ(box.text, "Save the changes?");
    // Once the call has returned, the box's form must be gone from the Screen's list, however it
    // was answered.
    EXPECT_EQ(Screen->FormCount(), 0);
  }
}

TEST_F(MessageDialogTest, ShowMessageIsAnOkBoxCaptionedWithTheTitle) {
  Application->SetTitle("Ledger");
  for (const Answer& answer : {Keys({VK_RETURN}), Keys({VK_ESCAPE}), Click("OK")}) {
    ShownBox box;
    std::vector<std::string> buttons;
    // The buttons are collected before the case's own answer runs, because that answer closes the
    // form. The captured locals outlive the box, as ShowMessage returns only after it has closed.
    OnNextBox(box, [&](TCustomForm& form) {
      for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TButton*>(form.Components(i))) buttons.push_back(b->Name());
      answer(form);
    });
    // The ampersand has to reach the text unchanged and not be taken for an accelerator mark.
    ShowMessage("Saved & closed.");
    EXPECT_EQ(box.caption, "Ledger");
    EXPECT_EQ(box.text, "Saved & closed.");
    EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(Screen->FormCount(), 0);
  }
}

TEST_F(MessageDialogTest, ABoxWithoutCancelOrOkMustBeAnsweredWithAButton) {
  ShownBox box;
  // It starts as true, so the check at the end also fails if the answer never runs.
  bool closeBox = true;
  OnNextBox(box, [&](TCustomForm& form) {
    closeBox = form.BorderIcons().Contains(biSystemMenu);
    // Esc must do nothing here. If it closed the box, the result would not come from the click on
    // Yes that follows.
    InjectKey(VK_ESCAPE);
    InjectClick(CentreOfPart(form, "Yes"));
  });
  EXPECT_EQ(MessageDlg("Keep it?", mtConfirmation, {mbYes, mbNo}, 0), mrYes);
  EXPECT_FALSE(closeBox);
}

TEST_F(MessageDialogTest, TheDefaultButtonHasTheFocus) {
  struct Case {
    TMsgDlgButtons buttons;
    const char* focused;
  };
  // The last case has neither OK nor Yes, so the default falls to its first button, No.
  for (const Case& c : {Case{mbYesNoCancel, "Yes"}, Case{mbOKCancel, "OK"}, Case{{mbNo, mbCancel}, "No"}}) {
    SCOPED_TRACE(c.focused);
    ShownBox box;
    HWND focused, expected;
    OnNextBox(box, [&](TCustomForm& form) {
      // The focus is read before Enter is injected, since Enter closes the box and the focus goes
      // with it.
      focused = GetFocus();
      auto* button = dynamic_cast<TButton*>(Part(form, c.focused));
      if (button) {
        expected = button->Handle();
        EXPECT_TRUE(button->Default());
      }
      InjectKey(VK_RETURN);
    });
    MessageDlg("Go on?", mtWarning, c.buttons, 0);
    EXPECT_EQ(focused, expected);
  }
}

TEST_F(MessageDialogTest, TheTextWrapsAtHalfTheScreenAndTheButtonsAreCentredBelowIt) {
  // At 800 pixels wide the text may take at most 400.
  display_->SetScreenSize({800, 600});
  std::string longText;
  // Ten words of 6 characters and fifty of 7, spaces included, make 410 characters, far more than
  // one line of half the screen holds.
  for (int i = 0; i < 60; ++i) longText += "word" + std::to_string(i) + " ";
  struct Case {
    const char* name;
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
  };
  const Case cases[] = {
      {"short with icon", "Done.", mtInformation, {mbOK}},
      {"long with icon", longText, mtWarning, mbYesNoCancel},
      {"long without icon", longText, mtCustom, mbOKCancel},
      {"many buttons", "Replace?", mtConfirmation, {mbYes, mbNo, mbYesToAll, mbNoToAll, mbCancel, mbHelp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TForm> form(CreateMessageDialog(c.text, c.type, c.buttons));
    const TControl* message = Part(*form, "Message");
    ASSERT_TRUE(message);
    const TRect text = message->BoundsRect();
    EXPECT_LE(text.Width(), Screen->Width() / 2);
    // The font's height is negative here, which in Windows means the height of the characters
    // without the leading, so the sign is turned to get pixels.
    const int lineHeight = -form->Font()->Height();
    EXPECT_GE(text.Height(), lineHeight);
    if (c.text == longText) {
      EXPECT_GT(text.Height(), 3 * lineHeight);  // wrapped
    }

    const auto* image = static_cast<const TControl*>(form->FindComponent("Image"));
    // Only mtCustom has no icon, so a missing image is right for that kind and wrong for the
    // others.
    EXPECT_EQ(image != nullptr, c.type != mtCustom);
    if (image) {
      EXPECT_LT(image->BoundsRect().Right, text.Left);
    }
    // The margin is read off the leftmost item, the icon or else the text, and then serves as the
    // least gap allowed on the right and beside the buttons.
    const int margin = image ? image->Left() : text.Left;
    EXPECT_GT(margin, 0);
    EXPECT_GE(form->ClientWidth() - text.Right, margin);

    // The rectangles are kept in component order. The checks below take this for the order from
    // left to right, so buttons created in another order would fail.
    std::vector<TRect> row;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(form->Components(i))) row.push_back(b->BoundsRect());
    ASSERT_FALSE(row.empty());
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i].Top, row[0].Top);
      EXPECT_GT(row[i].Top, text.Bottom);
      if (i > 0) {
        EXPECT_GT(row[i].Left, row[i - 1].Right);
      }
    }
    const int leftGap = row.front().Left, rightGap = form->ClientWidth() - row.back().Right;
    // An odd remainder cannot be halved: 101 spare pixels give gaps of 50 and 51.
    EXPECT_LE(std::abs(leftGap - rightGap), 1);  // centred
    EXPECT_GE(leftGap, margin);
    EXPECT_GT(form->ClientHeight(), row[0].Bottom);
  }
}

TEST_F(MessageDialogTest, TheCaptionNamesTheKindAndFitsBesideTheCloseBox) {
  Application->SetTitle("A ledger of all the accounts");
  struct Case {
    TMsgDlgType type;
    const char* caption;
  };
  for (const Case& c : {Case{mtWarning, "Warning"}, Case{mtError, "Error"}, Case{mtInformation, "Information"},
                        Case{mtConfirmation, "Confirm"}, Case{mtCustom, "A ledger of all the accounts"}}) {
    SCOPED_TRACE(c.caption);
    // A text of one letter does nothing to make the form wide, so the long title used by mtCustom
    // has to find its room by itself.
    std::unique_ptr<TForm> form(CreateMessageDialog("x", c.type, {mbOK}));
    EXPECT_EQ(form->Caption(), c.caption);
    const HWND h = form->Handle();
    // The frame is laid out from the styles of the real window, so the test measures against the
    // close button this box would have.
    const NonClientLayout frame =
        LayoutNonClient(static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)),
                        static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE)), 0, {form->Width(), form->Height()});
    // An empty rectangle would mean no close button and leave the comparison below without
    // meaning.
    ASSERT_FALSE(frame.closeButton.IsEmpty());
    EXPECT_LT(frame.caption.Left + CaptionTextWidth(c.caption), frame.closeButton.Left);
  }
}

TEST_F(MessageDialogTest, EachKindShowsItsIcon) {
  struct Case {
    TMsgDlgType type;
    TPoint within;  // a point of the 32x32 icon
    TColor color;
  };
  // The information icon is tested at two points, one in its blue part and one in its white part.
  const Case cases[] = {
      {mtError, {5, 16}, clRed},
      {mtWarning, {8, 26}, clYellow},
      {mtInformation, {16, 20}, clBlue},
      {mtInformation, {6, 16}, clWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ShownBox box;
    // CLR_INVALID equals none of the expected colours, so a box without an image fails the
    // comparison as well.
    COLORREF seen = CLR_INVALID;
    OnNextBox(box, [&](TCustomForm& form) {
      if (const TControl* image = Part(form, "Image")) {
        // The point is relative to the icon, so it is converted to the screen first. The pixel
        // must be read before Enter takes the box away.
        const TPoint p = image->ClientToScreen(c.within);
        seen = ScreenPixel(p.X, p.Y);
      }
      InjectKey(VK_RETURN);
    });
    MessageDlg("Look.", c.type, {mbOK}, 0);
    EXPECT_EQ(seen, ColorToRGB(c.color));
  }
}

TEST_F(MessageDialogTest, TheHelpButtonShowsTheHelpAndLeavesTheBoxOpen) {
  std::vector<int> asked;
  // Clearing callHelp stops the request at this handler, so no help viewer is started.
  Application->SetOnHelp(THelpEvent([&](WORD command, int data, bool& callHelp) {
    EXPECT_EQ(command, HELP_CONTEXT);
    asked.push_back(data);
    callHelp = false;
    return true;
  }));
  ShownBox box;
  OnNextBox(box, [&](TCustomForm& form) {
    // The second click uses the same form, which works only if the click on Help has left the box
    // open.
    InjectClick(CentreOfPart(form, "Help"));
    InjectClick(CentreOfPart(form, "OK"));
  });
  // The last argument is the help context; the handler must get this 12 as its data, and just
  // once.
  EXPECT_EQ(MessageDlg("Read the manual.", mtInformation, {mbOK, mbHelp}, 12), mrOk);
  EXPECT_EQ(asked, std::vector<int>{12});
}

TEST_F(MessageDialogTest, TheYesNoQuestionBoxHasItsOwnCaption) {
  Application->SetTitle("Ledger");
  struct Case {
    const char* name;
    std::string caption;
    unsigned flags;
    Answer answer;
    std::string shownCaption;
    int result;
  };
  // MB_DEFBUTTON2 makes No the default, so the same Enter that gives IDYES elsewhere gives IDNO
  // there.
  const Case cases[] = {
      {"click Yes", "Save", MB_YESNO | MB_ICONQUESTION, Click("Yes"), "Save", IDYES},
      {"click No", "Save", MB_YESNO | MB_ICONQUESTION, Click("No"), "Save", IDNO},
      {"Enter", "Save", MB_YESNO | MB_ICONQUESTION, Keys({VK_RETURN}), "Save", IDYES},
      {"Enter on the second", "Save", MB_YESNO | MB_DEFBUTTON2, Keys({VK_RETURN}), "Save", IDNO},
      {"no caption", "", MB_YESNO, Keys({VK_RETURN}), "Ledger", IDYES},
      {"Esc with Cancel", "Quit", MB_YESNOCANCEL | MB_ICONWARNING, Keys({VK_ESCAPE}), "Quit", IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownBox box;
    OnNextBox(box, c.answer);
    // The beeps add up over the cases, so the count is taken before each box and must grow by
    // exactly one.
    const std::size_t beeps = display_->Beeps().size();
    EXPECT_EQ(Application->MessageBox("Save the changes?", c.caption, c.flags), c.result);
    EXPECT_EQ(box.caption, c.shownCaption);
    ASSERT_EQ(display_->Beeps().size(), beeps + 1);
    // The mask drops the button bits: MB_YESNOCANCEL | MB_ICONWARNING is 0x33, and 0x30 is left as
    // the sound. Without an icon flag the sound is 0.
    EXPECT_EQ(display_->Beeps().back(), c.flags & MB_ICONMASK);
  }
}

TEST_F(MessageDialogTest, UnknownButtonsAreAnErrorAndShowNothing) {
  bool shown = false;
  // The hook only notes that a modal window came up. The exception must come before that, so the
  // flag stays false.
  OnNextModalWindow([&](HWND) { shown = true; });
  EXPECT_THROW(Application->MessageBox("?", "", 0x09), EInvalidOperation);
  EXPECT_FALSE(shown);
  EXPECT_EQ(Screen->FormCount(), 0);
}

}  // namespace
