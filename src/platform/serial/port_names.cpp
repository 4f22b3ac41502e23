/*
 * Turns a configured port name into the device path to open. A name with a slash is returned as it
 * is; any other is looked up in upper case, first among the program's overrides, then among those
 * of the environment, then in the COM table, and what none of them knows becomes a device below
 * /dev. The program's overrides are one map for the whole process, so replacing them affects every
 * later lookup.
 */
#include "platform/serial/port_names.h"

#include <QRegularExpression>

namespace zelta::serial {
namespace {

QMap<QString, QString>& programOverrides() {
  static QMap<QString, QString> overrides;
  return overrides;
}

// "COM1=/dev/ttyUSB3;COM7=/dev/pts/4" (also separated by commas); malformed entries are ignored.
QMap<QString, QString> environmentOverrides() {
  QMap<QString, QString> out;
  const QString text = qEnvironmentVariable("ZELTA_SERIAL_PORTS");
  static const QRegularExpression separators(QStringLiteral("[;,]"));
  for (const QString& entry : text.split(separators, Qt::SkipEmptyParts)) {
    const int eq = entry.indexOf(QLatin1Char('='));
    // Without '=' the index is -1, and with '=' in front it is 0; neither entry has a name.
    if (eq <= 0) continue;
    const QString name = entry.left(eq).trimmed().toUpper();
    const QString device = entry.mid(eq + 1).trimmed();
    if (!name.isEmpty() && !device.isEmpty()) out.insert(name, device);
  }
  return out;
}

// COMn → the table's device, or an empty text when n is outside 1…20.
QString tableDevice(int n) {
  if (n >= 1 && n <= 4) return QStringLiteral("/dev/ttyS%1").arg(n - 1);
  if (n >= 5 && n <= 12) return QStringLiteral("/dev/ttyUSB%1").arg(n - 5);
  if (n >= 13 && n <= 20) return QStringLiteral("/dev/ttyACM%1").arg(n - 13);
  return {};
}

}  // namespace

bool isDevicePath(const QString& portName) { return portName.contains(QLatin1Char('/')); }

QString devicePathForPort(const QString& portName) {
  const QString name = portName.trimmed();
  if (name.isEmpty()) return {};
  if (isDevicePath(name)) return name;
  const QString key = name.toUpper();
  if (auto it = programOverrides().constFind(key); it != programOverrides().constEnd()) return *it;
  // Parsed anew on each lookup that gets this far, so no earlier value of the variable is kept.
  const QMap<QString, QString> env = environmentOverrides();
  if (auto it = env.constFind(key); it != env.constEnd()) return *it;
  static const QRegularExpression comName(QStringLiteral("^COM([0-9]{1,3})$"));
  if (const auto m = comName.match(key); m.hasMatch()) {
    // COM7 gives 7 and so /dev/ttyUSB2; COM25 fits the pattern but not the table, and ends as
    // /dev/COM25.
    const QString device = tableDevice(m.captured(1).toInt());
    if (!device.isEmpty()) return device;
  }
  // Uses the name as typed, not the upper-case key, because Linux file names are case-sensitive.
  return QStringLiteral("/dev/") + name;
}

QStringList probedPortNames() {
  QStringList names;
  for (int n = 1; n <= 20; ++n) names << QStringLiteral("COM%1").arg(n);
  return names;
}

void setPortOverrides(const QMap<QString, QString>& overrides) {
  QMap<QString, QString> upper;
  for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) upper.insert(it.key().toUpper(), it.value());
  programOverrides() = upper;
}

}  // namespace zelta::serial
