#pragma once
// A non-blocking client socket for network scales, on QTcpSocket: host and port, open (start
// connecting), close, active state, and the text received. Nothing here blocks or raises once
// the connection is under way: a refused or dropped connection is reported through onError and
// the socket just becomes inactive.
//
// Received text is handed to onRead as 8-bit text (Latin-1), all that is available at once. During
// a pause of the interface thread (io::pause) it waits in the socket until the pause is over.
#include <functional>
#include <stdexcept>
#include <QObject>
#include <QString>

class QTcpSocket;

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

  // Handlers run through the action guard: what they throw never reaches Qt.
  std::function<void(const QString& text)> onRead;
  std::function<void(const QString& message)> onError;

private:
  void onReadyRead();
  void deliver();

  QString host_;
  int port_ = 0;
  QTcpSocket* socket_;
  bool deliveryPending_ = false;
};

}  // namespace zelta::net
