#pragma once
// A database connection: attached to a connection the host owns (DBSync) or opened by the module
// itself (the webhook connection, the authorization login). Keeps the host's parameter list of
// NAME=value lines, and the transaction of the screens.
//
// PostgreSQL aborts a whole transaction when one statement fails, where the suite's screens expect
// only the failing statement to be undone. Inside a transaction every statement therefore runs
// under a savepoint, so a refused statement leaves the transaction usable, as the screens expect.
#include <functional>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/db_error.h"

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

  // The host's connection parameters, one NAME=value a line.
  QStringList params() const { return params_; }
  void setParams(const QStringList& lines) { params_ = lines; }
  void setParamsText(const QString& text);
  QString paramValue(const QString& name) const;
  void setParamValue(const QString& name, const QString& value);

  void startTransaction();
  void commit();
  void rollback();
  bool inTransaction() const;

  // Runs one statement with positional parameters ($1, $2…) and returns its result. Raises DbError.
  ResultPtr execute(const QString& sql, const std::vector<BoundValue>& values = {});
  // Convenience for statements without a result ("SET ROLE …", "SELECT f(…)").
  void exec(const QString& sql) { execute(sql); }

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
  void execPlain(const char* sql);

  QString name_;
  PGconn* conn_ = nullptr;
  bool owns_ = false;
  QStringList params_;
  std::vector<Query*> queries_;
};

}  // namespace zelta::db
