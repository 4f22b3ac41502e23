/*
 * Keeps one entry per statement text and type list, stamped with a growing tick at each lookup.
 * When the map is full, the entry with the lowest tick goes, and its name waits in evicted_ until
 * takeEvicted hands it over.
 */
#include "platform/db/statement_cache.h"

#include <algorithm>
#include <QCryptographicHash>

#include "platform/db/database.h"

namespace zelta::db {
namespace {

// The text and the parameter types: the same text bound with other types is another statement.
QByteArray keyOf(const QByteArray& sql, const std::vector<BoundValue>& values) {
  // Text and types are parted by a zero byte; types 20 and 25 add "20,25,".
  QByteArray key = sql;
  key.append('\0');
  for (const BoundValue& v : values) key.append(QByteArray::number(v.typeOid)).append(',');
  return key;
}

}  // namespace

StatementCache::Entry& StatementCache::entry(const QByteArray& sql, const std::vector<BoundValue>& values) {
  const QByteArray key = keyOf(sql, values);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (entries_.size() >= kCapacity) {
      const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                           [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
      // An entry never prepared has nothing on the server to deallocate.
      if (oldest->second.prepared) evicted_.push_back(oldest->second.name);
      entries_.erase(oldest);
    }
    Entry e;
    // 9 characters and 24 hex digits make 33, within PostgreSQL's 63-byte limit for names.
    e.name = "zelta_ps_" + QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(24);
    it = entries_.emplace(key, std::move(e)).first;
  }
  it->second.used = ++tick_;
  return it->second;
}

void StatementCache::clear() {
  entries_.clear();
  evicted_.clear();
}

void StatementCache::follow(int backendPid) {
  if (backendPid == backendPid_) return;
  clear();
  backendPid_ = backendPid;
}

std::vector<QByteArray> StatementCache::takeEvicted() { return std::exchange(evicted_, {}); }

}  // namespace zelta::db
