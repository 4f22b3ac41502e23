#pragma once
// The filter of the list windows as SQL: the criteria rows of the filter dialog become condition
// lines after the statement's filter place, replacing the previous filter and keeping its sort.
#include <stdexcept>
#include <vector>
#include <QString>
#include <QStringList>

namespace zelta::db {
class Query;
}

namespace zelta::framework {

struct FilterCriterion {
  QString conector;  // "E", "OU"
  QString campo;     // a field of the list query
  QString operador;  // "IGUAL", "CONTENDO", "ENTRE", ...
  QString valor1;
  QString valor2;
};

// The operators offered, in the order of the dialog's list.
const QStringList& filterOperators();

// A value that is not a date for a date field: the filter stops with "Data Inválida!".
class InvalidFilterDate : public std::runtime_error {
public:
  explicit InvalidFilterDate(const QString& value);
};
// Criteria that cannot form a statement (a value that is not a number for a numeric field, an
// unknown field or operator): "Erro no Critério de Seleção!".
class InvalidFilterCriteria : public std::runtime_error {
public:
  explicit InvalidFilterCriteria(const QString& why);
};

struct FilteredSql {
  QStringList lines;  // the statement up to and with the new condition lines
  QStringList tail;   // the order place and what follows it, kept as it was
  bool hasCriteria = false;
};

// Builds the filtered statement from the query's lines and field types. Values reach the SQL only
// as literals: text quoted and escaped, dates as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'), numbers
// re-written from their parsed value.
FilteredSql buildFilteredSql(const zelta::db::Query& query, const std::vector<FilterCriterion>& criteria);

}  // namespace zelta::framework
