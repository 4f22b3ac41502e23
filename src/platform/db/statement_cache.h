#pragma once
// The statements a connection keeps prepared on the server, by text and parameter types: a
// statement the connection runs again is executed under its name, without being parsed and
// planned again. The server forgets them with the session (a reconnect, the host's DISCARD ALL or
// DEALLOCATE ALL), so an entry only says what this side believes; the server has the last word.
//
// Names come from the statement itself ("zelta_ps_" and a digest of text and types), so every
// object that shares the host's connection gives one statement the same name, and none of them
// takes a name the host may use for statements of its own.
#include <cstdint>
#include <unordered_map>
#include <vector>
#include <QByteArray>
#include <QHashFunctions>

namespace zelta::db {

struct BoundValue;

class StatementCache {
public:
  // At most this many statements stay prepared on one connection: generated searches and filters
  // write values into their text, and each of those would otherwise be kept for the session.
  static constexpr size_t kCapacity = 256;

  struct Entry {
    QByteArray name;
    bool prepared = false;  // the server holds it under `name` (as far as this side knows)
    std::uint64_t used = 0;
  };

  // The entry of a statement, made on first sight; it may push the least recently used one out.
  Entry& entry(const QByteArray& sql, const std::vector<BoundValue>& values);
  // Forgets every statement: the server session they lived in is gone.
  void clear();
  // Follows the server session the connection is in now: a new one (the backend's process id
  // changed, the host reconnected its handle) has none of the statements prepared before.
  void follow(int backendPid);
  // Names pushed out since the last call, to be deallocated on the server when that is safe.
  std::vector<QByteArray> takeEvicted();
  size_t size() const { return entries_.size(); }

private:
  struct KeyHash {
    size_t operator()(const QByteArray& key) const { return qHash(key); }
  };
  std::unordered_map<QByteArray, Entry, KeyHash> entries_;
  std::vector<QByteArray> evicted_;
  std::uint64_t tick_ = 0;
  int backendPid_ = 0;
};

}  // namespace zelta::db
