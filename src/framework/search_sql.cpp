/*
 * Builds a search's SQL as a list of lines. searchStatement wraps a select and leaves both markers
 * after it, searchCondition turns a field, an operator and a word into one WHERE line, and
 * rewriteSearch writes that line at the filter marker. Because the line sits between the two
 * markers, a later search can replace it without losing the sort.
 */
#include "framework/search_sql.h"

#include "framework/sql_rewrite.h"
#include "platform/db/database.h"
#include "platform/db/field.h"

namespace zelta::framework {

using zelta::db::FieldType;

// The statement goes in as one element, ahead of the outer markers. Markers inside it therefore
// never win in lastMarkerLine, which takes the last match.
QStringList searchStatement(const QString& statement, const QString& orderColumn) {
  // PostgreSQL wants a name for a subquery in FROM.
  QStringList lines{QStringLiteral("SELECT * FROM ("), statement, QStringLiteral(") V"), kWhereMarker, kOrderMarker};
  // A blank order column adds no sort, but the order marker stays as the end limit for
  // rewriteSearch.
  if (!orderColumn.trimmed().isEmpty())
    lines << QStringLiteral("ORDER BY ") + zelta::db::Database::quoteIdentifier(orderColumn.trimmed());
  return lines;
}

const QStringList& searchOperators() {
  static const QStringList ops = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                  QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                  QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
  return ops;
}

// For a text column NOME, "Contendo", the word " ab " and Upper, the result is WHERE Upper("NOME")
// LIKE '%AB%'. Column and word must change case together, or they would not match.
QString searchCondition(const zelta::db::Field& field, const QString& operatorText, const QString& word, SearchCase mode) {
  const QString column = quotedColumn(field);
  const bool isText = field.type() == FieldType::String || field.type() == FieldType::Unknown;
  // The text form of a column that is not text: dates as the short date, numbers as written.
  const QString asText = isText             ? column
      : field.type() == FieldType::DateTime ? QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(column)
                                            : QStringLiteral("CAST(%1 AS text)").arg(column);
  const bool like = operatorText == QLatin1String("Iniciado") || operatorText == QLatin1String("Finalizado") ||
      operatorText == QLatin1String("Contendo");
  QString expr;
  QString value = word.trimmed();
  switch (mode) {
    case SearchCase::Upper:
      expr = QStringLiteral("Upper(%1)").arg(asText);
      value = value.toUpper();
      break;
    case SearchCase::Lower:
      expr = QStringLiteral("Lower(%1)").arg(asText);
      value = value.toLower();
      break;
    // Outside LIKE the bare column is compared in its own type, so a numeric 9 is below 10. The
    // upper and lower modes compare text, where '9' sorts after '10'.
    case SearchCase::AsTyped: expr = like ? asText : column; break;
  }
  // The operator is written into the SQL unquoted, so only texts listed in searchOperators get
  // that far; an unknown one falls back to equality.
  QString predicate;
  if (like) value = likeWord(value);
  if (operatorText == QLatin1String("Contendo"))
    predicate = QStringLiteral("LIKE ") + zelta::db::Database::quoteLiteral(QLatin1Char('%') + value + QLatin1Char('%'));
  else if (operatorText == QLatin1String("Iniciado"))
    predicate = QStringLiteral("LIKE ") + zelta::db::Database::quoteLiteral(value + QLatin1Char('%'));
  else if (operatorText == QLatin1String("Finalizado"))
    predicate = QStringLiteral("LIKE ") + zelta::db::Database::quoteLiteral(QLatin1Char('%') + value);
  else if (searchOperators().contains(operatorText))
    predicate = operatorText + QLatin1Char(' ') + zelta::db::Database::quoteLiteral(value);
  else predicate = QStringLiteral("= ") + zelta::db::Database::quoteLiteral(value);
  return QStringLiteral("WHERE ") + expr + QLatin1Char(' ') + predicate;
}

// With the markers at 3 and 4, the first search gives marker 3, condition 4, order marker 5. The
// next one erases 3 and 4 and inserts its own pair there, so conditions do not pile up.
void rewriteSearch(QStringList& lines, const QString& condition) {
  const int where = lastMarkerLine(lines, kWhereMarker);
  const int order = lastMarkerLine(lines, kOrderMarker);
  int at = static_cast<int>(lines.size());
  if (where >= 0 && order >= 0) {
    const int from = std::min(where, order), to = std::max(where, order);
    lines.erase(lines.begin() + from, lines.begin() + to);
    at = from;
  } else if (where >= 0) {
    // With no order marker nothing shows where the old condition ends, so everything from the
    // filter marker on goes.
    lines.erase(lines.begin() + where, lines.end());
    at = where;
  } else if (order >= 0) {
    at = order;
  }
  // Both inserts use the same index, so the marker, inserted second, ends up above the condition.
  lines.insert(at, condition);
  lines.insert(at, kWhereMarker);
}

}  // namespace zelta::framework
