/*
 * Edits SQL statements line by line around their markers, and quotes the columns that go into
 * them. sortQueryBy ties the pieces together: it resolves the column, closes the query, has
 * rewriteOrderBy change its lines and opens it again.
 */
#include "framework/sql_rewrite.h"

#include <QApplication>
#include <QCursor>

#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace zelta::framework {

int lastMarkerLine(const QStringList& lines, const QString& marker) {
  for (int i = static_cast<int>(lines.size()) - 1; i > 0; --i)
    if (lines[i].contains(marker)) return i;
  return -1;
}

// An empty sqlName marks a field with no column in the result, which generated SQL cannot name.
QString quotedColumn(const zelta::db::Field& field) {
  if (field.sqlName().isEmpty())
    throw zelta::db::DatasetError(QStringLiteral("O campo '%1' não é uma coluna da consulta").arg(field.name()));
  return zelta::db::Database::quoteIdentifier(field.sqlName());
}

QString quotedColumn(const zelta::db::Query& query, const QString& fieldName) {
  const zelta::db::Field* f = query.findField(fieldName.trimmed());
  if (!f) throw zelta::db::DatasetError(QStringLiteral("O campo '%1' não é uma coluna da consulta").arg(fieldName));
  return quotedColumn(*f);
}

// A lone select line gains the filter marker, the order marker and the ORDER BY. Sorting again
// cuts from the order marker on, so just the last two lines are replaced.
void rewriteOrderBy(QStringList& lines, const QString& quotedColumnName, WherePlaceRule rule) {
  const bool hasWherePlace = lines.join(QLatin1Char('\n')).contains(kWhereMarker);
  const int order = lastMarkerLine(lines, kOrderMarker);
  if (order >= 0) lines.erase(lines.begin() + order, lines.end());
  const bool addWhere = rule == WherePlaceRule::IfNoFilterPlace ? !hasWherePlace : order < 0;
  if (addWhere) lines << kWhereMarker;
  lines << kOrderMarker << QStringLiteral("ORDER BY ") + quotedColumnName;
}

void sortQueryBy(zelta::db::Query& query, const QString& fieldName, WherePlaceRule rule) {
  WaitCursor wait;
  // Resolved before the close, so an unknown field raises while the query is still open and its
  // SQL unchanged.
  const QString column = quotedColumn(query, fieldName);
  query.close();
  rewriteOrderBy(query.sql(), column, rule);
  query.open();
}

WaitCursor::WaitCursor() {
  // Without a QApplication, as in a console program, there is no cursor to override; the
  // destructor makes the same test to keep the calls paired.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

// The typed text a\b becomes a\\b, which LIKE reads as one plain backslash.
QString likeWord(const QString& word) {
  QString out = word;
  out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  return out;
}

}  // namespace zelta::framework
