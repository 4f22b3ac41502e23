#pragma once
// Named parameters in statements: ":NAME" (letters, digits, underscore, accented letters) or
// ':"Quoted Name"'. Casts ("::numeric"), assignments (":="), string literals, quoted identifiers,
// dollar-quoted bodies and comments are left alone.
#include <QString>
#include <QStringList>

namespace zelta::db {

struct ParsedSql {
  QString text;       // the statement with $1, $2… in place of the names
  QStringList names;  // name of $1, $2…, each once, in order of first appearance
};

ParsedSql parseNamedParams(const QString& sql);

}  // namespace zelta::db
