#pragma once
// A failed integration step, worded for the user (what the receiver said, or why the call could
// not be made). Callers show it as it is or wrap it in their own text.
#include <stdexcept>
#include <QString>

namespace zelta::integration {

class IntegrationError : public std::runtime_error {
public:
  explicit IntegrationError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromUtf8(what()); }
};

// The text of any exception, for a result or a log row.
inline QString exceptionMessage(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace zelta::integration
