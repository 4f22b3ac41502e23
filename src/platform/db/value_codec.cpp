/*
 * Turns server text into QVariants and QVariants into text with a type OID. On the way in,
 * fieldTypeOf reduces the column's OID to a FieldType, and decodeValue parses the text by it. On
 * the way out, encodeParam and encodeField both settle on a ParamType and leave the formatting to
 * encode, so parameters and fields are written alike.
 */
#include "platform/db/value_codec.h"

#include <charconv>
#include <cmath>
#include <QDateTime>
#include <QLocale>

namespace zelta::db {
namespace {

// PostgreSQL type OIDs (pg_type.h).
enum : unsigned int {
  kBool = 16,
  kBytea = 17,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kText = 25,
  kOid = 26,
  kFloat4 = 700,
  kFloat8 = 701,
  kDate = 1082,
  kTimestamp = 1114,
  kTimestampTz = 1184,
  kNumeric = 1700,
};

// Reads exactly n characters without checking them, so the caller vouches for the length: "2026"
// builds up as 2, 20, 202, 2026.
int digits(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
  return v;
}

// "2026-12-16 08:30:00" or "2026-12-16"; anything unusual goes through Qt's parser.
QDateTime parseTimestamp(const char* s, int len) {
  // The length is tested first because the separators at 4 and 7 and the digits up to 9 are read
  // directly. A bare date keeps midnight as its time.
  if (len >= 10 && s[4] == '-' && s[7] == '-') {
    const QDate d(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2));
    QTime t(0, 0);
    if (len >= 19 && s[10] == ' ' && s[13] == ':' && s[16] == ':')
      t = QTime(digits(s + 11, 2), digits(s + 14, 2), digits(s + 17, 2));
    if (d.isValid() && t.isValid()) return QDateTime(d, t);
  }
  return QDateTime::fromString(QString::fromLatin1(s, len), Qt::ISODate);
}

BoundValue encode(ParamType type, const QVariant& v) {
  BoundValue out;
  // The type is set before the null test, so a null still tells the server which type it has.
  switch (type) {
    case ParamType::Float: out.typeOid = kNumeric; break;
    case ParamType::Integer: out.typeOid = kInt8; break;
    case ParamType::DateTime: out.typeOid = kTimestamp; break;
    // Booleans travel as numeric 1 or 0, matching the text written below.
    case ParamType::Boolean: out.typeOid = kNumeric; break;
    case ParamType::Blob: out.typeOid = kBytea; break;
    case ParamType::String:
    // OID 0 leaves the type open, and the server infers it from where the parameter stands.
    case ParamType::Unknown: out.typeOid = 0; break;
  }
  if (!v.isValid() || v.isNull()) return out;
  out.isNull = false;
  switch (type) {
    case ParamType::Float: {
      const double d = v.toDouble();
      // NaN and the infinities are sent as NULL.
      if (std::isnan(d) || std::isinf(d)) {
        out.isNull = true;
        break;
      }
      // The shortest digits that read back as the same double: 0.1 goes out as 0.1, without a tail
      // of rounding digits.
      out.text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
      break;
    }
    case ParamType::Integer: out.text = QByteArray::number(v.toLongLong()); break;
    case ParamType::DateTime: {
      // A plain date becomes midnight of that day, since the parameter is a timestamp.
      const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
      out.text = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
      break;
    }
    case ParamType::Boolean: out.text = v.toBool() ? "1" : "0"; break;
    // PostgreSQL's hex form for bytea: the bytes 01 AB become \x01ab.
    case ParamType::Blob: out.text = "\\x" + v.toByteArray().toHex(); break;
    case ParamType::String:
    case ParamType::Unknown: {
      QString s =
          v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest) : v.toString();
      // PostgreSQL text cannot hold a zero character, and a C string would end at it.
      s.remove(QChar(0));
      out.text = s.toUtf8();
      break;
    }
  }
  return out;
}

ParamType paramTypeOf(FieldType t) {
  switch (t) {
    case FieldType::Float: return ParamType::Float;
    case FieldType::Integer: return ParamType::Integer;
    case FieldType::String: return ParamType::String;
    case FieldType::DateTime: return ParamType::DateTime;
    case FieldType::Boolean: return ParamType::Boolean;
    case FieldType::Blob: return ParamType::Blob;
    case FieldType::Unknown: break;
  }
  return ParamType::Unknown;
}

}  // namespace

FieldType fieldTypeOf(unsigned int oid) {
  switch (oid) {
    case kNumeric:
    case kFloat4:
    case kFloat8: return FieldType::Float;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return FieldType::Integer;
    case kDate:
    case kTimestamp:
    case kTimestampTz: return FieldType::DateTime;
    case kBool: return FieldType::Boolean;
    case kBytea: return FieldType::Blob;
    // Types not listed, text among them, are kept as strings.
    default: return FieldType::String;
  }
}

QVariant decodeValue(FieldType type, const char* text, int length) {
  switch (type) {
    case FieldType::Float: {
      // Keys are integral numerics: one past 2^53 keeps its exact digits as an integer, where a
      // double would turn it into its neighbour. Smaller values stay doubles, as every number does.
      long long whole = 0;
      const auto w = std::from_chars(text, text + length, whole);
      // The integer must use up the whole text. 9007199254740993, which is 2^53 + 1, returns as an
      // integer; "12.50" stops at the point and goes on to the double parse, as does a number too
      // large for long long.
      if (w.ec == std::errc() && w.ptr == text + length && (whole > (1LL << 53) || whole < -(1LL << 53))) return whole;
      double d = 0;
      const auto r = std::from_chars(text, text + length, d);
      if (r.ec == std::errc()) return d;
      if (length >= 3 && (text[0] == 'N' || text[0] == 'n')) return std::nan("");
      return QByteArray(text, length).toDouble();
    }
    case FieldType::Integer: {
      long long v = 0;
      std::from_chars(text, text + length, v);
      return v;
    }
    case FieldType::DateTime: return parseTimestamp(text, length);
    // The server writes booleans as t and f.
    case FieldType::Boolean: return length > 0 && text[0] == 't';
    case FieldType::Blob: {
      const QByteArray raw(text, length);
      // Two characters of prefix are skipped before the hex is decoded; bytes without the prefix
      // are returned as they came.
      return raw.startsWith("\\x") ? QByteArray::fromHex(raw.mid(2)) : raw;
    }
    case FieldType::String:
    case FieldType::Unknown: break;
  }
  return QString::fromUtf8(text, length);
}

BoundValue encodeParam(const Param& p) {
  ParamType type = p.type();
  // A parameter with no declared type takes one from its value: an int is sent as int8, a QDate as
  // a timestamp. With no valid value it stays Unknown and goes out as an untyped null.
  if (type == ParamType::Unknown && p.value().isValid()) {
    switch (p.value().typeId()) {
      case QMetaType::Double: type = ParamType::Float; break;
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::UInt:
      case QMetaType::ULongLong: type = ParamType::Integer; break;
      case QMetaType::QDateTime:
      case QMetaType::QDate: type = ParamType::DateTime; break;
      case QMetaType::Bool: type = ParamType::Boolean; break;
      case QMetaType::QByteArray: type = ParamType::Blob; break;
      default: type = ParamType::String; break;
    }
  }
  return encode(type, p.value());
}

BoundValue encodeField(FieldType type, const QVariant& value) { return encode(paramTypeOf(type), value); }

}  // namespace zelta::db
