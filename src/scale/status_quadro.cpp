/*
 * Pulls the flags of one scale frame out of the characters a LayoutStatus names. lerStatus asks
 * condicao for each flag, which fetches its character through byteEm; a position that is not named
 * or lies outside the frame yields an empty result instead of an error. checksumValido and
 * retirarSinal work on their own and are not called by lerStatus.
 */
#include "scale/status_quadro.h"

namespace zelta::scale {
namespace {

std::optional<int> byteEm(const QString& quadro, qsizetype inicio, int posicao) {
  const qsizetype i = inicio + posicao - 1;
  if (posicao < 1 || i < 0 || i >= quadro.size()) return std::nullopt;
  return quadro[i].unicode() & 0xFF;
}

std::optional<bool> condicao(const BitsStatus& b, const QString& quadro, qsizetype inicio) {
  if (!b.definido()) return std::nullopt;
  const auto byte = byteEm(quadro, inicio, b.posicao);
  if (!byte) return std::nullopt;
  return (*byte & b.mascara) == (b.valor & b.mascara);
}

int bitMaisBaixo(int mascara) {
  int n = 0;
  while (n < 8 && !(mascara & (1 << n))) ++n;
  return n;
}

}  // namespace

bool LayoutStatus::algumDefinido() const {
  return estavel.definido() || negativo.definido() || sobrecarga.definido() || liquido.definido() || decimais.definido() ||
      posicaoPolaridade > 0 || sinalNoCampo || checksum;
}

StatusQuadro lerStatus(const LayoutStatus& l, const QString& quadro, qsizetype inicio) {
  StatusQuadro s;
  // Only the stable flag keeps "unknown": it stays empty when the frame is too short for its byte,
  // while the next three then count as false.
  s.estavel = condicao(l.estavel, quadro, inicio);
  s.negativo = condicao(l.negativo, quadro, inicio).value_or(false);
  s.sobrecarga = condicao(l.sobrecarga, quadro, inicio).value_or(false);
  s.liquido = condicao(l.liquido, quadro, inicio).value_or(false);
  if (l.decimais.definido()) {
    if (const auto byte = byteEm(quadro, inicio, l.decimais.posicao)) {
      const int mascara = l.decimais.mascara & 0xFF;
      // With mask 0x38 and offset 1, byte 0x1C gives 0x18, shifted by 3 to 3, less 1: 2 decimals.
      s.decimais = ((*byte & mascara) >> bitMaisBaixo(mascara)) - l.deslocamentoDecimais;
    }
  }
  if (l.posicaoPolaridade > 0) {
    const qsizetype i = inicio + l.posicaoPolaridade - 1;
    if (i >= 0 && i < quadro.size() && quadro[i] == l.caracterNegativo) s.negativo = true;
  }
  return s;
}

bool checksumValido(const QString& quadro) {
  if (quadro.isEmpty()) return false;
  unsigned soma = 0;
  for (QChar c : quadro) soma += c.unicode() & 0x7F;
  return (soma & 0x7F) == 0;
}

bool retirarSinal(QString& campo) {
  qsizetype i = 0;
  while (i < campo.size() && campo[i] == QLatin1Char(' ')) ++i;
  if (i >= campo.size() || (campo[i] != QLatin1Char('-') && campo[i] != QLatin1Char('+'))) return false;
  const bool negativo = campo[i] == QLatin1Char('-');
  // Blanks before the sign stay, so "  -120" becomes "  120"; a "+" is removed too but returns
  // false.
  campo.remove(i, 1);
  return negativo;
}

}  // namespace zelta::scale
