#include "platform/db/database.h"

#include <algorithm>
#include <libpq-fe.h>

#include "platform/db/query.h"

namespace zelta::db {
namespace {

QString field(const PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  return v ? QString::fromUtf8(v) : QString();
}

// The keywords of a libpq connection string taken from the host's parameter names.
struct ParamKeyword {
  const char* param;
  const char* keyword;
};
constexpr ParamKeyword kParamKeywords[] = {
    {"SERVER NAME", "host"}, {"PORT", "port"}, {"DATABASE NAME", "dbname"},
    {"USER NAME", "user"},   {"PASSWORD", "password"},
};

QString connValue(const QString& v) {
  QString out = v;
  out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

}  // namespace

Database::Database(QString databaseName, QObject* parent) : QObject(parent), name_(std::move(databaseName)) {}

Database::~Database() {
  for (Query* q : queries_) q->setDatabase(nullptr);
  if (owns_ && conn_) PQfinish(conn_);
}

void Database::attach(PGconn* handle) {
  close();
  conn_ = handle;
  owns_ = false;
}

void Database::open(const QString& conninfo) {
  close();
  PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
  if (PQstatus(c) != CONNECTION_OK) {
    const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    PQfinish(c);
    throw DbError(msg, QStringLiteral("08001"));
  }
  PQsetClientEncoding(c, "UTF8");
  conn_ = c;
  owns_ = true;
  if (afterConnect) {
    try {
      afterConnect(*this);
    } catch (...) {
      close();
      throw;
    }
  }
}

void Database::openFromParams() {
  QStringList parts;
  for (const auto& pk : kParamKeywords) {
    const QString v = paramValue(QString::fromLatin1(pk.param));
    if (!v.isEmpty()) parts << QString::fromLatin1(pk.keyword) + QLatin1Char('=') + connValue(v);
  }
  open(parts.join(QLatin1Char(' ')));
}

void Database::close() {
  closeDataSets();
  if (owns_ && conn_) PQfinish(conn_);
  conn_ = nullptr;
  owns_ = false;
}

bool Database::connected() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

void Database::setParamsText(const QString& text) {
  params_ = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString& line : params_)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
}

QString Database::paramValue(const QString& name) const {
  for (const QString& line : params_) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return {};
}

void Database::setParamValue(const QString& name, const QString& value) {
  for (QString& line : params_) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
      line = name + QLatin1Char('=') + value;
      return;
    }
  }
  params_ << name + QLatin1Char('=') + value;
}

void Database::startTransaction() {
  if (inTransaction()) throw DatasetError(QStringLiteral("Já existe uma transação ativa"));
  execPlain("BEGIN");
}

void Database::commit() { execPlain("COMMIT"); }

void Database::rollback() {
  if (conn_ && PQtransactionStatus(conn_) != PQTRANS_IDLE) execPlain("ROLLBACK");
}

bool Database::inTransaction() const {
  if (!conn_) return false;
  const auto s = PQtransactionStatus(conn_);
  return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void Database::execPlain(const char* sql) { run(QByteArray(sql), {}); }

ResultPtr Database::execute(const QString& sql, const std::vector<BoundValue>& values) {
  const QByteArray text = sql.toUtf8();
  if (!conn_) throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_),
                            QStringLiteral("08003"), {}, sql);
  if (PQtransactionStatus(conn_) != PQTRANS_INTRANS) return run(text, values);
  // Statement-level atomicity inside a transaction: a failing statement is undone alone.
  execPlain("SAVEPOINT zelta_statement");
  try {
    ResultPtr r = run(text, values);
    execPlain("RELEASE SAVEPOINT zelta_statement");
    return r;
  } catch (const DbError&) {
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
      PGresult* r = PQexec(conn_, "ROLLBACK TO SAVEPOINT zelta_statement");
      PQclear(r);
      r = PQexec(conn_, "RELEASE SAVEPOINT zelta_statement");
      PQclear(r);
    }
    throw;
  }
}

ResultPtr Database::run(const QByteArray& sql, const std::vector<BoundValue>& values) {
  if (!conn_) throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_),
                            QStringLiteral("08003"));
  const int n = static_cast<int>(values.size());
  std::vector<const char*> texts(static_cast<size_t>(n));
  std::vector<Oid> types(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto& v = values[static_cast<size_t>(i)];
    texts[static_cast<size_t>(i)] = v.isNull ? nullptr : v.text.constData();
    types[static_cast<size_t>(i)] = v.typeOid;
  }
  PGresult* raw = PQexecParams(conn_, sql.constData(), n, n ? types.data() : nullptr,
                               n ? texts.data() : nullptr, nullptr, nullptr, 0);
  ResultPtr result(raw, PQclear);
  const auto status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  if (!raw) throw DbError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(), QStringLiteral("08006"),
                          {}, QString::fromUtf8(sql));
  QString message = field(raw, PG_DIAG_MESSAGE_PRIMARY);
  if (message.isEmpty()) message = QString::fromUtf8(PQresultErrorMessage(raw)).trimmed();
  throw DbError(message, field(raw, PG_DIAG_SQLSTATE), field(raw, PG_DIAG_MESSAGE_DETAIL),
                QString::fromUtf8(sql));
}

void Database::registerQuery(Query* q) {
  if (std::find(queries_.begin(), queries_.end(), q) == queries_.end()) queries_.push_back(q);
}

void Database::unregisterQuery(Query* q) { queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end()); }

void Database::closeDataSets() {
  const auto copy = queries_;
  for (Query* q : copy) q->close();
}

QString Database::quoteLiteral(const QString& text) {
  QString out = text;
  out.remove(QChar(0));  // the server cannot store it, and it would end the statement's text
  out.replace(QLatin1Char('\''), QLatin1String("''"));
  if (out.contains(QLatin1Char('\\'))) {
    // E'' form so the literal means the same whatever standard_conforming_strings says.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1String("E'") + out + QLatin1Char('\'');
  }
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString Database::quoteIdentifier(const QString& name) {
  QString out = name;
  out.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + out + QLatin1Char('"');
}

}  // namespace zelta::db
