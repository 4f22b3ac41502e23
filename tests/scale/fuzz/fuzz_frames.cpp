// libFuzzer target: arbitrary bytes as scale text into processarString, processarPesagem and
// geraStringLeitura. The first bytes choose the parser's settings (layout, style, stability),
// the rest is the received text, split into several receptions. Nothing may crash, hang or raise,
// and the weight never becomes NaN or infinite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QString>

#include "scale/balanca.h"
#include "scale/pesagem.h"

using namespace zelta::scale;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  const uint8_t* s = data;
  TBalanca b;
  b.PosicaoCaracterEstabilizacao = static_cast<qint16>(s[0] % 40);
  b.CaracterPesoEstavel = QString(QChar(s[1] % 2 ? 'E' : 'S'));
  b.PosicaoInicioPeso = static_cast<qint16>(s[2] % 40);
  b.TamanhoPeso = static_cast<qint16>(s[3] % 24);
  b.CasasDecimaisPeso = static_cast<qint16>(static_cast<int8_t>(s[4]) % 8);
  b.UtilizaEstabilizacaoBalanca = static_cast<qint16>(s[5] & 1);
  b.QuantidadeVerificacoesPeso = static_cast<qint16>((s[5] >> 1) & 3);
  b.UtilizaProtocoloPrt1 = (s[5] >> 3) & 1;
  b.ProtocoloCapturaPeso = static_cast<qint16>((s[5] >> 4) & 1 ? 2 : 0);
  b.FormaEnvioPeso = static_cast<qint16>((s[5] >> 5) & 1);
  b.PosicaoInicioIndicadorPesagem = static_cast<qint16>(s[6] % 8);
  b.TamanhoBuffer = static_cast<qint16>((s[5] >> 6) & 1 ? s[6] % 32 : 0);
  b.CaracterInicioString = s[7] % 4 == 0 ? 2 : s[7];

  TParametrizacaoPeriferico p;
  p.Balanca = s[1] & 2 ? QStringLiteral("LIDER") : QStringLiteral("TOLEDO");
  p.ArmazenaBuffer = s[1] & 4;
  p.CaracterInicio = 2;
  p.CaracterFim = s[1] & 8 ? 3 : 13;
  p.PosicoesInicioPeso = s[2] % 12;
  p.PosicoesInicioEstab = s[0] % 12;
  p.TamanhoString = s[3] % 24;
  p.NumeroDecimais = static_cast<int8_t>(s[4]) % 8;
  p.CaracterEstab = QStringLiteral("E");
  p.QuantidadeVerificacaoPeso = 2;
  p.VariacaoVerificacaoPeso = s[6] % 3;
  p.MascaraStringPeso = s[7] & 1 ? QStringLiteral("#,##0.00") : QString();

  TPesagem w;
  // Receptions separated by line feeds in the input, as they would come one after another.
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 8), static_cast<qsizetype>(size - 8));
  for (const QString& piece : text.split(QLatin1Char('\n'))) {
    b.processarString(piece);
    check(std::isfinite(b.Peso()));
    processarPesagem(w, p, piece);
    check(std::isfinite(w.Peso));
    const QString frame = b.geraStringLeitura(piece);
    check(b.textoColetado().size() <= 200);
    if (!frame.isEmpty()) b.processarString(frame);
  }
  return 0;
}
