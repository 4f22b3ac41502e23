// From the last byte of a weight frame reaching the scale's port to the weight shown on a truck
// weighing screen, through a pseudo-terminal (socat), against a raw read of the same bytes from
// the same terminal in the same run. A frame at 9600 baud takes about 20 ms on the line: the
// screen must show each weight well within that, and a run over it is reported as an error.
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

void Visor_TerminalSerial(benchmark::State& state) {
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
  QLabel visor;
  scale::LeituraBalanca leitura;
  leitura.visor = &visor;
  leitura.configurar(p);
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
  // The limit that matters is the frame time checked above; the ratio catches a reading path that
  // grows heavy (a loaded two-core machine measured about 3 ms against 1 ms raw, a ratio near 3).
  return bench::runAndReport(argc, argv, {{"Visor_TerminalSerial/iterations:300/manual_time",
                                           "Baseline_LeituraBruta/iterations:300/manual_time", 10.0}});
}
