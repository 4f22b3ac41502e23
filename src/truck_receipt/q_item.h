#pragma once
// The items of a truck receipt (Q_Item with its update object Upd_Item): which species or category
// arrived on the truck, its breed and how many heads. The truck receipt lists them, and the pen
// allocation or the item weighing window edits the current item in place; the cached changes reach
// ZELTA_PEC.ITEM_RECEBIMENTO_GADO when the window saves.
//
// Parameter: ID_RECEBIMENTO_GADO (the receipt). Columns "Código Espécie", "Espécie", "Quantidade"
// (shown "###,##0"), ID_RECEBIMENTO_GADO, ID_ITEM_RECEBIMENTO_GADO, ID_RACA, CODIGO_RACA,
// DESCRICAO_RACA and the receipt's ID_ORDEM_COMPRA_GADO.
#include <memory>

#include "platform/db/query.h"
#include "platform/db/update_sql.h"

namespace zelta::truck_receipt {

// Sets up an existing query as Q_Item with Upd_Item as its update object.
void criarQItem(zelta::db::Query& Q_Item, zelta::db::UpdateSql& Upd_Item);

// A closed Q_Item of its own on that database, owning its update object.
std::unique_ptr<zelta::db::Query> criarQItem(zelta::db::Database* db);

}  // namespace zelta::truck_receipt
