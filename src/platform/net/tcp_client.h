#pragma once
// A non-blocking client socket for network scales, on QTcpSocket: host and port, open (start
// connecting), close, active state, and the text received. Nothing here blocks or raises once
// the connection is under way: a refused or dropped connection is reported through onError and
// the socket just becomes inactive.
//
// Received text is handed to onRead as 8-bit text (Latin-1), all that is available at once. During
// a pause of the interface thread (io::pause) it waits in the socket until the pause is over.
//
// What callers may rely on beside that:
//  - every failure (refused, host not found, unreachable, reset, closed by the peer, no answer
//    within connectTimeout()) is told once, in Portuguese with the system's own text after it,
//    to onError at once and to errorOccurred() in order with the data; nothing is thrown into Qt;
//  - connected() when the connection is up; connectionLost() when an established connection ends
//    without close() having been called (the peer closed or reset it, the network failed), after
//    the errorOccurred() that told why;
//  - silent() when an established connection received nothing for silenceTimeout() ms (a scale
//    switched off or a cable pulled gives no other sign on TCP); again only after data came back;
//  - close() ends a connection and also an attempt still under way: nothing connects afterwards,
//    and close() itself reports nothing;
//  - the loss and silence announcements wait for a pause of the interface thread to end, and come
//    after the data received before them.
#include <functional>
#include <stdexcept>
#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

namespace zelta::net {

// A connection that cannot even be started (no host, an impossible port).
class SocketError : public std::runtime_error {
public:
  explicit SocketError(const QString& message);
};

class TcpClient : public QObject {
  Q_OBJECT
public:
  explicit TcpClient(QObject* parent = nullptr);
  ~TcpClient() override;

  QString host() const { return host_; }
  void setHost(const QString& host) { host_ = host.trimmed(); }
  int port() const { return port_; }
  void setPort(int port) { port_ = port; }

  // Starts connecting to host:port; returns at once. Raises SocketError when the host is empty or
  // not a host name or address, or the port is outside 1…65535.
  void open();
  // Drops the connection (or the attempt), discarding what was not read. Never raises.
  void close();
  // Connected to the scale.
  bool active() const;
  // Connecting or connected.
  bool opening() const;

  bool write(const QByteArray& bytes);

  // An attempt that has not connected after this many milliseconds is abandoned and reported
  // (0 or less: the system's own time-out, minutes). Default kDefaultConnectTimeout.
  static constexpr int kDefaultConnectTimeout = 5000;
  int connectTimeout() const { return connectTimeout_; }
  void setConnectTimeout(int milliseconds) { connectTimeout_ = milliseconds; }
  // Milliseconds without data after which an established connection is announced silent()
  // (0 or less: never). Default kDefaultSilenceTimeout, a few frame times of a scale.
  static constexpr int kDefaultSilenceTimeout = 2000;
  int silenceTimeout() const { return silenceTimeout_; }
  void setSilenceTimeout(int milliseconds);
  // Whether the connection is silent now (silent() was announced and nothing came since).
  bool isSilent() const { return silent_; }
  // Milliseconds since data last arrived, or since the connection was made when none did; -1
  // when not connected.
  qint64 msSinceLastData() const;
  // The last failure told, empty when none since open().
  QString lastError() const { return lastError_; }

  // Handlers run through the action guard: what they throw never reaches Qt.
  std::function<void(const QString& text)> onRead;
  std::function<void(const QString& message)> onError;

signals:
  void connected();
  // An established connection ended without close(): the reason, as told to onError.
  void connectionLost(const QString& reason);
  // Any failure, with the same text onError receives, after the data received before it.
  void errorOccurred(const QString& message);
  // Nothing arrived on the established connection for silenceTimeout() milliseconds.
  void silent();
  // Data was handed to onRead.
  void dataDelivered();

private:
  void onReadyRead();
  void deliver();
  void onConnected();
  void onSocketError(QAbstractSocket::SocketError error);
  void onDisconnected();
  void onConnectTimeout();
  void onSilence();
  void report(const QString& message);
  void restartSilenceWatch();
  void afterPauses(std::function<void()> action);
  QString where() const;

  QString host_;
  int port_ = 0;
  QTcpSocket* socket_;
  QTimer* connectTimer_;
  QTimer* silenceTimer_;
  QElapsedTimer lastData_;
  QString lastError_;
  int connectTimeout_ = kDefaultConnectTimeout;
  int silenceTimeout_ = kDefaultSilenceTimeout;
  bool deliveryPending_ = false;
  bool closing_ = false;  // close() is running: what the socket says meanwhile is ours
  bool wasConnected_ = false;
  bool silent_ = false;
  unsigned generation_ = 0;  // counts open() and close(): announcements of an earlier connection are dropped
};

}  // namespace zelta::net
