/*
 * Decides which proxy a URL is reached through. proxyFor() looks at the resource's setting first,
 * then at the environment variable for the scheme, and drops the latter when the no_proxy list
 * matches host and port. Whichever address remains is parsed by proxyFromAddress(). Where no
 * usable proxy results, the answer is an explicit NoProxy, not DefaultProxy.
 */
#include "platform/net/proxy_choice.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace zelta::net {

namespace {

bool isDirect(const QString& setting) {
  const QString s = setting.trimmed().toLower();
  return s == QLatin1String("direto") || s == QLatin1String("direct") || s == QLatin1String("none");
}

QString environmentValue(const QProcessEnvironment& env, const char* lower, const char* upper) {
  QString value = env.value(QLatin1String(lower)).trimmed();
  // The lower-case name wins; a blank value counts as unset. A null upper means there is no
  // capital form to try.
  if (value.isEmpty() && upper) value = env.value(QLatin1String(upper)).trimmed();
  return value;
}

bool entryMatches(QString entry, const QString& host, int port) {
  entry = entry.trimmed().toLower();
  if (entry.isEmpty()) return false;
  if (entry == QLatin1String("*")) return true;
  // A trailing ":port" (an IPv6 address comes in brackets when it has one).
  int entryPort = -1;
  if (entry.startsWith(QLatin1Char('['))) {
    const int close = entry.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    if (entry.mid(close + 1).startsWith(QLatin1Char(':'))) entryPort = entry.mid(close + 2).toInt();
    entry = entry.mid(1, close - 1);
  } else if (entry.count(QLatin1Char(':')) == 1) {
    const int colon = entry.indexOf(QLatin1Char(':'));
    entryPort = entry.mid(colon + 1).toInt();
    entry = entry.left(colon);
  }
  // Without a port entryPort is still -1, and the entry covers every port.
  if (entryPort > 0 && entryPort != port) return false;

  const QHostAddress address(host);
  if (!address.isNull()) {
    if (entry.contains(QLatin1Char('/'))) return address.isInSubnet(QHostAddress::parseSubnet(entry));
    return QHostAddress(entry) == address;
  }
  const QString name = host.toLower();
  const QString domain = entry.startsWith(QLatin1Char('.')) ? entry.mid(1) : entry;
  // The dot keeps to label borders: "planta" matches "planta" and "api.planta" but not
  // "minhaplanta".
  return name == domain || name.endsWith(QLatin1Char('.') + domain);
}

}  // namespace

bool exemptFromProxy(const QString& host, int port, const QString& noProxy) {
  static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
  QString bare = host;
  if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']'))) bare = bare.mid(1, bare.size() - 2);
  for (const QString& entry : noProxy.split(separators, Qt::SkipEmptyParts))
    if (entryMatches(entry, bare, port)) return true;
  return false;
}

QNetworkProxy proxyFromAddress(const QString& address) {
  QString text = address.trimmed();
  if (text.isEmpty()) return QNetworkProxy(QNetworkProxy::NoProxy);
  // "proxy:3128" would otherwise be read with "proxy" as its scheme.
  if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("http://"));
  const QUrl url(text, QUrl::StrictMode);
  // Only HTTP proxies (CONNECT for HTTPS): what a plant's network offers.
  if (!url.isValid() || url.host().isEmpty() || url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
    return QNetworkProxy(QNetworkProxy::NoProxy);
  QNetworkProxy proxy(QNetworkProxy::HttpProxy, url.host(), static_cast<quint16>(url.port(3128)));
  if (!url.userName().isEmpty()) {
    proxy.setUser(url.userName(QUrl::FullyDecoded));
    proxy.setPassword(url.password(QUrl::FullyDecoded));
  }
  return proxy;
}

QNetworkProxy proxyFor(const QUrl& url, const QString& resourceSetting, const QProcessEnvironment& environment) {
  if (isDirect(resourceSetting)) return QNetworkProxy(QNetworkProxy::NoProxy);
  // Once the resource gives an address the environment is not consulted, even if that address
  // turns out unusable.
  if (!resourceSetting.trimmed().isEmpty()) return proxyFromAddress(resourceSetting);
  const bool https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  const QString address =
      https ? environmentValue(environment, "https_proxy", "HTTPS_PROXY") : environmentValue(environment, "http_proxy", nullptr);
  if (address.isEmpty()) return QNetworkProxy(QNetworkProxy::NoProxy);
  if (exemptFromProxy(url.host(), url.port(https ? 443 : 80), environmentValue(environment, "no_proxy", "NO_PROXY")))
    return QNetworkProxy(QNetworkProxy::NoProxy);
  return proxyFromAddress(address);
}

}  // namespace zelta::net
