// Exact decimals: the cases where binary floating point would give a cent the other way.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/decimal.h"

using zelta::Decimal;
using R = Decimal::Rounding;

// Every quotient is cut to two places. Results are compared as text, so the trailing zeros of
// "1.00" count as well. Pairs such as 0.25 / 2 under both half rules show that the mode, not the
// value, decides: 0.125 gives 0.12 to the even cent and 0.13 away from zero.
TEST(Decimal, DividesAndRoundsExactlyByTheChosenRule) {
  struct Case {
    const char* value;
    const char* by;
    R mode;
    const char* expected;
  } cases[] = {
      {"1000.00", "3", R::HalfEven, "333.33"},
      {"0.25", "2", R::HalfEven, "0.12"},  // 0.125: the half goes to the even cent
      {"0.75", "2", R::HalfEven, "0.38"},  // 0.375
      {"5.35", "2", R::HalfEven, "2.68"},  // 2.675: a double holds 2.67499…
      {"2.01", "2", R::HalfEven, "1.00"},  // 1.005: a double holds 1.00499…
      {"0.25", "2", R::HalfAwayFromZero, "0.13"},
      {"-0.25", "2", R::HalfEven, "-0.12"},
      {"-0.25", "2", R::HalfAwayFromZero, "-0.13"},
      {"1199.988", "10", R::Truncate, "119.99"},  // truncation never rounds up
      {"-1.239", "1", R::Truncate, "-1.23"},
      {"10", "0.3", R::HalfEven, "33.33"},
      {"1", "8", R::HalfEven, "0.12"},  // 0.125 again, from a whole number
  };
  for (const auto& c : cases)
    EXPECT_EQ(Decimal::fromString(c.value).divided(Decimal::fromString(c.by), 2, c.mode).toString(), c.expected)
        << c.value << " / " << c.by;
  // A zero written with decimals is still a zero divisor and must throw rather than return a
  // value.
  EXPECT_THROW(Decimal(1).divided(Decimal::fromString("0.00"), 2, R::HalfEven), std::domain_error);
}

TEST(Decimal, ReadsDoublesByTheirShortestTextAndRoundsOnlyWhenAsked) {
  struct Case {
    double value;
    int places;
    R mode;
    const char* expected;
  } cases[] = {
      {2.675, 2, R::HalfEven, "2.68"},
      {1.005, 2, R::HalfEven, "1.00"},
      {0.125, 2, R::HalfEven, "0.12"},
      {2.675, 2, R::HalfAwayFromZero, "2.68"},
      {1.005, 2, R::HalfAwayFromZero, "1.01"},
      {119.9988, 2, R::Truncate, "119.99"},
      {1500.5, 2, R::Truncate, "1500.50"},  // more places: padded, never changed
      {9999999999999.99, 2, R::HalfEven, "9999999999999.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::fromDouble(c.value).rounded(c.places, c.mode).toString(), c.expected) << c.value;
  // Sums of cents stay exact where doubles drift (0.1 + 0.2 ≠ 0.3).
  EXPECT_EQ(Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2), Decimal::fromString("0.3"));
  // 1500.5 has an exact binary form, so comparing doubles with equality is sound here.
  EXPECT_EQ((Decimal::fromString("1000.00") + Decimal::fromString("500.50")).toDouble(), 1500.5);
  EXPECT_EQ((Decimal::fromString("999.99") * Decimal(12)).toString(), "11999.88");
}

TEST(Decimal, ParsesPlainNotationComparesAcrossScalesAndRefusesTheRest) {
  EXPECT_EQ(Decimal::fromString("1500.50"), Decimal::fromString("1500.5"));
  EXPECT_LT(Decimal::fromString("1500.00"), Decimal::fromString("1500.001"));
  EXPECT_EQ(Decimal::fromString("-0.05").toString(), "-0.05");
  EXPECT_EQ(Decimal::fromString(".5").toString(), "0.5");
  EXPECT_EQ(Decimal::fromString("007").toString(), "7");
  // A null variant, as an empty database field gives, reads as zero and does not throw.
  EXPECT_EQ(Decimal::fromVariant(QVariant()).toString(), "0");
  EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("12.34"))).toString(2), "12.34");
  EXPECT_EQ(Decimal::fromString("2.675").toString(2), "2.68");  // display: half away from zero
  // Parsing takes the whole text or nothing: a decimal comma, a second point, a trailing letter
  // and an exponent are each refused.
  for (const char* bad : {"", "-", ".", "1,5", "1.2.3", "12a", "1e5"}) EXPECT_FALSE(Decimal::parse(bad)) << bad;
  // Thirty-five nines can still be read, but their square needs 70 digits; the product must throw
  // instead of wrapping to a wrong number.
  const Decimal huge = Decimal::fromString("99999999999999999999999999999999999");
  EXPECT_THROW(huge * huge, std::overflow_error);
}
