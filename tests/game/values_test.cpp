/*
 * Checks the value helpers with no game started: numbers turned to text, text read back as
 * numbers, the unset state of Number and Flag, and the sine table. The table has to be built into
 * a GameState before it is read.
 */
#include <gtest/gtest.h>

#include "game/game_state.hpp"
#include "game/sin_table.hpp"
#include "game/values.hpp"

namespace quorl {
namespace {

// 0.1 + 0.2 is 0.30000000000000004 as a double, so "0.3" needs rounding, and minus zero loses its
// sign.
TEST(Values, NumbersAreWrittenInTheirShortestForm) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{3, "3"}, {1.5, "1.5"}, {-2, "-2"}, {0, "0"}, {-0.0, "0"}, {0.1 + 0.2, "0.3"}, {10000, "10000"},
               {34500.25, "34500.25"}, {1e20, "1e+20"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.v), c.text) << c.v;
  EXPECT_EQ(SingleText(0.1f), "0.1");
  EXPECT_EQ(SingleText(12.5f), "12.5");
}

// An exponent without digits is dropped ("2e" reads 2); one too large gives 0, not infinity.
TEST(Values, TextAsNumberTakesTheLongestLeadingNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {{"3", 3},   {"hodnota nenalezena", 0}, {"", 0},        {"  12abc", 12}, {"-4.5x", -4.5},
               {"+7", 7},  {".5", 0.5},               {"1e3", 1000}, {"2e", 2},       {"-", 0},
               {"1e999", 0}, {"12000", 12000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.v) << c.text;
}

TEST(Values, EmptyNumbersReadAsZeroAndAsEmptyText) {
  Number n;
  EXPECT_TRUE(n.empty());
  EXPECT_EQ(n.Text(), "");
  EXPECT_DOUBLE_EQ(n + 2, 2);
  n = n + 2;
  EXPECT_EQ(n.Text(), "2");
  Flag f;
  EXPECT_FALSE(f);
  EXPECT_TRUE(f.empty());
}

TEST(Values, SinTableHoldsFourDecimalsPerDegree) {
  GameState s;
  BuildSinTable(s);
  EXPECT_DOUBLE_EQ(SinTableAt(s, 30), 0.5);
  EXPECT_DOUBLE_EQ(SinTableAt(s, 10), 0.1736);
  EXPECT_DOUBLE_EQ(SinTableAt(s, -10), -0.1736);
  EXPECT_DOUBLE_EQ(SinTableAt(s, 90), 1);
  EXPECT_DOUBLE_EQ(SinTableAt(s, 0), 0);
  EXPECT_DOUBLE_EQ(SinTableAt(s, -360), 0);
  // Angles do not wrap: sin 40° would be 0.6428.
  EXPECT_DOUBLE_EQ(SinTableAt(s, 400), 0) << "outside the table reads 0";
}

}  // namespace
}  // namespace quorl
