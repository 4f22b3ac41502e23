/*
 * Passes the connection settings to the module as rows in a session table, written over the host's
 * own connection. The session is prepared first (role, national settings, company), then one row
 * is inserted per parameter. Each step stops at the first server error and hands its text back,
 * and a failure among the inserts takes back the rows already written.
 */
#include "session_rows.h"

#include "host_options.h"

namespace {

// Runs one statement with text parameters and returns the server's message, empty on success. The
// pointers in `raw` borrow the buffers of `values`, which outlive the call.
QString exec(PGconn* conn, const char* sql, const std::vector<QByteArray>& values = {}) {
  std::vector<const char*> raw;
  for (const auto& v : values) raw.push_back(v.constData());
  PGresult* r =
      PQexecParams(conn, sql, static_cast<int>(raw.size()), nullptr, raw.empty() ? nullptr : raw.data(), nullptr, nullptr, 0);
  const auto status = PQresultStatus(r);
  QString error;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
  PQclear(r);
  return error;
}

}  // namespace

std::vector<std::pair<QString, QString>> sessionParameters(const HostOptions& o) {
  return {
      {QStringLiteral("LANGUAGE"), o.language},
      {QStringLiteral("DEFAULT COMPANY"), o.company},
      {QStringLiteral("SERVER NAME"), o.host},
      {QStringLiteral("PORT"), o.port},
      {QStringLiteral("DATABASE NAME"), o.database},
      {QStringLiteral("USER NAME"), o.user},
      {QStringLiteral("PASSWORD"), o.password},
      // Driver parameters the suite's host sends along; the module passes them through.
      {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
      {QStringLiteral("MAX ROWS"), QStringLiteral("-1")},
      {QStringLiteral("ENABLE BCD"), QStringLiteral("FALSE")},
  };
}

QString writeSessionRows(PGconn* conn, const HostOptions& o) {
  if (QString e = exec(conn, "SET ROLE zelta_user"); !e.isEmpty()) return e;
  if (QString e = exec(conn, "SELECT zelta.set_nls_parameters()"); !e.isEmpty()) return e;
  if (QString e = exec(conn, "SELECT zelta.pkg_zelta__set_empresa($1::numeric)", {o.company.toUtf8()}); !e.isEmpty()) return e;
  // Numbers the rows in list order: "*BDE*LANGUAGE" gets 1, "*BDE*DEFAULT COMPANY" 2, up to 10 for
  // "*BDE*ENABLE BCD".
  int order = 1;
  for (const auto& [name, value] : sessionParameters(o)) {
    const QString e = exec(conn, "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                           {(QStringLiteral("*BDE*") + name).toUtf8(), value.toUtf8(), QByteArray::number(order++)});
    if (!e.isEmpty()) {
      removeSessionRows(conn);
      return e;
    }
  }
  return {};
}

void removeSessionRows(PGconn* conn) {
  // Inside a failed transaction the server refuses every statement until a rollback, so the delete
  // would not run.
  if (PQtransactionStatus(conn) != PQTRANS_IDLE) exec(conn, "ROLLBACK");
  exec(conn, "DELETE FROM zelta.zelta_session WHERE name LIKE '*BDE*%'");
}
