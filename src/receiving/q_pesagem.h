#pragma once
// The truck weighings of a purchase order as the receiving detail keeps them (Q_Pesagem with its
// update object UpdPesagem): every weighing of the order, or one of them, with the gross weight,
// the tare and the net weight, their dates and times, where each weight came from, who took it
// and when, and the truck's data. The weighing windows edit its current row in place; the
// cached changes reach ZELTA_PEC.PESAGEM_GADO when the window saves.
//
// Parameters: ID_ORDEM_COMPRA_GADO (the order) and ID_PESAGEM_GADO (0 = every weighing of the
// order, else that one only). Ordered by the weighing's code.
#include <memory>

#include "platform/db/query.h"

namespace zelta::receiving {

// Q_Pesagem: statement, update object and formats ("Peso Bruto", "Peso Líquido", "Tara" shown
// "#,0"; "Placa" typed "LLL 0A00"). Cached updates; the query owns its update object. Closed.
std::unique_ptr<zelta::db::Query> criarQPesagem(zelta::db::Database* db);

}  // namespace zelta::receiving
