/*
 * Pins down the exact text that numbers turn into and the text that parses back, followed by the
 * string helpers for filling, splitting, replacing and encoding. The checks are tables of input
 * and expected output with no shared state, so a new case needs only a new row or line.
 */
#include "engine/serial/NumberText.h"

#include <gtest/gtest.h>

#include "engine/text/Strings.h"

namespace engine {
namespace {

TEST(NumberText, FollowsPatternsAndRoundsHalvesAwayFromZero) {
  // The double nearest 1.005 lies slightly below it, yet two decimals must give 1.01, so rounding
  // has to follow the shortest decimal digits and not the binary value. The sign goes when the
  // result rounds to zero: -0.04 gives 0.0, while -0.5 gives -1. Rounding may also carry into the
  // exponent: 9.96e30 to one decimal is 10.0e30, written 1e31.
  const std::tuple<double, const char*, const char*> cases[] = {{2.5, "0", "3"},
                                                                {-0.5, "F0", "-1"},
                                                                {-0.04, "0.0", "0.0"},
                                                                {1.005, "F2", "1.01"},
                                                                {999.5, "#,##0", "1,000"},
                                                                {1234567, "n0", "1,234,567"},
                                                                {0, "#,##0", "0"},
                                                                {7, "00", "07"},
                                                                {1.5, "0.##", "1.5"},
                                                                {0.004, "0.##", "0"},
                                                                {0.005, "0.##", "0.01"},
                                                                {0.4567, "P", "45.67%"},
                                                                {0, "P", "0.00%"},
                                                                {1500, "0.#e0", "1.5e3"},
                                                                {9.96e30, "0.#e0", "1e31"},
                                                                {0, "0.#e0", "0e0"},
                                                                {1e18, "F0", "1000000000000000000"},
                                                                {0.1, "?", "0.1"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(NumberText, ParsesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt32(" +12 "), 12);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  // This value needs all 17 significant digits to come back unchanged.
  EXPECT_EQ(ParseDouble(NumberText(1.2345678901234567e80)), 1.2345678901234567e80);
  EXPECT_EQ(ParseBool("tRUE"), true);
  // The last text is one above the largest 32-bit integer, so overflow is refused, not wrapped or
  // clamped.
  for (const char* text : {"", "1.0", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt32(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Strings, FormatFillsWhatItCanAndKeepsTheRest) {
  // Doubled braces stand for single ones, so {{{2}}} is a brace, argument 2 and a brace.
  EXPECT_EQ(Format("{1:00}:{0} {{{2}}} {3:0.0}", "a", 5, true, 0.35f), "05:a {True} 0.4");
  // Inserted text is not scanned again, so the argument "{1}" stays as it is, as does a
  // placeholder with no argument.
  EXPECT_EQ(Format("{0} {1} {x} {", "{1}"), "{1} {1} {x} {");
}

TEST(Strings, SplitsReplacesAndEncodes) {
  EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
  EXPECT_EQ(Join(SplitNonEmpty("\r\na\r\nb", "\r\n"), "|"), "a|b");
  // The replacement contains the searched text, so the search must go on after what it inserted or
  // it would never end.
  EXPECT_EQ(Replace("aXaa", "a", "aa"), "aaXaaaa");
  // A space becomes a plus, so a real plus has to be escaped; é takes two escapes because it is
  // two bytes in UTF-8.
  EXPECT_EQ(PercentEncode("Id: a+é(1)\r\n"), "Id%3a+a%2b%c3%a9(1)%0d%0a");
}

}  // namespace
}  // namespace engine
