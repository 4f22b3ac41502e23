// The memory the module adds to its host on a plant-sized database: the resident set of this
// process (the host stand-in: a Qt application with the host's open connection) before the module
// is called, and once the windows of a receiving day are open on one another — the receiving list
// with tomorrow's orders, an order's detail with its trucks and invoices, and a truck's receipt —
// as a clerk opens them. Target: under 80 MB more than before.
#include <cstdio>
#include <functional>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include "bench_support.h"
#include "host/entry_points.h"
#include "receiving/u_recebimento_gado.h"

namespace {

constexpr double kTargetMb = 80;

double residentMb() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> pages = f.readAll().split(' ');
  return pages.size() > 1 ? pages[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

QWidget* window(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

bool click(const char* windowName, const char* button) {
  QWidget* w = window(windowName);
  auto* b = w ? w->findChild<QAbstractButton*>(QLatin1String(button)) : nullptr;
  if (!b || !b->isEnabled()) return false;
  // Later: the button may open a window of its own, modally.
  QTimer::singleShot(0, b, [b] { b->click(); });
  return true;
}

// Runs each step once its window is shown (a modal window runs an event loop of its own, so the
// next step starts from a timer); a message the module shows is answered and noted.
class Day : public QObject {
public:
  struct Step {
    const char* waitFor;  // the window that must be shown first
    std::function<bool()> run;
  };
  std::vector<Step> steps;
  double before = 0, peak = 0;
  QStringList notes;

  void start() {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start();
  }

private:
  void tick() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      notes << box->text();
      box->accept();
      return;
    }
    if (++ticks_ > 20 * 60) finish(QStringLiteral("no window after 60 s at step %1").arg(next_ + 1));
    if (next_ >= steps.size()) return;
    const Step& s = steps[next_];
    if (s.waitFor && !window(s.waitFor)) return;
    QApplication::processEvents();
    if (s.waitFor) benchmark::DoNotOptimize(window(s.waitFor)->grab().cacheKey());  // drawn
    peak = std::max(peak, residentMb());
    ticks_ = 0;
    ++next_;
    if (!s.run()) finish(QStringLiteral("step %1 could not run").arg(next_));
  }

public:
  [[noreturn]] void finish(const QString& problem = {}) {
    const double added = peak - before;
    std::printf("resident before the module: %.1f MB, with the day's windows open: %.1f MB\n", before, peak);
    for (const QString& n : notes) std::printf("message shown: %s\n", qPrintable(n.simplified()));
    if (!problem.isEmpty()) std::printf("bench: %s\n", qPrintable(problem));
    std::printf("figure resident memory the module adds = %.1f MB (target < %.0f MB) %s\n", added, kTargetMb,
                added < kTargetMb ? "ok" : "MISSED");
    std::fflush(stdout);
    // The windows are still in their modal loops: the measurement is done, so is the program.
    std::_Exit(problem.isEmpty() ? (added < kTargetMb ? 0 : 1) : 2);
  }

private:
  QTimer timer_;
  size_t next_ = 0;
  int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    if (!m.contains(QLatin1String("propagateSizeHints"))) std::fprintf(stderr, "%s\n", qPrintable(m));
  });
  QApplication app(argc, argv);
  PGconn* host = bench::connect();
  bench::exec(host, "SET ROLE zelta_user");
  bench::exec(host, "SELECT zelta.set_nls_parameters()");
  bench::exec(host, "SELECT zelta.pkg_zelta__set_empresa(1)");
  bench::exec(host,
              "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES "
              "('*BDE*LANGUAGE', '1', 1), ('*BDE*DEFAULT COMPANY', '1', 2), ('*BDE*MAX ROWS', '-1', 3)");
  // Tomorrow's open orders that already have trucks received, on the list's first line.
  PGresult* r =
      PQexec(host,
             "SELECT o.id_ordem_compra_gado AS ordem FROM zelta_pec.ordem_compra_gado o"
             " WHERE o.data_abate = current_date + 1 AND o.situacao <> 'RE'"
             "   AND EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado)"
             " ORDER BY o.id_ordem_compra_gado");
  QVariantList ordens;
  for (int i = 0; i < PQntuples(r); ++i) ordens << QByteArray(PQgetvalue(r, i, PQfnumber(r, "ordem"))).toDouble();
  PQclear(r);

  Day day;
  day.before = residentMb();
  day.steps = {
      {nullptr,
       [host] {
         zelta::host::dbSync(nullptr, host, nullptr);
         zelta::host::openReceivingList(nullptr, false);
         return zelta::receiving::F_RecebimentoGado != nullptr;
       }},
      {"F_RecebimentoGado",
       [&ordens] {
         auto& lista = zelta::receiving::F_RecebimentoGado->MainTable;
         for (const QVariant& o : ordens)
           if (lista.locate(QStringLiteral("Número Ordem Compra"), o)) return click("F_RecebimentoGado", "B_Altera");
         std::printf("bench: none of tomorrow's orders with trucks is on the list (%lld found in the database)\n",
                     static_cast<long long>(ordens.size()));
         return false;
       }},
      {"F_RecebimentoGadoDetalhe", [] { return click("F_RecebimentoGadoDetalhe", "b_AlteraRecebimento"); }},
      {"F_RecebimentoGadoDetalheRecebimento",
       [&day] {
         day.finish();
         return true;
       }},
  };
  day.start();
  return app.exec();
}
