/*
 * Rewrites a statement's named parameters as $1, $2… in one pass from left to right, collecting
 * the names as it goes. Each turn of the loop looks at the character under the cursor i, and
 * either copies a whole stretch unchanged or swaps a name for its number. Quoted text and comments
 * are copied in one piece, so a colon inside them is never taken for a parameter. The order in
 * names is what ties each value to its number.
 */
#include "platform/db/sql_params.h"

namespace zelta::db {
namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

ParsedSql parseNamedParams(const QString& sql) {
  ParsedSql out;
  QString& t = out.text;
  t.reserve(sql.size());
  const int n = sql.size();
  int i = 0;
  // Copies from the cursor up to end, then moves the cursor there, so text and position stay in
  // step.
  auto copyUntil = [&](int end) {
    t += QStringView(sql).mid(i, end - i);
    i = end;
  };
  while (i < n) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'')) {  // string literal, '' escapes
      int j = i + 1;
      while (j < n) {
        if (sql[j] == QLatin1Char('\'')) {
          if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      // j rests on the closing quote, or at n when there is none. For 'it''s' the doubled quote
      // moves j from 3 to 5, and the copy ends at 7.
      copyUntil(qMin(j + 1, n));
    } else if (c == QLatin1Char('"')) {  // quoted identifier
      const int j = sql.indexOf(QLatin1Char('"'), i + 1);
      copyUntil(j < 0 ? n : j + 1);
    } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
      const int j = sql.indexOf(QLatin1Char('\n'), i);
      copyUntil(j < 0 ? n : j);
    } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
      const int j = sql.indexOf(QLatin1String("*/"), i + 2);
      copyUntil(j < 0 ? n : j + 2);
    } else if (c == QLatin1Char('$')) {  // dollar quoting: $$ … $$ or $tag$ … $tag$
      // A digit stops the scan, so the $ of $1 is copied as plain text.
      int j = i + 1;
      while (j < n && isNameChar(sql[j]) && !sql[j].isDigit()) ++j;
      if (j < n && sql[j] == QLatin1Char('$')) {
        const QString tag = sql.mid(i, j - i + 1);
        const int end = sql.indexOf(tag, j + 1);
        copyUntil(end < 0 ? n : end + tag.size());
      } else {
        copyUntil(i + 1);
      }
    } else if (c == QLatin1Char(':')) {
      const bool cast = (i + 1 < n && sql[i + 1] == QLatin1Char(':')) || (i > 0 && sql[i - 1] == QLatin1Char(':'));
      const bool assign = i + 1 < n && sql[i + 1] == QLatin1Char('=');
      QString name;
      int end = i + 1;
      if (!cast && !assign && end < n && sql[end] == QLatin1Char('"')) {
        const int close = sql.indexOf(QLatin1Char('"'), end + 1);
        if (close > end) {
          // For :"Order No" at 0, close is 10, the name is the 8 characters from 2, and end
          // becomes 11.
          name = sql.mid(end + 1, close - end - 1);
          end = close + 1;
        }
      } else if (!cast && !assign) {
        while (end < n && isNameChar(sql[end])) ++end;
        name = sql.mid(i + 1, end - i - 1);
      }
      if (name.isEmpty()) {
        // A cast takes both colons at once, so the second is not read as the start of a name.
        copyUntil(cast ? i + 2 : i + 1);
        continue;
      }
      // Names match without regard to case: :id, :X, :ID become $1, $2, $1, and names holds id and
      // X.
      int index = -1;
      for (int k = 0; k < out.names.size(); ++k)
        if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) {
          index = k;
          break;
        }
      if (index < 0) {
        out.names << name;
        index = static_cast<int>(out.names.size()) - 1;
      }
      t += QLatin1Char('$') + QString::number(index + 1);
      i = end;
    } else {
      t += c;
      ++i;
    }
  }
  return out;
}

}  // namespace zelta::db
