#include "platform/net/tcp_client.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

#include "platform/core/guard.h"
#include "platform/serial/io_wait.h"

namespace zelta::net {
namespace {

// A host name (letters, digits, '-', '.') or an IPv4/IPv6 address; anything else is refused
// before it reaches the resolver.
bool validHost(const QString& host) {
  if (host.isEmpty() || host.size() > 253) return false;
  if (!QHostAddress(host).isNull()) return true;
  static const QRegularExpression name(
      QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*\\.?$"));
  return name.match(host).hasMatch();
}

}  // namespace

SocketError::SocketError(const QString& message) : std::runtime_error(message.toStdString()) {}

TcpClient::TcpClient(QObject* parent) : QObject(parent), socket_(new QTcpSocket(this)) {
  // Queued: the socket does not announce new data while one of its own announcements is still
  // running, and a reader that pauses inside its handler would otherwise miss what came meanwhile.
  connect(socket_, &QTcpSocket::readyRead, this, &TcpClient::onReadyRead, Qt::QueuedConnection);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    const QString message = socket_->errorString();
    if (onError) zelta::guarded([&] { onError(message); });
  });
}

TcpClient::~TcpClient() = default;

void TcpClient::open() {
  if (!validHost(host_)) throw SocketError(QStringLiteral("Endereço inválido: \"%1\"").arg(host_));
  if (port_ < 1 || port_ > 65535) throw SocketError(QStringLiteral("Porta inválida: %1").arg(port_));
  if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->abort();
  socket_->connectToHost(host_, static_cast<quint16>(port_));
}

void TcpClient::close() {
  deliveryPending_ = false;
  socket_->abort();
}

bool TcpClient::active() const { return socket_->state() == QAbstractSocket::ConnectedState; }

bool TcpClient::opening() const { return socket_->state() != QAbstractSocket::UnconnectedState; }

bool TcpClient::write(const QByteArray& bytes) {
  return active() && socket_->write(bytes) == bytes.size();
}

void TcpClient::onReadyRead() {
  if (io::pausing()) {
    if (!deliveryPending_) {
      deliveryPending_ = true;
      io::whenNotPausing(this, [this] {
        if (!deliveryPending_) return;
        deliveryPending_ = false;
        deliver();
      });
    }
    return;
  }
  deliver();
}

void TcpClient::deliver() {
  if (socket_->bytesAvailable() <= 0) return;
  const QString text = QString::fromLatin1(socket_->readAll());
  if (onRead) zelta::guarded([&] { onRead(text); });
}

}  // namespace zelta::net
