#include "platform/net/tcp_client.h"

#include <algorithm>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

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

QString failureText(QAbstractSocket::SocketError error, const QString& where) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QStringLiteral("Conexão recusada por %1.").arg(where);
    case QAbstractSocket::RemoteHostClosedError: return QStringLiteral("%1 encerrou a conexão.").arg(where);
    case QAbstractSocket::HostNotFoundError: return QStringLiteral("Endereço %1 não encontrado.").arg(where);
    case QAbstractSocket::SocketTimeoutError: return QStringLiteral("%1 não respondeu no tempo limite.").arg(where);
    case QAbstractSocket::NetworkError: return QStringLiteral("Falha de rede na conexão com %1.").arg(where);
    default: return QStringLiteral("Falha na conexão com %1.").arg(where);
  }
}

}  // namespace

SocketError::SocketError(const QString& message) : std::runtime_error(message.toStdString()) {}

TcpClient::TcpClient(QObject* parent)
    : QObject(parent), socket_(new QTcpSocket(this)), connectTimer_(new QTimer(this)), silenceTimer_(new QTimer(this)) {
  // Queued: the socket does not announce new data while one of its own announcements is still
  // running, and a reader that pauses inside its handler would otherwise miss what came meanwhile.
  connect(socket_, &QTcpSocket::readyRead, this, &TcpClient::onReadyRead, Qt::QueuedConnection);
  connect(socket_, &QTcpSocket::connected, this, &TcpClient::onConnected);
  connect(socket_, &QTcpSocket::errorOccurred, this, &TcpClient::onSocketError);
  connect(socket_, &QTcpSocket::disconnected, this, &TcpClient::onDisconnected);
  connectTimer_->setSingleShot(true);
  connect(connectTimer_, &QTimer::timeout, this, &TcpClient::onConnectTimeout);
  silenceTimer_->setSingleShot(true);
  connect(silenceTimer_, &QTimer::timeout, this, &TcpClient::onSilence);
}

TcpClient::~TcpClient() {
  // The socket is a child: quiet it before it goes, so that its last signals find nothing to tell.
  closing_ = true;
  socket_->abort();
}

void TcpClient::open() {
  if (!validHost(host_)) throw SocketError(QStringLiteral("Endereço inválido: \"%1\"").arg(host_));
  if (port_ < 1 || port_ > 65535) throw SocketError(QStringLiteral("Porta inválida: %1").arg(port_));
  close();
  lastError_.clear();
  socket_->connectToHost(host_, static_cast<quint16>(port_));
  if (connectTimeout_ > 0 && socket_->state() != QAbstractSocket::UnconnectedState) connectTimer_->start(connectTimeout_);
}

void TcpClient::close() {
  ++generation_;
  deliveryPending_ = false;
  connectTimer_->stop();
  silenceTimer_->stop();
  silent_ = false;
  wasConnected_ = false;
  lastData_.invalidate();
  closing_ = true;
  socket_->abort();  // also ends an attempt still under way
  closing_ = false;
}

bool TcpClient::active() const { return socket_->state() == QAbstractSocket::ConnectedState; }

bool TcpClient::opening() const { return socket_->state() != QAbstractSocket::UnconnectedState; }

bool TcpClient::write(const QByteArray& bytes) { return active() && socket_->write(bytes) == bytes.size(); }

void TcpClient::setSilenceTimeout(int milliseconds) {
  silenceTimeout_ = milliseconds;
  restartSilenceWatch();
}

qint64 TcpClient::msSinceLastData() const { return active() && lastData_.isValid() ? lastData_.elapsed() : -1; }

QString TcpClient::where() const { return host_ + QLatin1Char(':') + QString::number(port_); }

// Loss and silence are told after the data that came before them (the socket's data is announced
// through the event queue) and after a pause of the interface thread; an announcement that finds
// the connection closed or reopened in the meantime is dropped.
void TcpClient::afterPauses(std::function<void()> action) {
  const unsigned generation = generation_;
  auto run = [this, generation, action = std::move(action)] {
    if (generation == generation_) action();
  };
  if (io::pausing()) io::whenNotPausing(this, run);
  else QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void TcpClient::report(const QString& message) {
  lastError_ = message;
  if (onError) zelta::guarded([&] { onError(message); });
  afterPauses([this, message] { emit errorOccurred(message); });
}

void TcpClient::onConnected() {
  if (closing_) return;
  connectTimer_->stop();
  lastError_.clear();
  wasConnected_ = true;
  silent_ = false;
  lastData_.start();
  restartSilenceWatch();
  emit connected();
}

void TcpClient::onSocketError(QAbstractSocket::SocketError error) {
  if (closing_) return;
  connectTimer_->stop();
  report(failureText(error, where()) + QStringLiteral(" (") + socket_->errorString() + QLatin1Char(')'));
}

void TcpClient::onDisconnected() {
  silenceTimer_->stop();
  silent_ = false;
  if (closing_ || !wasConnected_) return;
  wasConnected_ = false;
  // Every loss is a failure told: one that came without an error of the socket is told here.
  if (lastError_.isEmpty()) report(failureText(QAbstractSocket::RemoteHostClosedError, where()));
  const QString reason = lastError_;
  afterPauses([this, reason] { emit connectionLost(reason); });
}

void TcpClient::onConnectTimeout() {
  if (socket_->state() == QAbstractSocket::ConnectedState) return;
  const QString message =
      QStringLiteral("%1 não respondeu em %2 s.")
          .arg(where(), QString::number(connectTimeout_ / 1000.0, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(',')));
  closing_ = true;
  socket_->abort();
  closing_ = false;
  report(message);
}

// The watch runs from the last data (or the connection) while connected and not yet silent.
void TcpClient::restartSilenceWatch() {
  if (silenceTimeout_ <= 0 || !active() || silent_ || !lastData_.isValid()) {
    silenceTimer_->stop();
    return;
  }
  silenceTimer_->start(static_cast<int>(std::max<qint64>(0, silenceTimeout_ - lastData_.elapsed())));
}

void TcpClient::onSilence() {
  if (!active() || silent_ || silenceTimeout_ <= 0) return;
  if (lastData_.isValid() && lastData_.elapsed() < silenceTimeout_) {  // data came as the timer fired
    restartSilenceWatch();
    return;
  }
  silent_ = true;
  afterPauses([this] {
    if (silent_) emit silent();
  });
}

void TcpClient::onReadyRead() {
  if (active()) {
    lastData_.start();
    silent_ = false;
    restartSilenceWatch();
  }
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
  emit dataDelivered();
}

}  // namespace zelta::net
