#pragma once
// A forwarding HTTP proxy on loopback, as a plant's network has: CONNECT opens a tunnel to the
// named host and port and then carries bytes both ways untouched (the TLS handshake included, so
// the client still sees the peer's own certificate); a request in absolute form
// ("POST http://host:port/path") is passed on to that host and its answer back. Records the
// request line of everything that came through it.
#include <memory>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace zelta::test {

class TunnelProxy : public QTcpServer {
public:
  bool start() { return listen(QHostAddress::LocalHost, 0); }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
  // "CONNECT 127.0.0.1:4433 HTTP/1.1", "POST http://127.0.0.1:8089/x HTTP/1.1"…
  const QList<QByteArray>& requestLines() const { return lines_; }
  // The Proxy-Authorization header of the last request ("" when none).
  const QByteArray& lastAuthorization() const { return authorization_; }

protected:
  void incomingConnection(qintptr descriptor) override {
    auto* client = new QTcpSocket(this);
    client->setSocketDescriptor(descriptor);
    auto buffer = std::make_shared<QByteArray>();
    connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
      *buffer += client->readAll();
      const qsizetype end = buffer->indexOf("\r\n\r\n");
      if (end < 0) return;
      disconnect(client, &QTcpSocket::readyRead, nullptr, nullptr);
      const QByteArray head = buffer->left(end);
      const QByteArray line = head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n"));
      lines_ << line;
      authorization_.clear();
      for (const QByteArray& h : head.split('\n'))
        if (h.toLower().startsWith("proxy-authorization:")) authorization_ = h.mid(20).trimmed();
      const QList<QByteArray> parts = line.split(' ');
      const bool tunnel = parts.value(0) == "CONNECT";
      QString host;
      quint16 port = 0;
      if (tunnel) {
        const QByteArray authority = parts.value(1);
        host = QString::fromLatin1(authority.left(authority.lastIndexOf(':')));
        port = static_cast<quint16>(authority.mid(authority.lastIndexOf(':') + 1).toUInt());
      } else {
        const QUrl url(QString::fromLatin1(parts.value(1)));
        host = url.host();
        port = static_cast<quint16>(url.port(80));
      }
      auto* upstream = new QTcpSocket(client);
      const QByteArray rest = tunnel ? buffer->mid(end + 4) : *buffer;
      connect(upstream, &QTcpSocket::connected, client, [client, upstream, tunnel, rest] {
        if (tunnel) client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        if (!rest.isEmpty()) upstream->write(rest);
        connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] { upstream->write(client->readAll()); });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(client, &QTcpSocket::disconnected, upstream, [upstream] { upstream->disconnectFromHost(); });
      });
      connect(upstream, &QTcpSocket::errorOccurred, client, [client](QAbstractSocket::SocketError) {
        client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        client->disconnectFromHost();
      });
      upstream->connectToHost(host == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host, port);
    });
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
  }

private:
  QList<QByteArray> lines_;
  QByteArray authorization_;
};

}  // namespace zelta::test
