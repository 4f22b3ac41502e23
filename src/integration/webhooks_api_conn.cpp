/*
 * Turns one JSON document into one HTTP request and one classified answer, and writes the outcome
 * to the integration log. RequestJson drives it: lerApi fetches address and credentials,
 * respostaDoPeer builds and sends the request, the answer is checked as text and, if asked, as
 * JSON, and gravarLog stores the attempt. The operation letter picks the HTTP method, while a
 * separate log letter picks the label, so the two may differ. The key of the record in course is
 * kept in the object between these steps, so one object handles one call at a time.
 */
#include "integration/webhooks_api_conn.h"

#include "integration/chamada_registrada.h"
#include "integration/integration_error.h"
#include "integration/log_classification.h"
#include "integration/prazo_integracao.h"
#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/db/query.h"

namespace zelta::integration {

namespace {

// The name is completed to a Qt resource path: "webhooks_api_conn_api" becomes
// ":/integration/webhooks_api_conn_api.sql".
QString sql(const char* name) { return QStringLiteral(":/integration/%1.sql").arg(QLatin1String(name)); }

// The request settings every receiver of the webhook connection sees.
net::HttpRequest pedidoPadrao() {
  // Method, address, time limits, body, credentials and proxy are left unset here; respostaDoPeer
  // fills them for each call.
  net::HttpRequest r;
  r.contentType = "application/json";
  r.contentEncoding = "UTF-8";
  r.accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
  r.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
  return r;
}

// Receivers sometimes name the text member "mensagem"; the first such name counts as "message".
QString normalizarMensagem(QString resposta) {
  // The quotes are part of the search, so a longer name that merely contains the word is left
  // alone. The change is made on the raw text before any parsing, which lets RequestJson look for
  // "message" even in an answer that is not valid JSON.
  const QString de = QStringLiteral("\"mensagem\"");
  const int at = resposta.indexOf(de);
  if (at >= 0) resposta.replace(at, de.size(), QStringLiteral("\"message\""));
  return resposta;
}

// Text of a JSON member for comparing or showing: a string comes without its quotes, null becomes
// empty, and anything else is given as its JSON text, so the number 5 becomes "5".
QString textoDoMembro(const Json& value) {
  if (value.is_string()) return fromUtf8(value.get<std::string>());
  if (value.is_null()) return {};
  return fromUtf8(value.dump());
}

// An answer quoted in a message: its start, on one line.
QString resumoDaResposta(const QString& resposta) {
  // Line breaks and runs of blanks collapse first, so the limit of 200 counts visible text; a
  // longer answer ends up as 201 characters with the ellipsis.
  QString texto = resposta.simplified();
  if (texto.size() > 200) texto = texto.left(200) + QStringLiteral("…");
  return texto;
}

// The status to log for a failure without an HTTP status: the network layer words a refused
// connection with the socket error number 10061 at characters 16 to 20.
int statusDaFalha(const QString& mensagem) {
  // Trimming comes first because the test is by position. In a text such as "Socket Error # 10061"
  // the number starts at index 15 and matches; a shorter or differently worded text gives the
  // generic failure status.
  return mensagem.trimmed().mid(15, 5) == QLatin1String("10061") ? kStatusConexaoRecusada : kStatusFalhaGenerica;
}

}  // namespace

// The shared connection is kept by reference, so it must outlive this object.
TConexao::TConexao(db::Database& shared) : shared_(shared), own_(shared, QStringLiteral("Webhooks_Conn")) {}

TConexao::~TConexao() = default;

// --- look-ups on the shared connection -----------------------------------------------------------

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
  db::Query q(&shared_);
  q.loadSql(sql("webhooks_api_conn_recurso"));
  q.paramByName(QStringLiteral("NOME_API")).setAsString(ANomeApi);
  q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(ANomeRecurso);
  q.open();
  return !q.isEmpty();
}

// The same query as RecursoHabilitado, but here a missing resource is no error: with no row, or
// with a null path, the resource name itself serves as the path.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
  db::Query q(&shared_);
  q.loadSql(sql("webhooks_api_conn_recurso"));
  q.paramByName(QStringLiteral("NOME_API")).setAsString(ANomeApi);
  q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(ANomeRecurso);
  q.open();
  if (q.isEmpty() || q.fieldByName(QStringLiteral("STORED_PROCEDURE")).isNull()) return ANomeRecurso;
  return q.fieldByName(QStringLiteral("STORED_PROCEDURE")).asString();
}

// The reverse look-up of RetornaNomeServico: from a service path back to the resource name, or the
// path itself when no resource has it. gravarLog uses it to find the resource a log row belongs
// to.
QString TConexao::nomeRecursoDoServico(const QString& nomeApi, const QString& servico) {
  db::Query q(&shared_);
  q.loadSql(sql("webhooks_api_conn_recurso_do_servico"));
  q.paramByName(QStringLiteral("NOME_API")).setAsString(nomeApi);
  q.paramByName(QStringLiteral("SERVICO")).setAsString(servico);
  q.open();
  return q.isEmpty() ? servico : q.fieldByName(QStringLiteral("NOME_RECURSO")).asString();
}

QString TConexao::proxyDoServico(const QString& nomeApi, const QString& servico) {
  return own_.run([&](db::Database& db) {
    db::Query q(&db);
    q.loadSql(sql("webhooks_api_conn_proxy"));
    // The name is upper-cased here and in lerApi, while the look-ups on the shared connection pass
    // it as given.
    q.paramByName(QStringLiteral("NOME_API")).setAsString(nomeApi.toUpper());
    q.paramByName(QStringLiteral("SERVICO")).setAsString(servico);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("PROXY")).asString();
  });
}

// --- documents and codes ---------------------------------------------------------------------------

QString TConexao::RetornaOperacao(const QString& AOperacao) {
  // The comparison is case-sensitive and looks at the first letter only; "U", "G", a lower-case
  // "d" and an empty text all give "update".
  if (AOperacao.startsWith(QLatin1Char('D'))) return QStringLiteral("delete");
  if (AOperacao.startsWith(QLatin1Char('I'))) return QStringLiteral("insert");
  return QStringLiteral("update");
}

Json TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, Id Aid_integracao) {
  Json head = Json::object();
  head["documento"] = utf8(ADocumento);
  head["operacao"] = utf8(AOperacao);
  head["id_integracao"] = Json(Aid_integracao);
  return head;
}

Json TConexao::erroJson(const QString& AMensagem) {
  Json erro = Json::object();
  // The code is fixed text and does not follow the HTTP status: the document built for an empty
  // 403 also carries "404". The status of the call is in AStatusCode.
  erro["errorCode"] = "404";
  erro["status"] = "Erro";
  erro["message"] = utf8(AMensagem);
  return erro;
}

int TConexao::codigoOperacao(const QString& operacao) {
  // An empty operation has no first letter to read, so it is given a null character and falls to
  // opPatch, as lower-case letters do.
  const char16_t letra = operacao.isEmpty() ? u'\0' : operacao.at(0).unicode();
  switch (letra) {
    case 'I': return opInclusao;
    case 'U': return opAlteracao;
    case 'G': return opConsulta;
    case 'D': return opExclusao;
    default: return opPatch;
  }
}

QString TConexao::rotuloOperacao(int codigo) {
  switch (codigo) {
    case opInclusao: return QStringLiteral("INCLUSÃO");
    case opAlteracao: return QStringLiteral("ALTERAÇÃO");
    case opConsulta: return QStringLiteral("CONSULTA");
    case opExclusao: return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
  }
}

// --- the call --------------------------------------------------------------------------------------

TConexao::Api TConexao::lerApi(const QString& nomeApi) {
  return own_.run([&](db::Database& db) {
    db::Query q(&db);
    q.loadSql(sql("webhooks_api_conn_api"));
    q.paramByName(QStringLiteral("NOME")).setAsString(nomeApi.toUpper());
    q.open();
    Api api;
    // An unknown API comes back with an empty address, which RequestJson treats the same way as a
    // registered API without one.
    if (q.isEmpty()) return api;
    api.encontrada = true;
    api.nome = nomeApi;
    api.url = q.fieldByName(QStringLiteral("URL")).asString();
    // respostaDoPeer puts its own slash between address and service, so a final one is removed to
    // avoid a double slash. Only one is cut.
    if (api.url.endsWith(QLatin1Char('/'))) api.url.chop(1);
    api.usuario = q.fieldByName(QStringLiteral("USUARIO")).asString().trimmed();
    api.senha = q.fieldByName(QStringLiteral("SENHA")).asString().trimmed();
    return api;
  });
}

QString TConexao::respostaDoPeer(const Api& api, const QString& operacao, const QString& servico, const QByteArray& corpo,
                                 int& statusCode) {
  net::HttpRequest r = pedidoPadrao();
  switch (codigoOperacao(operacao)) {
    case opInclusao: r.method = net::HttpMethod::Post; break;
    case opAlteracao: r.method = net::HttpMethod::Put; break;
    case opExclusao: r.method = net::HttpMethod::Delete; break;
    // The empty text returned here leaves statusCode untouched and then fails RequestJson's check
    // for "status" and "message", so such an operation ends as a logged and raised failure.
    default: return {};  // consulta and anything else: nothing is sent
  }
  r.url = QUrl(api.url + QLatin1Char('/') + servico);
  // Two separate limits: this one bounds a single silence of the receiver, the deadline below
  // bounds the whole call, however steadily data arrives.
  r.readTimeoutMs = tempoLimiteLeituraMs_;
  r.deadlineMs = prazoTotalIntegracaoMs(shared_);
  r.body = corpo;
  r.userName = api.usuario;
  r.password = api.senha;
  r.proxy = proxyDoServico(api.nome, servico);
  // Takes the key from the object, so RequestJson must set chaveEmCurso_ before it calls this
  // method.
  const net::HttpResponse answer = enviarRegistrado(http_, r, api.nome, servico, chaveEmCurso_);
  statusCode = answer.status;
  return QString::fromUtf8(answer.body);
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const Json& AJson, int& AStatusCode, const QString& AMetodoLog,
                              const QString& AJsonRetorno) {
  const Api api = lerApi(ANomeApi);
  // Without an address the error document is returned, not raised; nothing is sent or logged, and
  // AStatusCode keeps the caller's value.
  if (api.url.isEmpty()) return jsonText(erroJson(QStringLiteral("URL API não informado.")));

  const QString documento = jsonText(AJson);
  chaveEmCurso_ = Aid_integracao;
  // The label in the log comes from AMetodoLog, not from AOperacao, which decides the HTTP method.
  const int codigoLog = codigoOperacao(AMetodoLog);
  // Tells the outer catch whether a failure came with an answer or without one; an empty answer
  // counts as none.
  std::optional<QString> lembrada;  // the answer, once there is one
  try {
    QString resposta;
    try {
      resposta = respostaDoPeer(api, AOperacao, AServico, documento.toUtf8(), AStatusCode);
    } catch (const net::HttpStatusError& e) {
      // The receiver answered with an error status: that answer is the result, logged, not raised.
      AStatusCode = e.status();
      const QString corpo = QString::fromUtf8(e.body());
      // An empty 403 would leave the caller and the log without any text, so the error document
      // takes its place. Other error bodies pass through unchanged, even when empty.
      const QString resultado =
          e.status() == 403 && corpo.trimmed().isEmpty() ? jsonText(erroJson(QStringLiteral("403 : Permissão negada"))) : corpo;
      gravarLog(AServico, codigoLog, std::nullopt, ANomeApi, QString(), resultado, documento, Aid_integracao, AStatusCode);
      return resultado;
    }
    resposta = normalizarMensagem(resposta);
    if (!resposta.isEmpty()) lembrada = resposta;
    // A search in the text, not a parse: both words may stand anywhere in it. The structure is
    // examined further down, and only for a caller that passed "N".
    if (!resposta.contains(QLatin1String("status")) || !resposta.contains(QLatin1String("message")))
      throw IntegrationError(
          QStringLiteral("Atenção Json fora do padrão esperado pelo Tervanta ERP! Campos esperados: status e message, "
                         "por favor verifique!"));
    gravarLog(AServico, codigoLog, std::nullopt, ANomeApi, QString(), resposta, documento, Aid_integracao, AStatusCode);
    if (AJsonRetorno != QLatin1String("N")) return resposta;
    // Parsed without exceptions: the JSON library's own English texts are no message for the user.
    const Json answer = Json::parse(utf8(resposta), nullptr, /*allow_exceptions=*/false);
    if (!answer.is_object())
      throw IntegrationError(
          QStringLiteral("A resposta do servidor não é um objeto JSON válido (%1).").arg(resumoDaResposta(resposta)));
    // Reached when "status" occurs in the text but not as a member of the outermost object, for
    // instance inside a nested one; the whole answer is then returned.
    if (!answer.contains("status")) return resposta;
    const QString status = textoDoMembro(answer["status"]);
    if (status != QLatin1String("OK"))
      throw IntegrationError(answer.contains("message") ? textoDoMembro(answer["message"]) : QString());
    return status;
  } catch (const std::exception& e) {
    const QString mensagem = exceptionMessage(e);
    // With an answer in hand, the log keeps it as the response and the exception's text as the
    // message. Without one, the error document fills both places, since gravarLog falls back to
    // the response when it gets no message.
    const QString resultado = lembrada ? *lembrada : jsonText(erroJson(mensagem));
    // Replaces any HTTP status received before: an answer with status 200 that fails the format
    // check is reported and logged with the generic failure status.
    AStatusCode = statusDaFalha(mensagem);
    gravarLog(AServico, codigoLog, lembrada ? std::optional<QString>(mensagem) : std::nullopt, ANomeApi, QString(), resultado,
              documento, Aid_integracao, AStatusCode);
    // No answer after the document went out: the receiver may hold it.
    const auto* transporte = dynamic_cast<const net::HttpTransportError*>(&e);
    // Only a transport failure after sending leaves the outcome open. A refused connection, or an
    // answer that was received and rejected, gives false.
    throw IntegrationError(mensagem, transporte && transporte->requestSent());
  }
}

// --- the log -----------------------------------------------------------------------------------------

void TConexao::gravarLog(const QString& servico, int codigoOperacao, const std::optional<QString>& mensagem,
                         const QString& nomeApi, const QString& prefixo, const QString& resposta, const QString& jsonEnvio,
                         const QString& chave, int status) {
  // With a prefix "X" and opInclusao the identifier is "X INCLUSÃO"; without one there is no
  // leading blank.
  const QString identificador =
      prefixo.isEmpty() ? rotuloOperacao(codigoOperacao) : prefixo + QLatin1Char(' ') + rotuloOperacao(codigoOperacao);
  const ClassificacaoLog classe = classificarStatus(status);
  const QString mensagemRetorno = mensagem ? *mensagem : resposta;
  const QString nomeRecurso = nomeRecursoDoServico(nomeApi, servico);

  const QVariant idRecurso = own_.run([&](db::Database& db) {
    db::Query q(&db);
    q.loadSql(sql("webhooks_api_conn_log_recurso"));
    q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(nomeRecurso);
    q.paramByName(QStringLiteral("SERVICO")).setAsString(servico);
    q.open();
    // The invalid QVariant stands for "no such resource" and is tested just below, before the
    // value is turned into an Id.
    return q.isEmpty() ? QVariant() : QVariant(q.fieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).asFloat());
  });
  if (!idRecurso.isValid()) return;  // a service of no registered resource is not logged

  // The row goes in through the log's routine, on the log's own connection (the shared one may be
  // inside a transaction that an earlier failure has already doomed): the key, the moment and the
  // resource's last run are the server's. The role cannot write the log itself.
  own_.run([&](db::Database& db) {
    // The new row and the settling of earlier ones form one unit: if the second step fails, the
    // insert is undone too, so no pending row is left pointing to a missing attempt.
    db.atomically([&] {
      db::Query inserir(&db);
      inserir.loadSql(sql("webhooks_api_conn_log_inserir"));
      inserir.paramByName(QStringLiteral("ID_INTEGRACAO_RECURSO"))
          .setAsId(db::toId(idRecurso, QStringLiteral("ID_INTEGRACAO_RECURSO")));
      inserir.paramByName(QStringLiteral("IDENTIFICADOR")).setAsString(identificador);
      inserir.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
      inserir.paramByName(QStringLiteral("SITUACAO")).setAsString(classe.situacao);
      inserir.paramByName(QStringLiteral("JSON_ENVIO")).setAsString(jsonEnvio);
      inserir.paramByName(QStringLiteral("JSON_RETORNO")).setAsString(resposta);
      inserir.paramByName(QStringLiteral("MENSAGEM_RETORNO")).setAsString(mensagemRetorno);
      inserir.paramByName(QStringLiteral("RESOLVE_INTEGRACAO")).setAsInteger(classe.resolveIntegracao);
      inserir.paramByName(QStringLiteral("ULTIMA_MENSAGEM")).setAsString(classe.ultimaMensagem);
      // Opened like a query because the statement returns a row with the key the server gave the
      // new log entry; the settling step needs that key.
      inserir.open();
      const Id novoId = inserir.fieldByName(QStringLiteral("ID_INTEGRACAO_LOG")).asId();

      // Earlier attempts of the same record and operation still pending: a successful attempt
      // settles them (they point to it); a failed one leaves them pending, so that every failure
      // stays open until a success resolves it.
      if (classe.resolveIntegracao == 0) {
        db::Query resolver(&db);
        resolver.loadSql(sql("webhooks_api_conn_log_resolver"));
        resolver.paramByName(QStringLiteral("ID_NOVO")).setAsId(novoId);
        resolver.open();
      }
    });
  });
}

}  // namespace zelta::integration
