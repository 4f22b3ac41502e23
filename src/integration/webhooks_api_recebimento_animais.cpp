/*
 * Turns each invoice row of a purchase order into a JSON document and hands it to TConexao, one
 * request per invoice. Both public calls end in enviar: announcing sends all the rows and stops at
 * the first failure, while undoing sends a chosen list with the opposite operation and goes on
 * past failures. Failures of the query or of a request come back as text, and two member lists
 * record which invoices were accepted or may have been. enviar empties those lists first, so they
 * describe only its latest run.
 */
#include "integration/webhooks_api_recebimento_animais.h"

#include "integration/integration_error.h"
#include "integration/row_json.h"
#include "integration/webhooks_api_conn.h"
#include "platform/db/query.h"

namespace zelta::integration {

const QString TRecebimentoAnimais::kNomeApi = QStringLiteral("TervantaWebhooks");
const QString TRecebimentoAnimais::kNomeRecurso = QStringLiteral("RecebimentoAnimais");

namespace {
// Serves as column name, SQL parameter name and, in lower case, the JSON key removed from the
// row's document, so the three have to change together.
const QString kIdNota = QStringLiteral("ID_NOTA_FISCAL_PRODUTOR");

Id numeroDaOrdem(const QString& texto) {
  bool ok = false;
  const Id numero = texto.trimmed().toLongLong(&ok);
  // Called inside enviar's try, so a text such as "12a" reaches the caller as a returned message.
  if (!ok) throw IntegrationError(QStringLiteral("'%1' não é um número válido").arg(texto));
  return numero;
}
}  // namespace

TRecebimentoAnimais::TRecebimentoAnimais(db::Database& shared) : shared_(shared) {}

Json TRecebimentoAnimais::documentoDaNota(const QString& AOperacao, db::Query& nota, db::Query& itens) {
  Json documento =
      TConexao::RetornaHeadJson(kNomeRecurso, TConexao::RetornaOperacao(AOperacao), nota.fieldByName(kIdNota).asId());
  Json dados = documentoDaLinha(nota);
  dados.erase(utf8(kIdNota.toLower()));  // it travels as "id_integracao"
  // An invoice without items gets no "itens" key at all, rather than an empty array.
  if (!itens.isEmpty()) {
    Json lista = Json::array();
    for (itens.first(); !itens.eof(); itens.next()) lista.push_back(documentoDaLinha(itens));
    dados["itens"] = lista;
  }
  documento["dados"] = dados;
  return documento;
}

QString TRecebimentoAnimais::Post_RecebimentoAnimais(const QString& AId_Recebimento_Gado, const QString& AOperacao,
                                                     const QString& AJsonRetorno) {
  return enviar(AId_Recebimento_Gado, AOperacao, AJsonRetorno, nullptr, false);
}

QString TRecebimentoAnimais::Desfaz_RecebimentoAnimais(const QString& AId_Recebimento_Gado, const QString& AOperacaoAceita,
                                                       const QList<Id>& notas) {
  // Without this guard an empty list would select no invoice, and enviar could end with an empty
  // text instead of "OK".
  if (notas.isEmpty()) return QStringLiteral("OK");
  const QString contraria =
      AOperacaoAceita.startsWith(QLatin1Char('D'), Qt::CaseInsensitive) ? QStringLiteral("I") : QStringLiteral("D");
  return enviar(AId_Recebimento_Gado, contraria, QStringLiteral("N"), &notas, true);
}

QString TRecebimentoAnimais::enviar(const QString& AId_Recebimento_Gado, const QString& AOperacao, const QString& AJsonRetorno,
                                    const QList<Id>* somente, bool todas) {
  notasAceitas_.clear();
  notasTalvezAceitas_.clear();
  TConexao conexao(shared_);
  conexao.http().addTrustedCertificates(certificados_);
  if (tempoLimiteLeituraMs_ > 0) conexao.setTempoLimiteLeitura(tempoLimiteLeituraMs_);
  if (!conexao.RecursoHabilitado(kNomeApi, kNomeRecurso)) return QStringLiteral("OK");

  QString resultado;
  // resultado is overwritten by each invoice, so the first failure is kept apart and wins at the
  // end.
  QString primeiraFalha;
  try {
    db::Query nota(&shared_);
    nota.loadSql(QStringLiteral(":/integration/webhooks_api_recebimento_animais_nota.sql"));
    nota.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(numeroDaOrdem(AId_Recebimento_Gado));
    nota.open();
    if (nota.isEmpty())
      throw IntegrationError(
          QStringLiteral("Não foi encontrado nenhuma nota fiscal para o recebimento %1").arg(AId_Recebimento_Gado));

    const QString servico = conexao.RetornaNomeServico(kNomeApi, kNomeRecurso);
    int enviadas = 0;
    for (nota.first(); !nota.eof(); nota.next()) {
      const Id idNota = nota.fieldByName(kIdNota).asId();
      if (somente && !somente->contains(idNota)) continue;
      ++enviadas;
      db::Query itens(&shared_);
      itens.loadSql(QStringLiteral(":/integration/webhooks_api_recebimento_animais_item.sql"));
      itens.paramByName(kIdNota).setAsId(idNota);
      itens.open();
      const Json documento = documentoDaNota(AOperacao, nota, itens);
      // A status left at 0 counts as not accepted. In mode "N" a 200 with any text but "OK" is a
      // refusal too; in other modes the status alone decides.
      int status = 0;
      bool aceita = false;
      try {
        resultado = conexao.RequestJson(kNomeApi, QStringLiteral("I"), servico, AId_Recebimento_Gado, documento, status,
                                        AOperacao, AJsonRetorno);
        // A refusal answered with an HTTP error status comes back as text, not raised: it ends the
        // sending all the same, so that a later invoice's "OK" cannot hide it.
        aceita = status >= 200 && status <= 299 && (AJsonRetorno != QLatin1String("N") || resultado == QLatin1String("OK"));
      } catch (const std::exception& e) {
        const auto* falha = dynamic_cast<const IntegrationError*>(&e);
        // Recorded before the rethrow below, so the doubtful invoice stays listed even when the
        // run ends here.
        if (falha && falha->talvezAceita()) notasTalvezAceitas_.append(idNota);
        if (!todas) throw;
        resultado = exceptionMessage(e);
      }
      if (aceita) {
        notasAceitas_.append(idNota);
        continue;
      }
      // With A, B and C to send and B refused, Post keeps A and never tries C; Desfaz keeps A and
      // C and still returns B's text.
      if (primeiraFalha.isEmpty()) primeiraFalha = resultado;
      if (!todas) break;
    }
    // An invoice to be sent again that the order no longer has cannot be.
    if (somente && enviadas < somente->size() && primeiraFalha.isEmpty())
      primeiraFalha = QStringLiteral("Nota fiscal do recebimento %1 não encontrada").arg(AId_Recebimento_Gado);
  } catch (const std::exception& e) {
    resultado = exceptionMessage(e);
  }
  if (!primeiraFalha.isEmpty()) return primeiraFalha;
  return resultado;
}

}  // namespace zelta::integration
