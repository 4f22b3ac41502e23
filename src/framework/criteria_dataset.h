#pragma once
// The filter criteria rows (conector, campo, operador, valor1, valor2) live in a query that
// yields no row and whose update statements are only comments: rows are added, changed and
// deleted in its cache and never reach the database.
#include <vector>

#include "framework/filter_sql.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

namespace zelta::framework {

// Gives the query the criteria statement and its comment-only update statements.
void setUpCriteriaQuery(zelta::db::Query& q, zelta::db::UpdateSql& upd);
// Empties `to` (close and reopen) and appends every row of `from`, copying fields by position.
void copyCriteria(zelta::db::Query& from, zelta::db::Query& to);
// The rows as criteria.
std::vector<FilterCriterion> criteriaOf(zelta::db::Query& q);

}  // namespace zelta::framework
