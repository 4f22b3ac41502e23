/*
 * Converts query rows to JSON objects by column type. The two row converters differ mainly in how
 * they treat nulls, and datasetParaLista applies the one that omits them to a whole result set.
 */
#include "integration/row_json.h"

#include "platform/db/query.h"

namespace zelta::integration {

Json documentoDaLinha(const db::Query& query) {
  Json row = Json::object();
  for (int i = 0; i < query.fieldCount(); ++i) {
    const db::Field& f = query.field(i);
    // Columns whose names differ only in letter case share one member, and the later one wins.
    const std::string name = utf8(f.name().toLower());
    switch (f.type()) {
      case db::FieldType::String: row[name] = utf8(f.asString()); break;
      case db::FieldType::Float: row[name] = jsonNumber(f.asFloat()); break;
      case db::FieldType::Integer: row[name] = f.asInteger(); break;
      case db::FieldType::DateTime: row[name] = f.isNull() ? Json(nullptr) : Json(utf8(dataHoraJson(f.asDateTime()))); break;
      // A column of another type adds no member.
      default: break;
    }
  }
  return row;
}

Json objetoDaLinha(const db::Query& query) {
  Json row = Json::object();
  for (int i = 0; i < query.fieldCount(); ++i) {
    const db::Field& f = query.field(i);
    // Skipped before the name is used, so no empty member is created.
    if (f.isNull()) continue;
    const std::string name = utf8(f.name().toLower());
    switch (f.type()) {
      case db::FieldType::String: row[name] = utf8(f.asString()); break;
      case db::FieldType::Float: row[name] = jsonNumber(f.asFloat()); break;
      case db::FieldType::Integer: row[name] = f.asInteger(); break;
      case db::FieldType::DateTime: row[name] = utf8(dataHoraJson(f.asDateTime())); break;
      default: break;  // booleans, blobs: not part of the documents
    }
  }
  return row;
}

Json datasetParaLista(db::Query& query) {
  Json list = Json::array();
  // Rewinds first, so the query's earlier position does not matter; without rows the result is an
  // empty array.
  query.first();
  while (!query.eof()) {
    list.push_back(objetoDaLinha(query));
    query.next();
  }
  return list;
}

}  // namespace zelta::integration
