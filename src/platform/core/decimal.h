#pragma once
// Decimal: an exact decimal number for money and rates (a 128-bit integer mantissa and a count of
// decimal places). What callers may rely on:
//  - parse reads plain C notation ("-1234.5", "0.125"); fromDouble reads a double by its shortest
//    round-trip text, which gives back exactly the decimal a numeric column of up to 15 significant
//    digits was read from;
//  - +, -, * and comparisons are exact (a result too large raises std::overflow_error);
//  - rounding happens only when asked: rounded(places, mode) and divided(by, places, mode) with
//    half to even, half away from zero or truncation (towards zero);
//  - toString(places) writes plain C notation with exactly that many places (rounding half away
//    from zero, as a display format does); toString() writes the value as it is held.
#include <optional>
#include <QString>
#include <QVariant>

namespace zelta {

class Decimal {
public:
  enum class Rounding { HalfEven, HalfAwayFromZero, Truncate };
  __extension__ typedef __int128 Mantissa;

  Decimal() = default;
  Decimal(long long units) : m_(units) {}  // NOLINT: whole numbers convert implicitly

  static std::optional<Decimal> parse(const QString& text);
  // Raises std::invalid_argument when the text is not a number.
  static Decimal fromString(const QString& text);
  // NaN and infinities raise std::invalid_argument.
  static Decimal fromDouble(double value);
  // A double, an integer or a text; null and invalid give 0.
  static Decimal fromVariant(const QVariant& value);

  int scale() const { return scale_; }
  bool isZero() const { return m_ == 0; }
  bool isNegative() const { return m_ < 0; }

  Decimal rounded(int places, Rounding mode) const;
  // this ÷ divisor with the given places; dividing by zero raises std::domain_error.
  Decimal divided(const Decimal& divisor, int places, Rounding mode) const;

  double toDouble() const;
  QString toString() const;
  QString toString(int places) const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  Decimal operator-() const;
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  friend int compare(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
  friend bool operator!=(const Decimal& a, const Decimal& b) { return compare(a, b) != 0; }
  friend bool operator<(const Decimal& a, const Decimal& b) { return compare(a, b) < 0; }
  friend bool operator>(const Decimal& a, const Decimal& b) { return compare(a, b) > 0; }

private:
  Decimal(Mantissa m, int scale) : m_(m), scale_(scale) {}
  static Decimal rescaled(const Decimal& d, int scale);

  Mantissa m_ = 0;
  int scale_ = 0;
};

}  // namespace zelta
