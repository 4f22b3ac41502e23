/*
 * Strips the separators from a CPF text, then recomputes both check digits and compares them with
 * the last two.
 */
#include "platform/core/cpf.h"

namespace zelta {

bool cpfValido(const QString& cpf) {
  QString digits;
  for (QChar c : cpf) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    else if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.')) return false;
  }
  if (digits.isEmpty()) return true;
  if (digits.size() != 11) return false;
  // Weights run from count + 1 down to 2: 111444777 sums to 162, and 1620 mod 11 gives 3.
  auto check = [&](int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += (digits[i].unicode() - '0') * (count + 1 - i);
    const int r = (sum * 10) % 11;
    return r == 10 ? 0 : r;
  };
  return check(9) == digits[9].unicode() - '0' && check(10) == digits[10].unicode() - '0';
}

bool CpfValidator::Valid() const { return cpfValido(CPF); }

}  // namespace zelta
