// From the last byte of a weight frame reaching the scale's port to the weight shown on a truck
// weighing screen, through a pseudo-terminal (socat), against a raw read of the same bytes from
// the same terminal in the same run. A frame at 9600 baud takes about 20 ms on the line: the
// screen must show each weight well within that, and a run over it is reported as an error.
// The screen's display names the state in words and draws the reading on its trace; what that
// adds is measured against the same reading shown as the weight alone (a label's text and colour,
// as the screens showed it before). Both displays are visible, so their painting, which the event
// loop does while the next frame is awaited, is part of the time measured.
//   target bench_pesagem_visor (bench/CMakeLists.txt)
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>

#include "bench_support.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/weight_display.h"
#include "scale/pesagem_bruto_tara.h"
#include "scale/socat_pair.h"

using namespace zelta;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kTempoQuadroSegundos = 0.020;
zelta::test::SocatPair* par = nullptr;

// STX, "E" (stable), six digits, ETX: the plant's truck scale.
QByteArray quadro(int peso) {
  return QByteArray("\x02") + 'E' + QByteArray::number(peso).rightJustified(6, '0') + QByteArray("\x03");
}

int abrirTerminal(const QString& caminho, int flags) { return ::open(caminho.toLocal8Bit().constData(), flags | O_NOCTTY); }

void escrever(int fd, const QByteArray& bytes) {
  if (::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size()) std::abort();
}

void verificarTempoDeQuadro(benchmark::State& state, double total) {
  if (state.iterations() > 0 && total / static_cast<double>(state.iterations()) > kTempoQuadroSegundos)
    state.SkipWithError("the weight took longer than one frame at 9600 baud");
}

void Baseline_LeituraBruta(benchmark::State& state) {
  const int balanca = abrirTerminal(par->a(), O_RDWR);
  const int porta = abrirTerminal(par->b(), O_RDWR | O_NONBLOCK);
  int i = 0;
  double total = 0;
  char buffer[256];
  for (auto _ : state) {
    const QByteArray q = quadro(29000 + (i++ % 2));
    escrever(balanca, q);
    const auto inicio = Clock::now();
    qsizetype lidos = 0;
    while (lidos < q.size()) {
      pollfd p{porta, POLLIN, 0};
      ::poll(&p, 1, 1000);
      const ssize_t n = ::read(porta, buffer, sizeof buffer);
      if (n > 0) lidos += n;
    }
    const double s = std::chrono::duration<double>(Clock::now() - inicio).count();
    total += s;
    state.SetIterationTime(s);
  }
  ::close(balanca);
  ::close(porta);
  verificarTempoDeQuadro(state, total);
}
BENCHMARK(Baseline_LeituraBruta)->UseManualTime()->Iterations(300);

// The plant's truck scale on the reading layer, its port the pseudo-terminal's far end.
scale::TParametrizacaoPeriferico parametros() {
  scale::TParametrizacaoPeriferico p;
  p.Parametrizado = true;
  p.TipoRotinaBalanca = QStringLiteral("G");
  p.CaracterEstab = QStringLiteral("E");
  p.PosicoesInicioEstab = 2;
  p.PosicoesInicioPeso = 3;
  p.TamanhoString = 6;
  p.UtilizaEstabilizacaoBalanca = 1;
  p.CaracterInicio = 2;
  p.CaracterFim = 3;
  return p;
}

// Frames written at the terminal's far end until each weight has been shown.
void medir(benchmark::State& state, scale::LeituraBalanca& leitura) {
  leitura.configurar(parametros());
  leitura.ComPort->setPortName(par->b());
  leitura.ComPort->open();
  double exibido = -1;
  QObject::connect(&leitura, &scale::LeituraBalanca::leituraExibida, [&](double peso, bool) { exibido = peso; });
  const int balanca = abrirTerminal(par->a(), O_RDWR);
  int i = 0;
  double total = 0;
  for (auto _ : state) {
    const int peso = 29000 + (i++ % 2);
    escrever(balanca, quadro(peso));
    const auto inicio = Clock::now();
    while (exibido != peso) QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double s = std::chrono::duration<double>(Clock::now() - inicio).count();
    total += s;
    state.SetIterationTime(s);
  }
  ::close(balanca);
  leitura.fechar();
  verificarTempoDeQuadro(state, total);
}

// The weight alone: its text and colour in a label.
void Visor_SoPeso(benchmark::State& state) {
  QLabel visor;
  visor.show();
  scale::LeituraBalanca leitura;
  QObject::connect(&leitura, &scale::LeituraBalanca::leituraExibida, [&](double peso, bool estavel) {
    visor.setText(QString::number(peso));
    QPalette paleta = visor.palette();
    paleta.setColor(QPalette::WindowText, estavel ? scale::LeituraBalanca::corEstavel() : scale::LeituraBalanca::corInstavel());
    visor.setPalette(paleta);
  });
  medir(state, leitura);
}
BENCHMARK(Visor_SoPeso)->UseManualTime()->Iterations(300);

// The screens' display: the weight, its state in words and the trace.
void Visor_TerminalSerial(benchmark::State& state) {
  ui::WeightDisplay visor;
  visor.resize(600, 160);
  visor.show();
  scale::LeituraBalanca leitura;
  leitura.visor = &visor;
  medir(state, leitura);
}
BENCHMARK(Visor_TerminalSerial)->UseManualTime()->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zelta::test::SocatPair socat;
  if (!socat.ok()) {
    std::fprintf(stderr, "bench_pesagem_visor: %s\n", qPrintable(socat.error()));
    return 2;
  }
  par = &socat;
  // The limit that matters is the frame time checked above; the first ratio catches a reading path
  // that grows heavy (a loaded two-core machine measured about 3 ms against 1 ms raw, a ratio near
  // 3); the second is what the state words and the trace may add to the weight alone.
  return bench::runAndReport(
      argc, argv,
      {{"Visor_TerminalSerial/iterations:300/manual_time", "Baseline_LeituraBruta/iterations:300/manual_time", 10.0},
       {"Visor_TerminalSerial/iterations:300/manual_time", "Visor_SoPeso/iterations:300/manual_time", 1.10}});
}
