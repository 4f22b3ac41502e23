#pragma once
// A relay on loopback between the module and the real PostgreSQL server, for the tests of a
// COMMIT whose connection is lost. It forwards every byte both ways and reads the client's
// protocol messages as they pass, so that it can do to the next COMMIT what a broken network
// does:
//  - DropReply: forward the COMMIT, let the server finish it, swallow the server's answer and
//    close both sides (the server committed; the client never hears so);
//  - DropCommit: close both sides instead of forwarding the COMMIT (the server never got it).
// It can also refuse every new connection for a while (a server that cannot be reached again).
// The upstream server is the one of PGHOST/PGPORT (a socket folder or a host). Clients reach the
// relay with conninfo(): plain TCP, no TLS or GSS negotiation, so the relay can read the stream.
// Runs on a thread of its own, since libpq blocks the test's thread while it waits.
#include <atomic>
#include <memory>
#include <string>

namespace zelta::test {

class CommitRelay {
public:
  enum class OnCommit { Forward, DropReply, DropCommit };

  CommitRelay();
  ~CommitRelay();
  CommitRelay(const CommitRelay&) = delete;
  CommitRelay& operator=(const CommitRelay&) = delete;

  int port() const;
  // A libpq connection string for `database` through the relay (user and password from PG*).
  std::string conninfo(const std::string& database) const;

  // What happens to the next COMMIT a client sends (once; later ones are forwarded).
  void onNextCommit(OnCommit what);
  // While refusing, the relay's port is closed: a client's connection is refused (returns once so).
  void refuseConnections(bool refuse);
  // COMMITs that met the one-shot fault so far.
  int faultsApplied() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zelta::test
