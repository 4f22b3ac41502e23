#pragma once
// Reading again, after an action, what the database now holds for the rows a screen shows.
#include <QString>

namespace zelta::db {
class Query;
}

namespace zelta::framework {

// Reads the current record of an open query again, as its own statement (filters and parameters
// included) computes it now, without reopening the query: the other records, the position and
// whatever the screens bound to the query keep. The record is found by the value of a key field
// (a column of the statement). Returns false, leaving the record as it was, when the statement no
// longer yields it.
bool RelerRegistroAtual(zelta::db::Query& query, const QString& campoChave);

// Reopens a query with its parameters and goes back to the record whose key field has the value
// the current record had (the first record when it is gone).
void ReabrirNoRegistro(zelta::db::Query& query, const QString& campoChave);

}  // namespace zelta::framework
