/*
 * Builds the item query together with the insert, update and delete statements that its cached
 * changes are applied with. One overload wires two objects the caller owns, and the caller must
 * keep the update object alive as long as the query uses it. The other returns a query that
 * carries its own.
 */
#include "truck_receipt/q_item.h"

#include "platform/db/db_error.h"

namespace zelta::truck_receipt {
namespace {

// The query keeps the update statements it applies: they live exactly as long as it does.
class QItem : public zelta::db::Query {
public:
  // Upd_Item is a member, so it is already constructed when this body hands it to criarQItem, and
  // its address stays valid for updateObject.
  explicit QItem(zelta::db::Database* db) : Query(db, QStringLiteral("Q_Item"), nullptr) { criarQItem(*this, Upd_Item); }
  zelta::db::UpdateSql Upd_Item;
};

}  // namespace

void criarQItem(zelta::db::Query& Q_Item, zelta::db::UpdateSql& Upd_Item) {
  Q_Item.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_item.sql"));
  Upd_Item.insertSql =
      zelta::db::sqlResource(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_item_insert.sql"));
  Upd_Item.modifySql =
      zelta::db::sqlResource(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_item_update.sql"));
  Upd_Item.deleteSql =
      zelta::db::sqlResource(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_item_delete.sql"));
  Q_Item.cachedUpdates = true;
  Q_Item.updateObject = &Upd_Item;
  Q_Item.fieldDef(QStringLiteral("Quantidade")).displayFormat = QStringLiteral("###,##0");
}

std::unique_ptr<zelta::db::Query> criarQItem(zelta::db::Database* db) { return std::make_unique<QItem>(db); }

}  // namespace zelta::truck_receipt
