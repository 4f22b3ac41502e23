/*
 * Opens the outlets for scale frames and writes to them without making the sender wait. Each open
 * function returns an object that owns its descriptors or server and releases them when destroyed,
 * or null with the reason in *error, which must point to a string. The terminal and device kinds
 * share one write loop over non-blocking descriptors. The TCP kind relies on the Qt event loop to
 * accept clients and to empty their buffers.
 */
#include "endpoints.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace zelta::scalesim {
namespace {

// Without raw mode the terminal layer could alter control characters in a frame or echo them back.
// A descriptor that is not a terminal is left as it is.
void makeRaw(int fd) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return;
  cfmakeraw(&tio);
  tcsetattr(fd, TCSANOW, &tio);
}

// Carries on after a partial write and retries one interrupted by a signal. Bytes written before
// the descriptor filled up stay sent, so a reader can receive a frame cut short.
void writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n > 0) {
      done += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // full (nobody reading) or gone: the frame is dropped
    }
  }
}

// Owns both descriptors and the link, which is removed first so that the name does not outlive the
// terminal.
class PseudoTerminal : public Endpoint {
public:
  PseudoTerminal(int master, int slave, QString device, QString link)
      : master_(master), slave_(slave), device_(std::move(device)), link_(std::move(link)) {}
  ~PseudoTerminal() override {
    if (!link_.isEmpty()) QFile::remove(link_);
    ::close(slave_);
    ::close(master_);
  }
  void send(const QByteArray& bytes) override { writeAll(master_, bytes); }
  QString description() const override {
    return QStringLiteral("PTY ") + device_ + (link_.isEmpty() ? QString() : QStringLiteral(" ") + link_);
  }

private:
  int master_, slave_;
  QString device_, link_;
};

class Device : public Endpoint {
public:
  Device(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
  ~Device() override { ::close(fd_); }
  void send(const QByteArray& bytes) override { writeAll(fd_, bytes); }
  QString description() const override { return QStringLiteral("DEVICE ") + path_; }

private:
  int fd_;
  QString path_;
};

class TcpEndpoint : public Endpoint {
public:
  explicit TcpEndpoint(std::unique_ptr<QTcpServer> server) : server_(std::move(server)) {
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
      while (QTcpSocket* c = server_->nextPendingConnection()) {
        // A client frees itself after disconnecting; its QPointer in the list then turns null and
        // the next send() removes the entry.
        QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
        clients_.append(c);
      }
    });
  }
  void send(const QByteArray& bytes) override {
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (qsizetype i = clients_.size() - 1; i >= 0; --i) {
      QTcpSocket* c = clients_[i];
      if (!c || c->state() != QAbstractSocket::ConnectedState) {
        clients_.removeAt(i);
        continue;
      }
      // A client that stopped reading does not make the scale wait: beyond 64 KiB it is dropped.
      if (c->bytesToWrite() > 65536) {
        c->abort();
        clients_.removeAt(i);
        continue;
      }
      c->write(bytes);
    }
  }
  // Asks the server for its port instead of repeating the requested one, so port 0 shows the
  // number actually obtained.
  QString description() const override {
    return QStringLiteral("TCP %1:%2").arg(server_->serverAddress().toString()).arg(server_->serverPort());
  }

private:
  std::unique_ptr<QTcpServer> server_;
  QList<QPointer<QTcpSocket>> clients_;
};

}  // namespace

std::unique_ptr<Endpoint> openPseudoTerminal(const QString& link, QString* error) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    if (master >= 0) ::close(master);
    *error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    return nullptr;
  }
  const char* name = ptsname(master);
  const QString device = name ? QString::fromLocal8Bit(name) : QString();
  // ptsname() returns a buffer that its next call may overwrite, so the name is used right away.
  const int slave = device.isEmpty() ? -1 : ::open(name, O_RDWR | O_NOCTTY);
  if (slave < 0) {
    ::close(master);
    *error = QStringLiteral("cannot open the pseudo-terminal's device");
    return nullptr;
  }
  makeRaw(slave);
  // With nobody reading, a blocking write would stop the simulator once the terminal's buffer
  // filled.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  if (!link.isEmpty()) {
    // A link left by an earlier run would make QFile::link fail.
    QFile::remove(link);
    if (!QFile::link(device, link)) {
      ::close(slave);
      ::close(master);
      *error = QStringLiteral("cannot create the link %1").arg(link);
      return nullptr;
    }
  }
  return std::make_unique<PseudoTerminal>(master, slave, device, link);
}

std::unique_ptr<Endpoint> openDevice(const QString& path, QString* error) {
  // O_NONBLOCK also keeps the open itself from waiting for a serial line's carrier signal.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    *error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
    return nullptr;
  }
  if (isatty(fd)) makeRaw(fd);
  return std::make_unique<Device>(fd, path);
}

std::unique_ptr<Endpoint> listenTcp(const QString& host, quint16 port, QString* error) {
  auto server = std::make_unique<QTcpServer>();
  // Only numeric addresses are parsed; a host name such as "localhost" gives a null address and
  // the error below.
  const QHostAddress address(host);
  if (address.isNull()) {
    *error = QStringLiteral("not an address: %1").arg(host);
    return nullptr;
  }
  if (!server->listen(address, port)) {
    *error = QStringLiteral("cannot listen on %1:%2: %3").arg(host).arg(port).arg(server->errorString());
    return nullptr;
  }
  return std::make_unique<TcpEndpoint>(std::move(server));
}

}  // namespace zelta::scalesim
