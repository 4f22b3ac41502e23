#pragma once
// A field of a query: one result column, named by its alias. Reads and writes the current record
// of its query; keeps the display settings (format, mask, label, width) and the per-field events
// across reopenings of the query.
#include <functional>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/core/id.h"

namespace zelta::db {

class Query;

enum class FieldType { Unknown, Float, Integer, String, DateTime, Boolean, Blob };

// A value read as a key (see Field::asId); `what` names it in the error.
Id toId(const QVariant& value, const QString& what);
// Whether a value holds a signed integer (as keys do), which compares exactly where a double may not.
bool isWholeNumber(const QVariant& value);

class Field {
public:
  Field(Query* query, QString name, FieldType type);

  Query* query() const { return query_; }
  const QString& name() const { return name_; }
  const QString& fieldName() const { return name_; }
  FieldType type() const { return type_; }
  int index() const { return index_; }
  bool isBlob() const { return type_ == FieldType::Blob; }
  bool isNumeric() const { return type_ == FieldType::Float || type_ == FieldType::Integer; }
  bool isCalculated() const { return calculated_; }

  // Value of the current record (the edit buffer while editing or inserting).
  QVariant value() const;
  void setValue(const QVariant& v);
  bool isNull() const;
  void clear() { setValue(QVariant()); }

  double asFloat() const;       // null → 0
  qlonglong asInteger() const;  // null → 0; a fraction is rounded
  // The value as a key: null → 0 (no id); raises DatasetError, naming the field, for a value that
  // is not a whole number within 64 bits, rather than rounding it to some other record's key.
  Id asId() const;
  QString asString() const;      // null → ""; numbers in plain C notation, dates "dd/mm/yyyy hh:nn:ss"
  QDateTime asDateTime() const;  // null → invalid
  bool asBoolean() const;
  QByteArray asBytes() const;
  void setAsFloat(double v) { setValue(v); }
  void setAsInteger(qlonglong v) { setValue(v); }
  void setAsId(Id v) { setValue(QVariant::fromValue<qlonglong>(v)); }
  void setAsString(const QString& v);  // converted to the field's type; "" stores null
  void setAsDateTime(const QDateTime& v) { setValue(v.isValid() ? QVariant(v) : QVariant()); }

  // Old value (as fetched, or as of the last committed cache) and new value of the current record.
  QVariant oldValue() const;
  QVariant newValue() const { return value(); }
  // Whether a blob field was written since the record was fetched or posted.
  bool modified() const;

  // Text shown in grids and read-only controls, with the display format.
  QString displayText() const;
  // Text shown in an edit control while typing: edit format, or the plain value.
  QString text() const;
  // Sets the value from what a person typed (Brazilian separators, dd/mm/yyyy dates).
  void setText(const QString& text);

  // Settings that survive reopening the query.
  QString displayFormat;  // "##,###,##0.00", "#,0", "dd/mm/yyyy hh:nn"
  QString editFormat;
  QString editMask;      // "!99/99/9999;1;_"
  QString displayLabel;  // grid title; the name when empty
  int displayWidth = 0;  // in characters; 0 lets the grid choose
  int alignment = 0;     // Qt::Alignment; 0 means by type (numbers right)
  bool visible = true;
  bool readOnly = false;
  bool required = false;
  int size = 0;  // maximum length of a text, 0 unlimited

  // Per-field events: onValidate runs before a new value is taken (it may abort), onChange after.
  std::function<void(Field&)> onValidate;
  std::function<void(Field&)> onChange;

  QString label() const { return displayLabel.isEmpty() ? name_ : displayLabel; }
  // The result column's name as the server gave it ("nome" for the field NOME), which is how
  // generated SQL (sorting, filtering, searching) must name it; empty for calculated fields.
  const QString& sqlName() const { return sqlName_; }

  // Converts a value to this field's type; raises DatasetError when it cannot.
  QVariant convert(const QVariant& v) const;

private:
  friend class Query;
  Query* query_;
  QString name_;
  FieldType type_;
  int index_ = -1;
  QString sqlName_;
  bool calculated_ = false;
  mutable QVariant proposed_;  // the value being validated (read by value() inside onValidate)
  mutable bool validating_ = false;
};

}  // namespace zelta::db
