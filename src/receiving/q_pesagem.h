#pragma once
// The truck weighings of a purchase order as the receiving detail keeps them (Q_Pesagem with its
// update object UpdPesagem): every weighing of the order, or one of them, with the gross weight,
// the tare and the net weight, their dates and times, where each weight came from, who took it
// and when, and the truck's data. The detail's weighing tab lists them, the weighing windows edit
// the current row in place, and a receipt whose company weighs each truck with its receipt writes
// its own weighing through the same dataset. The cached changes reach ZELTA_PEC.PESAGEM_GADO when
// the window saves.
//
// Parameters: ID_ORDEM_COMPRA_GADO (the order) and ID_PESAGEM_GADO (0 = every weighing of the
// order, else that one only). Ordered by the weighing's code.
#include <memory>

#include "platform/db/query.h"
#include "platform/db/update_sql.h"

namespace zelta::receiving {

// Sets up an existing query as Q_Pesagem with UpdPesagem as its update object: statement, cached
// updates and formats ("Peso Bruto", "Peso Líquido", "Tara" shown "#,0"; "Placa" typed "LLL 0A00").
void criarQPesagem(zelta::db::Query& Q_Pesagem, zelta::db::UpdateSql& UpdPesagem);

// A closed Q_Pesagem of its own on that database, owning its update object.
std::unique_ptr<zelta::db::Query> criarQPesagem(zelta::db::Database* db);

}  // namespace zelta::receiving
