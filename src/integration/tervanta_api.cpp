/*
 * Sends cattle receipts, slaughter schedules and carcass weighings to the TervantaAPI, or
 * withdraws them, and logs the attempts. An entry point opens the production line's row, checks
 * that the line uses the API, fixes the online or offline mode and the contingency, and picks an
 * operation. The operation hands executar a resource name, an identifier, a key and a builder for
 * the JSON body; executar locates the resource, sends, judges the answer, logs it and raises on
 * failure. Those steps share member state, so one object handles one call at a time.
 * resolverIntegracao repeats a logged call.
 */
#include "integration/tervanta_api.h"

#include "data/u_zelta.h"
#include "integration/chamada_registrada.h"
#include "integration/integration_error.h"
#include "integration/own_connection.h"
#include "integration/prazo_integracao.h"
#include "integration/row_json.h"

namespace zelta::integration {

using zelta::data::ModoOperacaoIntegracao;
using zelta::data::UtilizaIntegracaoApi;

namespace {

// These texts are stored in the log and compared letter by letter in resolverIntegracao. Changing
// one would leave the rows already logged under the old text impossible to repeat.
const QString kIdentEnviarRecebimento = QStringLiteral("enviarRecebimento (Ordem Compra Gado)");
const QString kIdentExcluirRecebimento = QStringLiteral("excluirRecebimento (Ordem Compra Gado)");
const QString kIdentEnviarEscala = QStringLiteral("enviarEscalaAbate (Data Abate)");
const QString kIdentExcluirEscala = QStringLiteral("excluirEscalaAbate (Data Abate)");
const QString kIdentEnviarPesagens = QStringLiteral("enviarPesagensAbate (id_lote_abate)");
const QString kIdentExcluirPesagens = QStringLiteral("excluirPesagensAbate (id_lote_abate)");

QString textoDoNumero(Id v) { return QString::number(v); }
// The day is logged as a key in this format, and dataDaChave reads it back with the same one; the
// two must change together.
QString textoDaData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QDateTime inicioDoDia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// A document made of the rows of several queries, each under its member name, every query opened
// with the same parameter.
using Parte = std::pair<const char*, db::Query*>;
// A query without rows still adds its member, as an empty array. The queries stay open afterwards,
// and each must have the named parameter.
Json documentoDasConsultas(std::initializer_list<Parte> partes, const QString& parametro, const QVariant& valor) {
  Json body = Json::object();
  for (const auto& [membro, q] : partes) {
    // Closed first, because a query may still be open from an earlier document with another
    // parameter value.
    q->close();
    q->paramByName(parametro).setValue(valor);
    q->open();
    body[membro] = datasetParaLista(*q);
  }
  return body;
}

void reabrir(db::Query& q) {
  q.close();
  q.open();
}

// Reads back a key written by textoDoNumero. Text that is not wholly a number raises an error
// instead of passing on the 0 that toLongLong returns on failure.
Id numeroDaChave(const QString& chave) {
  bool ok = false;
  const Id v = chave.trimmed().toLongLong(&ok);
  if (!ok) throw IntegrationError(QStringLiteral("'%1' não é um número válido").arg(chave));
  return v;
}

// Accepts only a real calendar day: "31/02/2024" yields an invalid date and raises.
QDate dataDaChave(const QString& chave) {
  const QDate d = QDate::fromString(chave.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) throw IntegrationError(QStringLiteral("'%1' não é uma data válida").arg(chave));
  return d;
}

}  // namespace

// Raises if the API is configured with an address whose port cannot be read; with no configuration
// at all, construction succeeds.
tTervantaApi::tTervantaApi(db::Database& dataBase) : FDataBase(dataBase), dm_(std::make_unique<TDMTervantaAPI>(dataBase)) {
  carregarParametrosApi();
  QBuscaRecurso = std::make_unique<db::Query>(&FDataBase);
  QBuscaRecurso->loadSql(QStringLiteral(":/integration/tervanta_api_busca_recurso.sql"));
  FResolve = false;
}

tTervantaApi::~tTervantaApi() = default;

// --- parameters and resources ------------------------------------------------------------------------

void tTervantaApi::carregarParametrosApi() {
  db::Query q(&FDataBase);
  q.loadSql(QStringLiteral(":/integration/tervanta_api_parametros.sql"));
  q.open();
  if (q.isEmpty()) return;  // the API is not configured: every operation does nothing
  const QString url = q.fieldByName(QStringLiteral("URL")).asString();
  // "scheme://host:port": the host part ends at the second colon, the port is all that follows.
  const int primeiro = url.indexOf(QLatin1Char(':'));
  const int segundo = primeiro < 0 ? -1 : url.indexOf(QLatin1Char(':'), primeiro + 1);
  FHost = segundo < 0 ? QString() : url.left(segundo);
  bool ok = false;
  const uint porta = segundo < 0 ? 0 : url.mid(segundo + 1).toUInt(&ok);
  // ok stays false when the second colon is absent, so an address without an explicit port is
  // refused. So is one with a path after the port, because toUInt needs the whole text to be a
  // number.
  if (!ok || porta > 65535)
    throw IntegrationError(QStringLiteral("Porta de comunicação não detectada na url TervantaAPI\" Por favor verifique"));
  FPorta = static_cast<quint16>(porta);
  FUsuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
  FSenha = q.fieldByName(QStringLiteral("SENHA")).asString();
}

// Loads the resource's id, path and proxy into the members that the sending and logging steps
// read. Returns false only if the API is not configured at all; a configured API that lacks this
// resource raises an error.
bool tTervantaApi::localizarRecurso(const QString& nome) {
  QBuscaRecurso->close();
  QBuscaRecurso->paramByName(QStringLiteral("NOME_RECURSO")).setAsString(nome);
  QBuscaRecurso->open();
  if (!QBuscaRecurso->isEmpty()) {
    FServicoIdRecurso = QBuscaRecurso->fieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).asId();
    FServico = QBuscaRecurso->fieldByName(QStringLiteral("STORED_PROCEDURE")).asString();
    FProxyRecurso = QBuscaRecurso->fieldByName(QStringLiteral("PROXY")).asString();
    // The API is reached at the host and port of its address, with the resource's path.
    const QString caminho = FServico.startsWith(QLatin1Char('/')) ? FServico : QLatin1Char('/') + FServico;
    FServicoHost = FHost + QLatin1Char(':') + QString::number(FPorta) + caminho;
    // A new client for every located resource, since enviarRequisicao discards it after one
    // request.
    criarClienteHttp();
    return true;
  }
  // No resource was found: forget the path of the previous one, then look at the configuration to
  // tell "not in use" from "incompletely set up".
  FServico.clear();
  db::Query api(&FDataBase);
  api.loadSql(QStringLiteral(":/integration/tervanta_api_parametros.sql"));
  api.open();
  if (!api.isEmpty())
    throw IntegrationError(QStringLiteral("Recurso %1 não parametrizado na TervantaAPI! Por forvor verifique").arg(nome));
  return false;
}

void tTervantaApi::criarClienteHttp() {
  FHttpClient = std::make_unique<net::HttpClient>();
  FHttpClient->addTrustedCertificates(certificados_);
}

// Reads the contingency for the production line. Without a row, or with a null id, the member is
// left without a value, so nothing remains from the previous call.
void tTervantaApi::carregarContingencia(Id id_linha_producao) {
  db::Query& q = dm_->Q_TervantaApi_Contingencia;
  q.close();
  q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsId(id_linha_producao);
  q.open();
  const db::Field& f = q.fieldByName(QStringLiteral("ID_TERVANTAAPI_CONTINGENCIA"));
  FidTervantaAPIContingencia = q.isEmpty() || f.isNull() ? std::nullopt : std::optional<Id>(f.asId());
}

// --- one call ----------------------------------------------------------------------------------------

QString tTervantaApi::enviarRequisicao(net::HttpMethod metodo, const QString& corpo, bool& talvezRecebida) {
  talvezRecebida = false;
  if (!FHttpClient) criarClienteHttp();
  // A guard object, so the client is released on every way out, including an exception that is not
  // caught below. It is destroyed after the return value has been built, while the client is still
  // needed.
  struct Liberar {  // the client serves one request
    std::unique_ptr<net::HttpClient>& client;
    ~Liberar() { client.reset(); }
  } liberar{FHttpClient};
  if (metodo == net::HttpMethod::Delete) return {};

  net::HttpRequest r;
  r.method = metodo;
  r.url = QUrl(FServicoHost);
  r.contentType = "application/json";
  r.userName = FUsuario;
  r.password = FSenha;
  r.readTimeoutMs = FTempoLimiteLeitura;
  // Limits the call as a whole, as the read timeout alone would not; 60000 ms apply when the plant
  // has set nothing.
  r.deadlineMs = prazoTotalIntegracaoMs(FDataBase);
  r.proxy = FProxyRecurso;
  r.body = corpo.toUtf8();
  r.sendBody = metodo != net::HttpMethod::Get;
  // Begins every error text. As it is not valid JSON, an error page whose body says {"result":1}
  // cannot be mistaken for a confirmation.
  const QString prefixo = QStringLiteral("Erro na requisição") + FServico;
  try {
    return QString::fromUtf8(enviarRegistrado(*FHttpClient, r, QStringLiteral("TERVANTAAPI"), FServico, QString()).body);
  } catch (const net::HttpStatusError& e) {
    // An error page without a body still tells its status.
    const QString corpo = QString::fromUtf8(e.body());
    return corpo.trimmed().isEmpty() ? QStringLiteral("%1 (%2)").arg(prefixo, e.message()) : prefixo + corpo;
  } catch (const net::HttpTransportError& e) {
    // A status error, handled above, is an answer, so the flag stays false there. Here it depends
    // on whether the request had been sent, and the user can later be told that the API may have
    // acted.
    talvezRecebida = e.requestSent();
    return prefixo + e.message();
  }
}

// Judges an answer. Success needs a JSON object whose "result" is the number 1 or the string "1":
// {"result":1,"status":"ok"} succeeds with the message "ok", whereas {"result":true} fails. An
// answer that is not such an object, an error text included, fails and becomes the message itself.
TResultado tTervantaApi::avaliarResultado(const QString& corpo, const QString& resposta) const {
  TResultado r;
  r.jsonEnvio = corpo;
  r.jsonRetorno = resposta;
  r.result = false;
  r.mensagemRetorno = resposta;
  if (!resposta.trimmed().isEmpty()) {
    // With exceptions off, invalid text gives a discarded value, which is not an object and so
    // falls through as a failure.
    const Json answer = Json::parse(utf8(resposta), nullptr, /*allow_exceptions=*/false);
    if (answer.is_object() && answer.contains("result")) {
      const Json& result = answer["result"];
      r.result = (result.is_number() && result.get<double>() == 1.0) || (result.is_string() && result == "1");
      r.mensagemRetorno.clear();
      if (answer.contains("status")) {
        const Json& status = answer["status"];
        // A status that is not text, such as an object or a number, is shown as its JSON.
        r.mensagemRetorno = status.is_string() ? fromUtf8(status.get<std::string>()) : fromUtf8(status.dump());
      }
    }
  }
  if (r.result) {
    // FResolve is set only while resolverIntegracao repeats a call, so the log tells a repetition
    // from a first attempt.
    r.situacaoIntegracao = FResolve ? QStringLiteral("Resolvido") : QStringLiteral("Executada");
  } else {
    r.situacaoIntegracao = QStringLiteral("Falha na Execução");
    // Silence is no confirmation: an empty answer, or a refusal without a word, is a failure the
    // log and the user must be able to read.
    if (resposta.trimmed().isEmpty())
      r.mensagemRetorno = QStringLiteral("A TervantaAPI não confirmou a operação: a resposta veio vazia.");
    else if (r.mensagemRetorno.trimmed().isEmpty())
      r.mensagemRetorno =
          QStringLiteral("A TervantaAPI recusou a operação sem informar o motivo (%1).").arg(resposta.simplified().left(200));
  }
  // Has to come last: offline nothing was sent, so the empty answer has just been judged a
  // failure. This turns it into a success marked "Offline", and executar logs it without raising.
  if (FModoOperacao == toffline) {
    r.result = true;
    r.situacaoIntegracao = QStringLiteral("Offline");
  }
  return r;
}

void tTervantaApi::abrirConexaoLog() {
  // Opened once and kept for later calls. Creating the object already connects, so a failure to
  // connect shows up here.
  if (!FConexaoLog) FConexaoLog = std::make_unique<OwnConnection>(FDataBase, QStringLiteral("TervantaAPI_Log"));
}

void tTervantaApi::gravarLogIntegracao(const QString& chave, const QString& identificador, const TResultado& resultado,
                                       Id idRecurso) {
  // Without a contingency the row carries 0. The value is also needed because the optional is
  // dereferenced below.
  if (!FidTervantaAPIContingencia) FidTervantaAPIContingencia = 0;
  // The row goes in on a connection of the client's own, committed at once: when the screen rolls
  // its transaction back, the record of a call the API may have acted on stays.
  abrirConexaoLog();
  // run may execute this block a second time after a lost connection, so it must be repeatable: it
  // closes the query, binds it to the connection it is given and sets every parameter again.
  FConexaoLog->run([&](db::Database& conexao) {
    db::Query& q = dm_->Q_InsereLog;
    q.close();
    q.setDatabase(&conexao);
    q.paramByName(QStringLiteral("p_id_integracao_recurso")).setAsId(idRecurso);
    q.paramByName(QStringLiteral("p_identificador")).setAsString(identificador);
    q.paramByName(QStringLiteral("p_chave")).setAsString(chave);
    q.paramByName(QStringLiteral("p_situacao")).setAsString(resultado.situacaoIntegracao);
    q.paramByName(QStringLiteral("p_jsonenvio")).setAsString(resultado.jsonEnvio);
    q.paramByName(QStringLiteral("p_jsonretorno")).setAsString(resultado.jsonRetorno);
    q.paramByName(QStringLiteral("p_mensagemretorno")).setAsString(resultado.mensagemRetorno);
    q.paramByName(QStringLiteral("p_resolve_pendencia")).setAsFloat(0);
    q.paramByName(QStringLiteral("p_id_tervantaapi_contingencia")).setAsId(*FidTervantaAPIContingencia);
    q.open();
    q.close();
  });
}

// The sequence shared by all six operations. The body comes as a function, so its queries run only
// once the resource is known to exist. A configured call is logged whether it succeeds or not, and
// only then does a failure raise.
TResultado tTervantaApi::executar(const QString& recurso, net::HttpMethod metodo, const QString& identificador,
                                  const QString& chave, const std::function<Json()>& corpo) {
  // The API is not configured: a default result goes back, with nothing sent and nothing logged.
  if (!localizarRecurso(recurso)) return {};
  // Before anything is sent: a call whose record could not be kept is better not made.
  abrirConexaoLog();
  // Indented, one member a line, as the API's operators read it in the log.
  const QString texto = fromUtf8(corpo().dump(4));
  QString resposta;
  bool talvezRecebida = false;  // no answer, but the request had gone out
  // Offline the body is still built and logged, but the answer stays empty.
  if (FModoOperacao == tonline) resposta = enviarRequisicao(metodo, texto, talvezRecebida);
  const TResultado r = avaliarResultado(texto, resposta);
  // Before the raise below, so that a refused call leaves its row too.
  gravarLogIntegracao(chave, identificador, r, FServicoIdRecurso);
  // The flag travels with the error, so the caller can tell a refusal from a call that went
  // unanswered.
  if (!r.result) throw IntegrationError(r.mensagemRetorno, talvezRecebida);
  return r;
}

// --- the six operations --------------------------------------------------------------------------------

TResultado tTervantaApi::enviarRecebimento(Id id) {
  // The id is both the log key and the parameter of all seven queries, so a repetition from the
  // log needs nothing else.
  return executar(QStringLiteral("Recebimento"), net::HttpMethod::Put, kIdentEnviarRecebimento, textoDoNumero(id), [&] {
    return documentoDasConsultas({{"cnpj", &dm_->Q_recebimento_cnpj},
                                  {"recebimento", &dm_->q_recebimento_gado},
                                  {"recebimento_item", &dm_->q_recebimento_gado_item},
                                  {"recebimento_curral", &dm_->q_recebimento_curral},
                                  {"recebimento_pesagens", &dm_->q_recebimento_balancao},
                                  {"recebimento_npr", &dm_->q_recebimento_nota_produtor},
                                  {"recebimento_npr_item", &dm_->q_recebimento_nota_produtor_item}},
                                 QStringLiteral("ID_ORDEM_COMPRA_GADO"), id);
  });
}

// Withdrawals go out as Post and submissions as Put, to the same resource.
TResultado tTervantaApi::excluirRecebimento(Id id) {
  return executar(QStringLiteral("Recebimento"), net::HttpMethod::Post, kIdentExcluirRecebimento, textoDoNumero(id), [&] {
    db::Query& q = dm_->Q_OrdemCompraGado;
    q.close();
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(id);
    q.open();
    Json body = Json::object();
    // The API receives the order's integration id, while the log key remains the local id, from
    // which this query can find the other again.
    body["id_ordem_compra_gado"] = Json(q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_INTEGRACAO")).asId());
    return body;
  });
}

TResultado tTervantaApi::enviarEscalaAbate(const QDate& data) {
  return executar(QStringLiteral("EscalaAbate"), net::HttpMethod::Put, kIdentEnviarEscala, textoDaData(data), [&] {
    // Both queries get midnight of the slaughter day as their parameter.
    return documentoDasConsultas({{"lote_abate", &dm_->q_lote_abate}, {"lote_abate_curral", &dm_->q_lote_abate_curral}},
                                 QStringLiteral("DATA_ABATE"), inicioDoDia(data));
  });
}

TResultado tTervantaApi::excluirEscalaAbate(const QDate& data) {
  return executar(QStringLiteral("EscalaAbate"), net::HttpMethod::Post, kIdentExcluirEscala, textoDaData(data), [&] {
    Json body = Json::object();
    // A date-time at midnight, although the log key holds only the day.
    body["data_abate"] = utf8(dataHoraJson(inicioDoDia(data)));
    return body;
  });
}

TResultado tTervantaApi::enviarPesagensAbate(Id lote) {
  return executar(QStringLiteral("PesagemAbate"), net::HttpMethod::Put, kIdentEnviarPesagens, textoDoNumero(lote), [&] {
    // All three queries are selected by the lot alone; the slaughter date plays no part in the
    // document.
    return documentoDasConsultas({{"cnpj", &dm_->q_lote_abate_cnpj},
                                  {"lote_abate", &dm_->q_carcaca_pesagem_lote},
                                  {"carcaca_pesagem", &dm_->q_carcaca_pesagem}},
                                 QStringLiteral("ID_LOTE_ABATE"), lote);
  });
}

TResultado tTervantaApi::excluirPesagensAbate(Id lote) {
  return executar(QStringLiteral("PesagemAbate"), net::HttpMethod::Post, kIdentExcluirPesagens, textoDoNumero(lote), [&] {
    Json body = Json::object();
    body["id_lote_abate"] = Json(lote);
    return body;
  });
}

// --- entry points --------------------------------------------------------------------------------------

void tTervantaApi::prepararIntegracao(const db::Query& linha) {
  FModoOperacao = ModoOperacaoIntegracao(linha) != 0 ? toffline : tonline;
  carregarContingencia(linha.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asId());
}

TResultado tTervantaApi::integrarRecebimentoGado(Id id_ordem_compra_gado, tOperacao operacao) {
  db::Query& linha = dm_->Q_LinhaProducaoOrdemCompra;
  linha.close();
  linha.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(id_ordem_compra_gado);
  linha.open();
  // A line that does not use the API ends here with a default result, before any check or log
  // entry.
  if (!UtilizaIntegracaoApi(linha)) return {};
  // Checked for both operations, before the mode is set: a missing integration id raises here and
  // leaves no row in the log.
  if (linha.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_INTEGRACAO")).isNull())
    throw IntegrationError(QStringLiteral("Ordem de Compra Integração não Informada!"));
  prepararIntegracao(linha);
  return operacao == tInsere ? enviarRecebimento(id_ordem_compra_gado) : excluirRecebimento(id_ordem_compra_gado);
}

// Compensates in the API for work the database has undone: after an accepted tInsere it sends
// tDelete, and the reverse. If that fails too, the error says which state the API is left in.
TResultado tTervantaApi::desfazerRecebimentoGado(Id id_ordem_compra_gado, tOperacao operacaoAceita, bool semResposta) {
  const tOperacao contraria = operacaoAceita == tInsere ? tDelete : tInsere;
  try {
    return integrarRecebimentoGado(id_ordem_compra_gado, contraria);
  } catch (const std::exception& e) {
    // A call that got no answer may or may not have reached the API: the user is told which.
    const QString estado = semResposta ? QStringLiteral("pode ter ficado") : QStringLiteral("continua");
    const QString texto = operacaoAceita == tInsere
        ? QStringLiteral(
              "A TervantaAPI %1 com o fechamento do recebimento da ordem %2, que foi desfeito no "
              "banco de dados: a exclusão enviada não foi aceita. Verifique o log de integração.\n%3")
        : QStringLiteral(
              "A TervantaAPI %1 sem o recebimento da ordem %2, cuja reabertura foi desfeita no "
              "banco de dados: o reenvio não foi aceito. Verifique o log de integração.\n%3");
    // The three values are filled in by a single arg call, so a "%1" inside the error text is not
    // taken for a placeholder.
    throw IntegrationError(texto.arg(estado, textoDoNumero(id_ordem_compra_gado), exceptionMessage(e)));
  }
}

TResultado tTervantaApi::integrarEscalaAbate(const QDate& data_abate, tOperacao operacao) {
  db::Query& linha = dm_->Q_LinhaProducao;
  linha.close();
  // The production line is looked up by the slaughter day, since a schedule has no id of its own
  // here.
  linha.paramByName(QStringLiteral("DATA_ABATE")).setAsDateTime(inicioDoDia(data_abate));
  linha.open();
  if (!UtilizaIntegracaoApi(linha)) return {};
  prepararIntegracao(linha);
  return operacao == tInsere ? enviarEscalaAbate(data_abate) : excluirEscalaAbate(data_abate);
}

// The date serves only to find the production line; the lot identifies what is sent or withdrawn.
TResultado tTervantaApi::integrarPesagensAbate(Id id_lote_abate, const QDate& data_abate, tOperacao operacao) {
  db::Query& linha = dm_->Q_LinhaProducao;
  linha.close();
  linha.paramByName(QStringLiteral("DATA_ABATE")).setAsDateTime(inicioDoDia(data_abate));
  linha.open();
  if (!UtilizaIntegracaoApi(linha)) return {};
  prepararIntegracao(linha);
  return operacao == tInsere ? enviarPesagensAbate(id_lote_abate) : excluirPesagensAbate(id_lote_abate);
}

// Repeats a logged call online, whatever mode it was first made in. The stored JSON is not sent
// again: the operation builds its document anew from the present data, and executar logs a new
// row. The contingency comes from the log row, because prepararIntegracao is not run.
TResultado tTervantaApi::resolverIntegracao(Id id_log) {
  db::Query& log = dm_->q_log_integracao;
  log.close();
  log.paramByName(QStringLiteral("ID_INTEGRACAO_LOG")).setAsId(id_log);
  log.open();
  const db::Field& contingencia = log.fieldByName(QStringLiteral("ID_TERVANTAAPI_CONTINGENCIA"));
  FidTervantaAPIContingencia = log.isEmpty() || contingencia.isNull() ? std::nullopt : std::optional<Id>(contingencia.asId());
  FModoOperacao = tonline;
  FResolve = true;
  // Without this guard a failed repetition would leave FResolve set, and later ordinary calls
  // would be logged as "Resolvido".
  struct Depois {  // also on failure: the log row is read again and the repetition ends
    tTervantaApi& api;
    db::Query& log;
    ~Depois() {
      api.FResolve = false;
      try {
        reabrir(log);
      } catch (...) {
      }
    }
  } depois{*this, log};

  // An unknown id, or a row that belongs to another API, is not repeated.
  if (log.isEmpty() || log.fieldByName(QStringLiteral("NOMEAPI")).asString().toUpper() != QLatin1String("TERVANTAAPI")) return {};
  // Copied into local strings before the call, since the guard reopens the query on the way out.
  const QString identificador = log.fieldByName(QStringLiteral("IDENTIFICADOR")).asString();
  const QString chave = log.fieldByName(QStringLiteral("CHAVE")).asString();
  // The identifier alone chooses the operation, and with it how the key is read: receipts and lots
  // as numbers, schedules as days.
  if (identificador == kIdentEnviarRecebimento) return enviarRecebimento(numeroDaChave(chave));
  if (identificador == kIdentExcluirRecebimento) return excluirRecebimento(numeroDaChave(chave));
  if (identificador == kIdentEnviarEscala) return enviarEscalaAbate(dataDaChave(chave));
  if (identificador == kIdentExcluirEscala) return excluirEscalaAbate(dataDaChave(chave));
  if (identificador == kIdentEnviarPesagens) return enviarPesagensAbate(numeroDaChave(chave));
  if (identificador == kIdentExcluirPesagens) return excluirPesagensAbate(numeroDaChave(chave));
  // An identifier matching none of the six sends nothing.
  return {};
}

}  // namespace zelta::integration
