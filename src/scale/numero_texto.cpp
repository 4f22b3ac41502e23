/*
 * Turns the number text of a scale frame into a double by rewriting it in C notation, so the
 * result depends on the separator passed in and not on the process locale.
 */
#include "scale/numero_texto.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/format.h"

namespace zelta::scale {

QChar separadorDecimal() { return zelta::formatSettings().decimalSeparator; }

std::optional<double> textoParaNumero(const QString& texto, QChar separador) {
  qsizetype i = 0, fim = texto.size();
  while (i < fim && texto[i] == QLatin1Char(' ')) ++i;
  while (fim > i && texto[fim - 1] == QLatin1Char(' ')) --fim;
  // With ',' as separator, " -12,50 " is rebuilt as "-12.50"; a leading '+' is dropped because
  // from_chars does not accept one.
  std::string numero;
  numero.reserve(static_cast<size_t>(fim - i) + 1);
  if (i < fim && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
    if (texto[i] == QLatin1Char('-')) numero += '-';
    ++i;
  }
  bool digito = false, separadorVisto = false;
  for (; i < fim; ++i) {
    const QChar c = texto[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      numero += static_cast<char>(c.unicode());
      digito = true;
    } else if (c == separador && !separadorVisto) {
      numero += '.';
      separadorVisto = true;
    } else {
      return std::nullopt;
    }
  }
  // Blank text, a lone sign or a lone separator stops here, while ",5" and "5," go on.
  if (!digito) return std::nullopt;
  // from_chars reads the C notation whatever the process locale is; out of range is no number.
  double valor = 0;
  const auto [fimLido, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (erro != std::errc() || fimLido != numero.data() + numero.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

double potenciaDeDez(int expoente) { return std::pow(10.0, expoente); }

}  // namespace zelta::scale
