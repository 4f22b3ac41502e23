#pragma once
// The truck weighings of a purchase order (Q_Pesagem) with their update statements (UpdPesagem):
// the receiving detail's weighing tab lists them, and a receipt whose company weighs each truck
// with its receipt writes its own weighing through the same dataset.
//
// Parameters: ID_ORDEM_COMPRA_GADO, and ID_PESAGEM_GADO (0 = every weighing of the order, else
// that weighing only). Cached updates; weights are shown "#,0".
namespace zelta::db {
class Query;
struct UpdateSql;
}  // namespace zelta::db

namespace zelta::receiving {

void criarQPesagem(zelta::db::Query& Q_Pesagem, zelta::db::UpdateSql& UpdPesagem);

}  // namespace zelta::receiving
