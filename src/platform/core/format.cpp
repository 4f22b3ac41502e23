/*
 * Converts numbers and dates to text by pattern and reads typed text back. formatFloat picks one
 * of up to three sections separated by ";", has parsePattern split it into literal text and digit
 * counts, and joins these with the digits from fixedDigits. formatDateTime walks its pattern one
 * run of letters at a time. The separators and default date formats come from the single settings
 * object behind formatSettings, so a change there affects later calls throughout the program. The
 * two parsers return an empty optional for text they cannot read.
 */
#include "platform/core/format.h"

#include <cmath>
#include <QRegularExpression>
#include <QStringList>

namespace zelta {
namespace {

// What one section asks for. In "#,##0.00" minInt is 1, minDec and maxDec are 2 and thousands is
// true.
struct NumberPattern {
  QString prefix, suffix;
  int minInt = 0;  // '0' placeholders before the decimal point
  int minDec = 0;  // '0' placeholders after it
  int maxDec = 0;  // '0' and '#' placeholders after it
  bool thousands = false;
  bool hasDigits = false;
};

NumberPattern parsePattern(const QString& section) {
  NumberPattern p;
  bool inDigits = false, afterDigits = false, decimal = false;
  QChar quote;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    // Inside quotes every character is literal, including "0", "#" and ",", until the same quote
    // mark returns; a quote left open runs to the end of the section.
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      else (afterDigits ? p.suffix : p.prefix) += c;
      continue;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      // Quoted text after the digits is printed after the number.
      if (inDigits) afterDigits = true;
      quote = c;
      continue;
    }
    // A comma anywhere outside quotes asks for thousands separators; it is never printed itself.
    if (c == QLatin1Char(',')) {
      if (!decimal) p.thousands = true;
      continue;
    }
    const bool placeholder = c == QLatin1Char('0') || c == QLatin1Char('#');
    if (!afterDigits && (placeholder || c == QLatin1Char('.'))) {
      inDigits = true;
      p.hasDigits = p.hasDigits || placeholder;
      if (c == QLatin1Char('.')) decimal = true;
      else if (decimal) {
        ++p.maxDec;
        // A "0" also makes the "#" places before it compulsory: "0.#0" gives minDec = 2.
        if (c == QLatin1Char('0')) p.minDec = p.maxDec;
      } else if (c == QLatin1Char('0')) ++p.minInt;
      continue;
    }
    // The first literal after the digits closes the number; later placeholders are printed as
    // plain text.
    if (inDigits) afterDigits = true;
    (afterDigits ? p.suffix : p.prefix) += c;
  }
  return p;
}

QString groupThousands(const QString& digits, QChar sep) {
  QString out;
  const int n = digits.size();
  for (int i = 0; i < n; ++i) {
    // A separator goes wherever the digits left are a multiple of three: "1234567" breaks before 2
    // and before 5. The text must hold no sign, which would be counted as a digit.
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

// Rounds half away from zero at the given number of decimals, as the suite's reports do.
QString fixedDigits(double absValue, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double scaled = absValue * scale;
  // Undo binary noise (2.675 is stored as 2.67499999…) before rounding.
  scaled = std::round(scaled * 1e6) / 1e6;
  // The value is never negative here, so adding 0.5 and taking the floor rounds half away from
  // zero: 2.675 to 2 places goes from 267.5 to 268.
  const double rounded = std::floor(scaled + 0.5);
  QString s = QString::number(rounded, 'f', 0);
  if (decimals > 0) {
    while (s.size() <= decimals) s.prepend(QLatin1Char('0'));
    // The padding above leaves a digit before the point: 0.05 to 2 places is "5", then "005", then
    // "0.05".
    s.insert(s.size() - decimals, QLatin1Char('.'));
  }
  return s;
}

}  // namespace

// Created on first use and handed out by reference, so callers can change the settings in place.
FormatSettings& formatSettings() {
  static FormatSettings settings;
  return settings;
}

QString formatFloat(const QString& format, double value) {
  const FormatSettings& fs = formatSettings();
  if (format.isEmpty()) return floatToStr(value);
  if (std::isnan(value) || std::isinf(value)) return floatToStr(value);
  const QStringList sections = format.split(QLatin1Char(';'));
  QString section = sections.value(0);
  bool negativeSection = false;
  // A negative section supplies its own marking, such as parentheses, so no minus is added. If it
  // is missing or empty, the first section is used with a minus.
  if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
    section = sections[1];
    negativeSection = true;
  }
  NumberPattern p = parsePattern(section);
  const QString fixed = fixedDigits(std::fabs(value), p.maxDec);
  // Tested after rounding too, so 0.001 under "0.00" counts as zero and takes the third section
  // when there is one.
  if (value == 0 || fixed.toDouble() == 0) {
    if (sections.size() > 2 && !sections[2].isEmpty()) {
      section = sections[2];
      p = parsePattern(section);
      negativeSection = false;
    }
  }
  // A section of literals only prints just its text, without number or sign.
  if (!p.hasDigits) return p.prefix + p.suffix;
  QString intPart = fixed.section(QLatin1Char('.'), 0, 0);
  QString decPart = p.maxDec > 0 ? fixed.section(QLatin1Char('.'), 1, 1) : QString();
  while (decPart.size() > p.minDec && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);
  // "#.00" drops the lone zero, so 0.5 prints its decimal separator first.
  if (intPart == QLatin1String("0") && p.minInt == 0) intPart.clear();
  while (intPart.size() < p.minInt) intPart.prepend(QLatin1Char('0'));
  if (p.thousands) intPart = groupThousands(intPart, fs.thousandSeparator);
  QString number = intPart;
  if (!decPart.isEmpty()) number += fs.decimalSeparator + decPart;
  // "#" with zero has lost all its digits by now, and still prints "0".
  if (number.isEmpty()) number = QStringLiteral("0");
  // Keeps a tiny negative that rounded to zero from printing as "-0.00" under a single section.
  const bool isZero = fixed.toDouble() == 0;
  const QString sign = (value < 0 && !negativeSection && !isZero) ? QStringLiteral("-") : QString();
  return sign + p.prefix + number + p.suffix;
}

QString floatToStr(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  QString s = QString::number(value, 'g', 15);
  // Exponents are written in one fixed shape: 1e20 becomes 1.00000000000000E+20, before the
  // decimal separator is replaced.
  if (s.contains(QLatin1Char('e'))) s = QString::number(value, 'E', 14);
  s.replace(QLatin1Char('.'), formatSettings().decimalSeparator);
  return s;
}

QString formatDateTime(const QString& format, const QDateTime& value) {
  if (!value.isValid()) return {};
  static const char* const kMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
  const QDate d = value.date();
  const QTime t = value.time();
  QString out;
  const QString f = format;
  int i = 0;
  // Tells minutes from months: in "dd/mm/yyyy hh:mm" the first "mm" follows "/" and is the month,
  // the second follows "hh:" and is the minutes. Only ":" and blanks keep the flag alive after an
  // hour.
  bool lastWasHour = false;
  auto countRun = [&](QChar c) {
    int n = 0;
    while (i + n < f.size() && f[i + n].toLower() == c) ++n;
    return n;
  };
  while (i < f.size()) {
    const QChar c = f[i].toLower();
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      const int end = f.indexOf(f[i], i + 1);
      // Quoted text is copied without its marks; with no closing mark the rest of the format is
      // literal.
      out += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
      i = end < 0 ? f.size() : end + 1;
      continue;
    }
    int n = countRun(c);
    if (c == QLatin1Char('d')) {
      out += n >= 2 ? QString::asprintf("%02d", d.day()) : QString::number(d.day());
      i += n;
    } else if (c == QLatin1Char('m')) {
      // "m" after an hour is minutes, as in the suite's formats ("hh:mm").
      if (lastWasHour && n <= 2) out += n == 2 ? QString::asprintf("%02d", t.minute()) : QString::number(t.minute());
      else if (n >= 3) out += QString::fromLatin1(kMonths[d.month() - 1]);
      else out += n == 2 ? QString::asprintf("%02d", d.month()) : QString::number(d.month());
      lastWasHour = false;
      i += n;
      continue;
    } else if (c == QLatin1Char('y')) {
      out += n <= 2 ? QString::asprintf("%02d", d.year() % 100) : QString::asprintf("%04d", d.year());
      i += n;
    } else if (c == QLatin1Char('h')) {
      out += n >= 2 ? QString::asprintf("%02d", t.hour()) : QString::number(t.hour());
      i += n;
      lastWasHour = true;
      continue;
    } else if (c == QLatin1Char('n')) {
      out += n >= 2 ? QString::asprintf("%02d", t.minute()) : QString::number(t.minute());
      i += n;
    } else if (c == QLatin1Char('s')) {
      out += n >= 2 ? QString::asprintf("%02d", t.second()) : QString::number(t.second());
      i += n;
    } else if (c == QLatin1Char('/')) {
      out += QLatin1Char('/');
      ++i;
    } else {
      out += f[i];
      ++i;
      if (c == QLatin1Char(':') || c == QLatin1Char(' ')) continue;  // keep "hh:mm" minutes
    }
    lastWasHour = false;
  }
  return out;
}

QString dateTimeToStr(const QDateTime& value) {
  if (!value.isValid()) return {};
  const FormatSettings& fs = formatSettings();
  // Midnight is taken as "no time given", so a moment at exactly 00:00 prints as a date alone.
  if (value.time() == QTime(0, 0)) return formatDateTime(fs.shortDateFormat, value);
  return formatDateTime(fs.shortDateFormat + QLatin1Char(' ') + fs.longTimeFormat, value);
}

std::optional<double> parseFloatText(const QString& input) {
  QString s = input.trimmed();
  if (s.isEmpty()) return std::nullopt;
  s.remove(QLatin1Char(' '));
  const FormatSettings& fs = formatSettings();
  // With "," for decimals and "." for thousands, "1.234,5" becomes "1234.5". Grouping marks must
  // go first, or the new point would be removed with them.
  if (s.contains(fs.decimalSeparator)) {
    s.remove(fs.thousandSeparator);
    s.replace(fs.decimalSeparator, QLatin1Char('.'));
  } else if (s.count(fs.thousandSeparator) > 1 ||
             QRegularExpression(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$")).match(s).hasMatch()) {
    // "1.234" or "1.234.567": grouping, not a decimal point.
    s.remove(fs.thousandSeparator);
  }
  bool ok = false;
  // A single point that does not fit the grouping shape stays decimal: "1.5" is 1.5, while "1.234"
  // was read above as 1234.
  const double v = s.toDouble(&ok);
  if (!ok || std::isnan(v) || std::isinf(v)) return std::nullopt;
  return v;
}

std::optional<QDateTime> parseDateTimeText(const QString& input) {
  static const QRegularExpression re(
      QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
  const auto m = re.match(input);
  if (!m.hasMatch()) return std::nullopt;
  int year = m.captured(3).toInt();
  // Two-digit years split at 50: "49" is 2049 and "50" is 1950.
  if (m.captured(3).size() == 2) year += year < 50 ? 2000 : 1900;
  const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
  QTime t(0, 0);
  // Missing seconds are captured as empty text, which toInt turns into 0.
  if (m.capturedLength(4)) t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  // The pattern checks only the shape; this refuses dates such as 31/02 and times such as 25:00.
  if (!d.isValid() || !t.isValid()) return std::nullopt;
  return QDateTime(d, t);
}

}  // namespace zelta
