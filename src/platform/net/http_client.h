#pragma once
// The HTTP/1.1 client of the integrations.
//  - A call runs to completion on the calling (interface) thread's event loop behind a modal wait
//    indicator, so screens, sockets and timers keep running while the user cannot start another action.
//  - The wait indicator names the peer (the request's peerName) and the time waited; its
//    "Cancelar" ends the call at once with HttpTransportError Cancelled (requestSent as for any
//    failure) and closes the connection.
//  - Each call has a connection of its own, closed with the answer ("Connection: close"); a request
//    is written once and never sent again on its own, whatever the method and however the peer
//    hangs up (a POST repeated by the transport would be a second invoice at the receiver).
//  - The request's read time-out ends a call whose peer stays silent that long, and its deadline
//    one that takes longer than that as a whole, however lively the peer keeps it.
//  - A failure after any of the request went out says so (HttpTransportError::requestSent): the
//    peer may hold what was asked of it.
//  - HTTPS peers are verified against the system's trusted roots; verification cannot be switched
//    off, only more roots added (a plant's own CA).
//  - Cookies the peers set are kept for the life of the client.
//  - Failures are worded in Portuguese, the technical detail after the text.
#include <memory>
#include <QList>
#include <QNetworkProxy>
#include <QSslCertificate>

#include "platform/net/http_errors.h"
#include "platform/net/http_request.h"

class QNetworkCookieJar;

namespace zelta::net {

class HttpClient {
public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A proxy for every call of this client; without one (DefaultProxy), each call follows its
  // resource's setting and the environment (proxy_choice.h).
  void setProxy(const QNetworkProxy& proxy);
  // Certificates trusted in addition to the system's roots.
  void addTrustedCertificates(const QList<QSslCertificate>& certificates);
  const QList<QSslCertificate>& trustedCertificates() const { return extraRoots_; }

  // Sends the request and waits for the whole answer. Returns it when its status is 2xx; raises
  // HttpStatusError for any other status and HttpTransportError when there is no answer.
  HttpResponse send(const HttpRequest& request);

private:
  std::unique_ptr<QNetworkCookieJar> cookies_;
  QNetworkProxy proxy_{QNetworkProxy::DefaultProxy};
  QList<QSslCertificate> extraRoots_;
};

}  // namespace zelta::net
