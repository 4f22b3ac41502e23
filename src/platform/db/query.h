#pragma once
// A query over one statement, with the behaviour the suite's screens are written against:
//  - the SQL is a list of lines (sorting, filtering and searching rewrite lines around the marker
//    comments "/* Clausula WHERE */" and "/* Clausula ORDER BY */");
//  - :NAME parameters are bound by name as real parameters;
//  - fields are named by the result's column aliases (unquoted aliases read in upper case, as the
//    suite writes them), looked up without regard to case;
//  - browse, edit and insert states with append, edit, post, cancel and delete;
//  - cached updates: changes stay in the query until applyUpdates runs the update statements,
//    commitUpdates marks them done and cancelUpdates undoes them;
//  - the dataset events the screens hang their rules on; a handler refuses with zelta::Abort().
// Data-aware controls follow it through its signals.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/sql_resource.h"
#include "platform/db/update_sql.h"

namespace zelta::db {

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

class Query : public QObject {
  Q_OBJECT
public:
  using Event = std::function<void(Query&)>;

  explicit Query(Database* db, QObject* parent = nullptr);
  Query(Database* db, const QString& objectName, QObject* parent);
  // A query on a connection found by its name (Database::publish) each time it runs and has none:
  // for objects that live longer than, or are built before, the connection they work on.
  Query(const QString& databaseName, const QString& objectName, QObject* parent);
  ~Query() override;

  Database* database() const { return db_; }
  void setDatabase(Database* db);
  // The name of the connection looked up when the query runs without one (empty: none).
  const QString& databaseName() const { return databaseName_; }

  // --- SQL -------------------------------------------------------------------------------------
  QStringList& sql() { return sql_; }
  const QStringList& sql() const { return sql_; }
  void setSql(const QString& text);
  // Loads the statement from a resource (":/receiving/recebimento_gado.sql"); raises DatasetError
  // naming it when it is missing.
  void loadSql(const QString& resourcePath);
  QString sqlText() const { return sql_.join(QLatin1Char('\n')); }

  // --- parameters ------------------------------------------------------------------------------
  Param& paramByName(const QString& name);  // raises DatasetError when the statement has no such parameter
  Param* findParam(const QString& name);
  QStringList paramNames() const;  // in order of first appearance in the statement

  // --- opening ---------------------------------------------------------------------------------
  void open();
  void close();
  void refresh();  // reopens keeping the current row position (by index) where possible
  bool active() const { return state_ != DataSetState::Inactive; }
  // Runs the statement when it returns no rows (INSERT, UPDATE, DELETE, SELECT f(…), CALL …).
  void execSql();
  int rowsAffected() const { return rowsAffected_; }
  // Asks the server to describe the statement without running it (checks columns and parameters).
  void prepare();

  // --- fields ----------------------------------------------------------------------------------
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  Field& field(int index) const { return *fields_.at(static_cast<size_t>(index)); }
  Field& fieldByName(const QString& name) const;  // raises DatasetError
  Field* findField(const QString& name) const;
  QStringList fieldNames() const;
  // Declares settings for a field before the query is opened (format, label, events); they are
  // kept on the field of that name each time the query opens.
  Field& fieldDef(const QString& name);
  // A calculated field, filled by onCalcFields for each record.
  Field& addCalculatedField(const QString& name, FieldType type);

  // --- navigation ------------------------------------------------------------------------------
  int recordCount() const { return static_cast<int>(visible_.size()); }
  bool isEmpty() const { return visible_.empty(); }
  // Open and on a row: what a screen asks before it reads or changes the current record.
  bool hasRows() const { return active() && !isEmpty(); }
  int recNo() const { return current_; }  // 0-based; -1 when empty
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  void first();
  void last();
  void next();
  void prior();
  void moveBy(int distance);
  void setRecNo(int index);
  // Moves to the first record whose fields equal the values (text comparison, optional case
  // insensitivity); returns whether one was found. The position is unchanged when none is.
  bool locate(const QStringList& fieldNames, const QVariantList& values, bool caseInsensitive = false);
  bool locate(const QString& fieldName, const QVariant& value) { return locate(QStringList{fieldName}, {value}); }

  // --- editing ---------------------------------------------------------------------------------
  DataSetState state() const { return state_; }
  void append();
  void insert();
  void edit();
  void post();
  void cancel();
  void deleteRecord();
  void checkBrowseMode();  // posts a pending edit or insert
  // Whether the current record is new and not yet posted (insert state).
  bool inserting() const { return state_ == DataSetState::Insert; }
  bool editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

  // --- cached updates --------------------------------------------------------------------------
  bool cachedUpdates = true;
  UpdateSql* updateObject = nullptr;
  bool updatesPending() const;
  // Whether the cache holds posted changes not yet applied (the record being edited or inserted
  // and not posted does not count), as the close question of the record windows needs it.
  bool cachePending() const;
  UpdateStatus updateStatus() const;
  void applyUpdates();
  void commitUpdates();
  void cancelUpdates();
  // A value the server now holds for the current record, written there by another statement: it
  // becomes both the field's value and its old value, so that it is neither seen as a change of
  // the user's nor written again; the record's other pending changes stay as they are.
  void setStoredValue(const QString& fieldName, const QVariant& value);

  // --- events ----------------------------------------------------------------------------------
  Event beforeOpen, afterOpen, beforeClose, afterClose;
  Event beforeInsert, afterInsert, onNewRecord;
  Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
  Event beforeDelete, afterDelete, beforeScroll, afterScroll, onCalcFields;

  // --- controls --------------------------------------------------------------------------------
  void disableControls();
  void enableControls();
  bool controlsDisabled() const { return disabled_ > 0; }
  // Data-aware controls write what is being typed into the record before a post.
  void updateRecord();

  // Internal: values of the current record, used by Field.
  QVariant currentValue(int index) const;
  QVariant currentOldValue(int index) const;
  bool currentBlobModified(int index) const;
  void setCurrentValue(int index, const QVariant& v);
  // Values of any visible record without moving to it (grids).
  QVariant valueAt(int visibleRow, int fieldIndex) const;
  QString displayTextAt(int visibleRow, int fieldIndex) const;

signals:
  void stateChanged();
  void dataSetChanged();          // opened, closed, refreshed, rows added or removed
  void recordChanged(int field);  // a field of the current record changed; -1 for all
  void scrolled();                // another record became current
  void updateRecordRequested();   // controls: write pending text now

private:
  struct Row;
  QVariant resultValue(const Row& row, int index) const;
  QVariant rowValue(const Row& row, int index) const;
  QVariant rowOldValue(const Row& row, int index) const;
  std::vector<BoundValue> bindParams(const QString& sqlText, QString* converted) const;
  std::vector<BoundValue> bindUpdateParams(const QString& sqlText, const Row& row, QString* converted) const;
  void buildFields(const ResultPtr& result);
  void rebuildVisible();
  void setCurrent(int index, bool fireScroll = true);
  void fire(const Event& e);
  void calcFields(Row& row);
  void notifyData();
  void notifyRecord(int field);
  void notifyScroll();
  void notifyState();
  void applyRow(Row& row);
  void markCommitted(Row& row);
  void addRow(bool atEnd);
  void beginInsert(Row* row, int position, int previous);
  // Drops the row an insert added; returnTo is the record to go back to (-1: the one beside it).
  void discardInsert(int returnTo = -1);
  Row* currentRow() const;
  // The connection to run on: the one held, else the one published under databaseName_.
  Database& connection();

  Database* db_;
  QString databaseName_;
  QStringList sql_;
  std::map<QString, Param> params_;  // by upper-case name
  QStringList paramOrder_;
  std::vector<std::unique_ptr<Field>> fields_;
  std::vector<std::unique_ptr<Field>> declared_;  // settings declared before opening
  QHash<QString, int> fieldIndex_;                // by lower-case name
  int resultColumns_ = 0;
  ResultPtr result_;
  std::vector<std::unique_ptr<Row>> rows_;  // every row, deleted ones included
  std::vector<Row*> visible_;
  int current_ = -1;
  bool eof_ = true, bof_ = true;
  DataSetState state_ = DataSetState::Inactive;
  std::vector<QVariant> buffer_;  // the record being edited or inserted
  std::vector<bool> bufferBlobModified_;
  Row* insertedRow_ = nullptr;  // the row an insert added, until posted
  int rowsAffected_ = 0;
  int disabled_ = 0;
  mutable Row* peekRow_ = nullptr;  // a record read without moving to it
  Row* calcRow_ = nullptr;          // the record onCalcFields is filling
  bool pendingData_ = false, pendingScroll_ = false, pendingRecord_ = false;
};

}  // namespace zelta::db
