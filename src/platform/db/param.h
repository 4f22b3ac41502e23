#pragma once
// A named parameter of a statement (:NAME). Its value is always sent to the server as a bound
// parameter, never pasted into the statement's text.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/core/id.h"

namespace zelta::db {

enum class ParamType { Unknown, Float, Integer, String, DateTime, Boolean, Blob };

class Param {
public:
  explicit Param(QString name = {}) : name_(std::move(name)) {}

  const QString& name() const { return name_; }
  ParamType type() const { return type_; }
  const QVariant& value() const { return value_; }
  bool isNull() const { return !value_.isValid() || value_.isNull(); }

  void setAsFloat(double v) {
    type_ = ParamType::Float;
    value_ = v;
  }
  void setAsInteger(qlonglong v) {
    type_ = ParamType::Integer;
    value_ = v;
  }
  // A key is bound as a 64-bit integer, exact at any size (the server widens it for numeric
  // columns).
  void setAsId(Id v) { setAsInteger(v); }
  void setAsString(const QString& v) {
    type_ = ParamType::String;
    value_ = v;
  }
  void setAsDateTime(const QDateTime& v) {
    type_ = ParamType::DateTime;
    value_ = v.isValid() ? QVariant(v) : QVariant();
  }
  void setAsBoolean(bool v) {
    type_ = ParamType::Boolean;
    value_ = v;
  }
  void setAsBytes(const QByteArray& v) {
    type_ = ParamType::Blob;
    value_ = v;
  }
  // Takes the type from the value (double, integer, text, date-time, bool, bytes; invalid = null).
  void setValue(const QVariant& v);
  // A typed null.
  void clear(ParamType type = ParamType::Unknown) {
    type_ = type;
    value_ = QVariant();
  }

  double asFloat() const { return value_.toDouble(); }
  Id asId() const;  // as Field::asId
  QString asString() const { return value_.toString(); }

private:
  QString name_;
  ParamType type_ = ParamType::Unknown;
  QVariant value_;
};

}  // namespace zelta::db
