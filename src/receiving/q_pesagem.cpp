/*
 * Sets up the truck weighing query in one place, for a query and update object the caller already
 * has or for a new query that carries its own. Both ways run the same function, so SQL, formats
 * and plate mask cannot drift apart.
 */
#include "receiving/q_pesagem.h"

#include "platform/db/db_error.h"

namespace zelta::receiving {
namespace {

// The query keeps the update statements it applies: they live exactly as long as it does.
class QPesagem : public zelta::db::Query {
public:
  // The body runs after UpdPesagem is constructed, so its address can be handed over here.
  QPesagem(zelta::db::Database* db) : Query(db, QStringLiteral("Q_Pesagem"), nullptr) { criarQPesagem(*this, UpdPesagem); }
  zelta::db::UpdateSql UpdPesagem;
};

}  // namespace

void criarQPesagem(zelta::db::Query& Q_Pesagem, zelta::db::UpdateSql& UpdPesagem) {
  Q_Pesagem.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem.sql"));
  UpdPesagem.insertSql = zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_insert.sql"));
  UpdPesagem.modifySql = zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_update.sql"));
  UpdPesagem.deleteSql = zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_delete.sql"));
  Q_Pesagem.cachedUpdates = true;
  // Only the address is kept: UpdPesagem must live as long as the query applies changes.
  Q_Pesagem.updateObject = &UpdPesagem;
  for (const QString& peso : {QStringLiteral("Peso Bruto"), QStringLiteral("Peso Líquido"), QStringLiteral("Tara")})
    Q_Pesagem.fieldDef(peso).displayFormat = QStringLiteral("#,0");
  Q_Pesagem.fieldDef(QStringLiteral("Placa")).editMask = QStringLiteral("LLL 0A00");
}

// The query has no parent, so the returned pointer is its only owner.
std::unique_ptr<zelta::db::Query> criarQPesagem(zelta::db::Database* db) { return std::make_unique<QPesagem>(db); }

}  // namespace zelta::receiving
