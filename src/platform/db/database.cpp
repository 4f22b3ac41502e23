#include "platform/db/database.h"

#include <algorithm>
#include <libpq-fe.h>
#include <QElapsedTimer>
#include <QThread>

#include "platform/core/log_category.h"
#include "platform/db/query.h"
#include "platform/db/statement_pipeline.h"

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
    {"SERVER NAME", "host"}, {"PORT", "port"}, {"DATABASE NAME", "dbname"}, {"USER NAME", "user"}, {"PASSWORD", "password"},
};

// What the user reads when the server cannot be reached; libpq's own text follows it.
QString connectionFailure(const QString& libpqText) {
  return QStringLiteral("Falha na conexão com o banco de dados.\n\n") + libpqText.trimmed();
}

// What the user reads when the connection went in the middle of an operation that was undone.
QString interruptedText() {
  return QStringLiteral(
      "A conexão com o banco de dados foi interrompida e restabelecida. "
      "A operação não foi concluída: repita-a.\n\n");
}

QString connValue(const QString& v) {
  QString out = v;
  out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

}  // namespace

Database::Database(QString databaseName, QObject* parent) : QObject(parent), name_(std::move(databaseName)) {}

namespace {

// Published connections, latest last.
std::vector<Database*>& published() {
  static std::vector<Database*> list;
  return list;
}

}  // namespace

void Database::publish(Database* db) {
  withdraw(db);
  published().push_back(db);
}

void Database::withdraw(Database* db) {
  auto& list = published();
  list.erase(std::remove(list.begin(), list.end(), db), list.end());
}

Database* Database::named(const QString& name) {
  const auto& list = published();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->databaseName().compare(name, Qt::CaseInsensitive) == 0) return *it;
  return nullptr;
}

Database::~Database() {
  withdraw(this);
  for (Query* q : queries_) q->setDatabase(nullptr);
  if (owns_ && conn_) PQfinish(conn_);
}

void Database::attach(PGconn* handle) {
  close();
  conn_ = handle;
  owns_ = false;
  statements_.clear();
  if (conn_ && afterAttach) afterAttach(*this);
}

void Database::open(const QString& conninfo) {
  close();
  // The time-out comes first so that one the connection string gives itself wins.
  const QByteArray timeout = QByteArray::number(kConnectTimeout);
  const QByteArray info = conninfo.toUtf8();
  const char* const keys[] = {"connect_timeout", "dbname", nullptr};
  const char* const values[] = {timeout.constData(), info.constData(), nullptr};
  PGconn* c = PQconnectdbParams(keys, values, 1);
  if (PQstatus(c) != CONNECTION_OK) {
    const QString msg = QString::fromUtf8(PQerrorMessage(c));
    PQfinish(c);
    throw DbError(connectionFailure(msg), QStringLiteral("08001"));
  }
  PQsetClientEncoding(c, "UTF8");
  conn_ = c;
  owns_ = true;
  statements_.clear();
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
  // A list of servers (a plant's primary and its standby): only the one that takes writes will do.
  if (paramValue(QStringLiteral("SERVER NAME")).contains(QLatin1Char(',')))
    parts << QStringLiteral("target_session_attrs=read-write");
  open(parts.join(QLatin1Char(' ')));
}

void Database::close() {
  closeDataSets();
  if (owns_ && conn_) PQfinish(conn_);
  conn_ = nullptr;
  owns_ = false;
  setUpPending_ = false;
  broken_ = false;
}

bool Database::connected() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

bool Database::lost() const { return conn_ && (broken_ || PQstatus(conn_) == CONNECTION_BAD); }

void Database::reconnect() {
  if (!conn_) throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_), QStringLiteral("08003"));
  if (lost()) {
    qCWarning(lcPlatform).noquote() << QStringLiteral("Conexão \"%1\" com o banco de dados perdida; restabelecendo (%2)")
                                           .arg(name_, QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
    // The same handle: a host that owns it keeps a valid one.
    broken_ = false;
    PQreset(conn_);
    if (lost()) {
      qCCritical(lcPlatform).noquote() << QStringLiteral("Conexão \"%1\" não restabelecida: %2")
                                              .arg(name_, QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
      throw DbError(connectionFailure(QString::fromUtf8(PQerrorMessage(conn_))), QStringLiteral("08006"));
    }
    qCInfo(lcPlatform).noquote() << QStringLiteral("Conexão \"%1\" restabelecida com %2:%3")
                                        .arg(name_, QString::fromUtf8(PQhost(conn_)), QString::fromUtf8(PQport(conn_)));
    if (PQpipelineStatus(conn_) != PQ_PIPELINE_OFF) PQexitPipelineMode(conn_);
    PQsetClientEncoding(conn_, "UTF8");
    statements_.clear();  // the new session has none of them
    setUpPending_ = true;
  }
  if (!setUpPending_) return;
  // The server forgot the role, the company and the language settings with the old connection.
  const auto& setUp = owns_ ? afterConnect : afterReconnect;
  settingUp_ = true;
  try {
    if (setUp) setUp(*this);
  } catch (...) {
    settingUp_ = false;
    throw;  // still pending: the next statement tries the set-up again
  }
  settingUp_ = false;
  setUpPending_ = false;
}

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
  execute(QStringLiteral("BEGIN"), {}, true);
}

void Database::commit() {
  if (!conn_)
    throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_), QStringLiteral("08003"), {},
                  QStringLiteral("COMMIT"));
  if (settingUp_) {
    run(QByteArrayLiteral("COMMIT"), {});
    return;
  }
  // Known lost before the commit was asked for: the transaction went with the old connection.
  if (lost() || setUpPending_) {
    const QString why = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    reconnect();
    throw DbError(interruptedText() + why, QStringLiteral("08006"), {}, QStringLiteral("COMMIT"));
  }
  const bool open = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
  const bool failed = PQtransactionStatus(conn_) == PQTRANS_INERROR;  // COMMIT ends it as a rollback
  const QString committedOn = serverAddress();
  QByteArray id;
  bool sent = false;
  try {
    if (open) id = transactionId();
    sent = true;
    run(QByteArrayLiteral("COMMIT"), {});
    return;
  } catch (const DbError&) {
    if (!lost()) throw;  // the server refused the commit (a deferred check): it rolled back
  }
  const QString why = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
  // Lost before the COMMIT went out (or with a transaction COMMIT could only roll back): the
  // transaction went with the connection.
  if (!sent || failed) {
    reconnect();
    throw DbError(interruptedText() + why, QStringLiteral("08006"), {}, QStringLiteral("COMMIT"));
  }
  // Without an id the transaction wrote nothing: whatever became of it, nothing is lost. The next
  // statement re-establishes the connection.
  if (!open || id.isEmpty()) return;
  switch (outcomeOfLostCommit(id, committedOn)) {
    case CommitOutcome::Committed: return;
    case CommitOutcome::Aborted: throw DbError(interruptedText() + why, QStringLiteral("08006"), {}, QStringLiteral("COMMIT"));
    case CommitOutcome::Unknown:
      throw CommitOutcomeUnknown(
          QStringLiteral("A conexão com o banco de dados foi interrompida durante a confirmação da operação e não "
                         "foi possível saber se ela foi gravada. Confira os dados antes de repeti-la.\n\n") +
              why,
          QStringLiteral("08007"), {}, QStringLiteral("COMMIT"));
  }
}

QByteArray Database::transactionId() {
  // Not pg_current_xact_id(): that would give an id to a transaction that wrote nothing (and fails
  // on a read-only standby). The id is the top-level transaction's, savepoints included.
  const ResultPtr r = run(QByteArrayLiteral("SELECT pg_current_xact_id_if_assigned()"), {});
  return PQntuples(r.get()) > 0 && !PQgetisnull(r.get(), 0, 0) ? QByteArray(PQgetvalue(r.get(), 0, 0)) : QByteArray();
}

QString Database::serverAddress() const {
  return QString::fromUtf8(PQhost(conn_)) + QLatin1Char(':') + QString::fromUtf8(PQport(conn_));
}

Database::CommitOutcome Database::outcomeOfLostCommit(const QByteArray& id, const QString& committedOn) {
  // Each check goes to the journal with what it found, so that an administrator can tell what
  // the workstation was told and why.
  auto found = [&](CommitOutcome outcome, const QString& what) {
    const QString line = QStringLiteral("Conexão \"%1\" perdida durante a confirmação (COMMIT) da transação %2 em %3: %4")
                             .arg(name_, QString::fromLatin1(id), committedOn, what);
    if (outcome == CommitOutcome::Unknown) qCCritical(lcPlatform).noquote() << line;
    else qCWarning(lcPlatform).noquote() << line;
    return outcome;
  };
  try {
    reconnect();
  } catch (const DbError& e) {
    return found(CommitOutcome::Unknown,
                 QStringLiteral("resultado desconhecido, o servidor não pôde ser consultado (%1)").arg(e.message().simplified()));
  }
  // Transaction ids are a server's own: a standby promoted meanwhile may never have received the
  // transaction and may have given its id to another one since.
  if (serverAddress() != committedOn)
    return found(
        CommitOutcome::Unknown,
        QStringLiteral("resultado desconhecido, a conexão foi restabelecida com outro servidor (%1)").arg(serverAddress()));
  QElapsedTimer waited;
  waited.start();
  while (true) {
    QByteArray status;
    try {
      BoundValue v;
      v.text = id;
      v.isNull = false;
      const ResultPtr r = run(QByteArrayLiteral("SELECT pg_xact_status($1::xid8)"), {v});
      if (PQntuples(r.get()) > 0 && !PQgetisnull(r.get(), 0, 0)) status = PQgetvalue(r.get(), 0, 0);
    } catch (const DbError& e) {
      return found(CommitOutcome::Unknown,
                   QStringLiteral("resultado desconhecido, a consulta falhou (%1)").arg(e.message().simplified()));
    }
    if (status == "committed") return found(CommitOutcome::Committed, QStringLiteral("o servidor diz que foi efetivada"));
    if (status == "aborted") return found(CommitOutcome::Aborted, QStringLiteral("o servidor diz que foi desfeita"));
    // "in progress": the old session has not finished with it yet (it has not noticed that its
    // client went away, or it is still writing the commit). Anything else: too old to tell.
    if (status != "in progress")
      return found(CommitOutcome::Unknown, QStringLiteral("resultado desconhecido, o servidor não a conhece mais"));
    if (waited.elapsed() >= kCommitOutcomeWaitMs)
      return found(CommitOutcome::Unknown,
                   QStringLiteral("resultado desconhecido, ainda em andamento após %1 ms").arg(kCommitOutcomeWaitMs));
    QThread::msleep(100);
  }
}

void Database::rollback() {
  // A lost connection took its transaction with it; the next statement reconnects.
  if (!conn_ || lost()) return;
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE) execPlain("ROLLBACK");
}

void Database::atomically(const std::function<void()>& work, WhenOpen whenOpen) {
  if (whenOpen == WhenOpen::Join) {
    // The base windows' save: whatever `work` left open is committed, whoever opened it.
    if (!inTransaction()) startTransaction();
    try {
      work();
      if (inTransaction()) commit();
    } catch (...) {
      rollback();
      throw;
    }
    return;
  }
  if (!inTransaction()) {
    startTransaction();
    try {
      work();
      commit();
    } catch (...) {
      rollback();
      throw;
    }
    return;
  }
  // Savepoints nest: a unit inside another unit gets a name of its own.
  const QByteArray name = "zelta_unidade_" + QByteArray::number(++unitDepth_);
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{unitDepth_};
  perform("SAVEPOINT " + name, {}, false, false);
  try {
    work();
    perform("RELEASE SAVEPOINT " + name, {}, false, false);
  } catch (...) {
    if (conn_ && !lost() && PQtransactionStatus(conn_) != PQTRANS_IDLE) {
      PGresult* r = PQexec(conn_, ("ROLLBACK TO SAVEPOINT " + name).constData());
      PQclear(r);
      r = PQexec(conn_, ("RELEASE SAVEPOINT " + name).constData());
      PQclear(r);
    }
    throw;
  }
}

void Database::limitLockWait() {
  if (inTransaction()) exec(QStringLiteral("SET LOCAL lock_timeout = '%1s'").arg(kLockWaitSeconds));
}

bool Database::inTransaction() const {
  if (!conn_) return false;
  const auto s = PQtransactionStatus(conn_);
  return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void Database::execPlain(const char* sql) { run(QByteArray(sql), {}); }

ResultPtr Database::execute(const QString& sql, const std::vector<BoundValue>& values, bool readOnly) {
  return perform(sql.toUtf8(), values, readOnly, true);
}

ResultPtr Database::perform(const QByteArray& text, const std::vector<BoundValue>& values, bool readOnly, bool underSavepoint) {
  if (!conn_)
    throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_), QStringLiteral("08003"), {},
                  QString::fromUtf8(text));
  // The previous action found the server gone and could not reach it again: try now.
  if (!settingUp_ && (lost() || setUpPending_)) reconnect();
  const bool inTransaction = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
  try {
    // Transaction control (BEGIN, COMMIT, the units' savepoints) runs as it is.
    if (!underSavepoint) return run(text, values);
    // Statement-level atomicity inside a transaction: a failing statement is undone alone.
    return runStatement(text, values, inTransaction);
  } catch (const DbError&) {
    if (settingUp_ || !lost()) throw;
    const QString why = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    reconnect();
    // A read that was not part of a transaction loses nothing by being run again; anything else
    // may have been cut half-way (its transaction is gone), so the user must know.
    if (readOnly && !inTransaction) return runStatement(text, values, false);
    throw DbError(QStringLiteral("A conexão com o banco de dados foi interrompida e restabelecida. "
                                 "A operação não foi concluída: repita-a.\n\n") +
                      why,
                  QStringLiteral("08006"), {}, QString::fromUtf8(text));
  }
}

void Database::setPreparing(bool on) {
  preparing_ = on;
  statements_.clear();
}

ResultPtr Database::runStatement(const QByteArray& sql, const std::vector<BoundValue>& values, bool guarded) {
  using Kind = PipelineCommand::Kind;
  statements_.follow(PQbackendPID(conn_));
  // The server may answer that it no longer has the statement, that another object on this
  // connection already prepared it, or that its plan no longer fits: each is put right and the
  // statement run again, at most twice.
  for (int attempt = 0;; ++attempt) {
    StatementCache::Entry* entry = preparing_ ? &statements_.entry(sql, values) : nullptr;
    deallocateEvicted();
    const bool preparingNow = entry && !entry->prepared;
    std::vector<PipelineCommand> commands;
    if (guarded) commands.push_back({Kind::Statement, "SAVEPOINT zelta_statement", {}, nullptr});
    const size_t prepareAt = commands.size();
    if (preparingNow) commands.push_back({Kind::Prepare, sql, entry->name, &values});
    const size_t statementAt = commands.size();
    if (entry) commands.push_back({Kind::ExecutePrepared, {}, entry->name, &values});
    else commands.push_back({Kind::Statement, sql, {}, &values});
    if (guarded) commands.push_back({Kind::Statement, "RELEASE SAVEPOINT zelta_statement", {}, nullptr});

    const std::vector<ResultPtr> results = runPipeline(conn_, commands);
    if (results.empty() || lost())
      throw DbError(connectionFailure(QString::fromUtf8(PQerrorMessage(conn_))), QStringLiteral("08006"), {},
                    QString::fromUtf8(sql));
    size_t failed = 0;
    while (failed < results.size()) {
      const auto status = PQresultStatus(results[failed].get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) break;
      ++failed;
    }
    if (preparingNow && failed > prepareAt) entry->prepared = true;
    if (failed == results.size()) return results[statementAt];

    if (guarded && PQtransactionStatus(conn_) == PQTRANS_INERROR) {
      PGresult* r = PQexec(conn_, "ROLLBACK TO SAVEPOINT zelta_statement");
      PQclear(r);
      r = PQexec(conn_, "RELEASE SAVEPOINT zelta_statement");
      PQclear(r);
    }
    const PGresult* failure = results[failed].get();
    const QByteArray state = PQresultErrorField(failure, PG_DIAG_SQLSTATE);
    if (entry && attempt < 2) {
      if (failed == prepareAt && preparingNow && state == "42P05") {  // duplicate_prepared_statement
        entry->prepared = true;
        continue;
      }
      if (failed == statementAt && !preparingNow && state == "26000") {  // invalid_sql_statement_name: deallocated
        entry->prepared = false;
        continue;
      }
      // "cached plan must not change result type": a table the statement reads changed.
      if (failed == statementAt && !preparingNow && state == "0A000" && PQtransactionStatus(conn_) != PQTRANS_INERROR) {
        PGresult* r = PQexec(conn_, ("DEALLOCATE " + entry->name).constData());
        const bool gone = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (gone) {
          entry->prepared = false;
          continue;
        }
      }
    }
    raise(failure, sql);
  }
}

void Database::deallocateEvicted() {
  // Outside a transaction, where a statement the server already forgot fails harmlessly.
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE) return;
  for (const QByteArray& name : statements_.takeEvicted()) PQclear(PQexec(conn_, ("DEALLOCATE " + name).constData()));
}

ResultPtr Database::run(const QByteArray& sql, const std::vector<BoundValue>& values) {
  if (!conn_) throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_), QStringLiteral("08003"));
  const int n = static_cast<int>(values.size());
  std::vector<const char*> texts(static_cast<size_t>(n));
  std::vector<Oid> types(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto& v = values[static_cast<size_t>(i)];
    texts[static_cast<size_t>(i)] = v.isNull ? nullptr : v.text.constData();
    types[static_cast<size_t>(i)] = v.typeOid;
  }
  PGresult* raw =
      PQexecParams(conn_, sql.constData(), n, n ? types.data() : nullptr, n ? texts.data() : nullptr, nullptr, nullptr, 0);
  ResultPtr result(raw, PQclear);
  const auto status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  raise(raw, sql);
}

void Database::raise(const PGresult* failed, const QByteArray& sql) const {
  // Every error of the server carries a SQLSTATE; one without it is libpq's own: the connection failed.
  if (failed && !lost() && field(failed, PG_DIAG_SQLSTATE).isEmpty()) broken_ = true;
  if (!failed || lost())
    throw DbError(connectionFailure(QString::fromUtf8(PQerrorMessage(conn_))), QStringLiteral("08006"), {},
                  QString::fromUtf8(sql));
  QString message = field(failed, PG_DIAG_MESSAGE_PRIMARY);
  if (message.isEmpty()) message = QString::fromUtf8(PQresultErrorMessage(failed)).trimmed();
  throw DbError(message, field(failed, PG_DIAG_SQLSTATE), field(failed, PG_DIAG_MESSAGE_DETAIL), QString::fromUtf8(sql));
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
