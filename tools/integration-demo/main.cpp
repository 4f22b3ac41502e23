// zelta-integration-demo: runs the module's external integrations against a plant's database so a
// person can watch them work. Connects like the host (server, port, database, user from the options
// or the PG* environment; the password only from PGPASSWORD, never printed).
//
//   zelta-integration-demo receptor [PORTA[:MODO]…]
//                                                  a receiver on 127.0.0.1 (default 8088 and 8089,
//                                                  the demo plant's API and webhook addresses); MODO
//                                                  ok, recusa, silencio, queda or lixo (demo_receiver.h)
//   zelta-integration-demo webhook ORDEM [I|D]    posts the order's invoices (TRecebimentoAnimais)
//   zelta-integration-demo api ORDEM [I|D]        sends or withdraws the order's receipt (tTervantaApi)
//   zelta-integration-demo desfazer ORDEM [I|D]   undoes at the API an accepted close (I) or reopen (D)
//                                                  whose database work was rolled back
//   zelta-integration-demo resolver ID_LOG        repeats a logged slaughter-data API call
//   zelta-integration-demo log [N]                the last N rows of the integration log (10)
#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "data/data_module.h"
#include "demo_receiver.h"
#include "integration/integration_error.h"
#include "integration/own_connection.h"
#include "integration/tervanta_api.h"
#include "integration/webhooks_api_recebimento_animais.h"
#include "platform/core/journal.h"
#include "platform/db/query.h"

using namespace zelta;
using namespace zelta::integration;

namespace {

// One stream over standard output, built on first use and shared by the functions here. It buffers
// its text, so each message ends in Qt::endl, which also flushes it.
QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

// A variable that is set but empty counts as unset: both give the fallback.
QString env(const char* name, const QString& fallback) {
  const QString v = qEnvironmentVariable(name);
  return v.isEmpty() ? fallback : v;
}

// Opens one receiver for each argument, then runs the event loop until the process is ended. The
// first argument that fails ends the command, 2 for an unknown mode and 1 for a port that cannot
// be opened, and the receivers already listening are destroyed with the vector.
int receptor(QCoreApplication& app, const QStringList& ports) {
  std::vector<std::unique_ptr<DemoReceiver>> receivers;
  for (const QString& arg : ports.isEmpty() ? QStringList{"8088", "8089"} : ports) {
    // "8089:queda" gives port "8089" and mode "queda". "8089" and "8089:" both leave the second
    // section empty, which becomes "ok".
    const QString p = arg.section(QLatin1Char(':'), 0, 0);
    const QString modo =
        arg.section(QLatin1Char(':'), 1, 1).isEmpty() ? QStringLiteral("ok") : arg.section(QLatin1Char(':'), 1, 1);
    // start() refuses an unknown mode too, but with the same false as a busy port. Testing it here
    // lets the message list the valid modes.
    if (!DemoReceiver::modes().contains(modo)) {
      out() << "Modo desconhecido: " << modo << " (use " << DemoReceiver::modes().join(QStringLiteral(", ")) << ")" << Qt::endl;
      return 2;
    }
    // A QTcpServer can be neither copied nor moved, so the vector holds pointers to the receivers.
    auto r = std::make_unique<DemoReceiver>();
    if (!r->start(static_cast<quint16>(p.toUInt()), modo)) {
      out() << "Não foi possível escutar em 127.0.0.1:" << p << " no modo " << modo << ": " << r->errorString() << Qt::endl;
      return 1;
    }
    out() << "Receptor em http://127.0.0.1:" << p << ", modo " << modo << " (Ctrl+C encerra)" << Qt::endl;
    // Keeps the server alive past this turn of the loop; destroyed here, it would stop listening
    // before any request came.
    receivers.push_back(std::move(r));
  }
  // Connections are delivered by the event loop, so no receiver answers before this call.
  return app.exec();
}

// Prints at most two lines for a row, the identifying fields and then the indented message,
// provided the fields hold no line breaks. The column names used here must match those returned by
// the SQL resource.
void mostrarLog(db::Database& shared, int limite) {
  db::Query q(&shared);
  q.loadSql(QStringLiteral(":/integration-demo/ultimos_logs.sql"));
  // The parameter has to be set before open(), which runs the query with it.
  q.paramByName(QStringLiteral("LIMITE")).setAsInteger(limite);
  q.open();
  for (q.first(); !q.eof(); q.next()) {
    out() << q.fieldByName("ID_INTEGRACAO_LOG").asString() << " | " << q.fieldByName("QUANDO").asString() << " | "
          << q.fieldByName("API").asString() << " | " << q.fieldByName("IDENTIFICADOR").asString() << " | chave "
          << q.fieldByName("CHAVE").asString() << " | " << q.fieldByName("SITUACAO").asString() << " | pendente "
          << q.fieldByName("RESOLVE_INTEGRACAO").asString() << " | resolvido por "
          << q.fieldByName("ID_RESOLVE_INTEGRACAO").asString() << "\n    " << q.fieldByName("MENSAGEM").asString() << Qt::endl;
  }
}

// Shows the outcome of a tTervantaApi call with the JSON sent and received. An empty
// situacaoIntegracao is taken to mean that the call did nothing, so there is no JSON to show.
void mostrarResultado(const TResultado& r) {
  if (r.situacaoIntegracao.isEmpty()) {
    out() << "Nada feito: a linha de produção não usa a API, ou a API não está configurada." << Qt::endl;
    return;
  }
  out() << "result: " << (r.result ? "true" : "false") << "\nsituação: " << r.situacaoIntegracao
        << "\nmensagem: " << r.mensagemRetorno << "\nenviado:\n"
        << r.jsonEnvio << "\nrecebido:\n"
        << r.jsonRetorno << Qt::endl;
}

}  // namespace

// Exit status: 0 when the command ran, 1 for an exception, a receiver that cannot listen or a
// webhook result other than "OK", 2 for wrong usage. The API commands return 0 even when the
// result they print is false, so a script must read the output.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zelta-integration-demo"));
  // Its calls reach the system journal as the module's do.
  zelta::log::installJournal();
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Integrações externas do recebimento de gado, para demonstração."));
  parser.addHelpOption();
  // For the connection options the command line wins, then the environment, then the literal. With
  // PGPORT=5433 and no --port the port is 5433; with neither it is 5432.
  const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Servidor (PGHOST)."), QStringLiteral("host"),
                                  env("PGHOST", QStringLiteral("127.0.0.1")));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Porta (PGPORT)."), QStringLiteral("porta"),
                                env("PGPORT", QStringLiteral("5432")));
  const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Banco (PGDATABASE)."), QStringLiteral("banco"),
                                    env("PGDATABASE", QStringLiteral("zelta_demo")));
  const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Usuário (PGUSER)."), QStringLiteral("usuario"),
                                env("PGUSER", QString()));
  const QCommandLineOption empresa(QStringLiteral("empresa"), QStringLiteral("Empresa da sessão."), QStringLiteral("codigo"),
                                   QStringLiteral("1"));
  parser.addOptions({server, port, database, user, empresa});
  parser.addPositionalArgument(QStringLiteral("comando"),
                               QStringLiteral("receptor [PORTA[:MODO]…] | webhook ORDEM [I|D] | api ORDEM [I|D] | "
                                              "desfazer ORDEM [I|D] | resolver ID_LOG | log [N]"));
  // Ends the process itself on --help or an unknown option, so the code below sees only options
  // that parsed.
  parser.process(app);
  const QStringList args = parser.positionalArguments();
  // showHelp() does not return, so args.at(0) below has an element to read.
  if (args.isEmpty()) parser.showHelp(2);
  const QString comando = args.at(0);
  // Handled before the connection is made: the receiver needs no database and can run where there
  // is none.
  if (comando == QLatin1String("receptor")) return receptor(app, args.mid(1));

  try {
    // The shared connection, with the parameters the host would hand over.
    db::Database shared;
    shared.setParamValue(QStringLiteral("SERVER NAME"), parser.value(server));
    shared.setParamValue(QStringLiteral("PORT"), parser.value(port));
    shared.setParamValue(QStringLiteral("DATABASE NAME"), parser.value(database));
    shared.setParamValue(QStringLiteral("USER NAME"), parser.value(user));
    shared.setParamValue(QStringLiteral("PASSWORD"), qEnvironmentVariable("PGPASSWORD"));
    shared.setParamValue(QStringLiteral("DEFAULT COMPANY"), parser.value(empresa));
    // Must be assigned before openFromParams(), because the hook runs when the connection is made.
    shared.afterConnect = zelta::data::ConfiguraSessao;
    shared.openFromParams();

    // The default is I, and lower case is accepted. The webhook gets the text as typed, in upper
    // case; for the API commands anything other than D means insert.
    const QString operacao = args.value(2, QStringLiteral("I")).toUpper();
    // A command without its order or log number fails the size test, matches no other branch and
    // ends at the help below.
    if (comando == QLatin1String("webhook") && args.size() >= 2) {
      TRecebimentoAnimais webhook(shared);
      const QString resultado = webhook.Post_RecebimentoAnimais(args.at(1), operacao, QStringLiteral("N"));
      out() << "Resultado: " << resultado << Qt::endl;
      mostrarLog(shared, 5);
      // Unlike the API commands, the webhook's own result decides the exit status.
      return resultado == QLatin1String("OK") ? 0 : 1;
    }
    if (comando == QLatin1String("api") && args.size() >= 2) {
      tTervantaApi api(shared);
      mostrarResultado(api.integrarRecebimentoGado(args.at(1).toDouble(), operacao == QLatin1String("D") ? tDelete : tInsere));
      mostrarLog(shared, 5);
      return 0;
    }
    if (comando == QLatin1String("desfazer") && args.size() >= 2) {
      tTervantaApi api(shared);
      mostrarResultado(api.desfazerRecebimentoGado(args.at(1).toDouble(), operacao == QLatin1String("D") ? tDelete : tInsere));
      mostrarLog(shared, 5);
      return 0;
    }
    if (comando == QLatin1String("resolver") && args.size() >= 2) {
      tTervantaApi api(shared);
      mostrarResultado(api.resolverIntegracao(args.at(1).toDouble()));
      mostrarLog(shared, 5);
      return 0;
    }
    // "log 3" shows three rows, "log" alone ten.
    if (comando == QLatin1String("log")) {
      mostrarLog(shared, args.value(1, QStringLiteral("10")).toInt());
      return 0;
    }
    // Reached by an unknown command or a missing argument. The connection is already open by then,
    // so a database that cannot be reached is reported first.
    parser.showHelp(2);
  } catch (const std::exception& e) {
    // Failures thrown while connecting, querying or integrating end here as one message and status
    // 1.
    out() << "Erro: " << QString::fromUtf8(e.what()) << Qt::endl;
    return 1;
  }
  return 0;
}
