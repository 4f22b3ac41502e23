#pragma once
// How an HTTP call fails.
//  - HttpStatusError: the peer answered, with a status outside 200–299 (redirects are not
//    followed, so 3xx is one too). Carries the status and the body as received.
//  - HttpTransportError: no answer at all (refused, unreachable, timed out, the peer's certificate
//    not trusted, the connection dropped before the answer, an answer that is not HTTP, the user
//    cancelled the wait). Its text is
//    Portuguese, with the technical detail after it. requestSent() tells whether any of the request
//    had gone out when the call failed: then the peer may have received it and acted on it.
#include <stdexcept>
#include <QByteArray>
#include <QLocale>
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

enum class TransportFailure { ConnectionRefused, HostNotFound, Timeout, Tls, Dropped, Cancelled, Other };

class HttpTransportError : public std::runtime_error {
public:
  HttpTransportError(TransportFailure kind, const QString& message, bool requestSent = false);

  TransportFailure kind() const { return kind_; }
  bool requestSent() const { return requestSent_; }
  QString message() const { return QString::fromUtf8(what()); }

  // The suite's integration log tells a receiver that is not running from every other failure by
  // the socket error number 10061 at characters 16 to 20 of the failure's text, the way the
  // network layer of the suite has always numbered it. A refused connection starts the same way.
  static QString refusedText() {
    return QStringLiteral(
        "Socket Error # 10061\r\nConexão recusada: o servidor não está no ar ou não aceita "
        "conexões nesta porta (Connection refused).");
  }
  static QString hostNotFoundText() {
    return QStringLiteral(
        "Socket Error # 11001\r\nServidor não encontrado: verifique o endereço configurado "
        "(Host not found).");
  }
  static QString timeoutText(int ms) {
    return QStringLiteral("Tempo de espera esgotado: o servidor não respondeu em %1 segundos (Read timed out).")
        .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ms / 1000.0, 'g', 6));
  }
  static QString deadlineText(int ms) {
    return QStringLiteral(
               "Tempo limite esgotado: o servidor não concluiu a resposta em %1 segundos (Deadline "
               "exceeded).")
        .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ms / 1000.0, 'g', 6));
  }
  static QString droppedText() {
    return QStringLiteral(
        "O servidor encerrou a conexão sem responder; o pedido não foi reenviado "
        "(Connection closed before the answer).");
  }
  // The user ended the wait on the wait window: the call is given up there and then.
  static QString cancelledText(const QString& peer, int seconds) {
    return QStringLiteral(
               "Chamada cancelada pelo usuário após %1 s aguardando a resposta de %2 (Cancelled by the "
               "user).")
        .arg(seconds)
        .arg(peer);
  }
  static QString malformedText() {
    return QStringLiteral("O servidor respondeu fora do protocolo HTTP (Malformed HTTP answer).");
  }

private:
  TransportFailure kind_;
  bool requestSent_;
};

}  // namespace zelta::net
