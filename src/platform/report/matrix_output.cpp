#include "platform/report/matrix_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSaveFile>

namespace zelta::report {
namespace {

constexpr int kStartMs = 5000;
constexpr int kQueueMs = 30000;

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

[[noreturn]] void fail(const QString& what, const QString& detail) {
  throw PrintError((what + QStringLiteral("\n") + detail.trimmed()).toStdString());
}

// The CUPS commands answer in English whatever the workstation's language, so their output can
// be read and their messages passed on as they are.
QProcessEnvironment commandEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  return env;
}

// Runs a command with its arguments as a list; returns false when it could not run or time out.
bool run(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs,
         QByteArray* out, QByteArray* err, int* exitCode, QString* problem) {
  QProcess p;
  p.setProcessEnvironment(commandEnvironment());
  p.start(program, args);
  if (!p.waitForStarted(kStartMs)) {
    *problem = p.errorString();
    return false;
  }
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(kStartMs);
    *problem = QStringLiteral("o comando %1 não terminou em %2 segundos").arg(program).arg(timeoutMs / 1000);
    return false;
  }
  *out = p.readAllStandardOutput();
  *err = p.readAllStandardError();
  *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return true;
}

// A CUPS queue name: printable characters without blanks, "/", "#" or quotes (lpadmin's own
// rule); a leading "-" is refused too, so a name is never taken for an option.
bool validQueueName(const QString& name) {
  static const QRegularExpression ok(QStringLiteral("^[^-\\s/#'\"\\\\][^\\s/#'\"\\\\]{0,126}$"));
  return ok.match(name).hasMatch();
}

}  // namespace

QStringList printQueues(QString* defaultQueue) {
  if (defaultQueue) defaultQueue->clear();
  QByteArray out, err;
  int code = 0;
  QString problem;
  QStringList queues;
  if (run(QStringLiteral("lpstat"), {QStringLiteral("-e")}, {}, kStartMs, &out, &err, &code, &problem) && code == 0) {
    for (const QString& line : QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QString name = line.trimmed();
      if (validQueueName(name)) queues << name;
    }
  }
  if (defaultQueue &&
      run(QStringLiteral("lpstat"), {QStringLiteral("-d")}, {}, kStartMs, &out, &err, &code, &problem) && code == 0) {
    // "system default destination: NAME" (or "no system default destination").
    const QString text = QString::fromLocal8Bit(out).trimmed();
    const qsizetype colon = text.indexOf(QLatin1String("destination: "));
    if (colon >= 0) {
      const QString name = text.mid(colon + 13).trimmed();
      if (queues.contains(name)) *defaultQueue = name;
    }
  }
  return queues;
}

QString sendToQueue(const QString& queue, const QByteArray& data, const QString& title) {
  const QString what = QStringLiteral("Não foi possível enviar a impressão para a impressora \"%1\".").arg(queue);
  if (!validQueueName(queue)) fail(what, QStringLiteral("Nome de impressora inválido."));
  if (data.isEmpty()) fail(what, QStringLiteral("Não há nada a imprimir."));
  // lp reads the whole document from its input before it creates the job.
  const QStringList args{QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"),
                         QStringLiteral("-t"), title.isEmpty() ? QStringLiteral("Relatório") : title};
  QByteArray out, err;
  int code = 0;
  QString problem;
  if (!run(QStringLiteral("lp"), args, data, kQueueMs, &out, &err, &code, &problem)) fail(what, problem);
  if (code != 0) {
    const QString detail = QString::fromLocal8Bit(err).trimmed();
    fail(what, detail.isEmpty() ? QStringLiteral("lp terminou com o código %1").arg(code) : detail);
  }
  // "request id is QUEUE-12 (1 file(s))"
  static const QRegularExpression id(QStringLiteral("request id is (\\S+)"));
  const auto m = id.match(QString::fromLocal8Bit(out));
  return m.hasMatch() ? m.captured(1) : QString();
}

void writeToDevice(const QString& path, const QByteArray& data, int stallMs) {
  const QString what = QStringLiteral("Não foi possível imprimir no dispositivo \"%1\".").arg(path);
  if (path.trimmed().isEmpty()) fail(what, QStringLiteral("Informe o dispositivo."));
  const QByteArray native = path.toLocal8Bit();
  // Non-blocking, so a printer that is off or a FIFO nobody reads is reported instead of hanging.
  const int fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    fail(what, err == ENXIO ? QStringLiteral("O dispositivo não está pronto (%1).").arg(errnoText(err)) : errnoText(err));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(what, errnoText(errno));
  if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
    fail(what, QStringLiteral("O caminho não é um dispositivo (para gravar em arquivo, escolha \"Arquivo\")."));
  if (::isatty(fd)) {
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
      ::cfmakeraw(&tio);
      ::tcsetattr(fd, TCSANOW, &tio);
    }
  }
  qsizetype sent = 0;
  while (sent < data.size()) {
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, stallMs);
    if (ready < 0 && errno == EINTR) continue;
    const auto interrupted = [&](const QString& why) {
      fail(what, sent == 0 ? why
                           : QStringLiteral("%1 A impressão foi interrompida após %2 de %3 bytes.")
                                 .arg(why).arg(sent).arg(data.size()));
    };
    if (ready < 0) interrupted(errnoText(errno));
    if (ready == 0) interrupted(QStringLiteral("O dispositivo não recebeu dados em %1 segundos.").arg(stallMs / 1000));
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) interrupted(QStringLiteral("O dispositivo foi desconectado."));
    const ssize_t n = ::write(fd, data.constData() + sent, static_cast<size_t>(data.size() - sent));
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
      interrupted(errnoText(errno));
    }
    sent += n;
  }
}

void writeToFile(const QString& path, const QByteArray& data) {
  const QString what = QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path);
  if (path.trimmed().isEmpty()) fail(what, QStringLiteral("Informe o arquivo."));
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) fail(what, f.errorString());
  if (f.write(data) != data.size()) {
    const QString detail = f.errorString();
    f.cancelWriting();
    fail(what, detail);
  }
  if (!f.commit()) fail(what, f.errorString());
}

void deliver(const PrintDestination& destination, const QByteArray& data, const QString& title) {
  switch (destination.kind) {
    case PrintDestination::Kind::Queue: sendToQueue(destination.target, data, title); return;
    case PrintDestination::Kind::Device: writeToDevice(destination.target, data); return;
    case PrintDestination::Kind::File: writeToFile(destination.target, data); return;
    case PrintDestination::Kind::Preview: break;
  }
  throw PrintError("A visualização não é um destino de impressão.");
}

}  // namespace zelta::report
