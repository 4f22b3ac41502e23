#pragma once
// JSON values as the integrations write them. Documents keep their members in the order they
// were added (ordered_json), because the receivers read them in that order.
#include <string>
#include <nlohmann/json.hpp>
#include <QDateTime>
#include <QString>

namespace zelta::integration {

using Json = nlohmann::ordered_json;

// A number of the database: whole values are written without a fraction (15, not 15.0), as the
// receivers expect for keys and codes; others with the shortest exact decimal form.
Json jsonNumber(double value);

// "yyyy-mm-dd hh:nn:ss", the date-time form of every document.
QString dataHoraJson(const QDateTime& value);

inline std::string utf8(const QString& text) { return text.toStdString(); }
inline QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The compact text of a document (UTF-8, non-ASCII characters as they are).
inline QString jsonText(const Json& document) { return fromUtf8(document.dump()); }

}  // namespace zelta::integration
