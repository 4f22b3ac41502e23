#pragma once
// The statements a window keeps beside it, compiled into the library as resources.
// - sqlResource(path) returns the text of ":/<folder>/<name>.sql" as written (UTF-8).
// - A missing resource raises DatasetError naming it: a statement that is not there is a fault of
//   the build, never an empty statement sent to the server.
#include <QString>

namespace zelta::db {

QString sqlResource(const QString& resourcePath);

}  // namespace zelta::db
