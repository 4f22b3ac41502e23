#pragma once
// The CPF (Brazilian individual taxpayer number) check used by the document check: only digits,
// blanks, "-" and "." are allowed; no digits at all is valid (an empty CPF), otherwise there must
// be exactly eleven whose last two are the modulus-11 check digits of the first nine.
#include <QString>

namespace zelta {

class CpfValidator {
public:
  QString CPF;
  bool Valid() const;
};

bool cpfValido(const QString& cpf);

}  // namespace zelta
