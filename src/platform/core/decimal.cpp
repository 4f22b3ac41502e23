/*
 * Does decimal arithmetic on an integer mantissa and a scale, the value being mantissa / 10^scale.
 * Text, doubles and variants enter through parse, and sums and comparisons first bring both
 * operands to the larger scale through rescaled. Digits are given up in divRound, which serves
 * both rounded and divided, and in parse past the scale limit. Trailing zeros are kept, so 1.5 and
 * 1.50 compare equal but print differently.
 */
#include "platform/core/decimal.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zelta {
namespace {

using M = Decimal::Mantissa;

// 10^38 is the largest power of ten a signed 128-bit integer holds; places beyond 30 are refused
// so that rescaling for a sum or a division keeps room for the integer part.
constexpr int kMaxScale = 30;

// Not overflow-checked: n must stay at or below 38. Zero or a negative n gives 1.
M pow10(int n) {
  M p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

M mulChecked(M a, M b) {
  M r;
  if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("Decimal: valor fora do limite");
  return r;
}

M addChecked(M a, M b) {
  M r;
  if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("Decimal: valor fora do limite");
  return r;
}

// q = n / d rounded by the mode (d ≠ 0).
M divRound(M n, M d, Decimal::Rounding mode) {
  M q = n / d;
  const M r = n % d;
  // Integer division already cuts towards zero, so truncation needs no further step.
  if (r == 0 || mode == Decimal::Rounding::Truncate) return q;
  // The sign comes from the operands because q may be 0: -6 / 10 gives q = 0 and must still round
  // to -1.
  const bool negative = (n < 0) != (d < 0);
  const M twice = (r < 0 ? -r : r) * 2;
  const M absD = d < 0 ? -d : d;
  bool up = twice > absD;
  // On a tie, 25 / 10 gives 2 with half to even and 3 with half away from zero; 35 / 10 gives 4
  // with both.
  if (twice == absD) up = mode == Decimal::Rounding::HalfAwayFromZero || (q % 2 != 0);
  if (up) q += negative ? -1 : 1;
  return q;
}

QString mantissaText(M m) {
  if (m == 0) return QStringLiteral("0");
  const bool negative = m < 0;
  QString digits;
  while (m != 0) {
    // The remainder of a negative m is negative, so each digit is made positive here instead of
    // negating m, which would overflow for the lowest value.
    const int d = static_cast<int>(m % 10);
    digits.prepend(QChar(u'0' + (d < 0 ? -d : d)));
    m /= 10;
  }
  if (negative) digits.prepend(QLatin1Char('-'));
  return digits;
}

}  // namespace

std::optional<Decimal> Decimal::parse(const QString& input) {
  const QString s = input.trimmed();
  int i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
  // "-12.50" ends as m = 1250 and scale = 2, and the sign is applied last.
  M m = 0;
  int scale = 0, digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'.' && !point) {
      point = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    // Leading zeros add nothing to m but count as digits, so that "0" is accepted.
    if (m == 0 && c == u'0' && !point) {
      ++digits;
      continue;
    }
    if (point) {
      if (scale == kMaxScale) continue;  // places beyond the limit are dropped (truncated)
      ++scale;
    }
    // With m at most 10^36 the next step stays near 10^37, well inside 128 bits.
    if (m > pow10(36)) return std::nullopt;
    m = m * 10 + (c.unicode() - u'0');
    ++digits;
  }
  // Refuses "", "-" and "."; "5." and ".5" pass.
  if (digits == 0 && scale == 0) return std::nullopt;
  return Decimal(negative ? -m : m, scale);
}

Decimal Decimal::fromString(const QString& text) {
  const auto d = parse(text);
  if (!d) throw std::invalid_argument("Decimal: '" + text.toStdString() + "' não é um número");
  return *d;
}

Decimal Decimal::fromDouble(double value) {
  if (std::isnan(value) || std::isinf(value)) throw std::invalid_argument("Decimal: valor não numérico");
  // Fixed notation of a double can take over 300 characters, for very large and very small values
  // alike.
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (r.ec != std::errc()) throw std::overflow_error("Decimal: valor fora do limite");
  // The shortest text that reads back as the same double: "2.675", not 2.67499999999999982236431605997495353221893310546875.
  return fromString(QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer)));
}

Decimal Decimal::fromVariant(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Decimal(value.toLongLong());
    default: {
      const QString text = value.toString().trimmed();
      return text.isEmpty() ? Decimal() : fromString(text);
    }
  }
}

Decimal Decimal::rescaled(const Decimal& d, int scale) {
  // A smaller scale is ignored, not applied: this function only adds places and so never loses
  // digits.
  if (scale <= d.scale_) return d;
  if (scale > kMaxScale) throw std::overflow_error("Decimal: casas decimais demais");
  return Decimal(mulChecked(d.m_, pow10(scale - d.scale_)), scale);
}

Decimal Decimal::rounded(int places, Rounding mode) const {
  if (places >= scale_) return rescaled(*this, places);
  return Decimal(divRound(m_, pow10(scale_ - places), mode), places);
}

Decimal Decimal::divided(const Decimal& divisor, int places, Rounding mode) const {
  // 1 / 0.3 to 2 places: shift = 2 + 1 - 0 = 3, then 1000 / 3 = 333, which is 3.33. A negative
  // shift scales the divisor instead, so no digit is lost before the rounding.
  if (divisor.m_ == 0) throw std::domain_error("Decimal: divisão por zero");
  // (m1 / 10^s1) / (m2 / 10^s2) = m1 * 10^(places + s2 - s1) / m2, in units of 10^-places.
  const int shift = places + divisor.scale_ - scale_;
  M n = m_, d = divisor.m_;
  if (shift >= 0) n = mulChecked(n, pow10(shift));
  else d = mulChecked(d, pow10(-shift));
  return Decimal(divRound(n, d, mode), places);
}

double Decimal::toDouble() const {
  // Going through the text gives the double nearest to the decimal, with one rounding only.
  const QByteArray text = toString().toLatin1();
  double d = 0;
  std::from_chars(text.constData(), text.constData() + text.size(), d);
  return d;
}

QString Decimal::toString() const {
  QString digits = mantissaText(m_ < 0 ? -m_ : m_);
  if (scale_ > 0) {
    // Pads so that a digit stands before the point: mantissa 5 with scale 2 becomes "005", then
    // "0.05". The sign is added afterwards so the zeros cannot land in front of it.
    if (digits.size() <= scale_) digits.prepend(QString(scale_ - digits.size() + 1, QLatin1Char('0')));
    digits.insert(digits.size() - scale_, QLatin1Char('.'));
  }
  if (m_ < 0) digits.prepend(QLatin1Char('-'));
  return digits;
}

QString Decimal::toString(int places) const { return rounded(places, Rounding::HalfAwayFromZero).toString(); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int s = std::max(a.scale_, b.scale_);
  return Decimal(addChecked(Decimal::rescaled(a, s).m_, Decimal::rescaled(b, s).m_), s);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  // Scales add up: 1.5 * 0.25 is 375 with scale 3. Long chains of products need rounding in
  // between to stay within the limit.
  if (a.scale_ + b.scale_ > kMaxScale) throw std::overflow_error("Decimal: casas decimais demais");
  return Decimal(mulChecked(a.m_, b.m_), a.scale_ + b.scale_);
}

Decimal Decimal::operator-() const { return Decimal(-m_, scale_); }

int compare(const Decimal& a, const Decimal& b) {
  // Rescaling can overflow, so even an equality test may raise std::overflow_error.
  const int s = std::max(a.scale_, b.scale_);
  const M x = Decimal::rescaled(a, s).m_, y = Decimal::rescaled(b, s).m_;
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace zelta
