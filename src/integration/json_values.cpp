/*
 * Converts database numbers and date-times to the forms used in JSON documents.
 */
#include "integration/json_values.h"

#include <cmath>
#include <limits>

namespace zelta::integration {

Json jsonNumber(double value) {
  // The finite and range tests guard the cast: converting NaN or an out-of-range double to an
  // integer is undefined.
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9007199254740992.0 /* 2^53: exact as an integer */)
    return Json(static_cast<long long>(value));
  return Json(value);
}

// An invalid date-time gives an empty string.
QString dataHoraJson(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace zelta::integration
