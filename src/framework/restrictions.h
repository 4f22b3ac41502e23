#pragma once
// The user's restrictions on the record screens (ZELTA.PKG_ZELTA.GET_NO_INSERT/UPDATE/DELETE).
namespace zelta::db {
class Database;
}

namespace zelta::framework {

struct Restrictions {
  bool noInsert = false;
  bool noUpdate = false;
  bool noDelete = false;
};

Restrictions readRestrictions(zelta::db::Database* db);

}  // namespace zelta::framework
