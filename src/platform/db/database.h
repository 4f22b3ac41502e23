#pragma once
// A database connection: attached to a connection the host owns (DBSync) or opened by the module
// itself (the webhook connection, the authorization login). Keeps the host's parameter list of
// NAME=value lines, and the transaction of the screens.
//
// PostgreSQL aborts a whole transaction when one statement fails, where the suite's screens expect
// only the failing statement to be undone. Inside a transaction every statement therefore runs
// under a savepoint, so a refused statement leaves the transaction usable, as the screens expect.
// The savepoint, the statement and the release travel together in one round trip.
//
// Each distinct statement is prepared on the server the first time the connection runs it and
// executed by name after that (see StatementCache), so the server parses and plans it once. The
// server may have forgotten it meanwhile (a reconnect, the host's DEALLOCATE ALL or DISCARD ALL)
// or find its plan no longer fits a changed table: the statement is then prepared again and run,
// and the user sees nothing of it.
//
// A connection the server dropped (restarted, backend terminated) is re-established on the same
// handle (the host's handle stays valid for the host) and its session set-up runs again; a read
// outside a transaction is then simply repeated, anything else fails with a Portuguese message
// saying the operation did not complete. Connection failures read "Falha na conexão com o banco de
// dados." with libpq's own text after it. Connections opened here give up after kConnectTimeout.
//
// A COMMIT whose connection is lost may or may not have been carried out by the server. Before
// sending it, commit() takes the id of the transaction it ends (none when the transaction wrote
// nothing, so a read-only one is never given an id); after the loss it asks the re-established
// connection what became of that transaction (pg_xact_status) and reports the truth:
//  - committed: commit() returns as if nothing had happened (a transaction that wrote nothing
//    counts as committed: there is nothing to lose);
//  - aborted: DbError 08006, "…A operação não foi concluída: repita-a.";
//  - no answer (the server cannot be reached again, the connection came back on another server of
//    the list, such as a promoted standby, whose ids are its own, or the transaction is still in
//    progress after kCommitOutcomeWaitMs): CommitOutcomeUnknown, SQLSTATE 08007, saying that it is not known
//    whether the work was stored. Nothing may be undone elsewhere on the strength of it.
// Every check is written to the journal (zelta.platform) with what it found.
// Every commit of the module goes through commit(), atomically()'s own included.
#include <functional>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/db_error.h"
#include "platform/db/statement_cache.h"

struct pg_conn;
struct pg_result;
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace zelta::db {

class Query;

// One bound value of a statement, in PostgreSQL's text form with its type.
struct BoundValue {
  QByteArray text;
  bool isNull = true;
  unsigned int typeOid = 0;  // 0: let the server infer the type from the statement
};

// A PGresult owned by a shared pointer: a query keeps its rows in the server's result.
using ResultPtr = std::shared_ptr<PGresult>;

class Database : public QObject {
  Q_OBJECT
public:
  explicit Database(QString databaseName = QStringLiteral("Data_Base"), QObject* parent = nullptr);
  ~Database() override;

  const QString& databaseName() const { return name_; }

  // The connections a query may name instead of holding: an object built before its connection
  // exists (a dialog the module creates before its data module) names it and finds it when it
  // runs. The latest one published under a name is found; a connection withdraws itself when it
  // goes.
  static void publish(Database* db);
  static void withdraw(Database* db);
  static Database* named(const QString& name);

  // Attaches to a connection owned by someone else; it is never closed by this object.
  void attach(PGconn* handle);
  // Opens a connection of its own from a libpq connection string or the parameter list
  // ("SERVER NAME", "USER NAME", "PASSWORD", "DATABASE NAME", "PORT"); runs afterConnect.
  void open(const QString& conninfo);
  void openFromParams();
  // Closes every dataset of this connection, then detaches or closes the connection.
  void close();
  bool connected() const;
  bool ownsConnection() const { return owns_; }
  PGconn* handle() const { return conn_; }

  // Runs when a connection of its own has been opened (never for an attached handle).
  std::function<void(Database&)> afterConnect;
  // Runs when a handle has been attached (to note the session state a reconnection restores).
  std::function<void(Database&)> afterAttach;
  // Runs after an attached handle lost by the server was re-established: the session set-up the
  // server forgot with the old connection. A connection of its own runs afterConnect instead.
  std::function<void(Database&)> afterReconnect;

  // Seconds a connection attempt of this layer waits for the server (connect_timeout).
  static constexpr int kConnectTimeout = 10;
  // Re-establishes a connection the server dropped and runs the session set-up again. Raises
  // DbError ("Falha na conexão com o banco de dados.") when the server cannot be reached.
  void reconnect();

  // The host's connection parameters, one NAME=value a line.
  QStringList params() const { return params_; }
  void setParams(const QStringList& lines) { params_ = lines; }
  void setParamsText(const QString& text);
  QString paramValue(const QString& name) const;
  void setParamValue(const QString& name, const QString& value);

  void startTransaction();
  // Commits the open transaction; see the top of this file for a connection lost on the way.
  void commit();
  // How long commit() waits for a transaction the server still shows in progress after the loss.
  static constexpr int kCommitOutcomeWaitMs = 5000;
  void rollback();
  bool inTransaction() const;
  // What a unit does with a transaction it finds open.
  enum class WhenOpen {
    Savepoint,  // works under a savepoint of its own and leaves the transaction open
    Join,       // works in it and ends it: commits it whole, or rolls it back whole on an error
                // (the save of a base window: start a transaction unless one is open, then commit)
  };
  // Runs `work` as one unit: in a transaction of its own that it commits, or, when a transaction
  // is already open (the host's or a caller's), as `whenOpen` says. With Savepoint, any error
  // undoes exactly what `work` wrote, before the connection is used again; with Join, the whole
  // transaction is rolled back. The error goes on to the caller. Under Join, `work` may end the
  // transaction itself; the unit then has nothing left to commit.
  void atomically(const std::function<void()>& work, WhenOpen whenOpen = WhenOpen::Savepoint);
  // How long a statement of the module waits for rows another workstation holds before the server
  // gives up (SQLSTATE 55P03): long enough for a neighbour's save or close to finish, short enough
  // that a workstation that went away holding an order does not stop the others for good.
  static constexpr int kLockWaitSeconds = 15;
  // Bounds the waits of the open transaction to kLockWaitSeconds (SET LOCAL lock_timeout; under a
  // savepoint it lasts until the enclosing transaction ends). Does nothing outside a transaction.
  void limitLockWait();

  // Runs one statement with positional parameters ($1, $2…) and returns its result. Raises DbError.
  // readOnly: the statement only reads, so after a lost connection outside a transaction it is
  // run again on the re-established one instead of failing.
  ResultPtr execute(const QString& sql, const std::vector<BoundValue>& values = {}, bool readOnly = false);
  // Convenience for statements without a result ("SET ROLE …", "SELECT f(…)").
  void exec(const QString& sql) { execute(sql); }
  // Whether statements are prepared once and run by name (the default); off, each one is parsed
  // and planned every time it runs, as a benchmark's comparison needs.
  void setPreparing(bool on);
  bool preparing() const { return preparing_; }

  // The datasets that run on this connection (closed together by close()).
  void registerQuery(Query* q);
  void unregisterQuery(Query* q);
  void closeDataSets();

  // Quotes a text as a SQL literal (E'' form when needed), for generated SQL only.
  static QString quoteLiteral(const QString& text);
  // Quotes a name as a SQL identifier.
  static QString quoteIdentifier(const QString& name);

private:
  ResultPtr run(const QByteArray& sql, const std::vector<BoundValue>& values);
  // execute's work: underSavepoint runs a statement inside a transaction under its savepoint.
  ResultPtr perform(const QByteArray& sql, const std::vector<BoundValue>& values, bool readOnly, bool underSavepoint);
  // One statement in one round trip: prepared (and, the first time, prepared in that same trip),
  // and, when guarded, between the statement savepoint and its release.
  ResultPtr runStatement(const QByteArray& sql, const std::vector<BoundValue>& values, bool guarded);
  [[noreturn]] void raise(const PGresult* failed, const QByteArray& sql) const;
  void deallocateEvicted();
  void execPlain(const char* sql);
  bool lost() const;
  // The commit path: the id of the open transaction ("" when it has none) and, after a COMMIT
  // whose connection was lost, what the server it was sent to (host:port) says became of it.
  QByteArray transactionId();
  QString serverAddress() const;
  enum class CommitOutcome { Committed, Aborted, Unknown };
  CommitOutcome outcomeOfLostCommit(const QByteArray& transactionId, const QString& committedOn);

  int unitDepth_ = 0;          // units of atomically() open under savepoints
  bool settingUp_ = false;     // the session set-up of a reconnection is running
  bool setUpPending_ = false;  // re-established, but the session set-up has not yet succeeded
  // A statement failed in libpq itself (no SQLSTATE: the server never answered) while libpq still
  // calls the connection good, as it does when the server went away as the statement was sent.
  mutable bool broken_ = false;
  bool preparing_ = true;
  StatementCache statements_;

  QString name_;
  PGconn* conn_ = nullptr;
  bool owns_ = false;
  QStringList params_;
  std::vector<Query*> queries_;
};

}  // namespace zelta::db
