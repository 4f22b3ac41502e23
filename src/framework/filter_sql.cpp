/*
 * Rebuilds a list statement with the user's criteria as its conditions. buildFilteredSql copies
 * the query's lines, cuts off the old filter and sets the sort aside, then turns each criterion
 * into one line through sqlOperator and literal. Any criterion that cannot be translated throws,
 * so the caller gets a whole statement or none. The query itself is only read; putting the result
 * back into it is the caller's work.
 */
#include "framework/filter_sql.h"

#include <QDate>

#include "framework/sql_rewrite.h"
#include "platform/core/format.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

namespace zelta::framework {

using zelta::db::Field;
using zelta::db::FieldType;

InvalidFilterDate::InvalidFilterDate(const QString& value)
    : std::runtime_error(QStringLiteral("Data Inválida: %1").arg(value).toStdString()) {}

InvalidFilterCriteria::InvalidFilterCriteria(const QString& why) : std::runtime_error(why.toStdString()) {}

const QStringList& filterOperators() {
  static const QStringList ops = {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
                                  QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
                                  QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
                                  QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
  return ops;
}

namespace {

QString sqlOperator(const QString& op) {
  static const QHash<QString, QString> map = {
      {QStringLiteral("IGUAL"), QStringLiteral("=")},         {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
      {QStringLiteral("MAIOR"), QStringLiteral(">")},         {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
      {QStringLiteral("MENOR"), QStringLiteral("<")},         {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
      {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},   {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
      {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")}, {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
      {QStringLiteral("NULO"), QStringLiteral("IS NULL")},    {QStringLiteral("DENTRO"), QStringLiteral("IN")}};
  // Trimmed and upper-cased before the lookup, so " igual " finds "=". An unknown operator throws
  // rather than reaching the SQL.
  const auto it = map.constFind(op.trimmed().toUpper());
  if (it == map.constEnd()) throw InvalidFilterCriteria(QStringLiteral("Operador inválido: %1").arg(op));
  return *it;
}

// One value as a literal of the field's type.
QString literal(const Field& field, const QString& value) {
  switch (field.type()) {
    case FieldType::String:
    case FieldType::Unknown: return zelta::db::Database::quoteLiteral(value);
    case FieldType::DateTime: {
      // The parse is strict: "31/02/2024" is no valid date and throws. The literal is written from
      // the parsed date, not from the typed text.
      const QDate d = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
      if (!d.isValid()) throw InvalidFilterDate(value);
      return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(d.toString(QStringLiteral("dd/MM/yyyy")));
    }
    default: {
      const auto n = zelta::parseFloatText(value);
      if (!n) throw InvalidFilterCriteria(QStringLiteral("'%1' não é um número").arg(value));
      // Seventeen significant digits preserve a double exactly, and QString::number writes a point
      // whatever the user's locale. A value of 0.5 becomes 0.5, while 0.1 becomes
      // 0.10000000000000001.
      return QString::number(*n, 'g', 17);
    }
  }
}

}  // namespace

FilteredSql buildFilteredSql(const zelta::db::Query& query, const std::vector<FilterCriterion>& criteria) {
  FilteredSql out;
  out.lines = query.sql();
  const int where = lastMarkerLine(out.lines, kWhereMarker);
  const int order = lastMarkerLine(out.lines, kOrderMarker);
  if (order >= 0) {
    out.tail = out.lines.mid(order);
    out.lines = out.lines.mid(0, order);
  }
  if (where >= 0 && where < out.lines.size()) out.lines = out.lines.mid(0, where);

  bool first = true;
  for (const FilterCriterion& c : criteria) {
    const Field* field = query.findField(c.campo.trimmed());
    // A field without an SQL name has no column to compare, so it is refused just like an unknown
    // name.
    if (!field || field->sqlName().isEmpty()) throw InvalidFilterCriteria(QStringLiteral("Campo inválido: %1").arg(c.campo));
    const QString op = c.operador.trimmed().toUpper();
    const QString sqlOp = sqlOperator(op);
    QString connector;
    // The first criterion's connector is ignored. Later ones read OU as OR and anything else,
    // blank included, as AND. The lines carry no parentheses, so "A OU B E C" means A OR (B AND C)
    // by SQL precedence.
    if (!first) connector = c.conector.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");

    QString v = c.valor1.trimmed();
    // The wildcards go in before literal runs, so they end up inside the quotes. On a date field
    // the added % makes the value fail the date parse.
    if (op == QLatin1String("INICIADO")) v = likeWord(v) + QLatin1Char('%');
    else if (op == QLatin1String("FINALIZADO")) v = QLatin1Char('%') + likeWord(v);
    else if (op == QLatin1String("CONTENDO")) v = QLatin1Char('%') + likeWord(v) + QLatin1Char('%');

    QString value;
    if (op == QLatin1String("NULO")) {
      value.clear();
    } else if (op == QLatin1String("ENTRE")) {
      value = literal(*field, v) + QStringLiteral(" AND ") + literal(*field, c.valor2.trimmed());
    } else if (op == QLatin1String("DENTRO")) {
      QStringList items;
      // Every comma separates items: "1, 2,3" on a numeric field gives (1,2,3). Each item is
      // trimmed and converted on its own, so one bad item refuses the whole criterion.
      for (const QString& item : c.valor1.split(QLatin1Char(','))) items << literal(*field, item.trimmed());
      value = QLatin1Char('(') + items.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
      value = literal(*field, v);
    }

    // WHERE stands on a line of its own because the dialog's test run looks for exactly that line
    // to open its parenthesis after it. The marker is written again so the next filter finds where
    // to cut.
    if (first) out.lines << kWhereMarker << QStringLiteral("WHERE ");
    out.lines << connector + QStringLiteral("  ") + quotedColumn(*field) + QLatin1Char(' ') + sqlOp + QLatin1Char(' ') + value;
    first = false;
  }
  out.hasCriteria = !first;
  return out;
}

}  // namespace zelta::framework
