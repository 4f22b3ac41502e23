// What an indicator's frame says besides its digits — status bits, polarity, a sign in the weight
// field, the decimals, a checksum — read by both parsers (the generic one and the Toledo/Líder
// routine), each counting positions its own way.
#include <gtest/gtest.h>

#include "scale/balanca.h"
#include "scale/pesagem.h"
#include "scale/status_quadro.h"

using namespace zelta::scale;

namespace {

// A Toledo continuous frame with bit 7 stripped: STX SWA SWB SWC, weight, tare, CR, checksum.
QString toledo(int swa, int swb, const char* peso) {
  QString q =
      QStringLiteral("\x02") + QChar(swa) + QChar(swb) + QChar(0x60) + QString::fromLatin1(peso) + QStringLiteral("000000\r");
  int soma = 0;
  for (QChar c : q) soma += c.unicode();
  return q + QChar((-soma) & 0x7F);
}

// The Toledo layout with the STX at position `stx` (the generic parser counts it as 1, the Toledo
// routine counts from it, 0): SWA follows the STX, SWB follows SWA.
LayoutStatus layoutToledo(int stx) {
  LayoutStatus l;
  const int swa = stx + 1, swb = stx + 2;
  l.estavel = {swb, 0x08, 0};
  l.negativo = {swb, 0x02, 0x02};
  l.sobrecarga = {swb, 0x04, 0x04};
  l.liquido = {swb, 0x01, 0x01};
  l.decimais = {swa, 0x07, 0};
  l.deslocamentoDecimais = 2;
  l.checksum = true;
  return l;
}

TParametrizacaoPeriferico rotinaToledo() {
  TParametrizacaoPeriferico p;
  p.Parametrizado = true;
  p.Balanca = QStringLiteral("TOLEDO");
  p.CaracterInicio = 2;
  p.CaracterFim = 13;
  p.PosicoesInicioPeso = 4;  // from the STX
  p.TamanhoString = 6;
  p.TamanhoQuadro = 17;
  p.UtilizaEstabilizacaoBalancao = 1;
  p.MascaraStringPeso = QStringLiteral("#,##0.00");
  p.Status = layoutToledo(0);
  return p;
}

TBalanca generico() {
  TBalanca b;
  b.PosicaoInicioPeso = 5;
  b.TamanhoPeso = 6;
  b.UtilizaEstabilizacaoBalanca = 1;
  b.Status = layoutToledo(1);
  return b;
}

struct Leitura {
  double peso;
  bool estavel, sobrecarga, liquido;
};

struct Caso {
  const char* nome;
  QString quadro;
  Leitura esperada;
};

const Caso kCasos[] = {
    {"stable gross, two decimals from SWA", toledo(0x2c, 0x70, "000510"), {5.10, true, false, false}},
    {"in motion", toledo(0x2c, 0x78, "003845"), {38.45, false, false, false}},
    {"over range: no weight", toledo(0x2c, 0x74, "007094"), {0, false, true, false}},
    {"negative net", toledo(0x2c, 0x73, "000089"), {-0.89, true, false, true}},
    {"negative gross near zero", toledo(0x2c, 0x72, "000002"), {-0.02, true, false, false}},
    {"no decimals (code 2)", toledo(0x2a, 0x70, "029740"), {29740, true, false, false}},
    {"tens (code 1)", toledo(0x29, 0x70, "002974"), {29740, true, false, false}},
};

TEST(QuadroIndicador, BothParsersReadStatusSignAndDecimalsFrameByFrame) {
  TBalanca b = generico();
  TPesagem w;
  const TParametrizacaoPeriferico p = rotinaToledo();
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    b.processarString(c.quadro);
    EXPECT_TRUE(b.StringProcessada);
    EXPECT_EQ(b.Sobrecarga(), c.esperada.sobrecarga);
    EXPECT_EQ(b.PesoEstavel(), c.esperada.estavel);
    if (!c.esperada.sobrecarga) {
      EXPECT_DOUBLE_EQ(b.Peso(), c.esperada.peso);
      EXPECT_EQ(b.PesoLiquido(), c.esperada.liquido);
    }

    processarPesagem(w, p, c.quadro);
    EXPECT_EQ(w.Sobrecarga, c.esperada.sobrecarga);
    EXPECT_EQ(w.LeuString, !c.esperada.sobrecarga);
    EXPECT_EQ(w.EstabilizadoModulo, c.esperada.estavel);
    if (!c.esperada.sobrecarga) {
      EXPECT_DOUBLE_EQ(w.Peso, c.esperada.peso);
      EXPECT_EQ(w.Liquido, c.esperada.liquido);
    }
  }
  EXPECT_EQ(b.CasasDecimaisLidas(), -1);  // the last frame: tens
}

// A frame that fails its checksum is not read: with stability by identical readings it breaks the
// run, which starts again with the next good frame. A frame in motion never becomes stable by
// repeating.
TEST(QuadroIndicador, ABadChecksumBreaksTheRunAndMotionNeverSettlesByRepeating) {
  QString danificado = toledo(0x2c, 0x70, "000510");
  danificado[7] = QLatin1Char('6');
  const struct {
    QString quadro;
    bool estavel;
    double peso;
  } passos[] = {
      {toledo(0x2c, 0x70, "000510"), false, 5.10}, {toledo(0x2c, 0x70, "000510"), false, 5.10},
      {toledo(0x2c, 0x70, "000510"), true, 5.10},  {danificado, false, 5.10},
      {toledo(0x2c, 0x70, "000510"), false, 5.10}, {toledo(0x2c, 0x78, "000510"), false, 5.10},
      {toledo(0x2c, 0x78, "000510"), false, 5.10}, {toledo(0x2c, 0x78, "000510"), false, 5.10},
  };
  TBalanca b = generico();
  b.UtilizaEstabilizacaoBalanca = 0;
  b.QuantidadeVerificacoesPeso = 2;
  TParametrizacaoPeriferico p = rotinaToledo();
  p.UtilizaEstabilizacaoBalancao = 0;
  p.QuantidadeVerificacaoPeso = 2;
  TPesagem w;
  int i = 0;
  for (const auto& s : passos) {
    SCOPED_TRACE(i++);
    b.processarString(s.quadro);
    EXPECT_EQ(b.PesoEstavel(), s.estavel);
    EXPECT_DOUBLE_EQ(b.Peso(), s.peso);
    processarPesagem(w, p, s.quadro);
    EXPECT_EQ(w.EstabilizadoSistema, s.estavel);
  }
}

// Signs that are not status bits: a polarity character at its own position, a leading "-" in the
// weight field. Without those settings the frames read exactly as before (a "-" in the field is
// no number for the generic parser, and the Toledo routine keeps the digits).
TEST(QuadroIndicador, PolarityAndFieldSignsOnlyWhereTheyAreSetUp) {
  struct Caso {
    const char* nome;
    int polaridade;  // generic position; the routine's is one less
    bool sinalNoCampo;
    QString quadro;
    double generico, rotina;
  } casos[] = {
      {"polarity character", 2, false, QStringLiteral("\x02-000020E\x03"), -20, -20},
      {"blank polarity", 2, false, QStringLiteral("\x02 000020E\x03"), 20, 20},
      {"sign in the field", 0, true, QStringLiteral("\x02 -00020E\x03"), -20, -20},
      {"plus sign in the field", 0, true, QStringLiteral("\x02 +00020E\x03"), 20, 20},
      {"no sign set up: as before", 0, false, QStringLiteral("\x02 -00020E\x03"), 7, 20},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TBalanca b;
    b.PosicaoInicioPeso = 3;
    b.TamanhoPeso = 6;
    b.PosicaoCaracterEstabilizacao = 9;
    b.CaracterPesoEstavel = QStringLiteral("E");
    b.UtilizaEstabilizacaoBalanca = 1;
    b.Status.posicaoPolaridade = c.polaridade;
    b.Status.sinalNoCampo = c.sinalNoCampo;
    b.processarString(QStringLiteral("\x02 000007E\x03"));
    b.processarString(c.quadro);
    EXPECT_DOUBLE_EQ(b.Peso(), c.generico);

    TParametrizacaoPeriferico p;
    p.Balanca = QStringLiteral("LIDER");
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 6;
    p.Status.posicaoPolaridade = c.polaridade > 0 ? c.polaridade - 1 : 0;
    p.Status.sinalNoCampo = c.sinalNoCampo;
    TPesagem w;
    processarPesagem(w, p, c.quadro);
    EXPECT_DOUBLE_EQ(w.Peso, c.rotina);
  }
}

}  // namespace
