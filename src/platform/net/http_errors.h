#pragma once
// How an HTTP call fails.
//  - HttpStatusError: the peer answered, with a status outside 200–299 (redirects are not
//    followed, so 3xx is one too). Carries the status and the body as received.
//  - HttpTransportError: no answer at all (refused, unreachable, timed out, the peer's certificate
//    not trusted, the connection dropped).
#include <stdexcept>
#include <QByteArray>
#include <QString>

namespace zelta::net {

class HttpStatusError : public std::runtime_error {
public:
  HttpStatusError(int status, const QString& reason, QByteArray body);

  int status() const { return status_; }
  const QByteArray& body() const { return body_; }
  // "HTTP/1.1 500 Internal Server Error"
  QString message() const { return QString::fromUtf8(what()); }

private:
  int status_;
  QByteArray body_;
};

enum class TransportFailure { ConnectionRefused, HostNotFound, Timeout, Tls, Other };

class HttpTransportError : public std::runtime_error {
public:
  HttpTransportError(TransportFailure kind, const QString& message);

  TransportFailure kind() const { return kind_; }
  QString message() const { return QString::fromUtf8(what()); }

  // The suite's integration log tells a receiver that is not running from every other failure by
  // the socket error number 10061 at characters 16 to 20 of the failure's text, the wording the
  // network layer of the suite has always used. A refused connection is worded the same way here.
  static QString refusedText() { return QStringLiteral("Socket Error # 10061\r\nConnection refused."); }
  static QString hostNotFoundText() { return QStringLiteral("Socket Error # 11001\r\nHost not found."); }
  static QString timeoutText() { return QStringLiteral("Read timed out."); }

private:
  TransportFailure kind_;
};

}  // namespace zelta::net
