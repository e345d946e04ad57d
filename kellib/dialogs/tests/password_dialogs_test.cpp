// The password and login dialogs: OK follows the input as it is typed, the input comes back
// after OK and is cleared by Cancel, the password is masked on the screen, and the windows take
// their languages, help rule and scaling.
#include <gtest/gtest.h>

#include <memory>

#include "KelDialogsFixture.h"
#include "platform/gdi/Bitmap.h"
#include "platform/user/Screen.h"

namespace {

class PasswordDialogsTest : public KelDialogTest {
protected:
  PasswordDialogsTest() { SetLogicalDpi(EntryDesignDpi); }

  // A step that checks whether OK is enabled now.
  static Answer ExpectOk(bool enabled, const char* after) {
    return [enabled, after](TCustomForm& window) {
      EXPECT_EQ(PartOf(window, "OKButton").Enabled(), enabled) << "after " << after;
    };
  }
  // The pixels of a control on the screen.
  Bitmap Shot(const TControl& control) {
    const TPoint origin = control.ClientToScreen({0, 0});
    return display_->CaptureScreen(Bounds(origin.X, origin.Y, control.Width(), control.Height()));
  }
  static bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
  }

  std::unique_ptr<TComponent> owner_ = std::make_unique<TComponent>(nullptr);
};

TEST_F(PasswordDialogsTest, OkFollowsThePasswordAsItIsTyped) {
  struct Case {
    const char* name;
    bool allowEmpty;
    bool atStart;
    bool afterDeletingAll;
  };
  const Case cases[] = {
      {"an empty password is refused", false, false, false},
      {"an empty password is allowed", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKelPasswordDialog dialog(owner_.get());
    dialog.SetAllowEmptyPassword(c.allowEmpty);
    box_ = {};
    OnWindowSteps({
        ExpectOk(c.atStart, "nothing"), Type("k"),
        ExpectOk(true, "k"), Type("e"),
        ExpectOk(true, "ke"), Keys({VK_BACK}),
        ExpectOk(true, "k"), Keys({VK_BACK}),
        ExpectOk(c.afterDeletingAll, "deleting all"), Type("key"),
        ExpectOk(true, "key"), Keys({VK_RETURN}),
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Password(), "key");
    ExpectShownAndGone();
  }
}

TEST_F(PasswordDialogsTest, OkFollowsUserNameAndPasswordAsTheyAreTyped) {
  for (bool allowEmpty : {false, true}) {
    SCOPED_TRACE(allowEmpty ? "empty password allowed" : "empty password refused");
    TKelLoginDialog dialog(owner_.get());
    dialog.SetAllowEmptyPassword(allowEmpty);
    box_ = {};
    OnWindowSteps({
        [](TCustomForm& window) { EXPECT_EQ(window.ActiveControl(), &PartOf(window, "UserNameEdit")); },
        ExpectOk(false, "nothing"), Keys({VK_TAB}), Type("pw"),
        ExpectOk(false, "a password without a user name"), Keys({VK_BACK, VK_BACK}),
        ExpectOk(false, "nothing again"),
        Chord({VK_SHIFT, VK_TAB}), Type("ann"),
        ExpectOk(allowEmpty, "a user name without a password"), Keys({VK_TAB}), Type("pw"),
        ExpectOk(true, "both"), Chord({VK_SHIFT, VK_TAB}),
        Keys({VK_BACK, VK_BACK, VK_BACK}),
        ExpectOk(false, "deleting the user name"), Type("bob"), Keys({VK_RETURN}),
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.UserName(), "bob");
    EXPECT_EQ(dialog.Password(), "pw");
    ExpectShownAndGone();
  }
}

TEST_F(PasswordDialogsTest, AltAndALabelsLetterMovesBetweenTheEditsAndTypesNothing) {
  TKelLoginDialog dialog(owner_.get());
  OnWindowSteps({
      Type("ann"), Chord({VK_MENU, 'P'}),
      [](TCustomForm& window) { EXPECT_EQ(window.ActiveControl(), &PartOf(window, "PasswordEdit")); },
      Type("pw"), Chord({VK_MENU, 'U'}),
      [](TCustomForm& window) { EXPECT_EQ(window.ActiveControl(), &PartOf(window, "UserNameEdit")); },
      Keys({VK_RETURN}),
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.UserName(), "ann");
  EXPECT_EQ(dialog.Password(), "pw");
}

TEST_F(PasswordDialogsTest, EnterIsIgnoredWhileOkIsDisabled) {
  TKelPasswordDialog dialog(owner_.get());
  OnWindowSteps({
      Keys({VK_RETURN}),
      [](TCustomForm& window) { EXPECT_TRUE(window.Visible()); },
      Type("x"), Keys({VK_RETURN}),
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Password(), "x");
}

TEST_F(PasswordDialogsTest, AnEmptyPasswordAllowedIsConfirmedEmpty) {
  TKelPasswordDialog dialog(owner_.get());
  dialog.SetAllowEmptyPassword(true);
  OnWindow(ClickOn("OKButton"));
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Password(), "");
}

TEST_F(PasswordDialogsTest, PreFilledInputIsShownMaskedWithOkEnabled) {
  TKelLoginDialog dialog(owner_.get());
  dialog.SetUserName("ann");
  dialog.SetPassword("s3cret");
  Bitmap masked, stars, clear;
  OnWindowSteps({
      [](TCustomForm& window) {
        EXPECT_EQ(window.ActiveControl(), &PartOf(window, "UserNameEdit"));
        EXPECT_EQ(PartOf(window, "UserNameEdit").Text(), "ann");
        EXPECT_EQ(PartOf<TEdit>(window, "PasswordEdit").PasswordChar(), U'*');
        EXPECT_TRUE(PartOf(window, "OKButton").Enabled());
      },
      Keys({VK_TAB, VK_TAB}),  // the caret goes to Cancel, away from the password
      [&](TCustomForm& window) {
        auto& edit = PartOf<TEdit>(window, "PasswordEdit");
        masked = Shot(edit);
        edit.SetPasswordChar(0);
        edit.SetText("******");
      },
      [&](TCustomForm& window) {
        auto& edit = PartOf<TEdit>(window, "PasswordEdit");
        stars = Shot(edit);
        edit.SetText("s3cret");
      },
      [&](TCustomForm& window) {
        auto& edit = PartOf<TEdit>(window, "PasswordEdit");
        clear = Shot(edit);
        edit.SetPasswordChar(U'*');
      },
      ClickOn("OKButton"),
  });
  EXPECT_TRUE(dialog.Execute());
  // The screen showed six stars where the password was, not the password.
  EXPECT_TRUE(SamePixels(masked, stars));
  EXPECT_FALSE(SamePixels(masked, clear));
  EXPECT_EQ(dialog.UserName(), "ann");
  EXPECT_EQ(dialog.Password(), "s3cret");
}

TEST_F(PasswordDialogsTest, ThePasswordCannotBeCopiedOut) {
  TKelPasswordDialog dialog(owner_.get());
  dialog.SetPassword("s3cret");
  SetClipboardText("before");
  OnWindowSteps({
      Chord({VK_CONTROL, 'A'}),
      Chord({VK_CONTROL, 'C'}),
      Chord({VK_CONTROL, 'X'}),
      Keys({VK_ESCAPE}),
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(GetClipboardText(), "before");
}

TEST_F(PasswordDialogsTest, CancelClearsTheStoredInput) {
  struct Case {
    const char* name;
    Answer answer;
  };
  const Case cases[] = {
      {"Cancel", ClickOn("CancelButton")}, {"Esc", Keys({VK_ESCAPE})}, {"close box", CloseBox()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKelLoginDialog login(owner_.get());
    login.SetUserName("ann");
    login.SetPassword("s3cret");
    OnWindow(ClickOn("OKButton"));
    ASSERT_TRUE(login.Execute());
    OnWindow(c.answer);
    EXPECT_FALSE(login.Execute());
    EXPECT_EQ(login.UserName(), "");
    EXPECT_EQ(login.Password(), "");
    // The next run starts empty, OK disabled.
    OnWindow(
        [](TCustomForm& window) {
          EXPECT_EQ(PartOf(window, "UserNameEdit").Text(), "");
          EXPECT_EQ(PartOf(window, "PasswordEdit").Text(), "");
          EXPECT_FALSE(PartOf(window, "OKButton").Enabled());
        },
        Keys({VK_ESCAPE}));
    login.Execute();

    TKelPasswordDialog password(owner_.get());
    password.SetPassword("s3cret");
    OnWindow(c.answer);
    EXPECT_FALSE(password.Execute());
    EXPECT_EQ(password.Password(), "");
  }
}

TEST_F(PasswordDialogsTest, FrenchLoginKeepsTheEnglishHelpButton) {
  TKelLoginDialog dialog(owner_.get());
  dialog.SetLanguage(dlFrench);
  dialog.SetHelpContext(3);
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), KelText(30603));
        EXPECT_EQ(PartOf(window, "UserNameLabel").Caption(), "&Utilisateur:");
        EXPECT_EQ(PartOf(window, "PasswordLabel").Caption(), "&Mot de Passe :");
        EXPECT_EQ(PartOf<TKelButton>(window, "CancelButton").GetKind(), kbkCancelFr);
        EXPECT_EQ(PartOf<TKelButton>(window, "HelpButton").GetKind(), kbkHelp);
        EXPECT_EQ(PartOf<TKelButton>(window, "OKButton").GetKind(), kbkOk);
      },
      Keys({VK_ESCAPE}));
  dialog.Execute();
  ExpectShownAndGone();
}

TEST_F(PasswordDialogsTest, PasswordWindowInItsLanguagesAndWithItsOwnCaption) {
  TKelPasswordDialog dialog(owner_.get());
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), "Password");
        EXPECT_EQ(PartOf(window, "PasswordLabel").Caption(), "&Enter password:");
      },
      Keys({VK_ESCAPE}));
  dialog.Execute();
  dialog.SetLanguage(dlUkranian);
  dialog.SetHelpContext(3);
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), KelText(30571));
        EXPECT_EQ(PartOf(window, "PasswordLabel").Caption(), KelText(30572));
        EXPECT_EQ(PartOf<TKelButton>(window, "CancelButton").GetKind(), kbkCancelUkr);
        EXPECT_EQ(PartOf<TKelButton>(window, "HelpButton").GetKind(), kbkHelpUkr);
        EXPECT_EQ(PartOf<TKelLabel>(window, "PasswordLabel").FocusControl(), &PartOf<TWinControl>(window, "PasswordEdit"));
      },
      Keys({VK_ESCAPE}));
  dialog.Execute();
  dialog.SetCaption("Vault");
  box_ = {};
  OnWindow(Keys({VK_ESCAPE}));
  dialog.Execute();
  EXPECT_EQ(box_.caption, "Vault");
}

TEST_F(PasswordDialogsTest, WithoutHelpContextOkAndCancelMoveRight) {
  struct Case {
    const char* name;
    std::function<void()> execute;
    int ok;
    int cancel;
    int top;
  };
  TKelPasswordDialog password(owner_.get());
  TKelLoginDialog login(owner_.get());
  const Case cases[] = {
      {"password", [&] { password.Execute(); }, 96, 179, 86},
      {"login", [&] { login.Execute(); }, 205, 288, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnWindow(
        [&c](TCustomForm& window) {
          EXPECT_FALSE(PartOf(window, "HelpButton").Visible());
          EXPECT_EQ(PartOf(window, "OKButton").Left(), c.ok);
          EXPECT_EQ(PartOf(window, "CancelButton").Left(), c.cancel);
          EXPECT_EQ(PartOf(window, "OKButton").Top(), c.top);
        },
        CloseBox());
    c.execute();
  }
}

TEST_F(PasswordDialogsTest, TheWindowsGrowOnA120DpiScreenOnly) {
  struct Case {
    int dpi;
    TSize password;
    TSize login;
  };
  const Case cases[] = {{96, {269, 117}, {379, 133}}, {120, {336, 146}, {474, 166}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    SetLogicalDpi(c.dpi);
    TKelPasswordDialog password(owner_.get());
    TKelLoginDialog login(owner_.get());
    TSize shown;
    const Answer look = [&shown](TCustomForm& window) { shown = {window.ClientWidth(), window.ClientHeight()}; };
    OnWindow(look, CloseBox());
    password.Execute();
    EXPECT_EQ(shown.cx, c.password.cx);
    EXPECT_EQ(shown.cy, c.password.cy);
    OnWindow(look, CloseBox());
    login.Execute();
    EXPECT_EQ(shown.cx, c.login.cx);
    EXPECT_EQ(shown.cy, c.login.cy);
  }
}

}  // namespace
