#pragma once
// Which proxy a call goes through, as a plant's network expects of every program:
//  - a resource's own setting wins: "http://proxy:3128" (user and password may come in the
//    address), or "direto" (also "direct", "none") for no proxy at all;
//  - otherwise the environment: https_proxy (HTTPS_PROXY) for https addresses, http_proxy for http
//    ones, unless no_proxy (NO_PROXY) names the host. HTTP_PROXY in capitals is not read: a CGI
//    program receives a client's "Proxy:" header under that name.
// no_proxy is a list separated by commas or blanks: "*" (every host), a host ("api.planta"), a
// domain and its hosts (".planta" or "planta"), an IP address, a network ("10.0.0.0/8",
// "fd00::/8"), each optionally with ":port". Host names are compared without regard to case.
// An HTTPS call through a proxy goes through a CONNECT tunnel: the peer's certificate is verified
// end to end as without a proxy.
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace zelta::net {

QNetworkProxy proxyFor(const QUrl& url, const QString& resourceSetting,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Whether no_proxy exempts that host and port.
bool exemptFromProxy(const QString& host, int port, const QString& noProxy);

// A proxy address ("http://user:pw@host:port", "host:port") as a proxy; NoProxy when it is not one.
QNetworkProxy proxyFromAddress(const QString& address);

}  // namespace zelta::net
