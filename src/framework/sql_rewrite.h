#pragma once
// The list statements mark two places with comment lines: "/* Clausula WHERE */", after which
// filtering and searching write their condition, and "/* Clausula ORDER BY */", after which
// sorting writes its ORDER BY. These helpers rewrite a statement's lines around those markers.
//
// Generated SQL names only columns of the query's own result, quoted as identifiers; user values
// are written only as escaped literals (see filter_sql.h and search_sql.h).
#include <QString>
#include <QStringList>

namespace zelta::db {
class Query;
class Field;
}  // namespace zelta::db

namespace zelta::framework {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// The last line holding the marker; -1 when there is none, and when the only one is the very
// first line of the statement (a statement does not begin with its filter or order place).
int lastMarkerLine(const QStringList& lines, const QString& marker);

// The column of a field of the query as generated SQL must write it (quoted); raises when the
// query has no such result column.
QString quotedColumn(const zelta::db::Query& query, const QString& fieldName);
QString quotedColumn(const zelta::db::Field& field);

// A word typed by the user as the text of a LIKE pattern whose wildcards are the ones the search
// or filter adds: a backslash is a plain character there (PostgreSQL reads it as LIKE's escape).
QString likeWord(const QString& word);

// Where the filter place goes when a sort adds the order place:
//   IfNoFilterPlace — only when the statement has no "/* Clausula WHERE */" at all (list windows);
//   IfNoOrderPlace  — whenever no order place was found (record and consult windows).
enum class WherePlaceRule { IfNoFilterPlace, IfNoOrderPlace };

// Replaces the statement's ORDER BY (the last order place and every line after it) with one on
// the given quoted column.
void rewriteOrderBy(QStringList& lines, const QString& quotedColumnName, WherePlaceRule rule);

// Sorts an open query by one of its fields (a grid title click): rewrites and reopens it with the
// hourglass cursor, restored also when the reopen fails.
void sortQueryBy(zelta::db::Query& query, const QString& fieldName, WherePlaceRule rule);

// The hourglass cursor for the lifetime of the object.
class WaitCursor {
public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace zelta::framework
