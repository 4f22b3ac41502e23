/*
 * Holds a set of named queries on one Database and gives each its statement from a resource file.
 * The constructor binds them and loads their texts through carregar, but sets no parameters and
 * opens nothing: that is left to whoever uses a query. todas hands out pointers to the same
 * members for code that must go through the whole set.
 */
#include "integration/dm_tervanta_api.h"

namespace zelta::integration {

namespace {
// The name serves twice: as given for the object name, in lower case for the file.
// Q_OrdemCompraGado thus loads dm_tervanta_api_q_ordemcompragado.sql, and as resource paths are
// case-sensitive, the file's alias must be in lower case.
void carregar(db::Query& q, const char* nome) {
  q.setObjectName(QString::fromLatin1(nome));
  q.loadSql(QStringLiteral(":/integration/dm_tervanta_api_%1.sql").arg(QString::fromLatin1(nome).toLower()));
}
}  // namespace

// Each query gets the address of the same Database, so the caller's object must outlive this one.
// Members are constructed in the order the class declares them, which this list follows.
TDMTervantaAPI::TDMTervantaAPI(db::Database& dataBase)
    : q_recebimento_gado(&dataBase),
      q_recebimento_gado_item(&dataBase),
      q_recebimento_curral(&dataBase),
      q_recebimento_balancao(&dataBase),
      q_recebimento_nota_produtor(&dataBase),
      q_recebimento_nota_produtor_item(&dataBase),
      Q_recebimento_cnpj(&dataBase),
      Q_OrdemCompraGado(&dataBase),
      Q_LinhaProducaoOrdemCompra(&dataBase),
      q_lote_abate(&dataBase),
      q_lote_abate_curral(&dataBase),
      Q_LinhaProducao(&dataBase),
      q_carcaca_pesagem(&dataBase),
      q_carcaca_pesagem_lote(&dataBase),
      q_lote_abate_cnpj(&dataBase),
      Q_TervantaApi_Contingencia(&dataBase),
      q_log_integracao(&dataBase),
      Q_InsereLog(&dataBase) {
  // The string must match the member by hand, as nothing checks the pair: a wrong name would load
  // another query's statement into it.
  carregar(q_recebimento_gado, "q_recebimento_gado");
  carregar(q_recebimento_gado_item, "q_recebimento_gado_item");
  carregar(q_recebimento_curral, "q_recebimento_curral");
  carregar(q_recebimento_balancao, "q_recebimento_balancao");
  carregar(q_recebimento_nota_produtor, "q_recebimento_nota_produtor");
  carregar(q_recebimento_nota_produtor_item, "q_recebimento_nota_produtor_item");
  carregar(Q_recebimento_cnpj, "Q_recebimento_cnpj");
  carregar(Q_OrdemCompraGado, "Q_OrdemCompraGado");
  carregar(Q_LinhaProducaoOrdemCompra, "Q_LinhaProducaoOrdemCompra");
  carregar(q_lote_abate, "q_lote_abate");
  carregar(q_lote_abate_curral, "q_lote_abate_curral");
  carregar(Q_LinhaProducao, "Q_LinhaProducao");
  carregar(q_carcaca_pesagem, "q_carcaca_pesagem");
  carregar(q_carcaca_pesagem_lote, "q_carcaca_pesagem_lote");
  carregar(q_lote_abate_cnpj, "q_lote_abate_cnpj");
  carregar(Q_TervantaApi_Contingencia, "Q_TervantaApi_Contingencia");
  carregar(q_log_integracao, "q_log_integracao");
  carregar(Q_InsereLog, "Q_InsereLog");
}

// The pointers lead into this object and dangle once it is destroyed. A new query has to be added
// here as well as to the class, the initialiser list and the carregar calls, or loops over the set
// will miss it.
std::vector<db::Query*> TDMTervantaAPI::todas() {
  return {&q_recebimento_gado,
          &q_recebimento_gado_item,
          &q_recebimento_curral,
          &q_recebimento_balancao,
          &q_recebimento_nota_produtor,
          &q_recebimento_nota_produtor_item,
          &Q_recebimento_cnpj,
          &Q_OrdemCompraGado,
          &Q_LinhaProducaoOrdemCompra,
          &q_lote_abate,
          &q_lote_abate_curral,
          &Q_LinhaProducao,
          &q_carcaca_pesagem,
          &q_carcaca_pesagem_lote,
          &q_lote_abate_cnpj,
          &Q_TervantaApi_Contingencia,
          &q_log_integracao,
          &Q_InsereLog};
}

}  // namespace zelta::integration
