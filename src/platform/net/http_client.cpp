#include "platform/net/http_client.h"

#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include "platform/net/http_wait_indicator.h"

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

struct ReplyDeleter {
  void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

QNetworkRequest buildRequest(const HttpRequest& r, const QList<QSslCertificate>& extraRoots) {
  QNetworkRequest req(r.url);
  // The peers speak HTTP/1.1, and a redirect is the peer's answer, not something to follow.
  req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!r.contentType.isEmpty()) req.setHeader(QNetworkRequest::ContentTypeHeader, r.contentType);
  if (!r.contentEncoding.isEmpty()) req.setRawHeader("Content-Encoding", r.contentEncoding);
  if (!r.accept.isEmpty()) req.setRawHeader("Accept", r.accept);
  if (!r.userAgent.isEmpty()) req.setHeader(QNetworkRequest::UserAgentHeader, r.userAgent);
  if (!r.userName.isEmpty() || !r.password.isEmpty()) {
    const QByteArray credentials = (r.userName + QLatin1Char(':') + r.password).toUtf8();
    req.setRawHeader("Authorization", "Basic " + credentials.toBase64());
  }
  if (r.readTimeoutMs > 0) req.setTransferTimeout(r.readTimeoutMs);
  if (r.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraRoots.isEmpty())
      tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraRoots);
    req.setSslConfiguration(tls);
  }
  return req;
}

QNetworkReply* start(QNetworkAccessManager& manager, const QNetworkRequest& req, const HttpRequest& r) {
  const QByteArray body = r.sendBody ? r.body : QByteArray();
  switch (r.method) {
    case HttpMethod::Get:
      return r.sendBody ? manager.sendCustomRequest(req, "GET", body) : manager.get(req);
    case HttpMethod::Post: return manager.post(req, body);
    case HttpMethod::Put: return manager.put(req, body);
    case HttpMethod::Delete:
      return r.sendBody ? manager.sendCustomRequest(req, "DELETE", body) : manager.deleteResource(req);
  }
  return manager.get(req);
}

[[noreturn]] void raiseTransport(QNetworkReply& reply) {
  switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
      throw HttpTransportError(TransportFailure::ConnectionRefused, HttpTransportError::refusedText());
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
      throw HttpTransportError(TransportFailure::HostNotFound, HttpTransportError::hostNotFoundText());
    case QNetworkReply::OperationCanceledError:  // only the transfer time-out cancels a call
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
      throw HttpTransportError(TransportFailure::Timeout, HttpTransportError::timeoutText());
    case QNetworkReply::SslHandshakeFailedError:
      throw HttpTransportError(TransportFailure::Tls, reply.errorString());
    default:
      throw HttpTransportError(TransportFailure::Other, reply.errorString());
  }
}

// Errors below ProxyConnectionRefusedError's range end are the connection's own; the higher ranges
// (content, protocol, server) are how Qt reports an HTTP status, which the peer did send.
bool isConnectionFailure(QNetworkReply::NetworkError e) {
  return e != QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied;
}

}  // namespace

HttpClient::HttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setProxy(const QNetworkProxy& proxy) { manager_->setProxy(proxy); }

void HttpClient::addTrustedCertificates(const QList<QSslCertificate>& certificates) {
  extraRoots_ += certificates;
}

HttpResponse HttpClient::send(const HttpRequest& request) {
  const QNetworkRequest req = buildRequest(request, extraRoots_);
  ReplyPtr reply(start(*manager_, req, request));

  std::unique_ptr<HttpWaitIndicator> indicator;
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    indicator = std::make_unique<HttpWaitIndicator>(request.url.host());
    indicator->show();
  }
  if (!reply->isFinished()) {
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
  }
  indicator.reset();

  const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (isConnectionFailure(reply->error()) || !statusAttribute.isValid()) raiseTransport(*reply);

  HttpResponse response;
  response.status = statusAttribute.toInt();
  response.body = reply->readAll();
  if (response.status < 200 || response.status > 299) {
    throw HttpStatusError(response.status,
                          reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                          response.body);
  }
  return response;
}

}  // namespace zelta::net
