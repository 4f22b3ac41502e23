// libFuzzer target: arbitrary bytes as scale text into processarString, processarPesagem and
// geraStringLeitura. The first bytes choose the parser's settings (layout, style, stability),
// the rest is the received text, split into several receptions. When the ninth byte is "S", the
// next four name the frame's status bytes, polarity, field sign, checksum and frame length too
// (the same for both parsers); otherwise nothing of those is named, as on a scale set up before
// they existed. Nothing may crash, hang or raise,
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

  size_t inicioTexto = 8;
  if (size >= 13 && data[8] == 'S') {
    const uint8_t* t = data + 9;
    LayoutStatus& l = b.Status;
    l.estavel = {t[0] % 8, t[1], t[2] & 0x0F};
    l.negativo = {(t[0] >> 3) % 8, t[1] >> 1, t[1] >> 1};
    l.sobrecarga = {t[3] % 8, t[2], t[2]};
    l.liquido = {(t[3] >> 3) % 8, 1, 1};
    l.decimais = {t[0] % 5, t[3] & 0x07, 0};
    l.deslocamentoDecimais = (t[2] >> 4) % 4;
    l.posicaoPolaridade = (t[1] >> 5) % 8;
    l.sinalNoCampo = t[3] & 0x40;
    l.checksum = t[3] & 0x80;
    p.Status = l;
    p.TamanhoQuadro = (t[2] >> 6) ? t[1] % 24 : 0;
    inicioTexto = 13;
  }

  TPesagem w;
  // Receptions separated by line feeds in the input, as they would come one after another.
  const QString text =
      QString::fromLatin1(reinterpret_cast<const char*>(data + inicioTexto), static_cast<qsizetype>(size - inicioTexto));
  for (const QString& piece : text.split(QLatin1Char('\n'))) {
    b.processarString(piece);
    check(std::isfinite(b.Peso()));
    processarPesagem(w, p, piece);
    check(std::isfinite(w.Peso));
    check(!b.Sobrecarga() || !b.PesoEstavel());
    const QString frame = b.geraStringLeitura(piece);
    check(b.textoColetado().size() <= 200);
    if (!frame.isEmpty()) b.processarString(frame);
  }
  return 0;
}
