// Frames parsed per second by the scale parsers (a 9600-baud line delivers fewer than 100).
// Every figure is printed with a raw baseline measured in the same run: copying the frame into a
// fresh QString, the least any reception costs.
//   target zelta_scale_parser_bench (bench/CMakeLists.txt):  ./zelta_scale_parser_bench
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <utility>
#include <QString>
#include <vector>

#include "scale/balanca.h"
#include "scale/pesagem.h"

using namespace zelta::scale;

namespace {

// A load settling: a few moving frames, then the same stable frame.
std::vector<QString> quadrosGenericos() {
  std::vector<QString> q;
  // The size before each push picks the state: frames 0 to 4 get 'O' and frames 5 to 7 'E'. Each
  // is 9 characters: start, state, six digits, end.
  for (const char* w : {"018340", "031200", "028950", "029810", "029700", "029740", "029740", "029740"})
    q.push_back(QStringLiteral("\x02") + QLatin1Char(q.size() < 5 ? 'O' : 'E') + QString::fromLatin1(w) + QStringLiteral("\x03"));
  return q;
}

void Baseline_CopyFrame(benchmark::State& state) {
  const auto quadros = quadrosGenericos();
  size_t i = 0;
  for (auto _ : state) {
    // Building from pointer and length forces a real copy; copying the QString itself would only
    // share its data. The first frame's size serves for all because their lengths are equal.
    QString copia(quadros[i++ % quadros.size()].constData(), quadros[0].size());
    benchmark::DoNotOptimize(copia);
  }
  state.SetItemsProcessed(state.iterations());
}
// Keep this registered first: RatioReporter takes the first result it receives as the baseline.
BENCHMARK(Baseline_CopyFrame);

void ProcessarString_Generic(benchmark::State& state) {
  const auto quadros = quadrosGenericos();
  TBalanca b;
  // Positions count the start character as 1, so the state is at 2 and the weight fills 3 to 8.
  b.PosicaoCaracterEstabilizacao = 2;
  b.CaracterPesoEstavel = QStringLiteral("E");
  b.PosicaoInicioPeso = 3;
  b.TamanhoPeso = 6;
  b.UtilizaEstabilizacaoBalanca = 1;
  size_t i = 0;
  for (auto _ : state) {
    b.processarString(quadros[i++ % quadros.size()]);
    benchmark::DoNotOptimize(b.Peso());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessarString_Generic);

void ProcessarString_Protocol2(benchmark::State& state) {
  const QString quadros[] = {QStringLiteral("[U29810.5]\r\n"), QStringLiteral("[29740.0]\r\n")};
  TBalanca b;
  b.ProtocoloCapturaPeso = 2;
  b.UtilizaEstabilizacaoBalanca = 1;
  size_t i = 0;
  for (auto _ : state) {
    // Each frame is given four times in a row before the other: i from 0 to 3 takes the first, 4
    // to 7 the second, 8 the first again.
    b.processarString(quadros[(i++ / 4) % 2]);
    benchmark::DoNotOptimize(b.Peso());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessarString_Protocol2);

void ProcessarPesagem_Toledo(benchmark::State& state) {
  TParametrizacaoPeriferico p;
  p.Balanca = QStringLiteral("TOLEDO");
  // 2 and 13 are the codes of the \x02 and \r around the frames below. Unlike the generic
  // settings, positions here match the frame when counted after the start character: a space at 1,
  // the state at 2, the weight from 3.
  p.CaracterInicio = 2;
  p.CaracterFim = 13;
  p.PosicoesInicioPeso = 3;
  p.PosicoesInicioEstab = 2;
  p.TamanhoString = 6;
  p.CaracterEstab = QStringLiteral("E");
  p.QuantidadeVerificacaoPeso = 3;
  p.MascaraStringPeso = QStringLiteral("#,##0");
  const QString quadros[] = {QStringLiteral("\x02 O029810000000\r"), QStringLiteral("\x02 E029740000000\r")};
  TPesagem w;
  size_t i = 0;
  for (auto _ : state) {
    // Four equal frames in a row are one more than the 3 set in QuantidadeVerificacaoPeso.
    processarPesagem(w, p, quadros[(i++ / 4) % 2]);
    benchmark::DoNotOptimize(w.Peso);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessarPesagem_Toledo);

void ProcessarPesagem_Lider(benchmark::State& state) {
  TParametrizacaoPeriferico p;
  p.Balanca = QStringLiteral("LIDER");
  p.CaracterInicio = 2;
  p.CaracterFim = 3;
  p.PosicoesInicioPeso = 1;
  p.PosicoesInicioEstab = 7;
  p.TamanhoString = 6;
  p.CaracterEstab = QStringLiteral("E");
  p.MascaraStringPeso = QStringLiteral("#,##0");
  // Two complete frames and the beginning of a third, as a read may cut them. The literal is split
  // after each \x02 because a hexadecimal escape would otherwise swallow the digits that follow.
  const QString texto = QStringLiteral(
      "\x02"
      "029810O\x03\x02"
      "029740E\x03\x02"
      "0297");
  TPesagem w;
  for (auto _ : state) {
    processarPesagem(w, p, texto);
    benchmark::DoNotOptimize(w.Peso);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessarPesagem_Lider);

// Prints, after the usual table, each parser's time per frame as a multiple of the baseline's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Aggregates such as a mean over repetitions are left out. The time comes in the benchmark's
    // own unit, so those in this program must keep the default nanoseconds.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) perFrame_.emplace_back(r.benchmark_name(), r.GetAdjustedCPUTime());
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // With no result, or a baseline of zero time, there is nothing to divide by and only the usual
    // table is printed.
    if (perFrame_.empty() || perFrame_.front().second <= 0) return;
    // With a baseline of 50 ns, a parser taking 200 ns prints 1e9 / 200 = 5000000 frames/s and 4.0
    // x.
    const double baseline = perFrame_.front().second;
    for (const auto& [name, time] : perFrame_)
      std::printf("%-32s %10.0f frames/s  %6.1f x baseline time\n", name.c_str(), 1e9 / time, time / baseline);
  }

private:
  // Kept in the order the benchmarks ran, on which the choice of baseline depends.
  std::vector<std::pair<std::string, double>> perFrame_;  // ns per frame
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
