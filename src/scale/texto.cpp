/*
 * Plain functions without state that cut, pad and filter texts; each returns a new value and
 * leaves its argument as it was.
 */
#include "scale/texto.h"

namespace zelta::scale {

QString TrimBrancos(const QString& texto) {
  qsizetype inicio = 0, fim = texto.size();
  while (inicio < fim && texto[inicio] == QLatin1Char(' ')) ++inicio;
  while (fim > inicio && texto[fim - 1] == QLatin1Char(' ')) --fim;
  return texto.mid(inicio, fim - inicio);
}

QString AlinhaDireita(const QString& texto, int largura) {
  // The untrimmed length sets the blanks: " 12" at width 6 gets three, then "12", five characters
  // in all.
  const qsizetype brancos = largura - texto.size();
  return Replicar(QLatin1Char(' '), brancos > 0 ? static_cast<int>(brancos) : 0) + TrimBrancos(texto);
}

QString Replicar(QChar caracter, int n) { return n <= 0 ? QString() : QString(n, caracter); }

QString somenteDigitos(const QString& texto) {
  QString digitos;
  digitos.reserve(texto.size());
  for (QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
  return digitos;
}

QString copiar(const QString& texto, qsizetype inicio, qsizetype quantidade) {
  // Moving the start to 1 does not shorten the quantity: ("ABC", 0, 2) gives "AB".
  if (inicio < 1) inicio = 1;
  if (quantidade <= 0 || inicio > texto.size()) return {};
  return texto.mid(inicio - 1, quantidade);
}

// indexOf gives -1 for an absent character, so adding 1 turns that into 0.
qsizetype posicao(QChar caracter, const QString& texto) { return texto.indexOf(caracter) + 1; }

QString semQuebrasDeLinha(const QString& texto) {
  QString out = texto;
  out.remove(QLatin1Char('\r'));
  out.remove(QLatin1Char('\n'));
  return out;
}

}  // namespace zelta::scale
