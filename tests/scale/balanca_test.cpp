// The generic frame parser, frame by frame: each case sets the parser up as a workstation would
// and checks weight, stability and whether the frame was consumed after every frame.
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include <QThread>

#include "scale/balanca.h"

using zelta::scale::TBalanca;

namespace {

// Values are given by position in the case lists below, so the order of these fields matters. An
// entry with only three values expects the frame to be consumed.
struct Step {
  QString frame;
  // The weight expected after the frame, not the one inside it: a refused frame still expects the
  // earlier reading.
  double peso;
  bool estavel;
  // Compared with StringProcessada. It is false for a frame that gave no reading, even though
  // Peso() still returns the previous weight.
  bool processada = true;
};

// One row of the table. The steps share a single parser, so each expected result depends on the
// frames before it, and inserting or removing a step can change all the later ones.
struct ParserCase {
  // Used as the suffix of the generated test name, so it must be unique in the suite and made of
  // letters, digits or underscores.
  const char* name;
  // Runs once on a fresh parser, before the first frame. A setting it leaves alone keeps the
  // default of TBalanca.
  std::function<void(TBalanca&)> setup;
  std::vector<Step> steps;
};

// STX | stability character | 6-digit weight | ETX — the demo workstation's layout.
QString frame(char estab, const char* weight) {
  // frame('E', "001234") gives 9 characters: STX at position 1, E at 2, the digits at 3 to 8 and
  // ETX at 9. The weight is neither padded nor checked, so the caller passes text as wide as the
  // field it sets up.
  return QStringLiteral("\x02") + QLatin1Char(estab) + QString::fromLatin1(weight) + QStringLiteral("\x03");
}

// Says only where things are in the frame. What makes a weight stable (a repetition count, the
// character or protocol 1) is left to each case, and without one of them even an E frame reads as
// not stable.
void layout(TBalanca& b) {
  // Positions count from 1, with the STX as the first character.
  b.PosicaoCaracterEstabilizacao = 2;
  b.CaracterPesoEstavel = QStringLiteral("E");
  b.PosicaoInicioPeso = 3;
  // Matches the six digits given to frame(). A case with a wider field changes it after calling
  // layout().
  b.TamanhoPeso = 6;
}

class ParserCases : public ::testing::TestWithParam<ParserCase> {};

TEST_P(ParserCases, GiveTheExpectedReadings) {
  TBalanca b;
  GetParam().setup(b);
  int n = 0;
  // One parser goes through the whole sequence, because the count of equal readings and the last
  // good weight live in it from frame to frame.
  for (const Step& s : GetParam().steps) {
    b.processarString(s.frame);
    // The frame has already been processed when n goes up, so frames are numbered from 1. The
    // trace lasts until the end of the loop body and labels the three checks below it.
    SCOPED_TRACE(testing::Message() << "frame " << ++n);
    // Allows for rounding, which matters where decimals are applied, as in 1234.56. A failed check
    // does not stop the sequence, so the later frames are still reported.
    EXPECT_DOUBLE_EQ(b.Peso(), s.peso);
    EXPECT_EQ(b.PesoEstavel(), s.estavel);
    EXPECT_EQ(b.StringProcessada, s.processada);
  }
}

// The count is of repetitions, not of readings: with a count of 3 the first 001234 starts the run
// and the fourth makes it stable, while 001240 starts a new one. Separators do not place the
// decimals, CasasDecimaisPeso does: with 2 places, " 1234,5 " becomes 12345 and then 123.45.
// Protocol 2 differs, giving its weight on the third identical frame and keeping the point as
// sent.
INSTANTIATE_TEST_SUITE_P(
    Frames, ParserCases,
    ::testing::Values(
        ParserCase{"RepeatedReadingsMakeAWeightStableAtTheCount",
                   [](TBalanca& b) { layout(b); b.QuantidadeVerificacoesPeso = 3; },
                   {{frame('O', "001234"), 1234, false}, {frame('O', "001234"), 1234, false},
                    {frame('O', "001234"), 1234, false}, {frame('O', "001234"), 1234, true},
                    {frame('O', "001240"), 1240, false}}},
        ParserCase{"WithoutCountOrCharacterNothingIsStable",
                   [](TBalanca& b) { layout(b); },
                   {{frame('E', "001234"), 1234, false}, {frame('E', "001234"), 1234, false},
                    {frame('E', "001234"), 1234, false}}},
        ParserCase{"Protocol1ReadingsAreAlwaysStable",
                   [](TBalanca& b) { layout(b); b.UtilizaProtocoloPrt1 = true; },
                   {{frame('O', "001234"), 1234, true}}},
        ParserCase{"TheStabilityCharacterDecidesAndRepetitionsDoNotCount",
                   [](TBalanca& b) { layout(b); b.UtilizaEstabilizacaoBalanca = 1; b.QuantidadeVerificacoesPeso = 1; },
                   {{frame('E', "001234"), 1234, true}, {frame('O', "001234"), 1234, false},
                    {frame('O', "001234"), 1234, false}, {frame('E', "001250"), 1250, true},
                    {QStringLiteral("\x02"), 1250, false, false}}},
        ParserCase{"AnEmptyStabilityCharacterNeverMatches",
                   [](TBalanca& b) { layout(b); b.CaracterPesoEstavel.clear(); b.PosicaoCaracterEstabilizacao = 40;
                                     // Position 40 lies beyond the 9 characters of the frame, so
                                     // nothing is found there, and the configured character is
                                     // empty as well. Two empty values must not count as a match:
                                     // the weight is read but is not stable.
                                     b.UtilizaEstabilizacaoBalanca = 1; },
                   {{frame('E', "001234"), 1234, false}}},
        // The stability character of a frame whose weight cannot be read vouches for nothing.
        ParserCase{"ASignALetterOrABlankInsideRepeatTheWeightNotStable",
                   [](TBalanca& b) { layout(b); b.UtilizaEstabilizacaoBalanca = 1; },
                   {{frame('E', "001234"), 1234, true}, {frame('E', "-01250"), 1234, false, false},
                    {frame('E', "0012A0"), 1234, false, false}, {frame('E', "01 250"), 1234, false, false},
                    {frame('E', "      "), 1234, false, false}, {frame('E', "  1260"), 1260, true}}},
        ParserCase{"ThousandsDotAndDecimalCommaAreDroppedButTwoDotsAreInvalid",
                   [](TBalanca& b) { layout(b); b.TamanhoPeso = 8; b.CasasDecimaisPeso = 2; b.UtilizaEstabilizacaoBalanca = 1; },
                   {{frame('E', "1.234,56"), 1234.56, true}, {frame('E', "1.234.56"), 1234.56, false, false},
                    {frame('E', "12,34,56"), 1234.56, false, false}, {frame('E', " 1234,5 "), 123.45, true}}},
        ParserCase{"AFrameBufferLengthCutsLongFramesAndRefusesShortOnes",
                   // 25 characters; the weight field (18..23) is cut to "001" by a 20-character frame.
                   [](TBalanca& b) { b.TamanhoBuffer = 20; b.PosicaoInicioPeso = 18; b.TamanhoPeso = 6; b.UtilizaProtocoloPrt1 = true; },
                   {{QStringLiteral("ABCDEFGHIJKLMNOPQ001234XY"), 1, true},
                    {QStringLiteral("ABCDEFGHIJKLMNOPQ0"), 1, false, false}}},
        ParserCase{"ANewSequenceNumberStartsAWeighingFromZero",
                   [](TBalanca& b) { b.FormaEnvioPeso = 1; b.PosicaoInicioIndicadorPesagem = 2; b.TamanhoPeso = 6;
                                     // Position 2 is where the sequence number starts, 0007 or
                                     // 0008 here. The first frame with a new number gives 0 and
                                     // the following ones their own weight, so 002000 has to
                                     // arrive twice before 2000 shows. The literals are split
                                     // after \x02 because a hex escape would otherwise swallow the
                                     // digits behind it.
                                     b.UtilizaEstabilizacaoBalanca = 1; },
                   {{QStringLiteral("\x02" "0007 001234\x03"), 0, true}, {QStringLiteral("\x02" "0007 001234\x03"), 1234, true},
                    {QStringLiteral("\x02" "0007 001250\x03"), 1250, true}, {QStringLiteral("\x02" "0008 002000\x03"), 0, true},
                    {QStringLiteral("\x02" "0008 002000\x03"), 2000, true}}},
        ParserCase{"Protocol2TakesAWeightOnlyWhenItRepeats",
                   [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; b.UtilizaEstabilizacaoBalanca = 1; },
                   // Until a weight is confirmed, the weight shown is the one before it, not stable.
                   {{QStringLiteral("[1234.5]"), 0, false, false}, {QStringLiteral("[1234.5]"), 0, false, false},
                    {QStringLiteral("[1234.5]"), 1234.5, true, true}, {QStringLiteral("[1234.5]\r\n"), 1234.5, true, true},
                    {QStringLiteral("[U1240.0]"), 1234.5, false, false}, {QStringLiteral("[0500.0]"), 1234.5, false, false}}},
        ParserCase{"Protocol2DropsTwoPointsALateUAndExtraBrackets",
                   [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; b.UtilizaEstabilizacaoBalanca = 1; },
                   // A dropped frame breaks the run of identical readings: it starts again after it.
                   {{QStringLiteral("[12.5]"), 0, false, false}, {QStringLiteral("[12.5]"), 0, false, false},
                    {QStringLiteral("[12.3.5]"), 0, false, false}, {QStringLiteral("[12.5]"), 0, false, false},
                    {QStringLiteral("[1U2.5]"), 0, false, false}, {QStringLiteral("[12.5]"), 0, false, false},
                    {QStringLiteral("[[12.5]]"), 0, false, false}, {QStringLiteral("[12.5]"), 0, false, false},
                    {QStringLiteral("[12.5]"), 0, false, false}, {QStringLiteral("[12.5]"), 12.5, true, true}}},
        ParserCase{"Protocol2LeadingUMeansMoving",
                   [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; b.UtilizaEstabilizacaoBalanca = 1; },
                   {{QStringLiteral("[U880.0]"), 0, false, false}, {QStringLiteral("[U880.0]"), 0, false, false},
                    {QStringLiteral("[U880.0]"), 880, false, true}}},
        ParserCase{"Protocol2AnUnreadableNumberBreaksTheRun",
                   [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; b.UtilizaEstabilizacaoBalanca = 1; },
                   {{QStringLiteral("[7.5]"), 0, false, false}, {QStringLiteral("[7.5]"), 0, false, false},
                    {QStringLiteral("[7a5]"), 0, false, false}, {QStringLiteral("[7.5]"), 0, false, false},
                    {QStringLiteral("[]"), 0, false, false}, {QStringLiteral("[7.5]"), 0, false, false}}},
        // A good frame followed by corrupted ones must not turn "stable" by repetition: each
        // corrupted frame repeats the weight but starts the count again.
        ParserCase{"CorruptedFramesNeverCountAsIdenticalReadings",
                   [](TBalanca& b) { layout(b); b.QuantidadeVerificacoesPeso = 2; },
                   {{frame('O', "001234"), 1234, false}, {frame('O', "0012#4"), 1234, false, false},
                    {frame('O', "00?234"), 1234, false, false}, {frame('O', "-01234"), 1234, false, false},
                    {frame('O', "12 34 "), 1234, false, false}, {frame('O', "001234"), 1234, false},
                    {frame('O', "001234"), 1234, false}, {frame('O', "001234"), 1234, true},
                    {frame('O', "0X1234"), 1234, false, false}, {frame('O', "001234"), 1234, false}}},
        ParserCase{"AShortFrameBreaksTheRunOfAFrameLength",
                   [](TBalanca& b) { b.TamanhoBuffer = 8; b.PosicaoInicioPeso = 3; b.TamanhoPeso = 6; b.QuantidadeVerificacoesPeso = 1; },
                   {{frame('O', "001234"), 1234, false}, {QStringLiteral("\x02O0012"), 1234, false, false},
                    {frame('O', "001234"), 1234, false}, {frame('O', "001234"), 1234, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever arrives, the parser repeats the reading it had and never raises.
TEST(TBalanca, GarbageRepeatsThePreviousReading) {
  TBalanca b;
  layout(b);
  b.UtilizaEstabilizacaoBalanca = 1;
  // The reading that every piece of garbage must leave in place.
  b.processarString(frame('E', "004321"));
  // The last three fill the six-character field exactly, with blanks between digits, an exponent
  // and a hex prefix, forms that a lenient number conversion might accept. The Latin-1 entry
  // passes its length because it contains a zero byte, which would otherwise end the string early.
  const QString garbage[] = {QString(),
                             QStringLiteral("\x02"),
                             QString(100000, QLatin1Char('x')),
                             QString::fromLatin1("\x02\xFF\xFE\x00\x01\x80\x03", 7),
                             QStringLiteral("\x02"
                                            "E 9 9 9\x03"),
                             QStringLiteral("\x02"
                                            "E1e+300\x03"),
                             QStringLiteral("\x02"
                                            "E0x1F00\x03")};
  // Nothing is reset between the pieces, so the weight has to survive all of them in a row.
  for (const QString& g : garbage) {
    b.processarString(g);
    // The label is in hex because much of this text is not printable, and is cut to 20 characters
    // because one entry has 100000.
    EXPECT_DOUBLE_EQ(b.Peso(), 4321) << qPrintable(g.left(20).toLatin1().toHex());
  }
  // A good frame after the garbage must still be read, here handed over as bytes in a QVariant
  // instead of as a QString.
  b.processarString(
      QVariant(QByteArray("\x02"
                          "E004322\x03")));
  EXPECT_DOUBLE_EQ(b.Peso(), 4322);
  b.TamanhoPeso = 32000;  // a number too large to hold
  // The field is far wider than the text, so it takes in all 400 nines. That is near 1e400, while
  // a double ends near 1.8e308.
  b.processarString(QStringLiteral("\x02"
                                   "E") +
                    QString(400, QLatin1Char('9')));
  EXPECT_DOUBLE_EQ(b.Peso(), 4322);
  // Back to the normal width, so that the next check depends on the decimals alone.
  b.TamanhoPeso = 6;
  b.CasasDecimaisPeso = -400;  // a misconfigured divisor must not give an infinite weight
  // Ten to the power of -400 is too small for a double and becomes 0, so dividing the 1 of this
  // frame by it would give infinity. The previous weight has to stay.
  b.processarString(frame('E', "000001"));
  EXPECT_DOUBLE_EQ(b.Peso(), 4322);
}

// A weighing takes a weight only while it is stable and recent: the moment is that of the last
// frame really read, and a lost connection forgets everything read before it.
TEST(TBalanca, OffersAStableWeightAsRecentOnlyUntilItAgesOrTheReadingsAreForgotten) {
  TBalanca b;
  layout(b);
  // With a count of 1, the second equal frame is already stable.
  b.QuantidadeVerificacoesPeso = 1;
  EXPECT_FALSE(b.ultimaLeitura().existe());
  EXPECT_FALSE(b.pesoEstavelRecente());
  b.processarString(frame('O', "001234"));
  b.processarString(frame('O', "001234"));
  // Stops the test here on failure, since the checks of age below mean nothing without a stable
  // weight.
  ASSERT_TRUE(b.PesoEstavel());
  EXPECT_TRUE(b.pesoEstavelRecente());

  // The pause makes the next check meaningful: had the refused frame renewed the moment, the age
  // would be close to 0 instead of at least 80 ms.
  QThread::msleep(80);
  b.processarString(frame('O', "0012?4"));  // not read: it neither refreshes the moment nor stays stable
  EXPECT_GE(b.ultimaLeitura().idadeMs(), 80);
  EXPECT_FALSE(b.pesoEstavelRecente());
  // Two frames are needed again, because the refused one broke the run.
  b.processarString(frame('O', "001234"));
  b.processarString(frame('O', "001234"));
  // The argument is the greatest age accepted, in milliseconds.
  EXPECT_TRUE(b.pesoEstavelRecente(250));
  QThread::msleep(300);
  EXPECT_FALSE(b.pesoEstavelRecente(250));  // stable, but older than the caller accepts
  // The same weight, at least 300 ms old, still passes under the default limit, which is therefore
  // longer than the 250 ms refused above.
  EXPECT_TRUE(b.pesoEstavelRecente());

  b.reiniciarLeituras();
  EXPECT_DOUBLE_EQ(b.Peso(), 0);
  EXPECT_FALSE(b.PesoEstavel());
  EXPECT_FALSE(b.ultimaLeitura().existe());
  // If the run had survived the reset, this frame would count as a repetition and be stable at
  // once.
  b.processarString(frame('O', "001234"));  // the same weight again starts a new run
  EXPECT_DOUBLE_EQ(b.Peso(), 1234);
  EXPECT_FALSE(b.PesoEstavel());
  // Being recent concerns only the moment of the reading, so a single weight that is not yet
  // stable qualifies.
  EXPECT_TRUE(b.ultimaLeitura().recente());
}

struct CollectCase {
  const char* name;
  // 0 leaves the frame length at its default of 25 characters.
  qint16 tamanhoBuffer;
  // Each piece is one call, in order, on the same parser, so text left over from one call is
  // joined by the next.
  QStringList pieces;
  // One entry for each piece, empty when that call completed no frame.
  QStringList frames;  // what each call returned
  // Checked only after the last piece. It keeps the start character when an unfinished frame
  // follows it.
  QString left;        // text still collected
};

class CollectCases : public ::testing::TestWithParam<CollectCase> {};

TEST_P(CollectCases, ReturnTheFramesAfterTheStartCharacter) {
  TBalanca b;
  // The start character is set by its code, 2 for STX.
  b.CaracterInicioString = 2;
  b.TamanhoBuffer = GetParam().tamanhoBuffer;
  QStringList got;
  // Empty results are added too, which keeps the list in step with the pieces.
  for (const QString& p : GetParam().pieces) got << b.geraStringLeitura(p);
  EXPECT_EQ(got, GetParam().frames);
  EXPECT_EQ(b.textoColetado(), GetParam().left);
}

// Exactly 25 letters, A to Y, the length of a frame when no buffer length is set.
const QString k25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

// Text before the start character is dropped, and the character itself is not part of the frame:
// "xx", STX, 25 letters and "z" return the letters and leave "z". Without a start, 150 a's and 100
// b's make 250 characters, and the oldest 50 go to keep the limit of 200.
INSTANTIATE_TEST_SUITE_P(
    Text, CollectCases,
    ::testing::Values(
        CollectCase{"TenCharactersAreNotAFrame", 0, {QStringLiteral("0123456789")}, {QString()}, QStringLiteral("0123456789")},
        CollectCase{"TwentyFiveAfterTheStartAreOne",
                    0,
                    {QStringLiteral("xx\x02") + k25 + QStringLiteral("z")},
                    {k25},
                    QStringLiteral("z")},
        CollectCase{"AnIncompleteFrameKeepsItsStart",
                    0,
                    {QStringLiteral("garbage-garbage-garbage-\x02"
                                    "ABC"),
                     QStringLiteral("DEFGHIJKLMNOPQRSTUVWXY")},
                    {QString(), k25},
                    QString()},
        CollectCase{"TheBufferLengthChangesTheFrame",
                    5,
                    {QStringLiteral("\x02"
                                    "12345\x02"
                                    "67")},
                    {QStringLiteral("12345")},
                    QStringLiteral("\x02"
                                   "67")},
        CollectCase{"TextWithoutAStartIsCutToTheLast200",
                    0,
                    {QString(150, QLatin1Char('a')), QString(100, QLatin1Char('b'))},
                    {QString(), QString()},
                    QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b'))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
