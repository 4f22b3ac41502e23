/*
 * Runs a statement, keeps its rows and lets callers walk, edit and save them. open() binds the
 * named parameters and makes one Row per tuple, which reads from the server's result until it is
 * changed. Edits collect in buffer_; post() moves them into the row, and applyRow() sends them
 * through updateObject, at once or, with cachedUpdates, when applyUpdates() is called, after which
 * commitUpdates() accepts them. rows_ owns the records, visible_ points to those not deleted and
 * current_ indexes visible_, so rebuildVisible() must follow when rows are added, removed or
 * marked deleted.
 */
#include "platform/db/query.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <libpq-fe.h>

#include "platform/db/sql_params.h"
#include "platform/db/value_codec.h"

namespace zelta::db {

// An empty `values` means the server's result still answers for the row, so unchanged rows hold no
// copies. Once filled it has one entry per result column. Calculated values live apart in `calc`,
// counted from the first calculated field.
struct Query::Row {
  int source = -1;                 // row of the server's result; -1 for rows added here
  std::vector<QVariant> values;    // empty while the row holds the result's values
  std::vector<QVariant> original;  // old values after a commit of cached changes
  bool hasOriginal = false;
  std::vector<bool> blobModified;
  std::vector<QVariant> calc;  // calculated fields
  // While false, the next read of a calculated field runs calcFields().
  bool calcValid = false;
  UpdateStatus status = UpdateStatus::Unmodified;
};

namespace {

QString upperIfUnquoted(const QString& name) {
  // PostgreSQL folds unquoted aliases to lower case where the suite's statements expect them in
  // upper case ("SELECT ID_ENTIDADE …" is read as field ID_ENTIDADE).
  for (QChar c : name) {
    // An upper-case letter survives only in a quoted alias: "Nome" stays as it is, while "nome"
    // becomes "NOME".
    if (c.isUpper()) return name;
    // Other characters, such as the space in "valor total", also need quotes, so that name keeps
    // its case.
    if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#'))) return name;
  }
  return name.toUpper();
}

}  // namespace

Query::Query(Database* db, QObject* parent) : QObject(parent), db_(db) {
  if (db_) db_->registerQuery(this);
}

Query::Query(Database* db, const QString& objectName, QObject* parent) : Query(db, parent) { setObjectName(objectName); }

Query::Query(const QString& databaseName, const QString& objectName, QObject* parent)
    : Query(static_cast<Database*>(nullptr), objectName, parent) {
  databaseName_ = databaseName;
}

Query::~Query() {
  if (db_) db_->unregisterQuery(this);
}

// The registration moves along with the pointer, because a connection closes its datasets through
// the queries registered with it.
void Query::setDatabase(Database* db) {
  if (db_ == db) return;
  if (db_) db_->unregisterQuery(this);
  db_ = db;
  if (db_) db_->registerQuery(this);
}

// A query built with a connection name looks it up on first need and keeps what it found, since
// setDatabase() fills db_.
Database& Query::connection() {
  if (!db_ && !databaseName_.isEmpty()) setDatabase(Database::named(databaseName_));
  if (!db_) throw DatasetError(QStringLiteral("%1: sem banco de dados").arg(objectName()));
  return *db_;
}

// --- SQL and parameters ---------------------------------------------------------------------------

void Query::setSql(const QString& text) {
  sql_ = text.split(QLatin1Char('\n'));
  // A text ending in a line break splits into an empty last entry: "a\nb\n" is kept as two lines.
  if (!sql_.isEmpty() && sql_.last().isEmpty()) sql_.removeLast();
}

void Query::loadSql(const QString& resourcePath) { setSql(sqlResource(resourcePath)); }

// A parameter is found only while the current SQL names it, and its entry is created on first
// request. Entries whose name has left the SQL stay in params_, where applyRow() can still use
// them.
Param* Query::findParam(const QString& name) {
  const QString key = name.toUpper();
  if (!paramNames().contains(name, Qt::CaseInsensitive)) return nullptr;
  auto it = params_.find(key);
  if (it == params_.end()) it = params_.emplace(key, Param(name)).first;
  return &it->second;
}

Param& Query::paramByName(const QString& name) {
  Param* p = findParam(name);
  if (!p) throw DatasetError(QStringLiteral("%1: parâmetro '%2' não encontrado").arg(objectName(), name));
  return *p;
}

QStringList Query::paramNames() const { return parseNamedParams(sqlText()).names; }

// Pushes one value for each parsed name, in that order, and returns the matching text through
// `converted`; the two must go to the server together. A parameter that was never set travels as a
// null whose type the server infers.
std::vector<BoundValue> Query::bindParams(const QString& sqlText, QString* converted) const {
  ParsedSql parsed = parseNamedParams(sqlText);
  std::vector<BoundValue> values;
  values.reserve(static_cast<size_t>(parsed.names.size()));
  for (const QString& name : parsed.names) {
    auto it = params_.find(name.toUpper());
    values.push_back(it == params_.end() ? BoundValue{} : encodeParam(it->second));
  }
  *converted = parsed.text;
  return values;
}

// --- opening --------------------------------------------------------------------------------------

void Query::open() {
  // An open query is left as it is, so new SQL or parameter values take effect only after close()
  // or through refresh().
  if (active()) return;
  fire(beforeOpen);
  Database& db = connection();
  QString text;
  const auto values = bindParams(sqlText(), &text);
  // Opening a dataset reads: after a lost connection it is simply run again.
  ResultPtr result = db.execute(text, values, true);
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
    throw DatasetError(QStringLiteral("%1: a instrução não retorna registros").arg(objectName()));
  // The query's own state changes only from here on, so a refused statement leaves it closed with
  // its fields intact.
  result_ = result;
  buildFields(result_);
  rows_.clear();
  const int n = PQntuples(result_.get());
  rows_.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto row = std::make_unique<Row>();
    row->source = i;
    rows_.push_back(std::move(row));
  }
  rebuildVisible();
  current_ = visible_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = visible_.empty();
  // The state is set before the notifications and events, so their handlers can already read, move
  // and edit.
  state_ = DataSetState::Browse;
  notifyState();
  notifyData();
  fire(afterOpen);
  if (!visible_.empty()) fire(afterScroll);
}

// Drops an edit in progress and cached changes without saving them. The fields stay in fields_
// with their settings and events, for buildFields() to take up again at the next open().
void Query::close() {
  if (!active()) return;
  fire(beforeClose);
  state_ = DataSetState::Inactive;
  buffer_.clear();
  insertedRow_ = nullptr;
  rows_.clear();
  visible_.clear();
  result_.reset();
  current_ = -1;
  eof_ = bof_ = true;
  notifyState();
  notifyData();
  fire(afterClose);
}

// Returns to the same position, not to the same record. From position 8, with 5 rows after
// reopening, it lands on min(8, 4) = 4. Unsaved changes are lost, as with close().
void Query::refresh() {
  const int pos = current_;
  close();
  open();
  if (pos > 0 && !visible_.empty()) setRecNo(std::min(pos, recordCount() - 1));
}

void Query::execSql() {
  Database& db = connection();
  QString text;
  const auto values = bindParams(sqlText(), &text);
  ResultPtr result = db.execute(text, values);
  // libpq gives an empty text for commands that have no row count, and toInt() turns that into 0.
  rowsAffected_ = QByteArray(PQcmdTuples(result.get())).toInt();
}

// Has the server parse the statement without running it, so its errors show early. It uses the
// unnamed prepared statement, which the next unnamed one replaces, so there is nothing to
// deallocate.
void Query::prepare() {
  connection();
  if (!db_->handle()) throw DatasetError(QStringLiteral("%1: sem banco de dados").arg(objectName()));
  QString text;
  bindParams(sqlText(), &text);
  PGresult* r = PQprepare(db_->handle(), "", text.toUtf8().constData(), 0, nullptr);
  ResultPtr guard(r, PQclear);
  if (PQresultStatus(r) != PGRES_COMMAND_OK) {
    // These pointers belong to the result, so they are copied into QStrings before `guard`
    // releases it. They are null when the failure came from libpq instead of the server, and the
    // connection's own message is used then.
    const char* msg = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    throw DbError(QString::fromUtf8(msg ? msg : PQerrorMessage(db_->handle())), QString::fromUtf8(state ? state : ""), {}, text);
  }
}

// Reuses Field objects by name, so pointers, display settings and events held elsewhere survive a
// reopening. A column takes its field from the previous run, then from the declarations, and gets
// a new one only if neither has it. Afterwards a field's index equals its place in fields_: result
// columns first, then calculated fields. findField() and rowValue() depend on that layout.
void Query::buildFields(const ResultPtr& result) {
  const int columns = PQnfields(result.get());
  std::vector<std::unique_ptr<Field>> previous = std::move(fields_);
  fields_.clear();
  fieldIndex_.clear();
  // A field taken out leaves a null entry in its list, which is why the loops below test each
  // pointer.
  auto takeFrom = [](std::vector<std::unique_ptr<Field>>& list, const QString& name) -> std::unique_ptr<Field> {
    for (auto& f : list)
      if (f && f->name().compare(name, Qt::CaseInsensitive) == 0) return std::move(f);
    return nullptr;
  };
  for (int c = 0; c < columns; ++c) {
    const QString serverName = QString::fromUtf8(PQfname(result.get(), c));
    const QString name = upperIfUnquoted(serverName);
    const FieldType type = fieldTypeOf(PQftype(result.get(), c));
    std::unique_ptr<Field> f = takeFrom(previous, name);
    if (!f) f = takeFrom(declared_, name);
    if (!f) f = std::make_unique<Field>(this, name, type);
    f->name_ = name;
    f->sqlName_ = serverName;
    f->type_ = type;
    // A calculated field whose name the result also delivers becomes an ordinary column.
    f->calculated_ = false;
    f->index_ = c;
    fields_.push_back(std::move(f));
  }
  resultColumns_ = columns;
  // Calculated fields come after the result's columns.
  for (auto* list : {&previous, &declared_}) {
    for (auto& f : *list) {
      if (f && f->calculated_) {
        // With 3 result columns the first calculated field gets index 3, and its value is calc[0]
        // of a row.
        f->index_ = static_cast<int>(fields_.size());
        fields_.push_back(std::move(f));
      }
    }
  }
  // Declarations not matched by this statement stay declared for a later one.
  for (auto& f : previous)
    if (f) declared_.push_back(std::move(f));
  // fieldDef() dereferences every entry without a test, so the emptied ones must go.
  declared_.erase(std::remove(declared_.begin(), declared_.end(), nullptr), declared_.end());
  for (const auto& f : fields_) fieldIndex_.insert(f->name().toLower(), f->index());
}

// --- fields ---------------------------------------------------------------------------------------

Field* Query::findField(const QString& name) const {
  auto it = fieldIndex_.constFind(name.toLower());
  return it == fieldIndex_.constEnd() ? nullptr : fields_[static_cast<size_t>(*it)].get();
}

Field& Query::fieldByName(const QString& name) const {
  Field* f = findField(name);
  if (!f) throw DatasetError(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), name));
  return *f;
}

QStringList Query::fieldNames() const {
  QStringList out;
  for (const auto& f : fields_) out << f->name();
  return out;
}

// Lets settings and events be attached before the first open(). A declared field has index -1,
// reads as null and refuses writes until buildFields() gives it a place.
Field& Query::fieldDef(const QString& name) {
  if (Field* f = findField(name)) return *f;
  for (auto& f : declared_)
    if (f->name().compare(name, Qt::CaseInsensitive) == 0) return *f;
  declared_.push_back(std::make_unique<Field>(this, name, FieldType::Unknown));
  return *declared_.back();
}

// Indexes and the size of each row's `calc` are laid out when the query opens, so a calculated
// field cannot join while it is active.
Field& Query::addCalculatedField(const QString& name, FieldType type) {
  if (active())
    throw DatasetError(QStringLiteral("%1: campos calculados são declarados com a consulta fechada").arg(objectName()));
  Field& f = fieldDef(name);
  f.type_ = type;
  f.calculated_ = true;
  return f;
}

// --- values ---------------------------------------------------------------------------------------

QVariant Query::resultValue(const Row& row, int index) const {
  if (row.source < 0 || !result_) return {};
  PGresult* r = result_.get();
  // PQgetvalue() returns an empty text for a null, so only this test tells a null from "".
  if (PQgetisnull(r, row.source, index)) return {};
  return decodeValue(fields_[static_cast<size_t>(index)]->type(), PQgetvalue(r, row.source, index),
                     PQgetlength(r, row.source, index));
}

QVariant Query::rowValue(const Row& row, int index) const {
  if (index >= resultColumns_) {
    // Calculated values are worked out on first read and kept until calcValid is cleared, which is
    // why a const read may change the row.
    if (!row.calcValid) const_cast<Query*>(this)->calcFields(const_cast<Row&>(row));
    const size_t c = static_cast<size_t>(index - resultColumns_);
    return c < row.calc.size() ? row.calc[c] : QVariant();
  }
  if (!row.values.empty()) return row.values[static_cast<size_t>(index)];
  return resultValue(row, index);
}

// Old values come from the last commit if there was one, otherwise straight from the server's
// result. A row added here has neither until it is committed, so it gives null.
QVariant Query::rowOldValue(const Row& row, int index) const {
  if (index >= resultColumns_) return {};
  if (row.hasOriginal) return row.original[static_cast<size_t>(index)];
  return resultValue(row, index);
}

Query::Row* Query::currentRow() const {
  // A peeked row takes precedence, so field getters can read another record without moving the
  // cursor.
  if (peekRow_) return peekRow_;
  if (current_ < 0 || current_ >= static_cast<int>(visible_.size())) return nullptr;
  return visible_[static_cast<size_t>(current_)];
}

QVariant Query::currentValue(int index) const {
  if (index < 0) return {};
  // The buffer covers result columns only; calculated fields lie past its end and are read from
  // the row.
  if (!peekRow_ && editing() && index < static_cast<int>(buffer_.size())) return buffer_[static_cast<size_t>(index)];
  const Row* row = currentRow();
  return row ? rowValue(*row, index) : QVariant();
}

QVariant Query::currentOldValue(int index) const {
  const Row* row = currentRow();
  if (!row || row == insertedRow_) return {};
  return rowOldValue(*row, index);
}

bool Query::currentBlobModified(int index) const {
  if (index < 0) return false;
  if (editing() && index < static_cast<int>(bufferBlobModified_.size())) return bufferBlobModified_[static_cast<size_t>(index)];
  const Row* row = currentRow();
  return row && index < static_cast<int>(row->blobModified.size()) && row->blobModified[static_cast<size_t>(index)];
}

// Writes to one of three places: the row being calculated, the current row for a calculated field
// during an edit, or the edit buffer. Outside these the write is refused.
void Query::setCurrentValue(int index, const QVariant& v) {
  if (index < 0) throw DatasetError(QStringLiteral("%1: campo sem consulta aberta").arg(objectName()));
  if (calcRow_) {  // inside onCalcFields: only calculated fields are written
    if (index < resultColumns_)
      throw DatasetError(QStringLiteral("%1: só campos calculados podem ser alterados no cálculo").arg(objectName()));
    calcRow_->calc[static_cast<size_t>(index - resultColumns_)] = v;
    return;
  }
  if (!editing()) throw DatasetError(QStringLiteral("%1: a consulta não está em modo de edição ou inclusão").arg(objectName()));
  if (index >= resultColumns_) {
    Row* row = currentRow();
    if (row) {
      // `calc` is still empty in a row whose calculated fields nobody has read, so it is sized
      // before the write.
      row->calc.resize(static_cast<size_t>(fieldCount() - resultColumns_));
      row->calc[static_cast<size_t>(index - resultColumns_)] = v;
    }
  } else {
    buffer_[static_cast<size_t>(index)] = v;
    // post() counts this flag as a change in its own right, besides comparing the values.
    if (fields_[static_cast<size_t>(index)]->isBlob()) bufferBlobModified_[static_cast<size_t>(index)] = true;
  }
  notifyRecord(index);
}

QVariant Query::valueAt(int visibleRow, int fieldIndex) const {
  if (visibleRow == current_ && editing()) return currentValue(fieldIndex);
  if (visibleRow < 0 || visibleRow >= recordCount()) return {};
  return rowValue(*visible_[static_cast<size_t>(visibleRow)], fieldIndex);
}

// Field formats only what the query presents as current, so peekRow_ stands in for the cursor
// during the call. It must be cleared on an exception too, or later reads would keep going to this
// row.
QString Query::displayTextAt(int visibleRow, int fieldIndex) const {
  if (visibleRow == current_) return field(fieldIndex).displayText();
  if (visibleRow < 0 || visibleRow >= recordCount()) return {};
  peekRow_ = visible_[static_cast<size_t>(visibleRow)];
  QString text;
  try {
    text = field(fieldIndex).displayText();
  } catch (...) {
    peekRow_ = nullptr;
    throw;
  }
  peekRow_ = nullptr;
  return text;
}

void Query::calcFields(Row& row) {
  row.calc.assign(static_cast<size_t>(fieldCount() - resultColumns_), QVariant());
  // Set before the handler runs: reading a calculated field inside onCalcFields would otherwise
  // start the calculation again without end.
  row.calcValid = true;
  if (!onCalcFields || fieldCount() == resultColumns_) return;
  // A calculation can start from within displayTextAt(), whose peeked row must be back in place
  // afterwards.
  Row* savedPeek = peekRow_;
  peekRow_ = &row;
  calcRow_ = &row;
  try {
    onCalcFields(*this);
  } catch (...) {
    peekRow_ = savedPeek;
    calcRow_ = nullptr;
    throw;
  }
  peekRow_ = savedPeek;
  calcRow_ = nullptr;
}

// --- navigation -----------------------------------------------------------------------------------

void Query::setCurrent(int index, bool fireScroll) {
  if (visible_.empty()) return;
  index = std::clamp(index, 0, recordCount() - 1);
  // Staying on the same record fires nothing and leaves an edit open.
  if (index == current_) return;
  // Saves an edit in progress. If post() raises, the cursor has not moved and the edit is still
  // open.
  checkBrowseMode();
  if (fireScroll) fire(beforeScroll);
  current_ = index;
  notifyScroll();
  if (fireScroll) fire(afterScroll);
}

void Query::first() {
  setCurrent(0);
  bof_ = true;
  eof_ = visible_.empty();
}

void Query::last() {
  setCurrent(recordCount() - 1);
  eof_ = true;
  bof_ = visible_.empty();
}

void Query::next() {
  // eof_ rises only on a step past the last record, so a loop that runs until eof_ also handles
  // that record. With 3 rows, two calls move 0 to 1 to 2 and the third sets eof_.
  if (current_ >= recordCount() - 1) {
    checkBrowseMode();
    eof_ = true;
    return;
  }
  setCurrent(current_ + 1);
  bof_ = false;
  eof_ = false;
}

void Query::prior() {
  if (current_ <= 0) {
    checkBrowseMode();
    bof_ = true;
    return;
  }
  setCurrent(current_ - 1);
  bof_ = false;
  eof_ = false;
}

// From position 2 of 5 rows, a distance of 2 lands on 4 with both flags clear, while 10 goes
// through last() and sets eof_.
void Query::moveBy(int distance) {
  const int target = current_ + distance;
  if (target < 0) {
    first();
    return;
  }
  if (target >= recordCount()) {
    last();
    return;
  }
  setCurrent(target);
  bof_ = eof_ = false;
}

void Query::setRecNo(int index) {
  setCurrent(index);
  bof_ = current_ <= 0;
  eof_ = visible_.empty();
}

// Searches from the first visible row and moves only on a match. The names are resolved
// beforehand, so an unknown field raises before any row is compared. The current record is
// compared with its unsaved edits, and a missing entry in `values` counts as null.
bool Query::locate(const QStringList& names, const QVariantList& values, bool caseInsensitive) {
  std::vector<Field*> fs;
  for (const QString& n : names) fs.push_back(&fieldByName(n));
  for (int r = 0; r < recordCount(); ++r) {
    bool all = true;
    for (size_t k = 0; k < fs.size() && all; ++k) {
      const QVariant have = valueAt(r, fs[k]->index());
      const QVariant want = k < static_cast<size_t>(values.size()) ? values[static_cast<int>(k)] : QVariant();
      if (have.isNull() || !have.isValid() || want.isNull() || !want.isValid()) {
        // Null matches only null.
        all = (have.isNull() || !have.isValid()) == (want.isNull() || !want.isValid());
      } else if (fs[k]->isNumeric() && isWholeNumber(have) && isWholeNumber(want)) {
        all = have.toLongLong() == want.toLongLong();  // keys past 2^53 are told apart exactly
      } else if (fs[k]->isNumeric()) {
        bool ok = false;
        const double w = want.toDouble(&ok);
        // The tolerance absorbs binary rounding, so a stored 0.3 is found by 0.1 + 0.2.
        all = ok && std::fabs(have.toDouble() - w) < 1e-9;
      } else {
        all = have.toString().compare(want.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
      }
    }
    if (all) {
      setRecNo(r);
      return true;
    }
  }
  return false;
}

// --- editing --------------------------------------------------------------------------------------

void Query::checkBrowseMode() {
  if (state_ == DataSetState::Inactive)
    throw DatasetError(QStringLiteral("%1: operação não permitida com a consulta fechada").arg(objectName()));
  if (editing()) post();
}

void Query::append() { addRow(true); }

void Query::insert() { addRow(false); }

void Query::addRow(bool atEnd) {
  checkBrowseMode();
  fire(beforeInsert);
  fire(beforeScroll);
  const int previous = current_;
  auto row = std::make_unique<Row>();
  row->status = UpdateStatus::Inserted;
  // The pointer stays valid after the move and while rows_ grows, because the Row itself never
  // changes address.
  Row* raw = row.get();
  // Inserted rows stand before the current record, in the cache as on the screen.
  Row* before = atEnd ? nullptr : currentRow();
  auto pos = before ? std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == before; }) : rows_.end();
  rows_.insert(pos, std::move(row));
  // The count is read before the new row becomes visible, so it is that row's coming index: 3 when
  // appending to 3 records. insert() takes the current position and pushes that record down; on an
  // empty dataset -1 becomes 0.
  beginInsert(raw, atEnd ? recordCount() : std::max(current_, 0), previous);
}

void Query::beginInsert(Row* raw, int position, int previous) {
  insertedRow_ = raw;
  rebuildVisible();
  current_ = position;
  buffer_.assign(static_cast<size_t>(resultColumns_), QVariant());
  bufferBlobModified_.assign(static_cast<size_t>(resultColumns_), false);
  raw->calc.assign(static_cast<size_t>(fieldCount() - resultColumns_), QVariant());
  raw->calcValid = true;
  // Must precede onNewRecord, whose handler writes defaults that setCurrentValue() accepts only in
  // an editing state.
  state_ = DataSetState::Insert;
  // The new-record events set the record's key and defaults: a record they could not complete
  // must not stay behind, half made, to be refused by every later save of the screen.
  auto abandon = [&] {
    discardInsert(previous);
    state_ = DataSetState::Browse;
    notifyState();
    notifyData();
  };
  try {
    fire(onNewRecord);
  } catch (...) {
    abandon();
    throw;
  }
  // Announced after onNewRecord, so listeners to the new state find the defaults in place.
  notifyState();
  notifyData();
  try {
    fire(afterInsert);
    fire(afterScroll);
  } catch (...) {
    abandon();
    throw;
  }
}

// Removes the unposted row and puts the cursor on returnTo, or leaves it where it was when
// returnTo is negative, within the remaining rows. Cancelling an append at position 3 over 3
// records ends on position 2.
void Query::discardInsert(int returnTo) {
  if (!insertedRow_) return;
  Row* row = insertedRow_;
  // Cleared before the erase frees the row, so the member never points to a destroyed record.
  insertedRow_ = nullptr;
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == row; }), rows_.end());
  rebuildVisible();
  current_ = visible_.empty() ? -1 : std::clamp(returnTo < 0 ? current_ : returnTo, 0, recordCount() - 1);
  buffer_.clear();
  bufferBlobModified_.clear();
}

// Copies the current record into the buffer and leaves the row alone until post(), so cancelling
// only has to drop the buffer. On an empty dataset it starts a new record instead.
void Query::edit() {
  if (editing()) return;
  if (state_ == DataSetState::Inactive)
    throw DatasetError(QStringLiteral("%1: operação não permitida com a consulta fechada").arg(objectName()));
  if (visible_.empty()) {
    append();
    return;
  }
  fire(beforeEdit);
  const Row* row = currentRow();
  buffer_.resize(static_cast<size_t>(resultColumns_));
  for (int i = 0; i < resultColumns_; ++i) buffer_[static_cast<size_t>(i)] = rowValue(*row, i);
  // Blob flags from earlier posts that are still uncommitted carry over into this edit.
  bufferBlobModified_ = row->blobModified;
  bufferBlobModified_.resize(static_cast<size_t>(resultColumns_), false);
  state_ = DataSetState::Edit;
  notifyState();
  fire(afterEdit);
}

void Query::updateRecord() { emit updateRecordRequested(); }

void Query::post() {
  if (!editing()) throw DatasetError(QStringLiteral("%1: a consulta não está em modo de edição ou inclusão").arg(objectName()));
  // Comes before beforePost and the checks below, so a listener can still write its pending input
  // into the buffer.
  updateRecord();
  fire(beforePost);
  // Checked after beforePost, which may have filled the field. A failure here leaves the edit open
  // with its buffer intact.
  for (const auto& f : fields_) {
    if (f->required && !f->isCalculated() && f->isNull())
      throw DatasetError(QStringLiteral("O campo '%1' deve ter um valor").arg(f->label()));
  }
  Row* row = currentRow();
  const bool wasInsert = state_ == DataSetState::Insert;
  bool changed = wasInsert;
  // An edit that changed nothing sends no statement and leaves the status alone; a new record
  // always counts as changed.
  for (int i = 0; i < resultColumns_ && !changed; ++i) {
    const QVariant before = rowValue(*row, i);
    const QVariant after = buffer_[static_cast<size_t>(i)];
    changed = before.isNull() != after.isNull() || before != after || bufferBlobModified_[static_cast<size_t>(i)];
  }
  // Keep the previous values until the write is accepted.
  std::vector<QVariant> previousValues = row->values;
  std::vector<bool> previousBlob = row->blobModified;
  const UpdateStatus previousStatus = row->status;
  if (changed) {
    row->values = buffer_;
    row->blobModified = bufferBlobModified_;
    if (!wasInsert && row->status == UpdateStatus::Unmodified) row->status = UpdateStatus::Modified;
    if (!cachedUpdates) {
      try {
        applyRow(*row);
      } catch (...) {
        // Gives the row back its former values. The buffer and the editing state remain, so the
        // input can be corrected and posted again.
        row->values = std::move(previousValues);
        row->blobModified = std::move(previousBlob);
        row->status = previousStatus;
        throw;
      }
      markCommitted(*row);
    }
  }
  // From here the record is an ordinary row: it has old values once committed, and cachePending()
  // counts it while its insert is only cached.
  insertedRow_ = nullptr;
  buffer_.clear();
  bufferBlobModified_.clear();
  row->calcValid = false;
  state_ = DataSetState::Browse;
  notifyState();
  notifyRecord(-1);
  fire(afterPost);
}

// Cancelling an insert takes its row away, while cancelling an edit only drops the buffer.
void Query::cancel() {
  if (!editing()) return;
  fire(beforeCancel);
  const bool wasInsert = state_ == DataSetState::Insert;
  if (wasInsert) discardInsert();
  buffer_.clear();
  bufferBlobModified_.clear();
  state_ = DataSetState::Browse;
  notifyState();
  if (wasInsert) notifyData();
  else notifyRecord(-1);
  fire(afterCancel);
}

void Query::deleteRecord() {
  if (state_ == DataSetState::Insert) {
    cancel();
    return;
  }
  if (state_ == DataSetState::Inactive)
    throw DatasetError(QStringLiteral("%1: operação não permitida com a consulta fechada").arg(objectName()));
  if (visible_.empty()) throw DatasetError(QStringLiteral("Não é possível excluir: não há registros"));
  // An edit in progress is posted first, so its own checks can stop the deletion.
  checkBrowseMode();
  fire(beforeDelete);
  Row* row = currentRow();
  if (!cachedUpdates) {
    const UpdateStatus previous = row->status;
    // Set before applyRow(), which chooses deleteSql by it, and put back if the server refuses.
    row->status = UpdateStatus::Deleted;
    try {
      applyRow(*row);
    } catch (...) {
      row->status = previous;
      throw;
    }
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == row; }), rows_.end());
  } else if (row->status == UpdateStatus::Inserted) {
    // Never reached the server: nothing to delete there.
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == row; }), rows_.end());
  } else {
    // The row stays in rows_, hidden, until commitUpdates() removes it or cancelUpdates() brings
    // it back.
    row->status = UpdateStatus::Deleted;
  }
  rebuildVisible();
  // Deleting the last of 3 records moves from position 2 to 1; deleting the only one gives -1.
  current_ = std::min(current_, recordCount() - 1);
  eof_ = visible_.empty();
  notifyData();
  fire(afterDelete);
  if (!visible_.empty()) fire(afterScroll);
}

// --- cached updates -------------------------------------------------------------------------------

bool Query::updatesPending() const {
  // An open edit counts as pending even if nothing was typed in it yet.
  if (editing()) return true;
  return std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r->status != UpdateStatus::Unmodified; });
}

bool Query::cachePending() const {
  return std::any_of(rows_.begin(), rows_.end(), [this](const auto& r) {
    // A record still being inserted was never posted, so it is not part of the cache.
    if (r.get() == insertedRow_) return false;
    // A row being edited counts with the status it had before this edit.
    return r->status != UpdateStatus::Unmodified;
  });
}

UpdateStatus Query::updateStatus() const {
  const Row* row = currentRow();
  return row ? row->status : UpdateStatus::Unmodified;
}

// Sends the changed rows in rows_ order and stops at the first error. Statuses are left as they
// are: call commitUpdates() once the work is stored, or, after a rollback, call this again to send
// the same changes.
void Query::applyUpdates() {
  if (!active()) return;
  checkBrowseMode();
  for (auto& row : rows_)
    if (row->status != UpdateStatus::Unmodified) applyRow(*row);
}

// Writes one row with the statement its status selects. Names are resolved against the fields
// first, then against the query's own parameters under their full name. Nothing in the row is
// changed, so the caller decides when it counts as saved.
void Query::applyRow(Row& row) {
  if (!updateObject)
    throw DatasetError(QStringLiteral("%1: não há instruções de atualização para gravar as alterações").arg(objectName()));
  const QString* sql = nullptr;
  switch (row.status) {
    case UpdateStatus::Modified: sql = &updateObject->modifySql; break;
    case UpdateStatus::Inserted: sql = &updateObject->insertSql; break;
    case UpdateStatus::Deleted: sql = &updateObject->deleteSql; break;
    case UpdateStatus::Unmodified: return;
  }
  if (sql->trimmed().isEmpty())
    throw DatasetError(QStringLiteral("%1: não há instrução de atualização para esta operação").arg(objectName()));
  const ParsedSql parsed = parseNamedParams(*sql);
  std::vector<BoundValue> values;
  for (const QString& name : parsed.names) {
    // The prefix asks for the value before the change: after ID goes from 5 to 7, :OLD_ID sends 5
    // and :ID sends 7.
    const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
    const QString fieldName = old ? name.mid(4) : name;
    Field* f = findField(fieldName);
    if (!f) {
      auto it = params_.find(name.toUpper());
      if (it == params_.end())
        throw DatasetError(
            QStringLiteral("%1: campo '%2' da instrução de atualização não encontrado").arg(objectName(), fieldName));
      values.push_back(encodeParam(it->second));
      continue;
    }
    values.push_back(encodeField(f->type(), old ? rowOldValue(row, f->index()) : rowValue(row, f->index())));
  }
  ResultPtr result = connection().execute(parsed.text, values);
  // The command tag, such as "UPDATE 1", tells what really ran; a statement of another kind, such
  // as a SELECT of a function, is not judged by its row count.
  const QByteArray status = PQcmdStatus(result.get());
  // A modify or delete that reaches no row means someone else changed or removed it meanwhile.
  if ((status.startsWith("UPDATE") || status.startsWith("DELETE")) && QByteArray(PQcmdTuples(result.get())) == "0" &&
      row.status != UpdateStatus::Inserted)
    throw DbError(QStringLiteral("O registro foi alterado ou excluído por outro usuário. Atualize a consulta e tente novamente."),
                  QStringLiteral("40001"), {}, parsed.text);
}

void Query::markCommitted(Row& row) {
  if (row.status == UpdateStatus::Modified || row.status == UpdateStatus::Inserted) {
    row.original.resize(static_cast<size_t>(resultColumns_));
    // The saved values become the old ones. Otherwise the next OLD_ parameters would carry values
    // the server no longer holds.
    for (int i = 0; i < resultColumns_; ++i) row.original[static_cast<size_t>(i)] = rowValue(row, i);
    row.hasOriginal = true;
  }
  row.blobModified.clear();
  row.status = UpdateStatus::Unmodified;
}

// Accepts the cached changes as stored, without contacting the server. Deleted rows are dropped
// for good; they were already absent from visible_, so current_ still fits.
void Query::commitUpdates() {
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const auto& r) { return r->status == UpdateStatus::Deleted; }),
              rows_.end());
  for (auto& row : rows_)
    if (row.get() != insertedRow_) markCommitted(*row);
  rebuildVisible();
}

// Takes in a value as already stored: it goes into the old values, the row and any open buffer
// alike, and the status is untouched. The field therefore does not look changed to post().
void Query::setStoredValue(const QString& fieldName, const QVariant& value) {
  Field& f = fieldByName(fieldName);
  Row* row = currentRow();
  if (f.isCalculated() || !row || row == insertedRow_)
    throw DatasetError(QStringLiteral("%1: o campo '%2' não tem valor gravado no registro atual").arg(objectName(), fieldName));
  const QVariant v = f.convert(value);
  const size_t i = static_cast<size_t>(f.index());
  // Once hasOriginal is set, rowOldValue() reads every column from `original`, so the other
  // columns are filled as well.
  if (!row->hasOriginal) {
    row->original.resize(static_cast<size_t>(resultColumns_));
    for (int c = 0; c < resultColumns_; ++c) row->original[static_cast<size_t>(c)] = resultValue(*row, c);
    row->hasOriginal = true;
  }
  row->original[i] = v;
  // A non-empty `values` is taken as complete by rowValue(), so it too is filled in full before
  // one entry changes.
  if (row->values.empty()) {
    row->values.resize(static_cast<size_t>(resultColumns_));
    for (int c = 0; c < resultColumns_; ++c) row->values[static_cast<size_t>(c)] = resultValue(*row, c);
  }
  row->values[i] = v;
  if (editing() && i < buffer_.size()) buffer_[i] = v;
  row->calcValid = false;
  notifyRecord(f.index());
}

// Takes the rows back to the last commit, or to the server's result if there was none. Uncommitted
// inserts vanish and deleted rows become visible again.
void Query::cancelUpdates() {
  if (editing()) cancel();
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const auto& r) { return r->status == UpdateStatus::Inserted; }),
              rows_.end());
  for (auto& row : rows_) {
    if (row->status == UpdateStatus::Unmodified) continue;
    if (row->hasOriginal) row->values = row->original;
    else row->values.clear();
    row->blobModified.clear();
    row->calcValid = false;
    row->status = UpdateStatus::Unmodified;
  }
  rebuildVisible();
  current_ = visible_.empty() ? -1 : std::clamp(current_, 0, recordCount() - 1);
  eof_ = bof_ = visible_.empty();
  notifyData();
}

// visible_ holds plain pointers into rows_, so after an erase it must be rebuilt before anything
// reads it.
void Query::rebuildVisible() {
  visible_.clear();
  visible_.reserve(rows_.size());
  for (auto& r : rows_)
    if (r->status != UpdateStatus::Deleted) visible_.push_back(r.get());
}

// --- events and notifications ---------------------------------------------------------------------

void Query::fire(const Event& e) {
  if (e) e(*this);
}

// Calls nest: notifications resume only when each call has been matched by enableControls().
void Query::disableControls() { ++disabled_; }

void Query::enableControls() {
  if (disabled_ > 0 && --disabled_ == 0) {
    // The flags are copied and cleared first, because a slot may disable the controls again and
    // collect new ones. Only the widest pending signal is sent, data before scroll before record.
    const bool data = pendingData_, scroll = pendingScroll_, record = pendingRecord_;
    pendingData_ = pendingScroll_ = pendingRecord_ = false;
    if (data) emit dataSetChanged();
    else if (scroll) emit scrolled();
    else if (record) emit recordChanged(-1);
    // Sent without a flag, since notifyState() keeps no record of what it held back.
    emit stateChanged();
  }
}

void Query::notifyData() {
  if (disabled_) pendingData_ = true;
  else emit dataSetChanged();
}

void Query::notifyRecord(int field) {
  if (disabled_) pendingRecord_ = true;
  else emit recordChanged(field);
}

void Query::notifyScroll() {
  if (disabled_) pendingScroll_ = true;
  else emit scrolled();
}

void Query::notifyState() {
  if (!disabled_) emit stateChanged();
}

}  // namespace zelta::db
