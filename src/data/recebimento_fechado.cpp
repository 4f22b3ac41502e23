/*
 * Asks the server for the state of an order's receipt and maps the answer to an enumerator and to
 * the sentence shown to the user.
 */
#include "data/recebimento_fechado.h"

#include "platform/db/query.h"

namespace zelta::data {

const QString kMensagemRecebimentoFechado =
    QStringLiteral("Operação não permitida! O Recebimento Gado desta Ordem de Compra está fechado.");
const QString kMensagemAcertoEncerrado =
    QStringLiteral("Operação não permitida! O Acerto do Pecuarista desta Ordem de Compra está encerrado.");

SituacaoRecebimento situacaoRecebimento(zelta::db::Database& db, zelta::Id idOrdemCompraGado) {
  zelta::db::Query q(&db);
  q.loadSql(QStringLiteral(":/data/situacao_recebimento.sql"));
  q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdemCompraGado);
  q.open();
  const QString situacao = q.fieldByName(QStringLiteral("SITUACAO")).asString();
  // F is tested before A, and whatever else comes back, an empty text included, counts as open.
  if (situacao == QLatin1String("F")) return SituacaoRecebimento::Fechado;
  if (situacao == QLatin1String("A")) return SituacaoRecebimento::AcertoEncerrado;
  return SituacaoRecebimento::Aberto;
}

QString mensagemSituacao(SituacaoRecebimento situacao) {
  switch (situacao) {
    case SituacaoRecebimento::Fechado: return kMensagemRecebimentoFechado;
    case SituacaoRecebimento::AcertoEncerrado: return kMensagemAcertoEncerrado;
    // Listed without a default label so that compilers can warn when a new enumerator has no
    // sentence here.
    case SituacaoRecebimento::Aberto: break;
  }
  return {};
}

}  // namespace zelta::data
