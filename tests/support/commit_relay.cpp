/*
 * Carries bytes between clients and the PostgreSQL server on one background thread, cutting the
 * client's stream into protocol messages to spot a COMMIT. The loop polls a wake pipe, the
 * listener and both sockets of each pair; reads fill the pair's buffers, flushes empty them, and a
 * pair marked closing is shut at the end of the pass. Test threads leave their orders in State
 * under its mutex, and the loop confirms a refusal through the condition variable. Pipe and
 * listener must exist before the thread starts, and the thread must be joined before they are
 * closed.
 */
#include "support/commit_relay.h"

#include <algorithm>
#include <condition_variable>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelta::test {
namespace {

std::string env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// Reads four bytes in network order; 00 00 00 0B gives 11. It copies them since offset 1 is not
// aligned, and the caller must have checked that they are there.
uint32_t readLength(const std::string& b, size_t at) {
  uint32_t n = 0;
  std::memcpy(&n, b.data() + at, 4);
  return ntohl(n);
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The server of PGHOST/PGPORT: a socket in a folder, or a host on TCP.
int connectUpstream() {
  const std::string host = env("PGHOST", "127.0.0.1");
  const std::string port = env("PGPORT", "5432");
  int fd = -1;
  if (!host.empty() && host[0] == '/') {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // With PGHOST=/tmp and port 5432 this is /tmp/.s.PGSQL.5432, the name libpq uses too.
    const std::string path = host + "/.s.PGSQL." + port;
    std::strncpy(a.sun_path, path.c_str(), sizeof(a.sun_path) - 1);
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      return -1;
    }
  } else {
    // inet_pton parses dotted IPv4 and resolves no names, hence the mapping of localhost.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(std::stoi(port)));
    ::inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &a.sin_addr);
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      return -1;
    }
  }
  // Set only after the blocking connect, whose result is thus final; from here on a slow peer
  // cannot stall the relay's only thread.
  setNonBlocking(fd);
  return fd;
}

// The statement text a client message carries when it asks for a COMMIT: a simple query ('Q') or
// the statement of an extended-protocol parse ('P': name, then the text).
bool isCommit(char type, const std::string& body) {
  std::string text;
  if (type == 'Q') {
    text = body.c_str();
  } else if (type == 'P') {
    const size_t nameEnd = body.find('\0');
    if (nameEnd == std::string::npos) return false;
    // An unnamed statement has its NUL at 0, so the text starts at 1. The match is made on the
    // parse; the later bind and execute do not count.
    text = body.c_str() + nameEnd + 1;
  } else {
    return false;
  }
  // Blanks and semicolons go and case is levelled: "commit work ;" becomes COMMITWORK. The whole
  // text must match, so "SELECT 1; COMMIT" is not taken for one.
  std::string upper;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != ';') upper += static_cast<char>(std::toupper(c));
  return upper == "COMMIT" || upper == "END" || upper == "COMMITTRANSACTION" || upper == "COMMITWORK";
}

struct Pair {
  int client = -1;
  int server = -1;
  std::string fromClient;  // not yet read as whole messages
  // Bytes accepted but not yet sent; while one is not empty, the loop also polls its socket for
  // writing.
  std::string toServer, toClient;
  bool startupSeen = false;
  bool swallowing = false;  // the server's answers are dropped from here on
  std::string fromServer;   // read as messages while swallowing
  bool answerSeen = false;  // the COMMIT's outcome (complete or error) went by
  // Only a mark: the sockets stay open until the loop's sweep, so the pairs keep their places
  // during a pass.
  bool closing = false;
};

}  // namespace

// The mutex guards next, refusing and closed, which test threads share with the loop. The pairs
// belong to the loop's thread until it is joined.
struct CommitRelay::State {
  int listener = -1;
  int wake[2] = {-1, -1};
  int port = 0;
  std::thread thread;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable changed;
  OnCommit next = OnCommit::Forward;
  bool refusing = false;  // wanted: nobody gets in
  bool closed = false;    // done: the listener is closed (a client's connect is refused)
  std::atomic<int> faults{0};
  std::vector<Pair> pairs;

  void loop();
  void listen();
  void followRefusal();
  void readClient(Pair& p);
  void readServer(Pair& p);
  static void flush(int fd, std::string& out, Pair& p);
};

void CommitRelay::State::flush(int fd, std::string& out, Pair& p) {
  while (!out.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error, where SIGPIPE would end the test
    // program.
    const ssize_t n = ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
    if (n > 0) {
      out.erase(0, static_cast<size_t>(n));
      continue;
    }
    // A full socket buffer is no failure: the rest stays in out for a later pass.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    p.closing = true;
    return;
  }
}

void CommitRelay::State::readClient(Pair& p) {
  char buf[65536];
  const ssize_t n = ::recv(p.client, buf, sizeof buf, 0);
  if (n <= 0) {
    p.closing = true;
    return;
  }
  p.fromClient.append(buf, static_cast<size_t>(n));
  while (!p.closing) {
    // This length counts its own four bytes. One such packet is expected because conninfo() turns
    // off the TLS and GSS requests that would come before it.
    if (!p.startupSeen) {  // the startup packet: a length, no type byte
      if (p.fromClient.size() < 4) return;
      const uint32_t len = readLength(p.fromClient, 0);
      if (p.fromClient.size() < len) return;
      p.toServer += p.fromClient.substr(0, len);
      p.fromClient.erase(0, len);
      p.startupSeen = true;
      continue;
    }
    if (p.fromClient.size() < 5) return;
    const char type = p.fromClient[0];
    const uint32_t len = readLength(p.fromClient, 1);
    // The length leaves out the type byte: a 'Q' with "COMMIT" and its NUL has length 11 and takes
    // 12 bytes. An incomplete message waits for the next read.
    if (p.fromClient.size() < 1 + len) return;
    const std::string message = p.fromClient.substr(0, 1 + len);
    p.fromClient.erase(0, 1 + len);
    if (isCommit(type, message.substr(5))) {
      std::lock_guard<std::mutex> lock(mutex);
      const OnCommit what = next;
      // Taken and reset under one lock, so an order hits a single COMMIT.
      next = OnCommit::Forward;
      if (what == OnCommit::DropCommit) {
        ++faults;
        p.closing = true;  // the server never sees it: its transaction dies with the connection
        return;
      }
      if (what == OnCommit::DropReply) {
        ++faults;
        p.swallowing = true;
        p.toClient.clear();
      }
    }
    // A COMMIT under DropReply comes through here too, since the server must still carry it out.
    p.toServer += message;
  }
}

void CommitRelay::State::readServer(Pair& p) {
  char buf[65536];
  const ssize_t n = ::recv(p.server, buf, sizeof buf, 0);
  if (n <= 0) {
    p.closing = true;
    return;
  }
  if (!p.swallowing) {
    p.toClient.append(buf, static_cast<size_t>(n));
    return;
  }
  // Read, not forwarded: once the COMMIT's outcome and the ready-for-query after it went by, the
  // server has done all it will do, and both sides are cut.
  p.fromServer.append(buf, static_cast<size_t>(n));
  while (p.fromServer.size() >= 5) {
    const char type = p.fromServer[0];
    const uint32_t len = readLength(p.fromServer, 1);
    if (p.fromServer.size() < 1 + len) return;
    const std::string body = p.fromServer.substr(5, len - 4);
    p.fromServer.erase(0, 1 + len);
    // The tag must begin with COMMIT or ROLLBACK, the latter being the answer to a COMMIT in a
    // failed transaction. A tag such as "INSERT 0 1" from an earlier statement does not count.
    if (type == 'E' || (type == 'C' && (body.rfind("COMMIT", 0) == 0 || body.rfind("ROLLBACK", 0) == 0))) p.answerSeen = true;
    if (type == 'Z' && p.answerSeen) {
      p.closing = true;
      return;
    }
  }
}

// Listens on loopback, on the port of before when there was one.
void CommitRelay::State::listen() {
  listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 at first lets the kernel choose; getsockname then tells which, and later calls bind
  // that one again, so connection strings already handed out stay valid.
  a.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t size = sizeof a;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, 16) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size) != 0)
    throw std::runtime_error("relay: cannot listen on loopback");
  port = ntohs(a.sin_port);
}

// A server out of reach refuses connections outright, as a closed port does: a client with a
// list of servers goes on to the next one.
void CommitRelay::State::followRefusal() {
  // Runs on the loop's thread between polls, so the listener is never closed while poll is using
  // it.
  std::lock_guard<std::mutex> lock(mutex);
  if (refusing == closed) return;
  if (refusing) {
    ::close(listener);
    // poll skips negative descriptors, so the listener's slot can stay in the set.
    listener = -1;
  } else {
    listen();
  }
  closed = refusing;
  changed.notify_all();
}

void CommitRelay::State::loop() {
  while (!stop) {
    followRefusal();
    // Slots 0 and 1 are fixed; pair i has its client at 2 + 2i and its server at 3 + 2i, so pair 1
    // uses 4 and 5.
    std::vector<pollfd> fds{{wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
    for (const Pair& p : pairs) {
      fds.push_back({p.client, static_cast<short>(POLLIN | (p.toClient.empty() ? 0 : POLLOUT)), 0});
      fds.push_back({p.server, static_cast<short>(POLLIN | (p.toServer.empty() ? 0 : POLLOUT)), 0});
    }
    if (::poll(fds.data(), fds.size(), 200) < 0 && errno != EINTR) return;
    if (fds[0].revents & POLLIN) {
      char c[64];
      // Emptied until the non-blocking read fails; a byte left behind would wake every following
      // poll at once.
      while (::read(wake[0], c, sizeof c) > 0) {
      }
    }
    if (fds[1].revents & POLLIN) {
      const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (client >= 0) {
        const int server = connectUpstream();
        if (server < 0) {
          ::close(client);
        } else {
          Pair p;
          p.client = client;
          p.server = server;
          pairs.push_back(std::move(p));
          continue;  // the poll set changed
        }
      }
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      Pair& p = pairs[i];
      const pollfd& c = fds[2 + 2 * i];
      const pollfd& s = fds[3 + 2 * i];
      // A hang-up or error is also handled by reading: recv then reports the end or the failure,
      // which marks the pair.
      if (c.revents & (POLLIN | POLLHUP | POLLERR)) readClient(p);
      if (!p.closing && (s.revents & (POLLIN | POLLHUP | POLLERR))) readServer(p);
      if (!p.closing) flush(p.server, p.toServer, p);
      if (!p.closing) flush(p.client, p.toClient, p);
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
      if (!it->closing) {
        ++it;
        continue;
      }
      ::shutdown(it->client, SHUT_RDWR);
      ::shutdown(it->server, SHUT_RDWR);
      ::close(it->client);
      ::close(it->server);
      it = pairs.erase(it);
    }
  }
}

CommitRelay::CommitRelay() : state_(std::make_unique<State>()) {
  State& s = *state_;
  if (::pipe2(s.wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("relay: pipe");
  s.listen();
  s.thread = std::thread([&s] { s.loop(); });
}

CommitRelay::~CommitRelay() {
  State& s = *state_;
  // Set before the wake byte, so the woken loop finds it.
  s.stop = true;
  (void)!::write(s.wake[1], "x", 1);
  s.thread.join();
  for (Pair& p : s.pairs) {
    ::close(p.client);
    ::close(p.server);
  }
  if (s.listener >= 0) ::close(s.listener);
  ::close(s.wake[0]);
  ::close(s.wake[1]);
}

int CommitRelay::port() const { return state_->port; }

std::string CommitRelay::conninfo(const std::string& database) const {
  return "host=127.0.0.1 port=" + std::to_string(state_->port) + " dbname='" + database +
      "' sslmode=disable gssencmode=disable connect_timeout=5 application_name='zelta tests (relay)'";
}

void CommitRelay::onNextCommit(OnCommit what) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->next = what;
}

void CommitRelay::refuseConnections(bool refuse) {
  State& s = *state_;
  std::unique_lock<std::mutex> lock(s.mutex);
  s.refusing = refuse;
  (void)!::write(s.wake[1], "x", 1);
  // Waiting releases the mutex that followRefusal needs. Connections already relayed stay open;
  // only the listener is affected.
  s.changed.wait(lock, [&s] { return s.closed == s.refusing; });
}

int CommitRelay::faultsApplied() const { return state_->faults; }

}  // namespace zelta::test
