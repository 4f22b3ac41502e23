// Which proxy a call takes: the environment's https_proxy/http_proxy/no_proxy and a resource's own
// setting, and calls that really go through a proxy on loopback (HTTPS in a CONNECT tunnel with
// the peer's certificate still checked) or around it.
#include <gtest/gtest.h>
#include <QProcessEnvironment>

#include "platform/net/http_client.h"
#include "platform/net/proxy_choice.h"
#include "platform/net_http/loopback_http_server.h"
#include "platform/net_http/throwaway_pki.h"
#include "platform/net_http/tunnel_proxy.h"

using namespace zelta::net;
using zelta::test::LoopbackHttpServer;
using zelta::test::TunnelProxy;

namespace {

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> values) {
  QProcessEnvironment env;
  for (const auto& [name, value] : values) env.insert(QLatin1String(name), QLatin1String(value));
  return env;
}

// The environment of this process for as long as the object lives.
struct Environment {
  explicit Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* n : {"http_proxy", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"}) qunsetenv(n);
    for (const auto& [name, value] : values) {
      qputenv(name, value);
      names.push_back(name);
    }
  }
  ~Environment() {
    for (const char* n : names) qunsetenv(n);
  }
  std::vector<const char*> names;
};

HttpRequest post(const QString& url) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = QUrl(url);
  r.body = "{}";
  r.contentType = "application/json";
  return r;
}

}  // namespace

struct ProxyCase {
  const char* name;
  const char* url;
  const char* setting;
  QProcessEnvironment env;
  const char* expected;  // "host:port" of the proxy, or "" for none
};

class ProxyChoice : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyChoice, FollowsTheSettingThenTheEnvironment) {
  const ProxyCase& c = GetParam();
  const QNetworkProxy p = proxyFor(QUrl(QLatin1String(c.url)), QLatin1String(c.setting), c.env);
  const QString got =
      p.type() == QNetworkProxy::HttpProxy ? p.hostName() + QLatin1Char(':') + QString::number(p.port()) : QString();
  EXPECT_EQ(got, QLatin1String(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProxyChoice,
    ::testing::Values(ProxyCase{"NoEnvironmentNoProxy", "https://api.tervanta.com.br/x", "", environment({}), ""},
                      ProxyCase{"HttpsUsesHttpsProxy", "https://api.tervanta.com.br/x", "",
                                environment({{"https_proxy", "http://proxy.planta:3128"}, {"http_proxy", "http://outro:8080"}}),
                                "proxy.planta:3128"},
                      ProxyCase{"CapitalHttpsProxy", "https://api.tervanta.com.br/x", "",
                                environment({{"HTTPS_PROXY", "proxy.planta:8000"}}), "proxy.planta:8000"},
                      ProxyCase{"HttpUsesHttpProxy", "http://receptor:8089/x", "",
                                environment({{"http_proxy", "http://proxy.planta:3128/"}}), "proxy.planta:3128"},
                      ProxyCase{"CapitalHttpProxyIsNotRead", "http://receptor:8089/x", "",
                                environment({{"HTTP_PROXY", "http://intruso:1"}}), ""},
                      ProxyCase{"NoProxyDomain", "https://api.tervanta.com.br/x", "",
                                environment({{"https_proxy", "http://p:3128"}, {"no_proxy", "localhost, .com.br"}}), ""},
                      ProxyCase{"NoProxyDomainWithoutDot", "https://api.tervanta.com.br/x", "",
                                environment({{"https_proxy", "http://p:3128"}, {"no_proxy", "tervanta.com.br"}}), ""},
                      ProxyCase{"NoProxySuffixIsNotAnotherDomain", "https://api.xtervanta.com.br/x", "",
                                environment({{"https_proxy", "http://p:3128"}, {"no_proxy", "tervanta.com.br"}}), "p:3128"},
                      ProxyCase{"NoProxyNetwork", "http://10.1.2.3:8089/x", "",
                                environment({{"http_proxy", "http://p:3128"}, {"NO_PROXY", "10.0.0.0/8"}}), ""},
                      ProxyCase{"NoProxyOtherPort", "http://receptor:8089/x", "",
                                environment({{"http_proxy", "http://p:3128"}, {"no_proxy", "receptor:9000"}}), "p:3128"},
                      ProxyCase{"NoProxyStar", "http://receptor:8089/x", "",
                                environment({{"http_proxy", "http://p:3128"}, {"no_proxy", "*"}}), ""},
                      ProxyCase{"ResourceSettingWins", "https://api.tervanta.com.br/x", "http://proxy.recurso:9090",
                                environment({{"https_proxy", "http://p:3128"}, {"no_proxy", "*"}}), "proxy.recurso:9090"},
                      ProxyCase{"ResourceDirectWins", "https://api.tervanta.com.br/x", "direto",
                                environment({{"https_proxy", "http://p:3128"}}), ""},
                      ProxyCase{"NotAnHttpProxy", "https://api.tervanta.com.br/x", "",
                                environment({{"https_proxy", "socks5://p:1080"}}), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProxyAddress, CarriesItsCredentials) {
  const QNetworkProxy p = proxyFromAddress(QStringLiteral("http://planta%40rede:s%3Anha@proxy.planta:3128"));
  EXPECT_EQ(p.user(), QStringLiteral("planta@rede"));
  EXPECT_EQ(p.password(), QStringLiteral("s:nha"));
}

// http_proxy: the plain call goes to the proxy, in absolute form, with the proxy's credentials,
// and reaches the receiver through it.
TEST(ThroughProxy, PlainCallGoesThroughHttpProxy) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  TunnelProxy proxy;
  ASSERT_TRUE(proxy.start());
  const QString withUser = proxy.address().replace(QStringLiteral("http://"), QStringLiteral("http://planta:rede@"));
  Environment env({{"http_proxy", qPrintable(withUser)}});
  HttpClient client;
  EXPECT_EQ(client.send(post(server.baseUrl() + "/webhooks")).status, 200);
  ASSERT_EQ(proxy.requestLines().size(), 1);
  EXPECT_EQ(proxy.requestLines()[0], "POST " + server.baseUrl().toLatin1() + "/webhooks HTTP/1.1");
  EXPECT_EQ(proxy.lastAuthorization(), "Basic " + QByteArray("planta:rede").toBase64());
  ASSERT_EQ(server.requests().size(), 1u);
}

// https_proxy: a CONNECT tunnel, inside which the peer's certificate is checked as ever: trusted,
// the call goes through; untrusted, it fails before any request is written.
TEST(ThroughProxy, HttpsGoesThroughConnectAndStillVerifiesThePeer) {
  const auto& pki = zelta::test::throwAwayPki();
  LoopbackHttpServer server;
  server.useTls(pki.server, pki.serverKey);
  ASSERT_TRUE(server.start());
  TunnelProxy proxy;
  ASSERT_TRUE(proxy.start());
  Environment env({{"https_proxy", qPrintable(proxy.address())}});

  HttpClient trusting;
  trusting.addTrustedCertificates({pki.ca});
  const QString url = QStringLiteral("https://localhost:%1/seguro").arg(server.port());
  EXPECT_EQ(trusting.send(post(url)).status, 200);
  ASSERT_EQ(proxy.requestLines().size(), 1);
  EXPECT_EQ(proxy.requestLines()[0], QStringLiteral("CONNECT localhost:%1 HTTP/1.1").arg(server.port()).toLatin1());
  ASSERT_EQ(server.requests().size(), 1u);

  HttpClient notTrusting;
  try {
    notTrusting.send(post(url));
    FAIL() << "an untrusted certificate was accepted through the proxy";
  } catch (const HttpTransportError& e) {
    EXPECT_EQ(e.kind(), TransportFailure::Tls) << qPrintable(e.message());
  }
  EXPECT_EQ(proxy.requestLines().size(), 2);
  EXPECT_EQ(server.requests().size(), 1u);
}

// no_proxy names the receiver: the call goes straight to it and the proxy sees nothing. A
// resource's own setting sends it through the proxy all the same.
TEST(ThroughProxy, NoProxyHostGoesDirectUnlessItsResourceSaysOtherwise) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  TunnelProxy proxy;
  ASSERT_TRUE(proxy.start());
  Environment env({{"http_proxy", qPrintable(proxy.address())}, {"no_proxy", "localhost,127.0.0.1"}});
  HttpClient client;
  EXPECT_EQ(client.send(post(server.baseUrl() + "/direto")).status, 200);
  EXPECT_TRUE(proxy.requestLines().isEmpty());
  EXPECT_EQ(server.requests().size(), 1u);

  HttpRequest viaResource = post(server.baseUrl() + "/pelo-recurso");
  viaResource.proxy = proxy.address();
  EXPECT_EQ(client.send(viaResource).status, 200);
  EXPECT_EQ(proxy.requestLines().size(), 1);
  EXPECT_EQ(server.requests().size(), 2u);
}
