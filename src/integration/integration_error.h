#pragma once
// A failed integration step, worded for the user (what the receiver said, or why the call could
// not be made). Callers show it as it is or wrap it in their own text.
//
// talvezAceita: the call got no answer (it timed out, the connection was lost, or the user
// cancelled the wait) after its request had gone out, so the peer may have received it and acted on it. Whoever undoes the work
// the call announced withdraws it from the peer as if it had been accepted.
#include <stdexcept>
#include <QString>

namespace zelta::integration {

class IntegrationError : public std::runtime_error {
public:
  explicit IntegrationError(const QString& message, bool talvezAceita = false)
      : std::runtime_error(message.toStdString()), talvezAceita_(talvezAceita) {}
  QString message() const { return QString::fromUtf8(what()); }
  bool talvezAceita() const { return talvezAceita_; }

private:
  bool talvezAceita_;
};

// The text of any exception, for a result or a log row.
inline QString exceptionMessage(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace zelta::integration
