/*
 * Converts between the values a query holds for its current record and the types and texts its
 * callers ask for. A field stores no record data: reads go through value() to the query's row or
 * edit buffer, and writes go through setValue(), which converts, lets onValidate object, hands the
 * result to the query and then fires onChange. The typed getters and text readers start from
 * value(), so inside a validator they see the proposed value. Keys take their own path through
 * toId(), which refuses what the numeric getters would round.
 */
#include "platform/db/field.h"

#include <cmath>
#include <limits>

#include "platform/core/format.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace zelta::db {

// The unsigned 64-bit types are left out, so toLongLong() on an accepted value cannot overflow.
bool isWholeNumber(const QVariant& v) {
  const int t = v.typeId();
  return t == QMetaType::Int || t == QMetaType::UInt || t == QMetaType::Long || t == QMetaType::LongLong;
}

Field::Field(Query* query, QString name, FieldType type) : query_(query), name_(std::move(name)), type_(type) {}

QVariant Field::value() const {
  if (validating_) return proposed_;
  return query_->currentValue(index_);
}

bool Field::isNull() const {
  const QVariant v = value();
  return !v.isValid() || v.isNull();
}

// An invalid QVariant is the null of this layer. Blank text becomes null for numbers and dates but
// is kept as text by String and Unknown fields. A case that breaks out of the switch ends in the
// error at the bottom.
QVariant Field::convert(const QVariant& v) const {
  if (!v.isValid() || v.isNull()) return {};
  bool ok = true;
  switch (type_) {
    case FieldType::Float: {
      if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.trimmed().isEmpty()) return {};
        const auto d = parseFloatText(s);
        if (!d) throw DatasetError(QStringLiteral("'%1' não é um valor numérico válido para o campo '%2'").arg(s, name_));
        return *d;
      }
      // A whole number a double cannot hold exactly (a key past 2^53) keeps its digits.
      if (isWholeNumber(v) && std::llabs(v.toLongLong()) > (1LL << 53)) return v.toLongLong();
      const double d = v.toDouble(&ok);
      if (ok) return d;
      break;
    }
    case FieldType::Integer: {
      if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.trimmed().isEmpty()) return {};
        const auto d = parseFloatText(s);
        // A fraction is refused in text but rounded when it arrives as a number: a text that
        // parses to 2.5 raises the error, while the double 2.5 becomes 3 below.
        if (!d || *d != std::floor(*d))
          throw DatasetError(QStringLiteral("'%1' não é um número inteiro válido para o campo '%2'").arg(s, name_));
        return static_cast<qlonglong>(*d);
      }
      if (isWholeNumber(v)) return v.toLongLong();
      const double d = v.toDouble(&ok);
      if (ok) return static_cast<qlonglong>(std::llround(d));
      break;
    }
    case FieldType::String:
    case FieldType::Unknown: {
      // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3", not
      // "0.30000000000000004".
      QString s = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString();
      // Longer text is cut without an error: with size 3, "ABCDE" is stored as "ABC".
      if (size > 0 && s.size() > size) s.truncate(size);
      return s;
    }
    case FieldType::DateTime: {
      if (v.typeId() == QMetaType::QDateTime) return v;
      if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
      if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.trimmed().isEmpty()) return {};
        if (auto d = parseDateTimeText(s)) return *d;
        // ISO is the fallback, so a text that both parsers could read takes the meaning
        // parseDateTimeText() gives it.
        const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
        if (iso.isValid()) return iso;
        throw DatasetError(QStringLiteral("'%1' não é uma data válida").arg(s));
      }
      break;
    }
    case FieldType::Boolean: return v.toBool();
    case FieldType::Blob: return v.toByteArray();
  }
  throw DatasetError(QStringLiteral("Valor inválido para o campo '%1'").arg(name_));
}

void Field::setValue(const QVariant& v) {
  // Calculated fields are exempt because onCalcFields fills them through this same method, even
  // when they are read-only for the screens.
  if (readOnly && !calculated_) throw DatasetError(QStringLiteral("O campo '%1' não pode ser alterado").arg(name_));
  const QVariant converted = convert(v);
  if (onValidate) {
    // The handler reads the proposed value through this field, as the suite's validators do.
    proposed_ = converted;
    validating_ = true;
    try {
      onValidate(*this);
    } catch (...) {
      // The flag must drop before the exception leaves, or value() would go on answering with the
      // refused value. The record itself has not been touched yet.
      validating_ = false;
      proposed_ = QVariant();
      throw;
    }
    validating_ = false;
    proposed_ = QVariant();
  }
  // Raises unless the query is editing, inserting or calculating, and onChange then does not run.
  query_->setCurrentValue(index_, converted);
  if (onChange) onChange(*this);
}

double Field::asFloat() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return 0.0;
  if (v.typeId() == QMetaType::QString) return parseFloatText(v.toString()).value_or(0.0);
  // Days since the Unix epoch: midnight UTC of 2 January 1970 gives 1.0.
  if (v.typeId() == QMetaType::QDateTime) return static_cast<double>(v.toDateTime().toSecsSinceEpoch()) / 86400.0;
  return v.toDouble();
}

// Passes through a double, so keys are read with asId() instead.
qlonglong Field::asInteger() const { return static_cast<qlonglong>(std::llround(asFloat())); }

Id Field::asId() const { return toId(value(), name_); }

Id toId(const QVariant& v, const QString& what) {
  if (!v.isValid() || v.isNull()) return 0;
  const auto refuse = [&] {
    return DatasetError(QStringLiteral("'%1' não é um código válido para '%2'").arg(v.toString(), what));
  };
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return v.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qulonglong u = v.toULongLong();
      // A larger value would wrap to a negative key.
      if (u > static_cast<qulonglong>(std::numeric_limits<Id>::max())) throw refuse();
      return static_cast<Id>(u);
    }
    case QMetaType::Double: {
      // Beyond 2^53 a double no longer tells one key from the next: it may already be another one.
      constexpr double kExact = 9007199254740992.0;
      const double d = v.toDouble();
      // 12.0 gives key 12, while 12.5, NaN and 1e17 are refused.
      if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kExact) throw refuse();
      return static_cast<Id>(d);
    }
    case QMetaType::QString: {
      // A blank text is what an empty code edit leaves: no id, as null.
      const QString text = v.toString().trimmed();
      if (text.isEmpty()) return 0;
      bool ok = false;
      // The whole text must be an integer, so "12.5" and "12a" are refused.
      const Id id = text.toLongLong(&ok);
      if (!ok) throw refuse();
      return id;
    }
    default: throw refuse();
  }
}

QString Field::asString() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return dateTimeToStr(v.toDateTime());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
  }
}

QDateTime Field::asDateTime() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  if (v.typeId() == QMetaType::QString) return parseDateTimeText(v.toString()).value_or(QDateTime());
  return v.toDateTime();
}

bool Field::asBoolean() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return false;
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed().toUpper();
    // Any other text, such as "N" or "0", is false. The text was upper-cased above, so the "True"
    // that asString() gives reads back as true.
    return s == QLatin1String("1") || s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE");
  }
  return v.toDouble() != 0;
}

QByteArray Field::asBytes() const { return value().toByteArray(); }

void Field::setAsString(const QString& v) { setValue(v.isEmpty() ? QVariant() : QVariant(v)); }

QVariant Field::oldValue() const { return query_->currentOldValue(index_); }

bool Field::modified() const { return query_->currentBlobModified(index_); }

QString Field::displayText() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return {};
  switch (type_) {
    case FieldType::Float:
    case FieldType::Integer: return displayFormat.isEmpty() ? floatToStr(v.toDouble()) : formatFloat(displayFormat, v.toDouble());
    case FieldType::DateTime:
      return displayFormat.isEmpty() ? dateTimeToStr(v.toDateTime()) : formatDateTime(displayFormat, v.toDateTime());
    case FieldType::Blob: return QStringLiteral("(BLOB)");
    default: return asString();
  }
}

QString Field::text() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return {};
  if (isNumeric()) return editFormat.isEmpty() ? floatToStr(v.toDouble()) : formatFloat(editFormat, v.toDouble());
  if (type_ == FieldType::DateTime) return dateTimeToStr(v.toDateTime());
  return asString();
}

// A blank entry clears any field that is not String. A String field keeps typed spaces, and only
// the empty text becomes null, in setAsString().
void Field::setText(const QString& text) {
  if (text.trimmed().isEmpty() && type_ != FieldType::String) setValue(QVariant());
  else setAsString(text);
}

}  // namespace zelta::db
