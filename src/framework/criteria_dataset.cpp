/*
 * Keeps filter criteria as rows of a cached query, copies them between two such queries and turns
 * them into plain structs. Both readers yield nothing from a closed source and call
 * checkBrowseMode before walking the rows.
 */
#include "framework/criteria_dataset.h"

namespace zelta::framework {

void setUpCriteriaQuery(zelta::db::Query& q, zelta::db::UpdateSql& upd) {
  q.loadSql(QStringLiteral(":/framework/criterio_filtro.sql"));
  q.cachedUpdates = true;
  upd.insertSql = QStringLiteral("/* inserido para permitir inserir */");
  upd.modifySql = QStringLiteral("/* inserido para permitir alterar */");
  upd.deleteSql = QStringLiteral("/* inserido para permitir excluir */");
  q.updateObject = &upd;
}

void copyCriteria(zelta::db::Query& from, zelta::db::Query& to) {
  // Emptied before the source is checked, so a closed `from` leaves `to` open with no rows.
  to.close();
  to.open();
  if (!from.active()) return;
  from.checkBrowseMode();
  for (int r = 0; r < from.recordCount(); ++r) {
    to.append();
    // Stops at the shorter of the two field lists; with 5 and 3 fields, only positions 0 to 2 are
    // copied.
    for (int i = 0; i < from.fieldCount() && i < to.fieldCount(); ++i) to.field(i).setValue(from.valueAt(r, i));
    to.post();
  }
  to.first();
}

std::vector<FilterCriterion> criteriaOf(zelta::db::Query& q) {
  std::vector<FilterCriterion> out;
  if (!q.active()) return out;
  q.checkBrowseMode();
  auto text = [&](int row, const char* name) {
    const zelta::db::Field* f = q.findField(QString::fromLatin1(name));
    // A column the query lacks gives an empty text instead of an error.
    return f ? q.valueAt(row, f->index()).toString() : QString();
  };
  for (int r = 0; r < q.recordCount(); ++r)
    out.push_back({text(r, "CONECTOR"), text(r, "CAMPO"), text(r, "OPERADOR"), text(r, "VALOR1"), text(r, "VALOR2")});
  return out;
}

}  // namespace zelta::framework
