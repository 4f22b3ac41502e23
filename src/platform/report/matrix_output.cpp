#include "platform/report/matrix_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpSocket>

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
bool run(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs, QByteArray* out,
         QByteArray* err, int* exitCode, QString* problem) {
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

// Where the print server listens: a local socket's path, or host and port.
struct PrintServer {
  QString socketPath;
  QString host;
  quint16 port = 631;
  QString name() const { return socketPath.isEmpty() ? QStringLiteral("%1:%2").arg(host).arg(port) : socketPath; }
};

QString clientConfServerName(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromLocal8Bit(raw).trimmed();
    if (line.startsWith(QLatin1String("ServerName"), Qt::CaseInsensitive) && line.size() > 10 && line.at(10).isSpace())
      return line.mid(11).trimmed();
  }
  return {};
}

PrintServer printServer() {
  QString name = qEnvironmentVariable("CUPS_SERVER").trimmed();
  if (name.isEmpty()) name = clientConfServerName(QDir::homePath() + QStringLiteral("/.cups/client.conf"));
  if (name.isEmpty()) name = clientConfServerName(QStringLiteral("/etc/cups/client.conf"));
  if (name.isEmpty())
    name = QFile::exists(QStringLiteral("/run/cups/cups.sock")) ? QStringLiteral("/run/cups/cups.sock")
                                                                : QStringLiteral("localhost");
  PrintServer s;
  if (name.startsWith(QLatin1Char('/'))) {
    s.socketPath = name;
    return s;
  }
  name = name.section(QLatin1Char('/'), 0, 0);  // "host:port/version=1.1"
  // "[::1]:631", "host:631", "host"
  const qsizetype close = name.startsWith(QLatin1Char('[')) ? name.indexOf(QLatin1Char(']')) : -1;
  const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
  if (colon > close && (close >= 0 || name.count(QLatin1Char(':')) == 1)) {
    bool ok = false;
    const uint port = name.mid(colon + 1).toUInt(&ok);
    if (ok && port > 0 && port < 65536) s.port = static_cast<quint16>(port);
    name.truncate(colon);
  }
  if (close >= 0) name = name.mid(1, name.indexOf(QLatin1Char(']')) - 1);
  s.host = name;
  return s;
}

// Connects to the print server and lets go at once; the text says why not when it cannot.
QString printServerProblem() {
  const PrintServer s = printServer();
  if (!s.socketPath.isEmpty()) {
    QLocalSocket socket;
    socket.connectToServer(s.socketPath);
    if (socket.waitForConnected(kPrintServerConnectMs)) return {};
    return QStringLiteral("O servidor de impressão \"%1\" não respondeu em %2 segundos (%3).")
        .arg(s.name())
        .arg(kPrintServerConnectMs / 1000)
        .arg(socket.errorString());
  }
  QTcpSocket socket;
  socket.setProxy(QNetworkProxy::NoProxy);
  socket.connectToHost(s.host, s.port);
  if (socket.waitForConnected(kPrintServerConnectMs)) return {};
  return QStringLiteral("O servidor de impressão \"%1\" não respondeu em %2 segundos (%3).")
      .arg(s.name())
      .arg(kPrintServerConnectMs / 1000)
      .arg(socket.errorString());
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
  if (!printServerProblem().isEmpty()) return queues;
  if (run(QStringLiteral("lpstat"), {QStringLiteral("-e")}, {}, kStartMs, &out, &err, &code, &problem) && code == 0) {
    for (const QString& line : QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QString name = line.trimmed();
      if (validQueueName(name)) queues << name;
    }
  }
  if (defaultQueue && run(QStringLiteral("lpstat"), {QStringLiteral("-d")}, {}, kStartMs, &out, &err, &code, &problem) &&
      code == 0) {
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
  // lp waits far longer than a person at the scale would for a server that does not answer.
  if (const QString problem = printServerProblem(); !problem.isEmpty()) fail(what, problem);
  // lp reads the whole document from its input before it creates the job.
  const QStringList args{QStringLiteral("-d"), queue,
                         QStringLiteral("-o"), QStringLiteral("raw"),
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
      fail(what,
           sent == 0
               ? why
               : QStringLiteral("%1 A impressão foi interrompida após %2 de %3 bytes.").arg(why).arg(sent).arg(data.size()));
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
  const QByteArray native = QFile::encodeName(path);
  // The file itself, never what a link at its place points to (another user's file, a device, a
  // file of the system): opened without following a link, created for its owner only when new.
  // Non-blocking, so a FIFO nobody reads is refused instead of hanging.
  bool created = false;
  int fd = ::open(native.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    created = fd >= 0;
  }
  if (fd < 0) {
    const int err = errno;
    fail(what,
         err == ELOOP ? QStringLiteral("O caminho é um link simbólico, que a impressão não segue: informe o "
                                       "próprio arquivo.")
                      : errnoText(err));
  }
  struct stat st {};
  const bool statOk = ::fstat(fd, &st) == 0;
  const int statErr = errno;
  ::close(fd);
  const auto refuse = [&](const QString& why) {
    if (created) ::unlink(native.constData());
    fail(what, why);
  };
  if (!statOk) refuse(errnoText(statErr));
  if (!S_ISREG(st.st_mode)) refuse(QStringLiteral("O caminho não é um arquivo comum."));
  if (st.st_uid != ::geteuid()) refuse(QStringLiteral("O arquivo pertence a outro usuário."));

  // Written whole beside it first, then put in its place: a link put there meanwhile is replaced,
  // never followed.
  const QFileInfo info(path);
  QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) refuse(errnoText(errno));
  const auto abandon = [&](const QString& why) {
    ::close(out);
    ::unlink(temp.constData());
    refuse(why);
  };
  for (qsizetype sent = 0; sent < data.size();) {
    const ssize_t n = ::write(out, data.constData() + sent, static_cast<size_t>(data.size() - sent));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) abandon(errnoText(n < 0 ? errno : EIO));
    sent += n;
  }
  if (::fchmod(out, st.st_mode & 0777) != 0) abandon(errnoText(errno));
  if (::close(out) != 0) {
    const int err = errno;
    ::unlink(temp.constData());
    refuse(errnoText(err));
  }
  if (::rename(temp.constData(), native.constData()) != 0) {
    const int err = errno;
    ::unlink(temp.constData());
    refuse(errnoText(err));
  }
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
