/*
 * Checks that the JSON reader gives back nested values with their types and raises EReadError for
 * malformed text, absent keys and values of the wrong type or range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/tests/JsonReader.h"

TEST(JsonReader, ReadsNestedValues) {
  const JsonValue v = ParseJson(R"( {"a":[1,-2,[]],"s":"x\"\\\u00e9","t":true,"n":null,"big":-9223372036854775808} )");
  EXPECT_EQ(v["a"].AsArray().at(1).AsInt(), -2);
  EXPECT_TRUE(v["a"].AsArray().at(2).AsArray().empty());
  EXPECT_EQ(v["s"].AsString(), "x\"\\\xc3\xa9");
  EXPECT_TRUE(v["t"].AsBool());
  EXPECT_TRUE(v["n"].IsNull());
  EXPECT_EQ(v["big"].AsInt(), LLONG_MIN);
  EXPECT_THROW(v["missing"], EReadError);
  EXPECT_THROW(v["s"].AsInt(), EReadError);
  EXPECT_THROW(v["big"].AsInt32(), EReadError);
}

TEST(JsonReader, RejectsMalformedText) {
  // Some entries are refused although their grammar is plain JSON: the fraction 1.5, and
  // 9223372036854775808, one more than a signed 64-bit integer holds.
  const std::string bad[] = {"",         "{",           "[1,]",          "{\"a\" 1}",   "{\"a\":1,\"a\":2}",
                       "\"open",   "\"\\q\"",     "\"\\u12\"",     "tru",         "1.5",
                       "-",        "[1] 2",       "9223372036854775808",          "\"tab\there\"",
                       std::string(100, '[')};
  for (const std::string& text : bad) EXPECT_THROW(ParseJson(text), EReadError) << text;
}
