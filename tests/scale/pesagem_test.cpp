// Toledo and Líder weighing: received text in, weight and the two stability flags out.
#include <gtest/gtest.h>
#include <QThread>

#include "scale/pesagem.h"

using namespace zelta::scale;

namespace {

// STX | 5-digit weight, one decimal | stability character | ETX; positions count from the STX.
TParametrizacaoPeriferico toledo() {
  // With the STX at index 0, the five digits fill positions 1 to 5 and the stability character
  // sits at 6. One implied decimal turns "00123" into 123 / 10 = 12.3. The tests start from this
  // set and change single fields, so altering a value here shifts the expected numbers in nearly
  // all of them.
  TParametrizacaoPeriferico p;
  p.Parametrizado = true;
  p.Balanca = QStringLiteral("TOLEDO");
  p.CaracterInicio = 2;
  p.CaracterFim = 3;
  p.PosicoesInicioPeso = 1;
  p.TamanhoString = 5;
  p.NumeroDecimais = 1;
  p.PosicoesInicioEstab = 6;
  p.CaracterEstab = QStringLiteral("E");
  // Counts repeats, not frames: the first reading scores 0, so the third matching one reaches 2
  // and is stable.
  p.QuantidadeVerificacaoPeso = 2;
  p.MascaraStringPeso = QStringLiteral("#,##0.0");
  return p;
}

// Keeps the Toledo layout, so a different result can only come from the branch chosen by Balanca.
TParametrizacaoPeriferico lider() {
  TParametrizacaoPeriferico p = toledo();
  p.Balanca = QStringLiteral("LIDER");
  return p;
}

// Nothing is padded here: peso must have exactly five characters, or the stability character
// misses position 6.
QString quadro(const char* peso, char estab) {
  return QStringLiteral("\x02") + QString::fromLatin1(peso) + QLatin1Char(estab) + QStringLiteral("\x03");
}

TEST(ProcessarPesagem, ReadsTheWeightFieldWithItsImpliedDecimals) {
  TPesagem w;
  processarPesagem(w, toledo(), quadro("00123", 'E'));
  EXPECT_TRUE(w.LeuString);
  EXPECT_DOUBLE_EQ(w.Peso, 12.3);
  // The comma in the mask groups thousands and its point marks the decimals, yet the text shown to
  // the user has a decimal comma.
  EXPECT_EQ(w.PesoTela, QStringLiteral("12,3"));
  EXPECT_TRUE(w.EstabilizadoModulo);
  // A frame that has been read is removed from the pending text, so it cannot be parsed again.
  EXPECT_TRUE(w.StringLida.isEmpty());

  processarPesagem(w, toledo(), quadro("     ", 'O'));  // blanks: zero, and no weight was read
  EXPECT_FALSE(w.LeuString);
  EXPECT_DOUBLE_EQ(w.Peso, 0);
  EXPECT_FALSE(w.EstabilizadoModulo);
}

TEST(ProcessarPesagem, IdenticalReadingsWithinTheToleranceMakeItStableButZeroNever) {
  TParametrizacaoPeriferico p = toledo();
  p.VariacaoVerificacaoPeso = 1;
  const struct {
    const char* peso;
    int identicas;
    bool estavel;
  } passos[] = {{"01000", 0, false}, {"01005", 1, false}, {"01010", 2, true}, {"01030", 0, false},
                {"00000", 0, false}, {"00000", 0, false}, {"00000", 0, false}};
  // One object serves all steps because the previous weight and the count are carried in it from
  // call to call.
  TPesagem w;
  for (const auto& s : passos) {
    processarPesagem(w, p, quadro(s.peso, 'O'));
    EXPECT_EQ(w.LeiturasIdenticas, s.identicas) << s.peso;
    EXPECT_EQ(w.EstabilizadoSistema, s.estavel) << s.peso;
  }
}

// A frame cut short is dropped whole and breaks the run of identical readings: the run starts
// again with the next frame read. A stable weight is offered only while recent, and a lost
// connection forgets the weighing.
TEST(ProcessarPesagem, ADroppedFrameBreaksTheRunAndOnlyARecentStableWeightIsOffered) {
  TParametrizacaoPeriferico p = toledo();
  p.UtilizaEstabilizacaoBalancao = 0;  // stable by identical readings
  const struct {
    QString texto;
    int identicas;
    bool estavel;
  } passos[] = {{quadro("01000", 'O'), 0, false},
                {quadro("01000", 'O'), 1, false},
                {QStringLiteral("\x02"
                                "01000O"),
                 0, false},  // no end: dropped
                {quadro("01000", 'O'), 0, false},
                {quadro("01000", 'O'), 1, false},
                {quadro("01000", 'O'), 2, true}};
  TPesagem w;
  for (const auto& s : passos) {
    processarPesagem(w, p, s.texto);
    // The text is printed in hex because STX and ETX would be invisible in a failure message.
    EXPECT_EQ(w.LeiturasIdenticas, s.identicas) << qPrintable(s.texto.toLatin1().toHex());
    EXPECT_EQ(pesagemEstavelRecente(w, p), s.estavel) << qPrintable(s.texto.toLatin1().toHex());
  }
  // The 300 ms pause makes the last reading older than the 250 ms limit passed next, yet still
  // recent under the default limit.
  QThread::msleep(300);
  EXPECT_FALSE(pesagemEstavelRecente(w, p, 250));
  EXPECT_TRUE(pesagemEstavelRecente(w, p));

  p.UtilizaEstabilizacaoBalancao = 1;  // the frame's character decides, and says oscillating
  EXPECT_FALSE(pesagemEstavelRecente(w, p));
  // The same weight with 'E' is enough: in this mode a single frame can make the weighing stable,
  // without a run of repeats.
  processarPesagem(w, p, quadro("01000", 'E'));
  EXPECT_TRUE(pesagemEstavelRecente(w, p));

  reiniciarPesagem(w);
  EXPECT_DOUBLE_EQ(w.Peso, 0);
  EXPECT_TRUE(w.PesoTela.isEmpty());
  EXPECT_EQ(w.LeiturasIdenticas, 0);
  EXPECT_FALSE(w.UltimaLeitura.existe());
  EXPECT_FALSE(pesagemEstavelRecente(w, p));
}

TEST(ProcessarPesagem, AnEndBeforeTheStartLeavesTheTextUnparsedUntilTheNextReception) {
  TPesagem w;
  // A preset weight shows that the failed parse left it alone; starting from 0 could not tell
  // untouched from cleared.
  w.Peso = 50;
  // The literal is split because a hex escape takes every hex digit after it: joined, "\x02" and
  // "00123E" would be read as one huge character code.
  const QString t = QStringLiteral(
      "\x03\x02"
      "00123E");
  processarPesagem(w, toledo(), t);
  EXPECT_FALSE(w.LeuString);
  EXPECT_DOUBLE_EQ(w.Peso, 50);
  EXPECT_EQ(w.StringLida, t);
  processarPesagem(w, toledo(), quadro("00200", 'E'));  // without ArmazenaBuffer it is replaced
  EXPECT_DOUBLE_EQ(w.Peso, 20);
}

TEST(ProcessarPesagem, ASplitFrameIsReadWhenTheTextIsAccumulatedAndLostOtherwise) {
  TParametrizacaoPeriferico p = toledo();
  for (bool armazena : {true, false}) {
    p.ArmazenaBuffer = armazena;
    // A new weighing for each mode keeps text accumulated in the first pass out of the second.
    TPesagem w;
    processarPesagem(w, p,
                     QStringLiteral("\x02"
                                    "01"));
    EXPECT_FALSE(w.LeuString);
    // Joined to the first piece this gives STX, 01234, E, ETX, hence 1234 / 10 = 123.4. Alone it
    // has an end but no start.
    processarPesagem(w, p, QStringLiteral("234E\x03"));
    if (armazena) {
      EXPECT_DOUBLE_EQ(w.Peso, 123.4);
      EXPECT_TRUE(w.EstabilizadoModulo);
    } else {
      EXPECT_NE(w.Peso, 123.4);
    }
  }
}

// A scale already talking when the port opened: the first reception starts inside a frame.
TEST(ProcessarPesagem, AccumulatedTextRecoversFromAFrameWhoseStartWasMissed) {
  TParametrizacaoPeriferico p = toledo();
  p.ArmazenaBuffer = true;
  TPesagem w;
  processarPesagem(w, p, QStringLiteral("34E\x03") + quadro("01234", 'E'));
  processarPesagem(w, p, quadro("01235", 'E'));
  EXPECT_TRUE(w.LeuString);
  // The expected value belongs to the older frame 01234; the 01235 that has just arrived would
  // give 123.5.
  EXPECT_DOUBLE_EQ(w.Peso, 123.4);

  // Text that never completes a frame is not kept without bound.
  processarPesagem(w, p, QString(5000, QLatin1Char('x')));
  EXPECT_LE(w.StringLida.size(), 1000);
}

// Of the three frames the third has no end, so the second counts: 2000 / 10 = 200, with its own
// 'O'. Taking the 'E' of the first frame would call a moving load stable.
TEST(ProcessarPesagem, LiderUsesTheLastCompleteFrameAndItsOwnStabilityCharacter) {
  TPesagem w;
  processarPesagem(w, lider(),
                   quadro("01000", 'E') + quadro("02000", 'O') +
                       QStringLiteral("\x02"
                                      "030"));
  EXPECT_TRUE(w.LeuString);
  EXPECT_DOUBLE_EQ(w.Peso, 200);
  EXPECT_FALSE(w.EstabilizadoModulo);
}

TEST(ProcessarPesagem, OtherMakesAndGarbageChangeNoWeight) {
  TParametrizacaoPeriferico outra = toledo();
  outra.Balanca = QStringLiteral("FILIZOLA");
  TPesagem w;
  w.Peso = 7;
  processarPesagem(w, outra, quadro("00123", 'E'));
  EXPECT_DOUBLE_EQ(w.Peso, 7);
  EXPECT_FALSE(w.LeuString);

  TParametrizacaoPeriferico p = toledo();
  // Ten to the power of -400 is too small for a double and becomes 0, so dividing by it must be
  // refused.
  p.NumeroDecimais = -400;  // a divisor of zero
  processarPesagem(w, p, quadro("00123", 'E'));
  EXPECT_FALSE(w.LeuString);
  p = toledo();
  // The weight field would need 1000 characters, but the frame holds 500 digits.
  p.TamanhoString = 1000;
  processarPesagem(w, p, QStringLiteral("\x02") + QString(500, QLatin1Char('9')) + QStringLiteral("\x03"));
  EXPECT_FALSE(w.LeuString);
}

TEST(ExtrairUltimoQuadro, FindsTheLastCompleteFrame) {
  const QChar s(2), e(3);
  // A trailing piece without an end is ignored, and so is an end that has no start before it. When
  // two starts precede one end, the frame runs from the earlier start, so "A" stays in the result.
  // No complete frame gives an empty string.
  const struct {
    QString texto, quadro;
  } casos[] = {{QString(), QString()},
               {QStringLiteral("\x02"
                               "A\x03"),
                QStringLiteral("\x02"
                               "A\x03")},
               {QStringLiteral("\x02"
                               "A\x03\x02"
                               "B\x03\x02"
                               "C"),
                QStringLiteral("\x02"
                               "B\x03")},
               {QStringLiteral("B\x03\x02"
                               "C\x03"),
                QStringLiteral("\x02"
                               "C\x03")},
               {QStringLiteral("\x02"
                               "A\x02"
                               "B\x03"),
                QStringLiteral("\x02"
                               "A\x02"
                               "B\x03")},
               {QStringLiteral("\x02"
                               "A"),
                QString()}};
  for (const auto& c : casos) EXPECT_EQ(extrairUltimoQuadro(s, e, c.texto), c.quadro) << qPrintable(c.texto);
}

}  // namespace
