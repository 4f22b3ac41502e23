#pragma once
// The statements that write a cached query's changes back: one each for modified, inserted and
// deleted records. :NAME takes the field's new value, :OLD_NAME its old value.
#include <QString>

namespace zelta::db {

struct UpdateSql {
  QString modifySql;
  QString insertSql;
  QString deleteSql;
};

}  // namespace zelta::db
