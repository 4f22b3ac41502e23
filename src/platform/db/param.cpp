/*
 * Reads a parameter's value as a key through toId() and picks the parameter's type from the value
 * it is given.
 */
#include "platform/db/param.h"

#include "platform/db/field.h"

namespace zelta::db {

Id Param::asId() const { return toId(value_, name_); }

void Param::setValue(const QVariant& v) {
  value_ = v;
  // A null leaves the earlier type in place, so a parameter typed before becomes a typed null.
  if (!v.isValid() || v.isNull()) return;
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: type_ = ParamType::Float; break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: type_ = ParamType::Integer; break;
    case QMetaType::QDateTime:
    case QMetaType::QDate: type_ = ParamType::DateTime; break;
    case QMetaType::Bool: type_ = ParamType::Boolean; break;
    case QMetaType::QByteArray: type_ = ParamType::Blob; break;
    default: type_ = ParamType::String; break;
  }
}

}  // namespace zelta::db
