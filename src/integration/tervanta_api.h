#pragma once
// tTervantaApi (U_TervantaAPI): sends the plant's cattle data to the slaughter-data API
// "TERVANTAAPI" — the receipt of a purchase order, the slaughter schedule of a day, the carcass
// weighings of a lot, as full snapshots, and their withdrawals — and records every call in the
// integration log through zelta_mat.pkg_integracao_log__inserir_log, with the open contingency
// period of the production line. A line set to work offline sends nothing; its calls are logged
// as "Offline" to be repeated later from the log (resolverIntegracao).
//
// The receiving detail creates one with the shared connection and frees it with the screen;
// closing a receipt calls integrarRecebimentoGado(order, tInsere), reopening it (order, tDelete).
// A refusal of the API, an empty answer and a failed request raise their message after the call
// was logged (on a connection of the client's own, committed at once); the result says the rest.
// A request that got no answer after it had gone out (timed out: each call has the plant's
// deadline, or the connection lost) raises an IntegrationError that says the API may hold it.
#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QList>
#include <QSslCertificate>
#include <QVariant>

#include "integration/dm_tervanta_api.h"
#include "integration/json_values.h"
#include "integration/own_connection.h"
#include "integration/tervanta_api_types.h"
#include "platform/core/id.h"
#include "platform/net/http_client.h"

namespace zelta::integration {

class tTervantaApi {
public:
  // Loads the API's parameters; raises when its address carries no port.
  explicit tTervantaApi(db::Database& dataBase);
  ~tTervantaApi();
  tTervantaApi(const tTervantaApi&) = delete;
  tTervantaApi& operator=(const tTervantaApi&) = delete;

  TResultado integrarRecebimentoGado(Id id_ordem_compra_gado, tOperacao operacao);
  // Undoes at the API what integrarRecebimentoGado(order, operacaoAceita) did when the database
  // work it announced was rolled back afterwards: after a close (tInsere) it sends the withdrawal
  // of the receipt, after a reopen (tDelete) the receipt's snapshot again. Call it after the
  // rollback, so that a re-sent snapshot is read from what the database kept. It is logged like
  // any call (the withdrawal as "excluirRecebimento (Ordem Compra Gado)", the re-send as
  // "enviarRecebimento (Ordem Compra Gado)"); when the API does not accept it, the error raised
  // says that the API still holds the undone close or reopen (semResposta: that it may hold it,
  // the call that announced it having got no answer), with the API's reason after it.
  TResultado desfazerRecebimentoGado(Id id_ordem_compra_gado, tOperacao operacaoAceita, bool semResposta = false);
  TResultado integrarEscalaAbate(const QDate& data_abate, tOperacao operacao);
  TResultado integrarPesagensAbate(Id id_lote_abate, const QDate& data_abate, tOperacao operacao);
  // Repeats the call of a log row (online, logged "Resolvido" on success).
  TResultado resolverIntegracao(Id id_log);

  // Certificates trusted, besides the system's roots, by the HTTP clients this object creates.
  void confiarCertificados(const QList<QSslCertificate>& certificados) { certificados_ = certificados; }

  // Longest silence of the API before a call is given up (logged and raised as a failure).
  static constexpr int kReadTimeoutMs = 120000;
  void setTempoLimiteLeitura(int ms) { FTempoLimiteLeitura = ms; }
  int tempoLimiteLeitura() const { return FTempoLimiteLeitura; }

  // The API's parameters as loaded (for tests and diagnostics; the password is not exposed).
  const QString& host() const { return FHost; }
  quint16 porta() const { return FPorta; }

private:
  void carregarParametrosApi();
  bool localizarRecurso(const QString& nome);
  void criarClienteHttp();
  // talvezRecebida: the request went out and no answer came back.
  QString enviarRequisicao(net::HttpMethod metodo, const QString& corpo, bool& talvezRecebida);
  TResultado avaliarResultado(const QString& corpo, const QString& resposta) const;
  void gravarLogIntegracao(const QString& chave, const QString& identificador, const TResultado& resultado, Id idRecurso);
  void carregarContingencia(Id id_linha_producao);
  void abrirConexaoLog();
  // After the gate: the mode and the open contingency of the gate query's production line.
  void prepararIntegracao(const db::Query& linha);

  // One call: resource, body, request (online), evaluation, log, raise on refusal.
  TResultado executar(const QString& recurso, net::HttpMethod metodo, const QString& identificador, const QString& chave,
                      const std::function<Json()>& corpo);

  TResultado enviarRecebimento(Id id_ordem_compra_gado);
  TResultado excluirRecebimento(Id id_ordem_compra_gado);
  TResultado enviarEscalaAbate(const QDate& data_abate);
  TResultado excluirEscalaAbate(const QDate& data_abate);
  TResultado enviarPesagensAbate(Id id_lote_abate);
  TResultado excluirPesagensAbate(Id id_lote_abate);

  tModoOperacao FModoOperacao = tonline;
  std::unique_ptr<net::HttpClient> FHttpClient;
  db::Database& FDataBase;
  QString FHost;
  quint16 FPorta = 0;
  QString FUsuario, FSenha;
  QString FServico;
  QString FServicoHost;
  QString FProxyRecurso;  // the resource's own proxy setting (empty: the environment's)
  Id FServicoIdRecurso = 0;
  bool FResolve = false;
  std::unique_ptr<db::Query> QBuscaRecurso;
  std::optional<Id> FidTervantaAPIContingencia;
  // The log's connection (opened at the first log row); declared before the data module, whose
  // log query runs on it, so that it outlives that query.
  std::unique_ptr<OwnConnection> FConexaoLog;
  std::unique_ptr<TDMTervantaAPI> dm_;
  int FTempoLimiteLeitura = kReadTimeoutMs;
  QList<QSslCertificate> certificados_;
};

}  // namespace zelta::integration
