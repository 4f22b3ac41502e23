#pragma once
// The search dialog's statement: the caller's select wrapped so that a search condition and a
// sort can be written after it, and the search condition itself.
#include <QString>
#include <QStringList>

namespace zelta::db {
class Field;
}

namespace zelta::framework {

enum class SearchCase { Upper, Lower, AsTyped };

// "SELECT * FROM (", the statement, ") V", the filter place, the order place and, when an order
// column is given, its ORDER BY.
QStringList searchStatement(const QString& statement, const QString& orderColumn);

// The operators of the search, in the dialog's order.
const QStringList& searchOperators();

// "WHERE <column expression> <condition>" for the word typed. The word is written only as a text
// literal; the column is the field's own result column. Non-text columns are compared as text in
// upper and lower case modes, and with LIKE.
QString searchCondition(const zelta::db::Field& field, const QString& operatorText, const QString& word, SearchCase mode);

// Replaces any previous search condition with a new one (between the last filter place and the
// last order place).
void rewriteSearch(QStringList& lines, const QString& condition);

}  // namespace zelta::framework
