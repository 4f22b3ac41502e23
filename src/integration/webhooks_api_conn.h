#pragma once
// TConexao (Webhooks.API.Conn): sends one JSON document to an external HTTP API registered in
// ZELTA_MAT.INTEGRACAO_API / INTEGRACAO_RECURSO, classifies the answer, and records every attempt
// in ZELTA_MAT.INTEGRACAO_LOG, marking earlier failed attempts of the same record as resolved by a
// later one. Created for one notification and freed afterwards.
//
// The registry reads and the log writes go through a connection of its own (committed at once, so
// the log survives when the screen rolls its transaction back); the log is appended and its
// pending rows settled through the log's routines, which stamp the key and the moment (the
// module's role cannot write the log itself). The small look-ups use the shared connection. Credentials come only from INTEGRACAO_API and are never
// written to the log: it stores the documents and the answers, not the request headers.
#include <optional>
#include <QString>

#include "integration/json_values.h"
#include "integration/own_connection.h"
#include "platform/core/id.h"
#include "platform/net/http_client.h"

namespace zelta::integration {

// Operation codes, by the first letter of an operation ("I", "U", "G", "D", anything else).
enum CodigoOperacao { opInclusao = 0, opAlteracao = 1, opConsulta = 2, opExclusao = 3, opPatch = 4 };

class TConexao {
public:
  // Opens the connection of its own from the shared connection's parameters.
  explicit TConexao(db::Database& shared);
  ~TConexao();
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  // Whether a resource named ANomeRecurso (any case) exists for an API whose name contains
  // ANomeApi (any case) and whose address is filled.
  bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
  // The service path of that resource, or ANomeRecurso itself when it has none.
  QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
  // "delete" for an operation starting with "D", "insert" for "I", "update" otherwise.
  static QString RetornaOperacao(const QString& AOperacao);
  // {"documento": …, "operacao": …, "id_integracao": <number>}
  static Json RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, Id Aid_integracao);

  // Sends AJson to the API ANomeApi, service AServico, with the method of AOperacao, logs the
  // attempt under the key Aid_integracao and the label of AMetodoLog, and returns the answer:
  //  - the answer text, or with AJsonRetorno "N" its "status" ("OK"); a "status" other than "OK"
  //    raises its "message" (after the log);
  //  - an HTTP error status: the error body (or the error document for an empty 403), not raised;
  //  - no answer (refused, dropped, silent past the read time-out, unfinished at the plant's
  //    deadline for a call), or one without "status" and "message": logged, then raised. A
  //    request is sent once; a dropped call is not repeated. When the document had gone out, the
  //    error raised says the receiver may hold it (IntegrationError::talvezAceita).
  // AStatusCode receives the HTTP status, or the status the failure was logged with.
  QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico, const QString& Aid_integracao,
                      const Json& AJson, int& AStatusCode, const QString& AMetodoLog, const QString& AJsonRetorno);

  // Longest silence of the receiver before a call is given up (and logged as a failure).
  static constexpr int kTempoLimiteLeituraMs = 60000;
  void setTempoLimiteLeitura(int ms) { tempoLimiteLeituraMs_ = ms; }
  int tempoLimiteLeitura() const { return tempoLimiteLeituraMs_; }

  // The HTTP client of this connection (its cookies last as long as the object).
  net::HttpClient& http() { return http_; }
  // The connection of its own (the log is written through it).
  db::Database& conexaoPropria() { return own_.database(); }

  static int codigoOperacao(const QString& operacao);
  static QString rotuloOperacao(int codigo);
  // {"errorCode": "404", "status": "Erro", "message": AMensagem}
  static Json erroJson(const QString& AMensagem);

private:
  struct Api {
    bool encontrada = false;
    QString nome, url, usuario, senha;
  };
  Api lerApi(const QString& nomeApi);
  QString respostaDoPeer(const Api& api, const QString& operacao, const QString& servico, const QByteArray& corpo,
                         int& statusCode);
  void gravarLog(const QString& servico, int codigoOperacao, const std::optional<QString>& mensagem, const QString& nomeApi,
                 const QString& prefixo, const QString& resposta, const QString& jsonEnvio, const QString& chave, int status);
  QString nomeRecursoDoServico(const QString& nomeApi, const QString& servico);
  // The resource's own proxy setting (empty: the environment's).
  QString proxyDoServico(const QString& nomeApi, const QString& servico);

  db::Database& shared_;
  OwnConnection own_;
  net::HttpClient http_;
  int tempoLimiteLeituraMs_ = kTempoLimiteLeituraMs;
  QString chaveEmCurso_;  // the key of the record being sent, for the journal
};

}  // namespace zelta::integration
