// The live weight display: the state of each reading in words and colour, and the trace of the
// last thirty seconds drawn as a clerk would read it (moving, settled, nothing read), on a clock
// the test drives.
#include <algorithm>
#include <cmath>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/ui/weight_display.h"

using zelta::ui::WeightDisplay;
using zelta::ui::WeightTrace;
using State = WeightDisplay::State;

namespace {

// Whether column x of the image holds, between rows y0 and y1, a pixel of the hue of `cor` (a
// colour whose channels are each 0 or 255), however faint the antialiasing drew it on black.
bool temCor(const QImage& img, int x, int y0, int y1, const QColor& cor) {
  for (int y = y0; y <= y1; ++y) {
    const QColor c = img.pixelColor(x, y);
    const int forte = std::max({c.red(), c.green(), c.blue()});
    if (forte < 80) continue;
    bool igual = true;
    for (auto [alvo, valor] : {std::pair{cor.red(), c.red()}, {cor.green(), c.green()}, {cor.blue(), c.blue()}})
      igual = igual && (alvo > 0 ? valor >= forte * 0.6 : valor <= forte * 0.3);
    if (igual) return true;
  }
  return false;
}

}  // namespace

TEST(WeightDisplayTest, NamesTheStateOfEachReadingInWordsAndColour) {
  struct Case {
    const char* nome;
    WeightDisplay::Reading leitura;
    State estado;
    const char* palavras;
  } cases[] = {
      {"stable", {true, 29740, true, false, "29.740"}, State::Stable, "ESTÁVEL"},
      {"moving", {true, 29100, false, false, "29.100"}, State::Moving, "EM MOVIMENTO"},
      {"nothing read", {false, 0, false, false, "Balança sem comunicação"}, State::NoCommunication, "SEM COMUNICAÇÃO"},
      // The digits of an over-range frame are no weight, whatever its stability character says.
      {"over range", {true, 999999, true, true, "SOBRECARGA"}, State::OverRange, "SOBRECARGA"},
  };
  WeightDisplay visor;
  EXPECT_TRUE(visor.stateLabel()->text().isEmpty());      // nothing read yet: no state named
  visor.setStateColor(State::Stable, QColor(0, 255, 0));  // a window's own green
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    visor.showReading(c.leitura);
    EXPECT_EQ(visor.state(), c.estado);
    EXPECT_EQ(visor.weightLabel()->text(), c.leitura.text);
    EXPECT_EQ(visor.stateLabel()->text(), QString::fromUtf8(c.palavras));
    EXPECT_EQ(visor.weightLabel()->palette().color(QPalette::WindowText), visor.stateColor(c.estado));
    EXPECT_EQ(visor.stateLabel()->palette().color(QPalette::WindowText), visor.stateColor(c.estado));
  }
  EXPECT_EQ(visor.stateColor(State::Stable), QColor(0, 255, 0));
  EXPECT_EQ(visor.trace()->points().size(), std::size(cases));

  visor.clearReadings();
  EXPECT_TRUE(visor.stateLabel()->text().isEmpty());
  EXPECT_TRUE(visor.trace()->points().empty());
  EXPECT_EQ(visor.weightLabel()->text(), "SOBRECARGA");  // the text is the caller's
}

TEST(WeightDisplayTest, TheTraceKeepsTheLastThirtySecondsAndABoundedNumberOfReadings) {
  WeightDisplay visor;
  qint64 agora = 0;
  visor.trace()->setClock([&] { return agora; });
  for (agora = 0; agora <= 40000; agora += 700) visor.showReading({true, 1000.0 + double(agora), false, false, "x"});
  const auto& pontos = visor.trace()->points();
  // The newest at 39.9 s: from 9.9 s on, plus the one reading before that the line enters from.
  EXPECT_EQ(pontos.front().ms, 9800);
  EXPECT_EQ(pontos.back().ms, 39900);
  EXPECT_EQ(pontos.size(), 44u);

  // A scale that floods the line cannot make the trace grow without end.
  for (int i = 0; i < WeightTrace::kMaxTracePoints + 500; ++i) visor.showReading({true, 5, true, false, "5"});
  EXPECT_EQ(pontos.size(), size_t(WeightTrace::kMaxTracePoints));
}

// A loaded truck swings for ten seconds and settles, the scale falls silent, and the empty truck
// stands still: the line is drawn thin while it moves and thick where it is stable, a stable
// stretch and the silence are marked under it, and nothing read leaves no line.
TEST(WeightDisplayTest, TheTraceDrawsTheLineThickAndMarkedWhereStableAndBreaksItWhereNothingWasRead) {
  const QColor estavel(0, 0, 255), movendo(255, 0, 255), semLeitura(0, 255, 255);
  WeightDisplay visor;
  visor.setStateColor(State::Stable, estavel);
  visor.setStateColor(State::Moving, movendo);
  visor.setStateColor(State::NoCommunication, semLeitura);
  qint64 agora = 0;
  WeightTrace* traco = visor.trace();
  traco->setClock([&] { return agora; });
  traco->setFixedSize(606, 60);  // 20 pixels a second from x = 3
  for (agora = 0; agora < 10000; agora += 100)
    visor.showReading({true, 29740 + 900 * std::sin(agora / 300.0) * (1 - agora / 10000.0), false, false, "~"});
  for (; agora < 20000; agora += 100) visor.showReading({true, 29740, true, false, "29.740"});
  visor.showReading({false, 0, false, false, "Balança sem comunicação"});
  for (agora = 25000; agora <= 30000; agora += 100) visor.showReading({true, 12480, true, false, "12.480"});
  agora = 30000;
  const QImage img = traco->grab().toImage();
  auto coluna = [](double segundos) { return 3 + int(segundos * 20); };
  const int linhaTopo = 5, linhaBase = 53, marcaTopo = 55, marcaBase = 57;

  struct Case {
    const char* nome;
    double segundos;
    bool linhaMovendo, linhaEstavel;
    QColor marca;  // invalid: no mark
  } cases[] = {
      {"swinging", 5, true, false, {}},
      {"settled", 15, false, true, estavel},
      {"silent", 22.5, false, false, semLeitura},
      {"empty truck standing", 27.5, false, true, estavel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    const int x = coluna(c.segundos);
    EXPECT_EQ(temCor(img, x, linhaTopo, linhaBase, movendo), c.linhaMovendo);
    EXPECT_EQ(temCor(img, x, linhaTopo, linhaBase, estavel), c.linhaEstavel);
    for (const QColor& m : {estavel, semLeitura})
      EXPECT_EQ(temCor(img, x, marcaTopo, marcaBase, m), c.marca == m) << qPrintable(m.name());
  }
  // The loaded truck is drawn above the empty one.
  auto altura = [&](double segundos) {
    for (int y = linhaTopo; y <= linhaBase; ++y)
      if (temCor(img, coluna(segundos), y, y, estavel)) return y;
    return -1;
  };
  EXPECT_LT(altura(15), altura(27.5));
}
