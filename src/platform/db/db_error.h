#pragma once
// Errors of the dataset layer. DbError carries what the server said (SQLSTATE, message, detail);
// its what() is the message as the server worded it, followed by the detail on a line of its own,
// which is the raw text the error dialog hands to the suite's error wording.
#include <stdexcept>
#include <string>
#include <QString>

namespace zelta::db {

class DbError : public std::runtime_error {
public:
  explicit DbError(const QString& message, QString sqlState = {}, QString detail = {}, QString statement = {});

  const QString& message() const { return message_; }
  const QString& sqlState() const { return sqlState_; }
  const QString& detail() const { return detail_; }
  // The statement that failed, for the technical part of the error dialog (never shown alone).
  const QString& statement() const { return statement_; }

private:
  QString message_, sqlState_, detail_, statement_;
};

// A COMMIT whose connection was lost, and whose outcome the server could not tell: the work may or
// may not be stored (SQLSTATE 08007, transaction resolution unknown).
class CommitOutcomeUnknown : public DbError {
public:
  using DbError::DbError;
};

// A misuse of a dataset (a field that does not exist, a write in browse state): the screens'
// fault, not the server's.
class DatasetError : public std::runtime_error {
public:
  explicit DatasetError(const QString& message);
};

}  // namespace zelta::db
