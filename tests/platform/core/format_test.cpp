/*
 * Pins down how numbers and dates become text through a pattern, and how typed text becomes a
 * value again. Output uses the dot for thousands and the comma for decimals, with halves rounded
 * away from zero. Reading is more lenient about separators, but gives no value when the text is
 * not a number or a real date.
 */
#include <gtest/gtest.h>

#include "platform/core/format.h"

using zelta::formatDateTime;
using zelta::formatFloat;
using zelta::parseDateTimeText;
using zelta::parseFloatText;

// Semicolons split a pattern into positive, negative and zero sections. With
// "#,##0.00;(#,##0.00)", -5 gives "(5,00)": the negative section supplies its own marks, so no
// minus sign is added.
TEST(FormatFloat, RendersTheSuitesPatternsWithBrazilianSeparators) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {"##,###,##0.00", 1234567.891, "1.234.567,89"},
      {"##,###,##0.00", 0, "0,00"},
      {"##,###,##0.00", -1234.5, "-1.234,50"},
      {"#,0", 1234.5, "1.235"},  // half away from zero
      {"#,0", -1234.5, "-1.235"},
      {"#,0", 999, "999"},
      {"0.000", 2.0005, "2,001"},
      {"0.00", 2.675, "2,68"},      // stored as 2.67499999…, still rounds up
      {"#,##0.##", 1500, "1.500"},  // optional decimals vanish
      {"#,##0.##", 1500.5, "1.500,5"},
      {"R$ #,##0.00", 10, "R$ 10,00"},
      {"0.00 Kg", 3, "3,00 Kg"},
      {"#,##0.00\" kg\"", 1234, "1.234,00 kg"},  // quoted text after the digits stays after them
      {"'R$ '#,##0.00' líq.'", 5, "R$ 5,00 líq."},
      {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
      {"#,##0.00;;'zero'", 0, "zero"},
      {"0.00", -0.001, "0,00"},  // rounds to zero: no minus sign
      {"000", 7, "007"},
      {"Total:,0", 3, "Total:3"},  // the comma only asks for grouping
      {"Total:,0", 12345, "Total:12.345"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatFloat(QString::fromUtf8(c.format), c.value).toStdString(), c.expected) << c.format << " " << c.value;
}

TEST(FormatDateTime, ReadsMinutesAfterHoursAndMonthsElsewhere) {
  // Month 3 and minute 5 differ, so taking one for the other shows up in the "mm" cases.
  const QDateTime dt(QDate(2026, 3, 7), QTime(8, 5, 9));
  EXPECT_EQ(formatDateTime("dd/mm/yyyy", dt), "07/03/2026");
  EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:nn:ss", dt), "07/03/2026 08:05:09");
  EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:mm", dt), "07/03/2026 08:05");
  EXPECT_EQ(formatDateTime("d/m/yy", dt), "7/3/26");
  EXPECT_EQ(formatDateTime("mm", dt), "03");
  EXPECT_EQ(formatDateTime("dd 'de' mmm", dt), "07 de mar");
  // An invalid date-time gives empty text, not a pattern filled with zeros.
  EXPECT_EQ(formatDateTime("dd/mm/yyyy", QDateTime()), "");
}

// A lone dot is read by what follows it: "1.234" has three digits after it and is 1234, while
// "1234.56" has two and keeps its decimals.
TEST(ParseText, AcceptsWhatAPersonTypes) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  } numbers[] = {
      {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {"1234.56", 1234.56}, {"1.234", 1234.0},     {"1.234.567", 1234567.0},
      {"-12", -12.0},        {" 7 ", 7.0},         {"", std::nullopt},   {"abc", std::nullopt}, {"1,2,3", std::nullopt},
  };
  for (const auto& c : numbers) EXPECT_EQ(parseFloatText(QString::fromUtf8(c.text)), c.expected) << c.text;

  EXPECT_EQ(parseDateTimeText("31/12/2026"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
  // A two-digit year is taken in this century: 26 becomes 2026.
  EXPECT_EQ(parseDateTimeText("01/02/26 13:45"), QDateTime(QDate(2026, 2, 1), QTime(13, 45)));
  // A day the month does not have is refused, not carried over into March.
  EXPECT_FALSE(parseDateTimeText("31/02/2026"));
  EXPECT_FALSE(parseDateTimeText("12/2026"));
  // This is what an input mask holds when nothing was typed, so it must count as no date.
  EXPECT_FALSE(parseDateTimeText("  /  /    "));
}
