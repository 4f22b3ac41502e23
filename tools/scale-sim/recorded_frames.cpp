/*
 * Parses a text file of recorded frames line by line and stops at the first bad line, so a caller
 * gets either the whole list or nothing but the reason.
 */
#include "recorded_frames.h"

#include <QFile>
#include <QRegularExpression>

namespace zelta::scalesim {

std::optional<QList<RecordedFrame>> readRecordedFrames(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  static const QRegularExpression columns(QStringLiteral(" {2,}|\\t+"));
  static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{2}$"));
  QList<RecordedFrame> frames;
  int number = 0;
  while (!file.atEnd()) {
    ++number;
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList parts = line.split(columns);
    auto bad = [&](const QString& why) {
      *error = QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(why);
      return std::nullopt;
    };
    if (parts.size() < 2) return bad(QStringLiteral("a frame needs a name and its bytes"));
    // A remark with a wide gap in it was split as well, so the rest is joined again; a tab in it
    // comes back as two blanks.
    RecordedFrame frame{parts[0], {}, parts.mid(2).join(QStringLiteral("  "))};
    for (const QString& b : parts[1].split(QLatin1Char(' '))) {
      if (!hexByte.match(b).hasMatch()) return bad(QStringLiteral("\"%1\" is not a byte in hex").arg(b));
      // "ac" is 172, which a signed char holds as -84; the bit pattern is what counts.
      frame.bytes.append(static_cast<char>(b.toUInt(nullptr, 16)));
    }
    frames.append(frame);
  }
  if (frames.isEmpty()) {
    *error = QStringLiteral("%1 holds no frame").arg(path);
    return std::nullopt;
  }
  return frames;
}

}  // namespace zelta::scalesim
