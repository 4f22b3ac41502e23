#pragma once
// A small HTTP/1.1 server on loopback for the tests of the HTTP layer and of the integrations:
// records every request as received (request line, headers, body, raw bytes) and answers with the
// answers a test queued, in order (then with the default answer). Serves HTTPS when given a
// certificate. One request per connection: every answer closes it.
// Header-only so that every test program that talks to a peer can use it.
#include <deque>
#include <functional>
#include <memory>
#include <vector>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zelta::test {

struct ReceivedRequest {
  QByteArray method;
  QByteArray target;   // as in the request line: "/api/x" (or the absolute address, through a proxy)
  QByteArray version;  // "HTTP/1.1"
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  QByteArray raw;

  // The first header of that name (names compared without regard to case); empty when absent.
  QByteArray header(const QByteArray& name) const {
    for (const auto& h : headers)
      if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
  }
  bool hasHeader(const QByteArray& name) const {
    for (const auto& h : headers)
      if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
  int headerCount(const QByteArray& name) const {
    int n = 0;
    for (const auto& h : headers) n += h.first.compare(name, Qt::CaseInsensitive) == 0;
    return n;
  }
};

struct ScriptedAnswer {
  int status = 200;
  QByteArray reason = "OK";
  QByteArray body;
  QByteArray contentType = "application/json";
  QList<QPair<QByteArray, QByteArray>> headers;
  int delayMs = 0;      // wait this long before answering
  bool silent = false;  // never answer (the client's time-out ends the call)
  bool drop = false;    // read the request, then close the connection without a word
  int trickleMs = 0;    // write the answer one byte every trickleMs (a peer that keeps a call alive)
  QByteArray raw;       // when set, the answer's bytes exactly as written on the wire

  static ScriptedAnswer json(int status, const QByteArray& body, const QByteArray& reason = {}) {
    ScriptedAnswer a;
    a.status = status;
    a.body = body;
    a.reason = reason.isEmpty() ? defaultReason(status) : reason;
    return a;
  }
  static QByteArray defaultReason(int status) {
    switch (status) {
      case 200: return "OK";
      case 201: return "Created";
      case 302: return "Found";
      case 400: return "Bad Request";
      case 401: return "Unauthorized";
      case 403: return "Forbidden";
      case 404: return "Not Found";
      case 500: return "Internal Server Error";
      case 503: return "Service Unavailable";
      default: return "Status";
    }
  }
};

class LoopbackHttpServer : public QTcpServer {
public:
  LoopbackHttpServer() = default;
  ~LoopbackHttpServer() override { close(); }

  // Serves HTTPS with this certificate and key from now on.
  void useTls(const QSslCertificate& certificate, const QSslKey& key) {
    certificate_ = certificate;
    key_ = key;
    tls_ = true;
  }

  // Listens on 127.0.0.1 on a free port.
  bool start() { return listen(QHostAddress::LocalHost, 0); }
  quint16 port() const { return serverPort(); }
  QString baseUrl() const { return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? "https" : "http").arg(port()); }

  void answer(ScriptedAnswer a) { queue_.push_back(std::move(a)); }
  ScriptedAnswer defaultAnswer = ScriptedAnswer::json(200, R"({"status":"OK","message":"ok"})");

  const std::vector<ReceivedRequest>& requests() const { return requests_; }
  // Connections still open at this end: a silent peer keeps each one until the client closes it.
  int openConnections() const { return open_; }
  void clearRequests() { requests_.clear(); }

protected:
  void incomingConnection(qintptr descriptor) override {
    QTcpSocket* socket = nullptr;
    if (tls_) {
      auto* s = new QSslSocket(this);
      if (!s->setSocketDescriptor(descriptor)) {
        delete s;
        return;
      }
      s->setLocalCertificate(certificate_);
      s->setPrivateKey(key_);
      s->setPeerVerifyMode(QSslSocket::VerifyNone);
      s->startServerEncryption();
      socket = s;
    } else {
      socket = new QTcpSocket(this);
      if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
      }
    }
    auto buffer = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    ++open_;
    QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { --open_; });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, done] {
      if (*done) return;
      *buffer += socket->readAll();
      ReceivedRequest request;
      if (!parse(*buffer, request)) return;
      *done = true;
      requests_.push_back(request);
      reply(socket, next());
    });
  }

private:
  ScriptedAnswer next() {
    if (queue_.empty()) return defaultAnswer;
    ScriptedAnswer a = queue_.front();
    queue_.pop_front();
    return a;
  }

  static bool parse(const QByteArray& data, ReceivedRequest& out) {
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0) return false;
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    out.method = requestLine.value(0);
    out.target = requestLine.value(1);
    out.version = requestLine.value(2);
    int length = 0;
    for (int i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const int colon = line.indexOf(':');
      if (colon <= 0) continue;
      const QByteArray name = line.left(colon).trimmed();
      const QByteArray value = line.mid(colon + 1).trimmed();
      out.headers.append({name, value});
      if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toInt();
    }
    const int bodyStart = end + 4;
    if (data.size() < bodyStart + length) return false;
    out.body = data.mid(bodyStart, length);
    out.raw = data.left(bodyStart + length);
    return true;
  }

  static void reply(QTcpSocket* socket, const ScriptedAnswer& a) {
    if (a.silent) return;
    QPointer<QTcpSocket> guard(socket);
    if (a.drop) {
      socket->disconnectFromHost();
      return;
    }
    auto write = [guard, a] {
      if (!guard) return;
      if (!a.raw.isEmpty()) {
        guard->write(a.raw);
        guard->disconnectFromHost();
        return;
      }
      QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + a.reason + "\r\n";
      if (!a.contentType.isEmpty()) out += "Content-Type: " + a.contentType + "\r\n";
      for (const auto& h : a.headers) out += h.first + ": " + h.second + "\r\n";
      out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
      out += "Connection: close\r\n\r\n";
      out += a.body;
      if (a.trickleMs > 0) {
        auto* timer = new QTimer(guard);
        auto left = std::make_shared<QByteArray>(out);
        QObject::connect(timer, &QTimer::timeout, guard, [guard, timer, left] {
          if (!guard) return;
          guard->write(left->left(1));
          left->remove(0, 1);
          if (left->isEmpty()) {
            timer->stop();
            guard->disconnectFromHost();
          }
        });
        timer->start(a.trickleMs);
        return;
      }
      guard->write(out);
      guard->disconnectFromHost();
    };
    if (a.delayMs > 0) QTimer::singleShot(a.delayMs, socket, write);
    else write();
  }

  bool tls_ = false;
  QSslCertificate certificate_;
  QSslKey key_;
  std::deque<ScriptedAnswer> queue_;
  std::vector<ReceivedRequest> requests_;
  int open_ = 0;
};

}  // namespace zelta::test
