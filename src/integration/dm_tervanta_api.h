#pragma once
// TDMTervantaAPI: the queries of the slaughter-data API client, all on the shared connection, each
// with its statement in a .sql file beside this one. Created and freed with the client.
#include "platform/db/query.h"

namespace zelta::integration {

class TDMTervantaAPI {
public:
  explicit TDMTervantaAPI(db::Database& dataBase);

  // Receipt of a purchase order (:ID_ORDEM_COMPRA_GADO).
  db::Query q_recebimento_gado;
  db::Query q_recebimento_gado_item;
  db::Query q_recebimento_curral;
  db::Query q_recebimento_balancao;
  db::Query q_recebimento_nota_produtor;
  db::Query q_recebimento_nota_produtor_item;
  db::Query Q_recebimento_cnpj;
  db::Query Q_OrdemCompraGado;
  db::Query Q_LinhaProducaoOrdemCompra;
  // Slaughter schedule of a day (:DATA_ABATE).
  db::Query q_lote_abate;
  db::Query q_lote_abate_curral;
  db::Query Q_LinhaProducao;
  // Carcass weighings of a slaughter lot (:ID_LOTE_ABATE).
  db::Query q_carcaca_pesagem;
  db::Query q_carcaca_pesagem_lote;
  db::Query q_lote_abate_cnpj;
  // Contingency of a production line (:ID_LINHA_PRODUCAO), log rows (:ID_INTEGRACAO_LOG) and the
  // log writer.
  db::Query Q_TervantaApi_Contingencia;
  db::Query q_log_integracao;
  db::Query Q_InsereLog;

  // Every query, for a test that prepares each statement against the schema.
  std::vector<db::Query*> todas();
};

}  // namespace zelta::integration
