#pragma once
// The next value of a sequence, read on the given connection.
#include <QString>

namespace zelta::db {
class Database;
}

namespace zelta::integration {

// Raises "Sequence <name> não existe!" when the sequence cannot be read.
double proximoSequencial(db::Database& db, const QString& sequencia);

}  // namespace zelta::integration
