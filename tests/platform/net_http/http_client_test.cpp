// The HTTP layer against real servers on loopback: what arrives on the wire, how statuses and
// transport failures come back, TLS verification, and the modal wait indicator.
#include <optional>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "platform/net/http_wait_indicator.h"
#include "platform/net_http/loopback_http_server.h"
#include "platform/net_http/throwaway_pki.h"

using namespace zelta::net;
using zelta::test::LoopbackHttpServer;
using zelta::test::ScriptedAnswer;

namespace {

HttpRequest jsonRequest(const QString& url, HttpMethod method, const QByteArray& body) {
  HttpRequest r;
  r.method = method;
  r.url = QUrl(url);
  r.body = body;
  r.contentType = "application/json";
  r.contentEncoding = "UTF-8";
  r.accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
  r.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
  r.userName = QStringLiteral("integrador");
  r.password = QStringLiteral("s3nh@:ç");
  return r;
}

// A port nothing listens on: bound once, then released.
quint16 closedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace

struct MethodCase {
  HttpMethod method;
  QByteArray wireName;
};

class HttpMethods : public ::testing::TestWithParam<MethodCase> {};

// Every method carries the body byte for byte, with the headers the peers expect and the
// credentials on the first (and only) request.
TEST_P(HttpMethods, SendBodyAndHeadersOnTheFirstRequest) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  const QByteArray body = QStringLiteral(R"({"z":1,"a":"Integração","m":[1,2]})").toUtf8();

  HttpClient client;
  const HttpResponse answer = client.send(jsonRequest(server.baseUrl() + "/api/webhook", GetParam().method, body));

  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, QByteArray(R"({"status":"OK","message":"ok"})"));
  ASSERT_EQ(server.requests().size(), 1u);
  const auto& got = server.requests()[0];
  EXPECT_EQ(got.method, GetParam().wireName);
  EXPECT_EQ(got.target, "/api/webhook");
  EXPECT_EQ(got.version, "HTTP/1.1");
  EXPECT_EQ(got.body, body);
  EXPECT_EQ(got.header("Content-Type"), "application/json");
  EXPECT_EQ(got.header("Content-Encoding"), "UTF-8");
  EXPECT_EQ(got.header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
  EXPECT_EQ(got.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(got.header("Connection"), "close");  // nothing is left open to be reused
  EXPECT_EQ(got.header("Authorization"), "Basic " + QStringLiteral("integrador:s3nh@:ç").toUtf8().toBase64());
}

INSTANTIATE_TEST_SUITE_P(AllMethods, HttpMethods,
                         ::testing::Values(MethodCase{HttpMethod::Post, "POST"}, MethodCase{HttpMethod::Put, "PUT"},
                                           MethodCase{HttpMethod::Delete, "DELETE"}, MethodCase{HttpMethod::Get, "GET"}),
                         [](const auto& info) { return std::string(info.param.wireName.constData()); });

TEST(HttpClient, WithoutCredentialsSendsNoAuthorization) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  HttpRequest r = jsonRequest(server.baseUrl() + "/x", HttpMethod::Post, "{}");
  r.userName.clear();
  r.password.clear();
  HttpClient client;
  client.send(r);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_FALSE(server.requests()[0].hasHeader("Authorization"));
}

TEST(HttpClient, DeleteWithoutBodySendsNone) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  HttpRequest r = jsonRequest(server.baseUrl() + "/x", HttpMethod::Delete, "{\"a\":1}");
  r.sendBody = false;
  HttpClient client;
  client.send(r);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "DELETE");
  EXPECT_TRUE(server.requests()[0].body.isEmpty());
}

struct StatusCase {
  int status;
  QByteArray body;
};

class HttpStatuses : public ::testing::TestWithParam<StatusCase> {};

// A status outside 2xx is an answer: it comes back with its status and body as received,
// redirects included (they are not followed).
TEST_P(HttpStatuses, ComeBackAsStatusErrorsWithTheBody) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  ScriptedAnswer a = ScriptedAnswer::json(GetParam().status, GetParam().body);
  if (GetParam().status == 302) a.headers.append(qMakePair(QByteArray("Location"), server.baseUrl().toUtf8() + "/elsewhere"));
  server.answer(a);

  HttpClient client;
  try {
    client.send(jsonRequest(server.baseUrl() + "/x", HttpMethod::Post, "{}"));
    FAIL() << "no error for status " << GetParam().status;
  } catch (const HttpStatusError& e) {
    EXPECT_EQ(e.status(), GetParam().status);
    EXPECT_EQ(e.body(), GetParam().body);
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("HTTP/1.1 %1").arg(GetParam().status)));
  }
  EXPECT_EQ(server.requests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatuses,
                         ::testing::Values(StatusCase{500, R"({"status":"Erro","message":"falhou"})"}, StatusCase{403, ""},
                                           StatusCase{404, "not here"}, StatusCase{302, ""}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

// The integration log recognises a receiver that is not running by "10061" at characters 16–20.
TEST(HttpClient, RefusedConnectionIsWordedWithSocketError10061) {
  HttpClient client;
  try {
    client.send(jsonRequest(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()), HttpMethod::Post, "{}"));
    FAIL() << "no error";
  } catch (const HttpTransportError& e) {
    EXPECT_EQ(e.kind(), TransportFailure::ConnectionRefused);
    EXPECT_EQ(e.message().trimmed().mid(15, 5), QStringLiteral("10061"));
  }
}

TEST(HttpClient, SilentPeerEndsAtTheReadTimeout) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  ScriptedAnswer silent;
  silent.silent = true;
  server.answer(silent);
  HttpRequest r = jsonRequest(server.baseUrl() + "/x", HttpMethod::Put, "{}");
  r.readTimeoutMs = 300;
  HttpClient client;
  QElapsedTimer clock;
  clock.start();
  try {
    client.send(r);
    FAIL() << "no error";
  } catch (const HttpTransportError& e) {
    EXPECT_EQ(e.kind(), TransportFailure::Timeout);
    EXPECT_EQ(e.message(),
              QStringLiteral("Tempo de espera esgotado: o servidor não respondeu em 0,3 segundos "
                             "(Read timed out)."));
  }
  EXPECT_GE(clock.elapsed(), 250);
  EXPECT_LT(clock.elapsed(), 10000);
}

// Every way a call ends without an answer tells whether the request had gone out (the peer may
// hold it), and a peer that keeps the call alive byte by byte is given up at the call's deadline,
// not after as many silences as it cares to leave.
TEST(HttpClient, CallsWithoutAnAnswerEndInTimeAndSayWhetherThePeerMayHaveTheRequest) {
  ScriptedAnswer trickling = ScriptedAnswer::json(200, QByteArray(200, ' ') + R"({"status":"OK","message":"ok"})");
  trickling.trickleMs = 50;  // ten seconds for the whole answer, never silent for long
  ScriptedAnswer late = ScriptedAnswer::json(200, R"({"status":"OK","message":"ok"})");
  late.delayMs = 3000;
  ScriptedAnswer drop;
  drop.drop = true;
  struct Case {
    const char* name;
    std::optional<ScriptedAnswer> answer;  // none: nothing listens
    int readTimeoutMs;
    TransportFailure kind;
    QString message;
    bool requestSent;
  };
  const Case cases[] = {
      {"trickling peer", trickling, 2000, TransportFailure::Timeout, HttpTransportError::deadlineText(1000), true},
      {"late peer", late, 500, TransportFailure::Timeout, HttpTransportError::timeoutText(500), true},
      {"peer that hangs up", drop, 2000, TransportFailure::Dropped, HttpTransportError::droppedText(), true},
      {"nobody listening", std::nullopt, 2000, TransportFailure::ConnectionRefused, HttpTransportError::refusedText(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    if (c.answer) server.answer(*c.answer);
    const QString url = c.answer ? server.baseUrl() + "/nota" : QStringLiteral("http://127.0.0.1:%1/nota").arg(closedPort());
    HttpRequest r = jsonRequest(url, HttpMethod::Post, "{\"nota\":1}");
    r.readTimeoutMs = c.readTimeoutMs;
    r.deadlineMs = 1000;
    HttpClient client;
    QElapsedTimer clock;
    clock.start();
    try {
      client.send(r);
      ADD_FAILURE() << "no error";
    } catch (const HttpTransportError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.message(), c.message);
      EXPECT_EQ(e.requestSent(), c.requestSent);
    }
    EXPECT_LT(clock.elapsed(), 2900);  // before the late answer, and long before the trickle's end
  }
}

// While the peer takes its time, an application-modal indicator is up; it is gone afterwards.
TEST(HttpClient, WaitsBehindAModalIndicator) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  ScriptedAnswer slow = ScriptedAnswer::json(200, "{}");
  slow.delayMs = 300;
  server.answer(slow);

  QString modalName;
  Qt::WindowModality modality = Qt::NonModal;
  bool indicatorVisible = false;
  QTimer::singleShot(150, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modalName = modal->objectName();
      modality = modal->windowModality();
    }
    indicatorVisible = HttpWaitIndicator::current() && HttpWaitIndicator::current()->isVisible();
  });
  HttpClient client;
  client.send(jsonRequest(server.baseUrl() + "/x", HttpMethod::Post, "{}"));

  EXPECT_EQ(modalName, QStringLiteral("HttpWaitIndicator"));
  EXPECT_EQ(modality, Qt::ApplicationModal);
  EXPECT_TRUE(indicatorVisible);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(HttpWaitIndicator::current(), nullptr);
}

// The wait window names the peer and counts the seconds while the peer holds the call; "Cancelar"
// or Esc ends the call there and then (Enter does not): it fails as cancelled, says the request had
// gone out, and the peer sees its connection closed while it is still holding the call, long
// before any time-out.
TEST(HttpClient, CancellingTheWaitEndsTheCallWhileThePeerHoldsIt) {
  ScriptedAnswer silent;
  silent.silent = true;
  ScriptedAnswer trickling = ScriptedAnswer::json(200, QByteArray(2000, ' ') + "{}");
  trickling.trickleMs = 50;  // alive for a hundred seconds
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    bool byEsc;  // else the "Cancelar" button
  };
  const Case cases[] = {{"silent peer, Cancelar", silent, false}, {"trickling peer, Esc", trickling, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.answer(c.answer);
    HttpRequest r = jsonRequest(server.baseUrl() + "/nota", HttpMethod::Post, "{\"nota\":1}");
    r.peerName = QStringLiteral("Receptor de notas");
    r.readTimeoutMs = 30000;  // only the user ends this call within seconds
    r.deadlineMs = 30000;

    QStringList shown;  // what the window said, each change once
    int heldOpen = -1;  // the peer's open connections when the user cancels
    bool enterCancelled = false;
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
      HttpWaitIndicator* w = HttpWaitIndicator::current();
      if (!w || !w->isVisible() || w->cancelled()) return;
      if (shown.isEmpty() || shown.last() != w->message()) shown << w->message();
      if (shown.size() < 2) return;  // the time has moved on once
      heldOpen = server.openConnections();
      QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
      if (c.byEsc) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &enter);
        enterCancelled = w->cancelled();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &esc);
      } else {
        auto* cancel = w->findChild<QPushButton*>(QStringLiteral("B_Cancelar"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancelar"));
        cancel->click();
      }
    });
    user.start();
    HttpClient client;
    try {
      client.send(r);
      ADD_FAILURE() << "no error";
    } catch (const HttpTransportError& e) {
      EXPECT_EQ(e.kind(), TransportFailure::Cancelled) << e.message().toStdString();
      EXPECT_TRUE(e.requestSent());
      EXPECT_TRUE(e.message().startsWith(QStringLiteral("Chamada cancelada pelo usuário após "))) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QStringLiteral("Receptor de notas")));
    }
    user.stop();
    EXPECT_FALSE(enterCancelled);
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Aguardando resposta de Receptor de notas… 0 s"));
    EXPECT_EQ(shown[1], QStringLiteral("Aguardando resposta de Receptor de notas… 1 s"));
    EXPECT_EQ(heldOpen, 1);
    // The client closed the connection: the peer, which never closes it, sees it go.
    QElapsedTimer clock;
    clock.start();
    while (server.openConnections() > 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server.openConnections(), 0);
    EXPECT_EQ(HttpWaitIndicator::current(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(HttpClient, KeepsCookiesWithinOneClient) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  ScriptedAnswer first = ScriptedAnswer::json(200, "{}");
  first.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sessao=abc123; Path=/")));
  server.answer(first);
  HttpClient client;
  client.send(jsonRequest(server.baseUrl() + "/a", HttpMethod::Post, "{}"));
  client.send(jsonRequest(server.baseUrl() + "/b", HttpMethod::Post, "{}"));
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_FALSE(server.requests()[0].hasHeader("Cookie"));
  EXPECT_EQ(server.requests()[1].header("Cookie"), "sessao=abc123");
}

// Through a proxy the request goes to the proxy with the full address of the peer.
TEST(HttpClient, GoesThroughTheProxy) {
  LoopbackHttpServer proxy;
  ASSERT_TRUE(proxy.start());
  HttpClient client;
  client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
  client.send(jsonRequest(QStringLiteral("http://receptor.invalid:8090/api/x"), HttpMethod::Put, "{}"));
  ASSERT_EQ(proxy.requests().size(), 1u);
  EXPECT_EQ(proxy.requests()[0].method, "PUT");
  EXPECT_EQ(proxy.requests()[0].target, "http://receptor.invalid:8090/api/x");
}

// HTTPS: a peer whose certificate chains to a trusted root is reached; the same peer is refused
// when its CA is not trusted, before any request is sent.
TEST(HttpClient, HttpsTrustedCertificateIsAccepted) {
  const auto& pki = zelta::test::throwAwayPki();
  LoopbackHttpServer server;
  server.useTls(pki.server, pki.serverKey);
  ASSERT_TRUE(server.start());
  HttpClient client;
  client.addTrustedCertificates({pki.ca});
  const HttpResponse answer = client.send(jsonRequest(server.baseUrl() + "/seguro", HttpMethod::Post, "{\"a\":1}"));
  EXPECT_EQ(answer.status, 200);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].body, QByteArray("{\"a\":1}"));
}

TEST(HttpClient, HttpsUntrustedCertificateIsRefused) {
  const auto& pki = zelta::test::throwAwayPki();
  LoopbackHttpServer server;
  server.useTls(pki.server, pki.serverKey);
  ASSERT_TRUE(server.start());
  HttpClient client;
  try {
    client.send(jsonRequest(server.baseUrl() + "/seguro", HttpMethod::Post, "{}"));
    FAIL() << "an untrusted certificate was accepted";
  } catch (const HttpTransportError& e) {
    EXPECT_EQ(e.kind(), TransportFailure::Tls);
    EXPECT_FALSE(e.message().isEmpty());
  }
  EXPECT_TRUE(server.requests().empty());
}

// A peer that takes the request and hangs up without answering has the request once: whatever the
// method, the call fails instead of being sent again (a second POST is a second invoice).
TEST_P(HttpMethods, PeerThatDropsGetsTheRequestOnce) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.start());
  ScriptedAnswer drop;
  drop.drop = true;
  server.defaultAnswer = drop;
  HttpClient client;
  try {
    client.send(jsonRequest(server.baseUrl() + "/nota", GetParam().method, "{\"nota\":1}"));
    FAIL() << "no error";
  } catch (const HttpTransportError& e) {
    EXPECT_EQ(e.kind(), TransportFailure::Dropped);
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("O servidor encerrou a conexão sem responder")));
  }
  QElapsedTimer settle;  // a resend would arrive right after the drop
  settle.start();
  while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(server.requests().size(), 1u);
}

// The ways an HTTP/1.1 peer may delimit its answer all give the same body.
TEST(HttpClient, ReadsEveryFramingOfTheAnswer) {
  struct Case {
    const char* name;
    QByteArray raw;
    int status;
    QByteArray body;
  };
  const Case cases[] = {
      {"ContentLength", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcdeIGNORED", 200, "abcde"},
      {"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=1\r\n{\"a\"\r\nA\r\n:\"ção\"} \r\n0\r\n\r\n", 200,
       "{\"a\":\"ção\"} "},
      {"UntilClose", "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n\r\n{\"status\":\"OK\"}", 201,
       "{\"status\":\"OK\"}"},
      {"InterimContinueFirst", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200, "ok"},
      {"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
  };
  for (const Case& c : cases) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    ScriptedAnswer a;
    a.raw = c.raw;
    server.answer(a);
    HttpClient client;
    const HttpResponse answer = client.send(jsonRequest(server.baseUrl() + "/x", HttpMethod::Post, "{}"));
    EXPECT_EQ(answer.status, c.status) << c.name;
    EXPECT_EQ(answer.body, c.body) << c.name;
  }
}

// An answer that is not HTTP, or a chunked body cut short by the peer, is a failure, never a
// truncated success.
TEST(HttpClient, BrokenAnswersAreFailures) {
  for (const QByteArray& raw :
       {QByteArray("SSH-2.0-OpenSSH\r\n\r\n"), QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc"),
        QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc")}) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    ScriptedAnswer a;
    a.raw = raw;
    server.answer(a);
    HttpClient client;
    EXPECT_THROW(client.send(jsonRequest(server.baseUrl() + "/x", HttpMethod::Post, "{}")), HttpTransportError)
        << raw.constData();
  }
}
