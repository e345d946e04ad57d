#include <gtest/gtest.h>

#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"
#include "platform/core/tests/FormTestClasses.h"

namespace {

struct Malformed {
  // Some rows sit on a boundary. #55296 is 0xD800, the first surrogate; \xC3 opens a two-byte
  // UTF-8 sequence that '(' cannot continue; 4294967296 is 2^32, one more than 32 bits can hold.
  const char* text;
  const char* message;
};

// Each file is wrong in one place; the components read before the fault must not leak (the
// sanitizer build checks).
const Malformed kMalformed[] = {
    {"", "Line 1: expected 'object' but found end of file"},
    {"object Form: TTestForm\n  Left 5\nend\n", "Line 2: expected '=' but found number 5"},
    {"object Form: TTestForm\n  Left = 1\n", "Line 3: expected 'end' but found end of file"},
    {"object Form: TTestForm\nend\nend\n", "Line 3: expected end of file but found 'end'"},
    {"object Form: TTestForm\n  Left = @\nend\n", "Line 2: unexpected character '@'"},
    {"object Form: TTestForm\n  Caption = 'open\nend\n", "Line 2: unterminated string"},
    {"object Form: TTestForm\n  Caption = 'a' +\nend\n", "Line 3: expected a string after '+' but found 'end'"},
    {"object Form: TTestForm\n  Caption = #55296\nend\n", "Line 2: #55296 is not a character"},
    {"object Form: TTestForm\n  Caption = '\xC3('\nend\n", "Line 2: string is not valid UTF-8"},
    {"object Form: TTestForm\n  Count = 99999999999999999999\nend\n",
     "Line 2: number 99999999999999999999 is out of range"},
    {"object Form: TTestForm\n  Count = 12abc\nend\n", "Line 2: malformed number"},
    {"object Form: TTestForm\n  Level = 11\nend\n", "Line 2: Level: 11 is not between -10 and 10"},
    {"object Form: TTestForm\n  Count = -1\nend\n", "Line 2: Count: -1 is not between 0 and 4294967295"},
    {"object Form: TTestForm\n  Level = 'x'\nend\n", "Line 2: Level: expected an integer but found a string"},
    {"object Form: TTestForm\n  Alignment = talUp\nend\n",
     "Line 2: Alignment: talUp is not a value of TTestAlignment"},
    {"object Form: TTestForm\n  Options = [toWrap, toBogus]\nend\n",
     "Line 2: Options: toBogus is not a value of TTestOption"},
    {"object Form: TTestForm\n  Options = [toWrap toTrim]\nend\n", "Line 2: expected ']' but found 'toTrim'"},
    {"object Form: TTestForm\n  Visible = Yes\nend\n",
     "Line 2: Visible: expected True or False but found an identifier"},
    {"object Form: TTestForm\n  Letter = 'ab'\nend\n",
     "Line 2: Letter: expected a single character but found a string"},
    {"object Form: TTestForm\n  Color = clPlaid\nend\n", "Line 2: Color: clPlaid is not a colour"},
    {"object Form: TTestForm\n  Bogus = 1\nend\n", "Line 2: Property Bogus does not exist"},
    {"object Form: TTestForm\n  Font.Bogus = 1\nend\n", "Line 2: Property Font.Bogus does not exist"},
    {"object Form: TTestForm\n  Caption.Size = 1\nend\n", "Line 2: TTestForm has no object property Caption"},
    {"object Form: TTestForm\n  Font = 1\nend\n", "Line 2: Font: expected a collection but found an integer"},
    {"object Form: TTestForm\n  Lines.Strings = (\n    'a'\n    1)\nend\n", "Line 2: String expected"},
    {"object Form: TTestForm\n  Picture.Data = {0G}\nend\n", "Line 2: expected a hexadecimal digit in binary data"},
    {"object Form: TTestForm\n  Picture.Data = {012}\nend\n",
     "Line 2: binary data has an odd number of hexadecimal digits"},
    {"object Form: TTestForm\n  Picture.Data = 'x'\nend\n", "Line 2: Binary data expected"},
    {"object Form: TTestForm\n  object M: TTestMenu\n    Left = 'x'\n  end\nend\n", "Line 3: Integer expected"},
    {"object Form: TTestForm\n  object M: TTestMenu\n    Top = 4294967296\n  end\nend\n", "Line 3: Integer expected"},
    {"object Form: TTestForm\n  Items = <\n    item\n      Text = 'a'\n    end\n    item\n      Bogus = 1\n"
     "    end>\nend\n",
     "Line 7: Property Bogus does not exist"},
    {"object Form: TTestForm\n  Items = <\n    item\n      Text = 'a'\n  end\n", "Line 6: expected 'item' or '>' but found end of file"},
    {"object Form: TTestForm\n  PopupMenu = Nobody\nend\n", "Line 2: PopupMenu: no component named Nobody"},
    {"object Form: TTestForm\n  PopupMenu = P\n  object P: TTestPanel\n  end\nend\n",
     "Line 2: A TTestPanel is not a TTestMenu"},
    {"object Form: TTestForm\n  OnClick = Missing\nend\n", "Line 2: OnClick: TTestForm has no method Missing"},
    {"object Form: TTestForm\n  OnClick = FormKeyPress\nend\n",
     "Line 2: OnClick: method FormKeyPress does not fit the event"},
    {"object Form: TTestForm\n  object P: TTestPanel\n    object B: TTestButton\n    end\n  end\n"
     "  object Q: TNoSuchClass\n  end\nend\n",
     "Line 6: Class TNoSuchClass not found"},
    {"object Form: TTestForm\n  object A: TTestPanel\n  end\n  object a: TTestButton\n  end\nend\n",
     "Line 4: A component named a already exists"},
    {"object Form: TTestForm\n  object P: TTestPanel\n  end\n  Left = 1\nend\n",
     "Line 4: expected 'object' or 'end' but found 'Left'"},
    {"object Form: TStrings\nend\n", "Line 1: Class TStrings not found"},
    {"object X: TNoSuchClass\nend\n", "Line 1: Class TNoSuchClass not found"},
};

class MalformedFormFile : public ::testing::TestWithParam<Malformed> {
protected:
  // The texts name classes that are looked up during the read, so these must be registered first.
  // This runs before every row, so registering has to bear repetition.
  void SetUp() override { RegisterFormTestClasses(); }
};

TEST_P(MalformedFormFile, RaisesReadErrorWithTheLineAndLeavesNothing) {
  const Malformed& c = GetParam();
  try {
    ReadComponent(c.text);
    FAIL() << "read without error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), c.message);
  }
}

TEST_P(MalformedFormFile, AnExistingRootLivesOnWithoutWhatWasRead) {
  const Malformed& c = GetParam();
  TTestForm form(nullptr);
  // Kept is there before the read, which tells the form's own components from those the text adds.
  auto* kept = new TTestMenu(&form);
  kept->SetName("Kept");
  EXPECT_THROW(ReadComponent(c.text, form), EReadError);
  // In the row with the clashing names, for example, panel A has been read by the time the fault
  // shows and must be gone again. Properties already set on the form are not checked here.
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.Components(0), kept);
  // The state flags must be cleared on failure too, because a flag left set would make later
  // setters behave as if a file were still being read.
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  EXPECT_FALSE(form.ComponentState().Contains(csReading));
  // Loaded must not run on a form that was only partly read.
  EXPECT_EQ(form.LoadedCount, 0);
}

// Every row becomes a test of its own in both tests above, so one failing row does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Table, MalformedFormFile, ::testing::ValuesIn(kMalformed));

TEST(FormFileLimits, DeepNestingIsRefusedNotRecursedInto) {
  RegisterFormTestClasses();
  std::string text;
  // No object is ever closed, so each line opens one more level.
  for (int i = 0; i < 5000; ++i) text += "object TTestPanel\n";
  try {
    ReadComponent(text);
    FAIL();
  } catch (const EReadError& e) {
    // With one object to a line, the line number is also the depth: reading stops about a hundred
    // levels down instead of using up the stack on 5000.
    EXPECT_EQ(e.Message(), "Line 102: nesting is too deep");
  }
  // Lists nest inside a value, not as objects, so they need a check of their own. These 5000 open
  // parentheses must also end in an EReadError and not in a stack overflow.
  std::string lists = "object Form: TTestForm\n  Caption = " + std::string(5000, '(');
  EXPECT_THROW(ReadComponent(lists), EReadError);
}

// Text denser than designs are (a value of 16 bytes for 2 characters, a property of some 56 for
// 4, an object of some 120 for 13) is refused while its tree grows, not once the whole tree is
// built. Each piece is on a line of its own, so the line the refusal names shows how far it got.
TEST(FormFileLimits, TheTreeMayTakeOnlyAFewBytesPerCharacterOfText) {
  struct Case {
    const char* name;
    const char* head;
    const char* line;  // repeated
    const char* tail;
  };
  const Case dense[] = {
      {"Numbers", "  Tag = (\n", "1\n", "  )\n"},
      {"Properties", "", "A=1\n", ""},
      {"Objects", "", "object A end\n", ""},
  };
  const int lines = 200000;
  for (const Case& c : dense) {
    SCOPED_TRACE(c.name);
    std::string text = std::string("object Form: TTestForm\n") + c.head;
    for (int i = 0; i < lines; ++i) text += c.line;
    text += std::string(c.tail) + "end\n";
    try {
      ParseFormFile(text);
      ADD_FAILURE() << "parsed " << text.size() << " bytes of dense text";
    } catch (const EReadError& e) {
      const std::string message = e.Message();
      EXPECT_NE(message.find(": the form file holds more values than its size allows"),
                std::string::npos) << message;
      EXPECT_LT(std::stoi(message.substr(5)), lines) << message;
    }
  }

  // Lists of empty strings or of one-letter ones, as memos' lines are written, are as dense as
  // real files get.
  std::string memo = "object Form: TTestForm\n  Lines.Strings = (\n";
  for (int i = 0; i < lines; ++i) memo += i % 2 ? "    ''\n" : "    'a'\n";
  memo += "  )\nend\n";
  EXPECT_EQ(ParseFormFile(memo).Properties.at(0).Value.List().size(), static_cast<std::size_t>(lines));
}

}  // namespace
