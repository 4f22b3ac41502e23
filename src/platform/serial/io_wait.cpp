#include "platform/serial/io_wait.h"

#include <utility>
#include <vector>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace zelta::io {
namespace {

int depth = 0;

struct Deferred {
  QPointer<QObject> context;
  std::function<void()> action;
};

std::vector<Deferred>& deferred() {
  static std::vector<Deferred> list;
  return list;
}

void runDeferred() {
  if (pausing()) return;  // a new pause started before the queue ran: it flushes again at its end
  std::vector<Deferred> ready;
  ready.swap(deferred());
  for (auto& d : ready) {
    if (!d.context) continue;
    if (pausing()) {  // an action of this batch started a pause: hand the rest over to it
      deferred().push_back(std::move(d));
      continue;
    }
    d.action();
  }
}

}  // namespace

bool pausing() { return depth > 0; }

void pause(int milliseconds) {
  if (milliseconds <= 0) return;
  if (!QCoreApplication::instance()) {  // command-line use without an event loop
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return;
  }
  ++depth;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(milliseconds);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  --depth;
  if (depth == 0 && !deferred().empty()) QTimer::singleShot(0, QCoreApplication::instance(), runDeferred);
}

void whenNotPausing(QObject* context, std::function<void()> action) {
  deferred().push_back({context, std::move(action)});
  if (!pausing() && QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), runDeferred);
}

}  // namespace zelta::io
