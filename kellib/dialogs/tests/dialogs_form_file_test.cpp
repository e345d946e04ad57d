// The dialogs in form files: a form that stores them loads every setting, and writing it again
// gives the same text, the properties in their published order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KelDialogsFixture.h"
#include "kellib/dialogs/KelCalc.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace {

// The dialogs of a form, as the form's file holds them after the form's own properties.
constexpr const char* kDialogs =
    "  object Ask: TKelConfirmDialog\n"
    "    Language = dlGerman\n"
    "    SoundType = stQuestion\n"
    "    HelpContext = 12\n"
    "    Caption = 'Sure?'\n"
    "    Condition = 'The file changed.'\n"
    "    Description = 'report.txt'\n"
    "    Question = 'Save it?'\n"
    "    Font.Charset = 1\n"
    "    Font.Color = clWindowText\n"
    "    Font.Height = -11\n"
    "    Font.Name = 'Arial'\n"
    "    Font.Style = []\n"
    "    ParentFont = False\n"
    "  end\n"
    "  object Warn: TKelWarningDialog\n"
    "    Caption = 'Careful'\n"
    "    WarningMessage = 'Disk nearly full'\n"
    "    Alignment = taCenter\n"
    "    VerticalAlignment = vaTop\n"
    "  end\n"
    "  object Info: TKelInfoDialog\n"
    "    InfoMessage = 'Done'\n"
    "  end\n"
    "  object Halt: TKelStopDialog\n"
    "    StopMessage = 'Stopped'\n"
    "    Alignment = taRightJustify\n"
    "  end\n"
    "  object Dir: TKelSelDirDialog\n"
    "    Language = dlUkranian\n"
    "    Directory = '/tmp'\n"
    "    Options = [ddGetInto, ddAllowEdit]\n"
    "  end\n"
    "  object Pass: TKelPasswordDialog\n"
    "    SoundType = stExclamation\n"
    "    Caption = 'Vault'\n"
    "    AllowEmptyPassword = True\n"
    "  end\n"
    "  object Logon: TKelLoginDialog\n"
    "    Language = dlFrench\n"
    "  end\n"
    "  object Show: TKelImageViewDialog\n"
    "    BorderStyle = bsSingle\n"
    "    Caption = 'Holiday'\n"
    "    Modal = False\n"
    "  end\n"
    "  object Calc: TKelCalcDialog\n"
    "    Language = dlItalian\n"
    "    Modal = False\n"
    "    StayOnTop = True\n"
    "  end\n"
    "end\n";

class DialogsFormFileTest : public KelDialogTest {};

template <class T>
T& Find(TComponent& root, const char* name) {
  auto* c = dynamic_cast<T*>(root.FindComponent(name));
  if (!c) throw EComponentError(std::string("no ") + name);
  return *c;
}

TEST_F(DialogsFormFileTest, AStoredFormLoadsItsDialogsAndWritesThemBackAlike) {
  std::unique_ptr<TComponent> form = ReadComponent(std::string("object Owner: TForm\n") + kDialogs);
  auto& ask = Find<TKelConfirmDialog>(*form, "Ask");
  EXPECT_EQ(ask.Language(), dlGerman);
  EXPECT_EQ(ask.SoundType(), stQuestion);
  EXPECT_EQ(ask.HelpContext(), 12);
  EXPECT_EQ(ask.Caption(), "Sure?");
  EXPECT_EQ(ask.Description(), "report.txt");
  EXPECT_EQ(ask.Font()->Name(), "Arial");
  EXPECT_FALSE(ask.ParentFont());
  auto& warn = Find<TKelWarningDialog>(*form, "Warn");
  EXPECT_EQ(warn.WarningMessage(), "Disk nearly full");
  EXPECT_EQ(warn.Alignment(), taCenter);
  EXPECT_EQ(warn.VerticalAlignment(), vaTop);
  EXPECT_TRUE(warn.ParentFont());
  EXPECT_EQ(Find<TKelInfoDialog>(*form, "Info").VerticalAlignment(), vaCenter);
  EXPECT_EQ(Find<TKelStopDialog>(*form, "Halt").Alignment(), taRightJustify);
  auto& dir = Find<TKelSelDirDialog>(*form, "Dir");
  EXPECT_EQ(dir.Directory(), "/tmp");
  EXPECT_EQ(dir.Options(), (TSelDirDialogOptions{ddGetInto, ddAllowEdit}));
  EXPECT_TRUE(Find<TKelPasswordDialog>(*form, "Pass").AllowEmptyPassword());
  EXPECT_EQ(Find<TKelLoginDialog>(*form, "Logon").Language(), dlFrench);
  auto& show = Find<TKelImageViewDialog>(*form, "Show");
  EXPECT_EQ(show.BorderStyle(), bsSingle);
  EXPECT_FALSE(show.Modal());
  auto& calc = Find<TKelCalcDialog>(*form, "Calc");
  EXPECT_EQ(calc.Language(), dlItalian);
  EXPECT_FALSE(calc.Modal());
  EXPECT_TRUE(calc.StayOnTop());

  const std::string written = WriteComponent(*form);
  EXPECT_EQ(written.substr(written.find("  object ")), kDialogs);
}

TEST_F(DialogsFormFileTest, TheImageViewBorderIsNoneOrSingle) {
  EXPECT_THROW(ReadComponent("object Owner: TForm\n"
                             "  object Show: TKelImageViewDialog\n"
                             "    BorderStyle = bsDialog\n"
                             "  end\n"
                             "end\n"),
               Exception);
}

}  // namespace

namespace {

std::string PublishedNames(const TClassInfo& info) {
  std::string names;
  for (const TPropInfo* p : info.Properties()) names += p->Name + " ";
  return names;
}

TEST(DialogsPublished, EachDialogPublishesItsListInOrder) {
  const std::string shared = "Name Tag Language SoundType HelpContext ";
  struct Case {
    const TClassInfo& info;
    std::string names;
  };
  const Case cases[] = {
      {TKelConfirmDialog::StaticClass(), shared + "Caption Condition Description Question Font ParentFont "},
      {TKelWarningDialog::StaticClass(),
       shared + "Caption WarningMessage Alignment VerticalAlignment Font ParentFont "},
      {TKelInfoDialog::StaticClass(), shared + "Caption InfoMessage Alignment VerticalAlignment Font ParentFont "},
      {TKelStopDialog::StaticClass(), shared + "Caption StopMessage Alignment VerticalAlignment Font ParentFont "},
      {TKelSelDirDialog::StaticClass(), shared + "Directory Options Font ParentFont "},
      {TKelPasswordDialog::StaticClass(), shared + "Caption AllowEmptyPassword Font ParentFont "},
      {TKelLoginDialog::StaticClass(), shared + "Caption AllowEmptyPassword Font ParentFont "},
      // The image view applies no font.
      {TKelImageViewDialog::StaticClass(), shared + "BorderStyle Caption Modal Picture "},
      {TKelCalcDialog::StaticClass(), shared + "Modal StayOnTop "},
  };
  for (const Case& c : cases) EXPECT_EQ(PublishedNames(c.info), c.names) << c.info.Name();
}

}  // namespace
