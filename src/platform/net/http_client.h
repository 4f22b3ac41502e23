#pragma once
// The HTTP client of the integrations. A call runs to completion on the calling (interface)
// thread's event loop behind a modal wait indicator, so screens, sockets and timers keep running
// while the user cannot start another action. HTTPS peers are verified against the system's
// trusted roots; verification cannot be switched off, only more roots added (a plant's own CA).
// Cookies the peers set are kept for the life of the client.
#include <memory>
#include <QList>
#include <QNetworkProxy>
#include <QSslCertificate>

#include "platform/net/http_errors.h"
#include "platform/net/http_request.h"

class QNetworkAccessManager;

namespace zelta::net {

class HttpClient {
public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void setProxy(const QNetworkProxy& proxy);
  // Certificates trusted in addition to the system's roots.
  void addTrustedCertificates(const QList<QSslCertificate>& certificates);
  const QList<QSslCertificate>& trustedCertificates() const { return extraRoots_; }

  // Sends the request and waits for the whole answer. Returns it when its status is 2xx; raises
  // HttpStatusError for any other status and HttpTransportError when there is no answer.
  HttpResponse send(const HttpRequest& request);

private:
  std::unique_ptr<QNetworkAccessManager> manager_;
  QList<QSslCertificate> extraRoots_;
};

}  // namespace zelta::net
