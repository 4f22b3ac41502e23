#pragma once
// Reading numbers out of scale frames.
#include <optional>
#include <QChar>
#include <QString>

namespace zelta::scale {

// The workstation's decimal separator (Brazilian: ","), as the frame fields are read with it.
QChar separadorDecimal();

// A number as the frames write it: blanks before and after, an optional sign, digits and at most
// one decimal separator, with at least one digit. Anything else (letters, exponents, blanks
// between digits, a number too large to hold) is not a number.
std::optional<double> textoParaNumero(const QString& texto, QChar separador);

// 10 to the power of the number of decimals.
double potenciaDeDez(int expoente);

}  // namespace zelta::scale
