#include "platform/net/http_client.h"

#include <optional>
#include <QApplication>
#include <QEventLoop>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include "platform/net/http_wait_indicator.h"
#include "platform/net/proxy_choice.h"

namespace zelta::net {

const char* methodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
  }
  return "GET";
}

namespace {

bool isHttps(const QUrl& url) { return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

quint16 portOf(const QUrl& url) { return static_cast<quint16>(url.port(isHttps(url) ? 443 : 80)); }

// The head of the request as it goes on the wire. Every exchange has a connection of its own that
// the request closes: nothing is left open to be reused, and so nothing is ever sent again.
QByteArray requestHead(const HttpRequest& r, const QByteArray& target, const QByteArray& cookies, const QNetworkProxy& viaProxy) {
  const QByteArray host = r.url.authority(QUrl::RemoveUserInfo | QUrl::FullyEncoded).toUtf8();
  QByteArray head = QByteArray(methodName(r.method)) + ' ' + target + " HTTP/1.1\r\n";
  head += "Host: " + host + "\r\n";
  if (!r.userAgent.isEmpty()) head += "User-Agent: " + r.userAgent + "\r\n";
  if (!r.accept.isEmpty()) head += "Accept: " + r.accept + "\r\n";
  if (!r.contentType.isEmpty()) head += "Content-Type: " + r.contentType + "\r\n";
  if (!r.contentEncoding.isEmpty()) head += "Content-Encoding: " + r.contentEncoding + "\r\n";
  if (!r.userName.isEmpty() || !r.password.isEmpty()) {
    const QByteArray credentials = (r.userName + QLatin1Char(':') + r.password).toUtf8();
    head += "Authorization: Basic " + credentials.toBase64() + "\r\n";
  }
  if (!cookies.isEmpty()) head += "Cookie: " + cookies + "\r\n";
  if (viaProxy.type() == QNetworkProxy::HttpProxy && !viaProxy.user().isEmpty()) {
    const QByteArray credentials = (viaProxy.user() + QLatin1Char(':') + viaProxy.password()).toUtf8();
    head += "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
  }
  const bool withBody = r.sendBody && (!r.body.isEmpty() || r.method == HttpMethod::Post || r.method == HttpMethod::Put);
  if (withBody) head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  return withBody ? head + r.body : head;
}

// What has arrived of the answer, read as far as it goes.
struct Answer {
  int status = 0;
  QByteArray reason;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  bool complete = false;
  bool malformed = false;
};

// Chunked transfer coding: true when the last chunk has arrived; malformed on a bad size line.
bool decodeChunked(const QByteArray& data, qsizetype at, QByteArray& out, bool& malformed) {
  out.clear();
  while (true) {
    const qsizetype eol = data.indexOf("\r\n", at);
    if (eol < 0) return false;
    QByteArray sizeLine = data.mid(at, eol - at);
    const qsizetype semicolon = sizeLine.indexOf(';');
    if (semicolon >= 0) sizeLine.truncate(semicolon);
    bool ok = false;
    const qlonglong size = sizeLine.trimmed().toLongLong(&ok, 16);
    if (!ok || size < 0) {
      malformed = true;
      return false;
    }
    at = eol + 2;
    if (size == 0) return data.indexOf("\r\n\r\n", eol) >= 0 || data.mid(at, 2) == "\r\n";
    if (data.size() < at + size + 2) return false;
    out += data.mid(at, size);
    at += size + 2;
  }
}

// Reads the answer from what arrived so far; closed tells whether the peer has hung up.
Answer parseAnswer(const QByteArray& data, bool closed) {
  Answer a;
  qsizetype start = 0;
  while (true) {
    const qsizetype end = data.indexOf("\r\n\r\n", start);
    if (end < 0) return a;
    const QList<QByteArray> lines = data.mid(start, end - start).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    bool ok = false;
    a.status = statusLine.value(1).toInt(&ok);
    if (!statusLine.value(0).startsWith("HTTP/") || !ok) {
      a.malformed = true;
      return a;
    }
    a.reason = lines.value(0).trimmed().split(' ').mid(2).join(' ');
    a.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) a.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    start = end + 4;
    if (a.status >= 100 && a.status < 200) continue;  // an interim answer: the real one follows
    break;
  }
  auto header = [&](const char* name) {
    for (const auto& h : a.headers)
      if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return QByteArray();
  };
  if (a.status == 204 || a.status == 304) {
    a.complete = true;
  } else if (header("Transfer-Encoding").toLower().contains("chunked")) {
    a.complete = decodeChunked(data, start, a.body, a.malformed);
  } else if (const QByteArray length = header("Content-Length"); !length.isEmpty()) {
    bool ok = false;
    const qlonglong n = length.toLongLong(&ok);
    if (!ok || n < 0) {
      a.malformed = true;
      return a;
    }
    a.body = data.mid(start, n);
    a.complete = a.body.size() == n;
  } else {
    a.body = data.mid(start);  // the body ends where the connection does
    a.complete = closed;
  }
  return a;
}

// The technical detail goes after the Portuguese text, between parentheses.
QString withDetail(const QString& text, const QString& detail) {
  return detail.isEmpty() ? text + QLatin1Char('.') : QStringLiteral("%1 (%2).").arg(text, detail);
}

}  // namespace

HttpClient::HttpClient() : cookies_(std::make_unique<QNetworkCookieJar>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setProxy(const QNetworkProxy& proxy) { proxy_ = proxy; }

void HttpClient::addTrustedCertificates(const QList<QSslCertificate>& certificates) { extraRoots_ += certificates; }

HttpResponse HttpClient::send(const HttpRequest& request) {
  const QUrl& url = request.url;
  const bool https = isHttps(url);
  // The client's own proxy when one was set, else the resource's setting or the environment.
  const QNetworkProxy proxy = proxy_.type() == QNetworkProxy::DefaultProxy ? proxyFor(url, request.proxy) : proxy_;
  // A plain request through an HTTP proxy goes to the proxy with the peer's full address; an
  // encrypted one goes through a tunnel the proxy opens (CONNECT), and the peer's certificate is
  // checked through it as on a direct connection.
  const bool viaProxy = proxy.type() == QNetworkProxy::HttpProxy && !https;
  QByteArray target = viaProxy ? url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                               : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (target.isEmpty()) target = "/";
  QByteArray cookieHeader;
  for (const QNetworkCookie& c : cookies_->cookiesForUrl(url)) {
    if (!cookieHeader.isEmpty()) cookieHeader += "; ";
    cookieHeader += c.toRawForm(QNetworkCookie::NameAndValueOnly);
  }
  const QByteArray wire = requestHead(request, target, cookieHeader, viaProxy ? proxy : QNetworkProxy());

  QSslSocket socket;
  if (viaProxy) socket.setProxy(QNetworkProxy::NoProxy);
  else socket.setProxy(proxy);

  QEventLoop loop;
  QByteArray received;
  bool closed = false;
  std::optional<HttpTransportError> failure;
  QStringList tlsErrors;
  qint64 written = 0;  // bytes of the request the network took
  // The request was handed to the socket: from then on it may reach the peer, even when the call
  // ends (a user's cancel included) before the socket reports the bytes gone.
  bool handed = false;
  auto send = [&] {
    handed = true;
    socket.write(wire);
  };
  auto fail = [&](TransportFailure kind, const QString& message) {
    if (!failure) failure.emplace(kind, message, handed || written > 0);
    loop.quit();
  };

  // The time-out counts silence: it starts again whenever the peer or the connection makes progress.
  const int timeoutMs = request.readTimeoutMs > 0 ? request.readTimeoutMs : HttpRequest::kDefaultReadTimeoutMs;
  QTimer silence;
  silence.setSingleShot(true);
  silence.setInterval(timeoutMs);
  auto progress = [&] { silence.start(); };
  QObject::connect(&silence, &QTimer::timeout, &loop,
                   [&] { fail(TransportFailure::Timeout, HttpTransportError::timeoutText(timeoutMs)); });
  // The deadline counts the whole call, whatever the peer does meanwhile.
  const int deadlineMs = request.deadlineMs > 0 ? request.deadlineMs : HttpRequest::kDefaultDeadlineMs;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setInterval(deadlineMs);
  QObject::connect(&deadline, &QTimer::timeout, &loop,
                   [&] { fail(TransportFailure::Timeout, HttpTransportError::deadlineText(deadlineMs)); });

  auto check = [&] {
    const Answer a = parseAnswer(received, closed);
    if (a.malformed) fail(TransportFailure::Other, HttpTransportError::malformedText());
    else if (a.complete) loop.quit();
    else if (closed) fail(TransportFailure::Dropped, HttpTransportError::droppedText());
  };
  QObject::connect(&socket, &QSslSocket::connected, &loop, [&] {
    progress();
    if (!https) send();
  });
  QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] {
    progress();
    send();
  });
  QObject::connect(&socket, &QSslSocket::bytesWritten, &loop, [&](qint64 n) {
    written += n;
    progress();
  });
  QObject::connect(&socket, &QSslSocket::readyRead, &loop, [&] {
    progress();
    received += socket.readAll();
    check();
  });
  QObject::connect(&socket, &QSslSocket::disconnected, &loop, [&] {
    received += socket.readAll();
    closed = true;
    check();
  });
  QObject::connect(&socket, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) {
    for (const QSslError& e : errors) tlsErrors << e.errorString();
  });
  QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
    switch (e) {
      case QAbstractSocket::RemoteHostClosedError:  // the disconnected signal judges what arrived
        return;
      case QAbstractSocket::ConnectionRefusedError:
      case QAbstractSocket::ProxyConnectionRefusedError:
        return fail(TransportFailure::ConnectionRefused, HttpTransportError::refusedText());
      case QAbstractSocket::HostNotFoundError:
      case QAbstractSocket::ProxyNotFoundError:
        return fail(TransportFailure::HostNotFound, HttpTransportError::hostNotFoundText());
      case QAbstractSocket::SocketTimeoutError:
      case QAbstractSocket::ProxyConnectionTimeoutError:
        return fail(TransportFailure::Timeout, HttpTransportError::timeoutText(timeoutMs));
      case QAbstractSocket::SslHandshakeFailedError:
      case QAbstractSocket::SslInternalError:
      case QAbstractSocket::SslInvalidUserDataError:
        return fail(TransportFailure::Tls,
                    withDetail(QStringLiteral("Não foi possível estabelecer a conexão segura com o servidor: o "
                                              "certificado dele não é confiável ou a negociação falhou"),
                               tlsErrors.isEmpty() ? socket.errorString() : tlsErrors.join(QStringLiteral("; "))));
      default:
        return fail(TransportFailure::Other,
                    withDetail(QStringLiteral("Falha na comunicação com o servidor"), socket.errorString()));
    }
  });

  if (https) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraRoots_.isEmpty()) tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraRoots_);
    socket.setSslConfiguration(tls);
    socket.connectToHostEncrypted(url.host(), portOf(url));
  } else if (viaProxy) {
    socket.connectToHost(proxy.hostName(), proxy.port());
  } else {
    socket.connectToHost(url.host(), portOf(url));
  }
  progress();
  deadline.start();

  // The user may end the wait: the call fails there and then, and the connection is closed, so
  // the peer sees it go while it still holds the request.
  std::unique_ptr<HttpWaitIndicator> indicator;
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    const QString address = url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
    const QString peer = request.peerName.isEmpty() ? address : request.peerName;
    indicator = std::make_unique<HttpWaitIndicator>(peer);
    QObject::connect(indicator.get(), &HttpWaitIndicator::cancelRequested, &loop, [&] {
      fail(TransportFailure::Cancelled, HttpTransportError::cancelledText(peer, indicator->elapsedSeconds()));
    });
    indicator->show();
  }
  if (!failure) loop.exec();
  indicator.reset();
  silence.stop();
  deadline.stop();
  QObject::disconnect(&socket, nullptr, &loop, nullptr);
  socket.abort();
  if (failure) throw *failure;

  const Answer a = parseAnswer(received, true);
  for (const auto& h : a.headers)
    if (h.first.compare("Set-Cookie", Qt::CaseInsensitive) == 0)
      cookies_->setCookiesFromUrl(QNetworkCookie::parseCookies(h.second), url);
  HttpResponse response;
  response.status = a.status;
  response.body = a.body;
  if (response.status < 200 || response.status > 299)
    throw HttpStatusError(response.status, QString::fromLatin1(a.reason), response.body);
  return response;
}

}  // namespace zelta::net
