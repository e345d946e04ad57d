#include <gtest/gtest.h>

#include <vector>

#include "ApplicationFixture.h"
#include "StdControlsFixture.h"
#include "platform/vcl/stdctrls/Buttons.h"

namespace {

using ButtonHelp = ApplicationTest;

TEST_F(ButtonHelp, AHelpButtonShowsTheHelpOfTheNearestControlWithAContext) {
  std::vector<int> contexts;
  Application->SetOnHelp(THelpEvent([&](WORD command, int data, bool& callHelp) {
    EXPECT_EQ(command, HELP_CONTEXT);
    contexts.push_back(data);
    callHelp = false;
    return true;
  }));
  TForm* form = NewForm(Bounds(100, 100, 300, 200));
  auto* help = Put<TBitBtn>(*form, Bounds(10, 10, 90, 28));
  help->SetKind(bkHelp);
  EventCounter clicks;
  help->SetOnClick(clicks.Event());

  help->Click();  // no context anywhere: an ordinary click
  form->SetHelpContext(42);
  help->Click();
  help->SetHelpContext(7);
  help->Click();
  EXPECT_EQ(contexts, (std::vector<int>{42, 7}));
  EXPECT_EQ(clicks.count, 1);
  // The handler holds a reference to a local vector, so it must be detached before the test
  // returns.
  Application->SetOnHelp({});
}

}  // namespace
