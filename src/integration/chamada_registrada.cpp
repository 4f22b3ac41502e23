/*
 * Wraps an HTTP call so that its outcome and duration reach the log. enviarRegistrado sends a copy
 * of the request, times it and logs one line for an answer, a refusal, a cancellation or a missing
 * answer. The line's description is built by the two helpers from the request and the caller's
 * names for the call.
 */
#include "integration/chamada_registrada.h"

#include <QElapsedTimer>

#include "integration/log_category.h"

namespace zelta::integration {

namespace {

// host:port of the peer (an address's user part, where credentials may travel, is left out).
QString enderecoDoPeer(const QUrl& url) {
  // A port in the address wins; otherwise https gives 443 and any other scheme 80.
  // QString::compare returns 0 on a match, hence 80 stands first.
  return url.host() + QLatin1Char(':') +
      QString::number(url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) ? 80 : 443));
}

// A key of 15 adds " (chave 15)"; an empty key leaves the suffix out.
QString descricao(const net::HttpRequest& pedido, const QString& api, const QString& recurso, const QString& chave) {
  const QString par = enderecoDoPeer(pedido.url);
  QString texto = QStringLiteral("Chamada %1 %2/%3 a %4").arg(QLatin1String(net::methodName(pedido.method)), api, recurso, par);
  if (!chave.isEmpty()) texto += QStringLiteral(" (chave %1)").arg(chave);
  return texto;
}

}  // namespace

net::HttpResponse enviarRegistrado(net::HttpClient& http, const net::HttpRequest& pedidoOriginal, const QString& api,
                                   const QString& recurso, const QString& chave) {
  // The caller's request is const, so the default peer name is filled in on a copy.
  net::HttpRequest pedido = pedidoOriginal;
  // The clerk waiting reads which of the plant's integrations is being called, and where.
  if (pedido.peerName.isEmpty()) pedido.peerName = QStringLiteral("%1 (%2)").arg(api, enderecoDoPeer(pedido.url));
  QElapsedTimer relogio;
  relogio.start();
  // The clock is read when the lambda runs, so each branch logs the time up to its own outcome.
  auto tempo = [&] { return QStringLiteral("%1 ms").arg(relogio.elapsed()); };
  try {
    net::HttpResponse resposta = http.send(pedido);
    qCInfo(lcIntegration).noquote()
        << QStringLiteral("%1: HTTP %2 em %3").arg(descricao(pedido, api, recurso, chave)).arg(resposta.status).arg(tempo());
    return resposta;
  } catch (const net::HttpStatusError& e) {
    qCWarning(lcIntegration).noquote() << QStringLiteral("%1: recusada com HTTP %2 em %3")
                                              .arg(descricao(pedido, api, recurso, chave))
                                              .arg(e.status())
                                              .arg(tempo());
    // A bare throw passes on the same exception object with its full type, so callers can still
    // tell a refusal from a transport failure. Exceptions of other types pass through without a
    // log line.
    throw;
  } catch (const net::HttpTransportError& e) {
    // A cancellation arrives as a transport error too; it is split off so that the log does not
    // blame the peer for a wait the user ended.
    if (e.kind() == net::TransportFailure::Cancelled) {
      qCWarning(lcIntegration).noquote() << QStringLiteral("%1: cancelada pelo usuário em %2: %3")
                                                .arg(descricao(pedido, api, recurso, chave), tempo(), e.message());
      throw;
    }
    qCWarning(lcIntegration).noquote()
        << QStringLiteral("%1: sem resposta em %2: %3").arg(descricao(pedido, api, recurso, chave), tempo(), e.message());
    throw;
  }
}

}  // namespace zelta::integration
