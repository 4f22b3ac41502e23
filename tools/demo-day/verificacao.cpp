/*
 * Checks a played day against the traces it left: the database rows, the integration log, the
 * printed ticket and the receiver's printout. marca takes a baseline and verifica compares the
 * present state with it, so marca has to run before the steps; taken later, its received heads
 * would already include the truck and its log and printout marks would skip the day's calls. The
 * names of the steps that passed decide which checks run, and each check becomes one Resultado.
 * The SQL goes through valor, which gives back a single value as text, so several queries join
 * their counts with slashes and are compared whole.
 */
#include "verificacao.h"

#include <QFile>
#include <QRegularExpression>
#include <libpq-fe.h>

#include "driver.h"

namespace demoday {

namespace {

// The first result with the name decides. A step that failed, was not available or was not in the
// plan gives false, so the checks that depend on it are left out instead of reported as failures.
bool passou(const std::vector<Resultado>& passos, const QString& nome) {
  for (const Resultado& r : passos)
    if (r.passo == nome) return r.situacao == Situacao::Ok;
  return false;
}

// The receiver's printout since `desde`, split into its requests: the port each came to and its text.
struct Requisicao {
  int porta = 0;
  QString texto;
};

// Finds the header lines first, then cuts the text between them, keeping the printout's order. A
// printout that cannot be opened gives an empty list, the same as one where nothing arrived.
std::vector<Requisicao> requisicoes(const QString& arquivo, qint64 desde) {
  std::vector<Requisicao> lista;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return lista;
  // `desde` is a byte offset, so the seek comes before the decoding: positions in the QString
  // count UTF-16 units and differ from it once there are accents.
  f.seek(desde);
  const QString todo = QString::fromUtf8(f.readAll());
  // The multiline option lets ^ and $ match at each line; without it only a header filling the
  // whole text would be found.
  static const QRegularExpression cabeca(QStringLiteral("^=== .* porta (\\d+) ===$"), QRegularExpression::MultilineOption);
  auto it = cabeca.globalMatch(todo);
  // For each header, its port and the position just after it, where the request's own text begins.
  std::vector<std::pair<int, qsizetype>> inicios;
  while (it.hasNext()) {
    const auto m = it.next();
    inicios.push_back({m.captured(1).toInt(), m.capturedEnd()});
  }
  for (size_t i = 0; i < inicios.size(); ++i) {
    // The search goes backwards from the end of the next header to the line break that opens it;
    // the header's closing === follows a space, so it does not match. The last request runs to the
    // end of the text.
    const qsizetype fim = i + 1 < inicios.size() ? todo.lastIndexOf(QStringLiteral("\n==="), inicios[i + 1].second) : todo.size();
    lista.push_back({inicios[i].first, todo.mid(inicios[i].second, fim - inicios[i].second)});
  }
  return lista;
}

// Takes the digits between a colon and a slash or the end: ":9100/hook" gives 9100. The colon of
// the scheme is followed by a slash and does not match. A URL without an explicit port, or an
// empty one, gives 0; no default port is assumed.
int portaDaUrl(const QString& url) {
  static const QRegularExpression porta(QStringLiteral(":(\\d+)(/|$)"));
  const auto m = porta.match(url);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

Verificacao::Verificacao(PGconn* conn, QString receptorLog) : conn_(conn), receptorLog_(std::move(receptorLog)) {}

// Runs one statement with text parameters and returns the first column of the first row. No row, a
// NULL and a command without a result all come back as an empty string, so a query that must tell
// them apart uses coalesce or count. An SQL error is thrown as StepFailed with the server's
// message.
QString Verificacao::valor(const QString& sql, const QStringList& params) {
  std::vector<QByteArray> bytes;
  // These pointers look into `bytes`, which has to stay alive and unchanged until PQexecParams
  // returns.
  std::vector<const char*> valores;
  for (const QString& p : params) bytes.push_back(p.toUtf8());
  for (const QByteArray& b : bytes) valores.push_back(b.constData());
  // No parameter types are given, so the server infers them from the SQL; that is why the queries
  // write $1::numeric or $2::date. Null lengths and formats mean zero-terminated text, and the
  // final 0 asks for the result as text too.
  PGresult* r = PQexecParams(conn_, sql.toUtf8().constData(), static_cast<int>(valores.size()), nullptr, valores.data(), nullptr,
                             nullptr, 0);
  const auto st = PQresultStatus(r);
  if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
    // The message belongs to the result, so it is copied before PQclear frees it, and the result
    // is freed before the throw leaves the function.
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    throw StepFailed(erro.toStdString());
  }
  // The row count is tested before row 0 is read, and the value is copied into the QString because
  // PQclear frees the original.
  const QString v =
      st == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
  PQclear(r);
  return v;
}

namespace {
// The heads an order bought and received, as "bought/received".
const QString kCabecasDaOrdem = QStringLiteral(
    "SELECT (SELECT coalesce(sum(quantidade), 0) FROM zelta_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = $1::numeric) "
    "|| '/' || (SELECT coalesce(sum(i.quantidade), 0) FROM zelta_pec.recebimento_gado r JOIN zelta_pec.item_recebimento_gado i "
    "ON i.id_recebimento_gado = r.id_recebimento_gado WHERE r.id_ordem_compra_gado = $1::numeric)");
}  // namespace

// Records what verifica later subtracts or skips. Heads read as "40/20" become 40 bought and 20
// received.
Marco Verificacao::marca(const QString& ordem) {
  Marco m;
  const QString cabecas = valor(kCabecasDaOrdem, {ordem});
  m.cabecasCompradas = cabecas.section(QLatin1Char('/'), 0, 0).toDouble();
  m.cabecasRecebidas = cabecas.section(QLatin1Char('/'), 1, 1).toDouble();
  // An empty log gives 0, so every later entry counts as new. A double holds whole ids exactly up
  // to 2^53.
  m.ultimoLog = valor(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM zelta_mat.integracao_log")).toDouble();
  // The time comes from the database's clock, not this machine's, because it is compared with
  // dates stored there. The two format strings must describe the same layout or the parsed time is
  // invalid.
  m.inicio = QDateTime::fromString(valor(QStringLiteral("SELECT to_char(localtimestamp(0), 'YYYY-MM-DD HH24:MI:SS')")),
                                   QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  QFile f(receptorLog_);
  // requisicoes starts reading at this size, so requests printed earlier are not counted. A
  // printout that does not exist yet is read from its beginning.
  m.tamanhoReceptor = f.exists() ? f.size() : 0;
  return m;
}

// `m` must come from marca for the same order as `dia`, since the head count and the log range are
// both measured from it.
std::vector<Resultado> Verificacao::verifica(const Marco& m, const Dia& dia, const std::vector<Resultado>& passos) {
  std::vector<Resultado> lista;
  // Runs one check and appends its result. The returned text carries the verdict: starting with
  // "ok" it holds, anything else is the reason it failed, so a new check must keep to that
  // wording.
  auto confere = [&](const QString& nome, const std::function<QString()> problema) {
    Resultado r;
    r.passo = nome;
    try {
      r.detalhe = problema();
      r.situacao = r.detalhe.startsWith(QLatin1String("ok")) ? Situacao::Ok : Situacao::Falhou;
    } catch (const std::exception& e) {
      // An SQL error inside a check becomes that check's failure, and the checks after it still
      // run.
      r.situacao = Situacao::Falhou;
      r.detalhe = QString::fromUtf8(e.what());
    }
    lista.push_back(r);
  };
  const QString inicio = m.inicio.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // Written as a plain integer: the default format keeps six significant digits and would turn
  // 1234567 into 1.23457e+06, selecting the wrong log range.
  const QString ultimoLog = QString::number(m.ultimoLog, 'f', 0);

  // Runs whatever the steps did, since a reopened close and a cancelled one must both leave the
  // order open.
  confere(QStringLiteral("banco: ordem reaberta"), [&] {
    const QString situacao = valor(
        QStringLiteral("SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = $1::numeric"), {dia.ordem});
    const QString fechados =
        valor(QStringLiteral("SELECT count(*) FROM zelta_pec.recebimento_gado WHERE id_ordem_compra_gado = $1::numeric "
                             "AND data_fechamento IS NOT NULL"),
              {dia.ordem});
    // Either sign is enough to fail: the order in status RE, or a single receipt that still has a
    // closing date.
    if (situacao == QLatin1String("RE") || fechados != QLatin1String("0"))
      return QStringLiteral("a ordem %1 ficou fechada (situação %2, %3 recebimentos fechados)").arg(dia.ordem, situacao, fechados);
    return QStringLiteral("ok: ordem %1 em %2, nenhum recebimento fechado").arg(dia.ordem, situacao);
  });
  if (passou(passos, QStringLiteral("espera-cancelada")))
    confere(QStringLiteral("log: espera cancelada"), [&] {
      // The cancelled calls (the close's and its withdrawal's) are in the log as failed, with why.
      const QString canceladas =
          valor(QStringLiteral("SELECT count(*) FROM zelta_mat.integracao_log l JOIN zelta_mat.integracao_recurso r "
                               "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso = 'RecebimentoAnimais' "
                               "AND l.id_integracao_log > $1::numeric AND l.chave = $2 AND l.resolve_integracao = 1 "
                               "AND l.mensagem_retorno LIKE '%cancelada pelo usuário%'"),
                {ultimoLog, dia.ordem});
      // One logged call is enough, because the number of waits cancelled varies: cancelarEspera
      // counts the close's and then as many more as appear.
      return canceladas.toInt() >= 1
          ? QStringLiteral("ok: %1 chamada(s) ao webhook registrada(s) como canceladas pelo usuário").arg(canceladas)
          : QStringLiteral("nenhuma chamada cancelada no log do webhook");
    });
  // The item is the one with the highest id among those of the order weighed since the start day;
  // the cast to date drops the time. The joined rows all belong to that item, so min() merely lets
  // its quantity stand beside the aggregates. Without weighings min() is NULL, the whole text is
  // NULL and the check fails.
  if (passou(passos, QStringLiteral("pesagem-itens")))
    confere(QStringLiteral("banco: pesagem de itens"), [&] {
      // The item weighed today: two groups left after the reversal, its head count their sum.
      const QString r = valor(
          QStringLiteral(
              "SELECT count(*) || '/' || coalesce(sum(p.quantidade), 0) || '/' || min(i.quantidade) FROM zelta_pec.lote_abate_pesagem p "
              "JOIN zelta_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = p.id_item_recebimento_gado "
              "WHERE i.id_item_recebimento_gado = (SELECT max(p2.id_item_recebimento_gado) FROM zelta_pec.lote_abate_pesagem p2 "
              "JOIN zelta_pec.item_recebimento_gado i2 ON i2.id_item_recebimento_gado = p2.id_item_recebimento_gado "
              "JOIN zelta_pec.recebimento_gado g ON g.id_recebimento_gado = i2.id_recebimento_gado "
              "WHERE g.id_ordem_compra_gado = $1::numeric AND p2.data_criacao >= $2::date)"),
          {dia.ordem, inicio});
      // Groups left, their heads and the item's own count: 10 + 11 = 21 after the third group was
      // reversed.
      return r == QLatin1String("2/21/21") ? QStringLiteral("ok: 2 grupos (10 e 11 cabeças) e o item com 21 cabeças")
                                           : QStringLiteral("pesagens/cabeças/item: %1, esperado 2/21/21").arg(r);
    });
  if (passou(passos, QStringLiteral("conferencia-documentos")))
    confere(QStringLiteral("banco: conferência de documentos"), [&] {
      // Compares the full timestamp, not just the day, so an earlier document check of the same
      // day is not counted. Exactly one is expected; a duplicate fails as well.
      const QString n = valor(
          QStringLiteral("SELECT count(*) FROM zelta_pec.recebimento_gado_assinatura WHERE id_ordem_compra_gado = $1::numeric "
                         "AND data_conferencia >= $2::timestamp AND documentacao_aceita = 1 "
                         "AND responsavel_propriedade_nome = $3"),
          {dia.ordem, inicio, dia.responsavel});
      return n == QLatin1String("1") ? QStringLiteral("ok: conferência aceita de %1").arg(dia.responsavel)
                                     : QStringLiteral("%1 conferências gravadas hoje, esperada 1").arg(n);
    });
  if (passou(passos, QStringLiteral("gravar-recebimento"))) {
    // The join repeats a receipt for each item, hence the DISTINCT: items of 6 and 4 heads give
    // "1/10". The LEFT JOIN keeps a receipt without items visible as "1/0". Spaces are removed
    // only from the stored plate, so dia.placa must be written without them.
    confere(QStringLiteral("banco: recebimento do caminhão"), [&] {
      // The truck's receipt with every head it carries: its items add up to the heads that came.
      const QString r =
          valor(QStringLiteral("SELECT count(DISTINCT r.id_recebimento_gado) || '/' || coalesce(sum(i.quantidade), 0) "
                               "FROM zelta_pec.recebimento_gado r LEFT JOIN zelta_pec.item_recebimento_gado i "
                               "ON i.id_recebimento_gado = r.id_recebimento_gado WHERE r.id_ordem_compra_gado = $1::numeric "
                               "AND replace(upper(r.placa_caminhao), ' ', '') = upper($2)"),
                {dia.ordem, dia.placa});
      // Compared as text, so dia.cabecas has to be a plain number such as "10"; "010" would not
      // match.
      return r == QStringLiteral("1/%1").arg(dia.cabecas)
          ? QStringLiteral("ok: caminhão %1 com %2 cabeças").arg(dia.placa, dia.cabecas)
          : QStringLiteral("recebimentos/cabeças do caminhão %1: %2, esperado 1/%3").arg(dia.placa, r, dia.cabecas);
    });
    confere(QStringLiteral("banco: cabeças da ordem"), [&] {
      // The order moved by exactly the truck's heads, and received no more than it bought.
      const QString agora = valor(kCabecasDaOrdem, {dia.ordem});
      const double compradas = agora.section(QLatin1Char('/'), 0, 0).toDouble();
      const double recebidas = agora.section(QLatin1Char('/'), 1, 1).toDouble();
      // With 20 heads received before and a truck of 10, the order must now show 30. Whole numbers
      // this size are exact in a double, so the comparison below needs no tolerance.
      const double esperadas = m.cabecasRecebidas + dia.cabecas.toDouble();
      const auto n = [](double v) { return QString::number(v, 'f', 0); };
      if (recebidas != esperadas)
        return QStringLiteral("a ordem %1 tem %2 cabeças recebidas; esperadas %3 (%4 antes + %5 do caminhão)")
            .arg(dia.ordem, n(recebidas), n(esperadas), n(m.cabecasRecebidas), dia.cabecas);
      // Reached only when the movement is right, so the message is about the order's limit and not
      // about a wrong count.
      if (recebidas > compradas)
        return QStringLiteral("a ordem %1 recebeu %2 cabeças de %3 compradas").arg(dia.ordem, n(recebidas), n(compradas));
      return QStringLiteral("ok: ordem %1 com %2 de %3 cabeças recebidas (%4 antes + %5 do caminhão)")
          .arg(dia.ordem, n(recebidas), n(compradas), n(m.cabecasRecebidas), dia.cabecas);
    });
  }
  if (passou(passos, QStringLiteral("ticket")))
    confere(QStringLiteral("ticket: caminhão do dia"), [&] {
      // The ticket printed is the day's truck's: its weighing number and its plate.
      const QString pesagem = valor(QStringLiteral("SELECT max(r.id_pesagem_gado) FROM zelta_pec.recebimento_gado r "
                                                   "WHERE r.id_ordem_compra_gado = $1::numeric "
                                                   "AND replace(upper(r.placa_caminhao), ' ', '') = upper($2)"),
                                    {dia.ordem, dia.placa});
      QFile f(dia.ticket);
      if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("o ticket %1 não foi encontrado").arg(dia.ticket);
      // The printer's bytes: the texts are there as printed, between its control codes.
      const QByteArray texto = f.readAll();
      // The ticket is searched for the plate with a space after its first three characters:
      // "RAU8C15" becomes "RAU 8C15".
      const QString placa = dia.placa.left(3) + QLatin1Char(' ') + dia.placa.mid(3);
      // The empty test is needed because every byte array contains the empty one; without it a
      // truck with no weighing number would pass on its plate alone.
      if (pesagem.isEmpty() || !texto.contains(pesagem.toLatin1()) || !texto.contains(placa.toLatin1()))
        return QStringLiteral("o ticket não traz a pesagem %1 e a placa %2 do caminhão").arg(pesagem, placa);
      return QStringLiteral("ok: pesagem %1 do caminhão %2").arg(pesagem, placa);
    });
  if (passou(passos, QStringLiteral("currais")))
    confere(QStringLiteral("banco: currais"), [&] {
      // The order's newest receipt must be this truck's, with all the heads in one allocation: for
      // 10 heads, a split of 6 and 4 matches no row and gives 0. The quantities are compared as
      // numbers, so their formatting does not matter.
      const QString n = valor(
          QStringLiteral("SELECT count(*) FROM zelta_pec.recebimento_gado r "
                         "JOIN zelta_pec.item_recebimento_gado i ON i.id_recebimento_gado = r.id_recebimento_gado "
                         "JOIN zelta_pec.lote_abate_curral c ON c.id_item_recebimento_gado = i.id_item_recebimento_gado "
                         "WHERE r.id_recebimento_gado = (SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado "
                         "WHERE id_ordem_compra_gado = $1::numeric) AND replace(upper(r.placa_caminhao), ' ', '') = upper($2) "
                         "AND c.numero_curral = $3::numeric AND c.quantidade = $4::numeric AND i.quantidade = $4::numeric"),
          {dia.ordem, dia.placa, dia.curral, dia.cabecas});
      return n == QLatin1String("1") ? QStringLiteral("ok: %1 cabeças no curral %2").arg(dia.cabecas, dia.curral)
                                     : QStringLiteral("%1 alocações de %2 cabeças no curral %3").arg(n, dia.cabecas, dia.curral);
    });
  if (passou(passos, QStringLiteral("nota-produtor")))
    confere(QStringLiteral("banco: nota do produtor"), [&] {
      // One item must carry all the heads: "1/10" passes, while two items of 5 give "2/10" and
      // fail. The invoice number is cast to numeric, so an empty one makes the query, and with it
      // the check, fail.
      const QString itens = valor(
          QStringLiteral("SELECT count(*) || '/' || coalesce(sum(i.quantidade), 0) FROM zelta_pec.nota_fiscal_produtor n "
                         "JOIN zelta_pec.item_nota_fiscal_produtor i ON i.id_nota_fiscal_produtor = n.id_nota_fiscal_produtor "
                         "WHERE n.id_ordem_compra_gado = $1::numeric AND n.numero_nota_fiscal_produtor = $2::numeric"),
          {dia.ordem, dia.numeroNota});
      return itens == QStringLiteral("1/%1").arg(dia.cabecas)
          ? QStringLiteral("ok: nota %1 com 1 item de %2 cabeças").arg(dia.numeroNota, dia.cabecas)
          : QStringLiteral("nota %1: itens/cabeças %2").arg(dia.numeroNota, itens);
    });

  // The invoices of the order each announced by the webhook on the close and on the reopen.
  const QString notas =
      valor(QStringLiteral("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = $1::numeric"),
            {dia.ordem});
  // Empty when the API or its RecebimentoAnimais resource is not registered. These lookups serve
  // the checks below from outside confere, so an SQL error here leaves verifica as an exception.
  const QString urlWebhook =
      valor(QStringLiteral("SELECT a.url FROM zelta_mat.integracao_api a JOIN zelta_mat.integracao_recurso r "
                           "ON r.id_integracao_api = a.id_integracao_api WHERE upper(a.nome) = 'TERVANTAWEBHOOKS' "
                           "AND r.nome_recurso = 'RecebimentoAnimais'"));
  const QString urlApi = valor(QStringLiteral("SELECT url FROM zelta_mat.integracao_api WHERE upper(nome) = 'TERVANTAAPI'"));
  // Online means the line's flag is 1 and its mode is 0, with a NULL mode read as 0. A NULL flag
  // makes the whole text NULL and counts as offline.
  const bool apiOnline =
      valor(QStringLiteral("SELECT l.utiliza_integ_api_tervanta || '/' || coalesce(l.modo_operacao_integracao, 0) "
                           "FROM zelta_pec.ordem_compra_gado o JOIN zelta_pcp.linha_producao l "
                           "ON l.id_linha_producao = o.id_linha_producao WHERE o.id_ordem_compra_gado = $1::numeric"),
            {dia.ordem}) == QLatin1String("1/0");
  // The peers hear of the day only when it closed the receipt.
  const bool fechou = passou(passos, QStringLiteral("fechamento"));
  // Without a registered URL there is nobody to announce the invoices to, so both webhook checks
  // are left out.
  const bool webhook = fechou && !urlWebhook.isEmpty();

  if (webhook)
    confere(QStringLiteral("log: webhook"), [&] {
      // The third count takes every call for the order since the baseline, so one that did not
      // conclude, or one too many, breaks the match even when the first two counts are right.
      const QString contagem = valor(
          QStringLiteral(
              "SELECT count(*) FILTER (WHERE l.identificador = 'INCLUSÃO' AND l.situacao = 'Integração Concluida') || '/' || "
              "count(*) FILTER (WHERE l.identificador = 'EXCLUSÃO' AND l.situacao = 'Integração Concluida') || '/' || count(*) "
              "FROM zelta_mat.integracao_log l JOIN zelta_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso "
              "WHERE r.nome_recurso = 'RecebimentoAnimais' AND l.id_integracao_log > $1::numeric AND l.chave = $2"),
          {ultimoLog, dia.ordem});
      // Three invoices give "3/3/6". The first arg fills both %1 places and the second fills %2.
      const QString esperado = QStringLiteral("%1/%1/%2").arg(notas).arg(notas.toInt() * 2);
      return contagem == esperado ? QStringLiteral("ok: %1 inclusões e %1 exclusões concluídas").arg(notas)
                                  : QStringLiteral("inclusões/exclusões/total %1, esperado %2").arg(contagem, esperado);
    });
  if (fechou)
    confere(QStringLiteral("log: API"), [&] {
      const QString contagem = valor(
          QStringLiteral(
              "SELECT count(*) FILTER (WHERE identificador = 'enviarRecebimento (Ordem Compra Gado)') || '/' || "
              "count(*) FILTER (WHERE identificador = 'excluirRecebimento (Ordem Compra Gado)') || '/' || "
              "count(*) FILTER (WHERE situacao NOT IN ('Executada', 'Offline')) FROM zelta_mat.integracao_log "
              "WHERE id_integracao_log > $1::numeric AND chave = $2 AND identificador LIKE '%Recebimento (Ordem Compra Gado)'"),
          {ultimoLog, dia.ordem});
      // One send, one deletion and no other outcome, however many invoices the order has. Online
      // and offline lines both pass here; the mode only changes the message.
      return contagem == QLatin1String("1/1/0") ? QStringLiteral("ok: fechamento e exclusão registrados (%1)")
                                                      .arg(apiOnline ? QStringLiteral("online") : QStringLiteral("offline"))
                                                : QStringLiteral("envios/exclusões/falhas %1, esperado 1/1/0").arg(contagem);
    });

  // Read once for both receiver checks. The two peers share one printout, so each check picks its
  // requests by port.
  const auto recebidas = requisicoes(receptorLog_, m.tamanhoReceptor);
  if (webhook)
    confere(QStringLiteral("receptor: webhook"), [&] {
      const int porta = portaDaUrl(urlWebhook);
      static const QRegularExpression insert(QStringLiteral("\"operacao\"\\s*:\\s*\"insert\""));
      static const QRegularExpression del(QStringLiteral("\"operacao\"\\s*:\\s*\"delete\""));
      int inclusoes = 0, exclusoes = 0, outras = 0;
      for (const auto& r : recebidas) {
        if (r.porta != porta) continue;
        // Each request counts once. One on the webhook's port with neither operation goes to
        // `outras`, which must stay at 0.
        if (r.texto.contains(insert)) ++inclusoes;
        else if (r.texto.contains(del)) ++exclusoes;
        else ++outras;
      }
      if (inclusoes == notas.toInt() && exclusoes == notas.toInt() && outras == 0)
        return QStringLiteral("ok: %1 notas recebidas no fechamento e %1 na reabertura (porta %2)").arg(notas).arg(porta);
      return QStringLiteral("porta %1: %2 insert, %3 delete, %4 outras; esperadas %5 de cada")
          .arg(porta)
          .arg(inclusoes)
          .arg(exclusoes)
          .arg(outras)
          .arg(notas);
    });
  if (fechou)
    confere(QStringLiteral("receptor: API"), [&] {
      const int porta = portaDaUrl(urlApi);
      int put = 0, post = 0, outras = 0;
      for (const auto& r : recebidas) {
        if (r.porta != porta) continue;
        // The text starts right after the header, with its line break; trimming that away makes
        // the HTTP request line the first one.
        const QString linha = r.texto.trimmed().section(QLatin1Char('\n'), 0, 0);
        if (linha.startsWith(QLatin1String("PUT "))) ++put;
        else if (linha.startsWith(QLatin1String("POST "))) ++post;
        else ++outras;
      }
      // An offline line must send nothing, so the same comparison expects one PUT and one POST
      // when online and none of either when offline.
      const int esperado = apiOnline ? 1 : 0;
      if (put == esperado && post == esperado && outras == 0)
        return apiOnline ? QStringLiteral("ok: o recebimento (PUT) e a sua exclusão (POST) chegaram (porta %1)").arg(porta)
                         : QStringLiteral("ok: linha offline, nada enviado (porta %1)").arg(porta);
      return QStringLiteral("porta %1: %2 PUT, %3 POST, %4 outras; esperado %5 de cada")
          .arg(porta)
          .arg(put)
          .arg(post)
          .arg(outras)
          .arg(esperado);
    });
  return lista;
}

}  // namespace demoday
