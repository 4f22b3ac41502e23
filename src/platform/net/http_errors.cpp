/*
 * Builds the exceptions an HTTP call ends with, handing their text to std::runtime_error as UTF-8,
 * the encoding message() reads back through what().
 */
#include "platform/net/http_errors.h"

namespace zelta::net {

namespace {
std::string statusLine(int status, const QString& reason) {
  QString line = QStringLiteral("HTTP/1.1 %1").arg(status);
  // An empty reason adds no trailing blank: 404 gives "HTTP/1.1 404".
  if (!reason.isEmpty()) line += QLatin1Char(' ') + reason;
  return line.toStdString();
}
}  // namespace

HttpStatusError::HttpStatusError(int status, const QString& reason, QByteArray body)
    : std::runtime_error(statusLine(status, reason)), status_(status), body_(std::move(body)) {}

HttpTransportError::HttpTransportError(TransportFailure kind, const QString& message, bool requestSent)
    : std::runtime_error(message.toStdString()), kind_(kind), requestSent_(requestSent) {}

}  // namespace zelta::net
