#pragma once
// The connection the module's windows work on: the shared data module's "Data_Base".
namespace zelta::db {
class Database;
}

namespace zelta::framework {

// Null while the module has no data module (windows built before DBSync cannot open anything).
zelta::db::Database* appDatabase();

}  // namespace zelta::framework
