#include <climits>

#include <gtest/gtest.h>

#include "ombrix/macro/MacroExpression.h"
#include "ombrix/macro/MacroFaults.h"

namespace {

const TAnchorValues kAnchors{.X = 4, .R = 396, .C = 23, .B = 296, .Y = 4, .W = 400, .H = 300};

struct ValueCase {
  const char* piece;
  int value;
};

class ExpressionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ExpressionValue, Evaluates) {
  EXPECT_EQ(EvaluateExpression(GetParam().piece, kAnchors), GetParam().value) << GetParam().piece;
}

// Division truncates toward zero, so -7/2 is -3, and equal operators group from the left: 10-4-3
// is (10-4)-3 = 3. A minus after an operator is a sign, which makes 2--3 equal 5.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExpressionValue,
    testing::Values(ValueCase{"2+3*4", 14}, ValueCase{"(2+3)*4", 20}, ValueCase{"7/2", 3},
                    ValueCase{"-7/2", -3}, ValueCase{"7/-2", -3}, ValueCase{"2*-3", -6},
                    ValueCase{"--5", 5}, ValueCase{"2--3", 5}, ValueCase{"-2*3", -6},
                    ValueCase{"10-4-3", 3}, ValueCase{"100/10/5", 2}, ValueCase{"-(2+3)", -5},
                    ValueCase{"((((7))))", 7}, ValueCase{"0007", 7}, ValueCase{"2147483647", INT_MAX},
                    // Wrapping, as 32-bit machine arithmetic does.
                    ValueCase{"2147483647+1", INT_MIN}, ValueCase{"-2147483647-2", INT_MAX},
                    ValueCase{"65536*65536", 0}, ValueCase{"65536*32768", INT_MIN},
                    ValueCase{"-(-2147483647-1)", INT_MIN}, ValueCase{"(-2147483647-1)/1", INT_MIN},
                    // What follows a complete expression is ignored.
                    ValueCase{"10 20", 10}, ValueCase{"5A", 5}, ValueCase{"10)", 10},
                    ValueCase{"3+4,5", 7}));

INSTANTIATE_TEST_SUITE_P(
    Anchors, ExpressionValue,
    testing::Values(ValueCase{"X", 4}, ValueCase{"R", 396}, ValueCase{"C", 23}, ValueCase{"B", 296},
                    ValueCase{"Y", 4}, ValueCase{"W", 400}, ValueCase{"H", 300},
                    ValueCase{"(W/2)-10", 190}, ValueCase{"H-C*2", 254}, ValueCase{"-W", -400},
                    ValueCase{"w/2", 200}));

struct FaultCase {
  const char* piece;
  // The part after the owner's name and line number. Positions count from 1 and may lie one past
  // the end: 2* stops at 3.
  const char* tail;
};

class ExpressionFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ExpressionFault, ReportsWhereItStopped) {
  try {
    EvaluateExpression(GetParam().piece, kAnchors);
    ADD_FAILURE() << GetParam().piece << " was accepted";
  } catch (const TMacroFault& fault) {
    EXPECT_EQ(fault.Tail, GetParam().tail) << GetParam().piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ExpressionFault,
    testing::Values(FaultCase{"", ": Syntax error in position 1"},
                    FaultCase{" 5", ": Syntax error in position 1"},
                    FaultCase{"2*", ": Syntax error in position 3"},
                    FaultCase{"2+*3", ": Syntax error in position 3"},
                    FaultCase{"Z", ": Syntax error in position 1"},
                    FaultCase{"-", ": Syntax error in position 2"},
                    FaultCase{"()", ": Syntax error in position 2"},
                    FaultCase{"(1+2", ": ')' expected in position 5"},
                    FaultCase{"((1)", ": ')' expected in position 5"},
                    FaultCase{"(1 )", ": ')' expected in position 3"},
                    // A number beyond 32 bits is refused where it starts.
                    FaultCase{"2147483648", ": Syntax error in position 1"},
                    FaultCase{"1+99999999999", ": Syntax error in position 3"}));

// (-2147483647-1)/-1 would be 2147483648, one more than INT_MAX; unlike sums and products it is
// not wrapped but given up like a division by zero.
TEST(ExpressionFault, DivisionWithoutQuotientIsAbsorbed) {
  for (const char* piece : {"1/0", "5/(3-3)", "(-2147483647-1)/-1", "1+2*3/0"})
    EXPECT_THROW(EvaluateExpression(piece, kAnchors), TMacroAbsorbed) << piece;
}

TEST(ExpressionFault, DeepNestingIsRefusedNotOverflowed) {
  const std::string deepest = std::string(1000, '(') + "1" + std::string(1000, ')');
  EXPECT_EQ(EvaluateExpression(deepest, kAnchors), 1);
  EXPECT_EQ(EvaluateExpression(std::string(1000, '-') + "1", kAnchors), 1);

  // The message names the nesting, at the first sign or parenthesis too many.
  for (const std::string& tooDeep : {std::string(1001, '(') + "1" + std::string(1001, ')'),
                                     std::string(100000, '(') + "1", std::string(1001, '-') + "1",
                                     "2*" + std::string(500, '(') + std::string(600, '-') + "1"}) {
    try {
      EvaluateExpression(tooDeep, kAnchors);
      ADD_FAILURE() << "accepted " << tooDeep.size() << " characters";
    } catch (const TMacroFault& fault) {
      EXPECT_EQ(fault.Tail, ": Nesting too deep in position " + std::to_string(tooDeep[0] == '2' ? 1003 : 1001));
    }
  }
}

}  // namespace
