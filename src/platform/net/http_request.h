#pragma once
// One HTTP exchange as the module's integrations describe it: method, address, body and the
// headers the peers expect. What goes on the wire is exactly this, plus what HTTP/1.1 itself needs.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace zelta::net {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
  HttpMethod method = HttpMethod::Post;
  QUrl url;
  // Sent with every method, GET and DELETE included, unless sendBody is false.
  QByteArray body;
  bool sendBody = true;
  QByteArray contentType;      // "Content-Type" (none when empty)
  QByteArray contentEncoding;  // "Content-Encoding" (none when empty)
  QByteArray accept;           // "Accept" (none when empty)
  QByteArray userAgent;        // "User-Agent" (the client's default when empty)
  // Basic authentication, sent with the first request rather than after a 401 challenge: the
  // peers answer a request without credentials with an error, not with a challenge.
  QString userName;
  QString password;
  // Longest silence while waiting for the peer, in milliseconds. There is no waiting for ever: 0
  // (or less) means the default.
  static constexpr int kDefaultReadTimeoutMs = 120000;
  int readTimeoutMs = kDefaultReadTimeoutMs;
  // Longest the whole call may take, from the connection to the answer's last byte, in
  // milliseconds: a peer that keeps the silence short by trickling bytes is given up all the same.
  // 0 (or less) means the default.
  static constexpr int kDefaultDeadlineMs = 60000;
  int deadlineMs = kDefaultDeadlineMs;
  // Whom the wait window names as the peer being called ("TervantaWebhooks (host:port)"); the
  // address's host and port when empty.
  QString peerName;
  // The resource's own proxy setting (see proxy_choice.h): empty to follow the environment.
  QString proxy;
};

struct HttpResponse {
  int status = 0;
  QByteArray body;
};

const char* methodName(HttpMethod method);

}  // namespace zelta::net
