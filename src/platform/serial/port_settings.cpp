/*
 * Keeps the line settings of a port in an INI file and prepares the private folder for a user's
 * own settings files. Saving and loading share the text functions: loading recognises a value by
 * comparing it with the text that saving would write, so changing one of those texts makes the
 * value in existing files unknown. The file functions take any path and do not check its folder; a
 * caller that wants the private one asks privateSettingsFolder first and stops when the answer is
 * empty.
 */
#include "platform/serial/port_settings.h"

#include <cerrno>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace zelta::serial {

bool ensurePrivateFolder(const QString& path) {
  if (path.isEmpty()) return false;
  // Also drops a trailing slash, with which lstat would follow a link at the end of the path
  // instead of examining the link itself.
  const QString clean = QDir::cleanPath(path);
  const QByteArray native = QFile::encodeName(clean);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) {
    // Only a missing path leads to creation; any other failure, such as a parent that may not be
    // searched, ends here.
    if (errno != ENOENT) return false;
    const QString parent = QFileInfo(clean).absolutePath();
    if (!QDir().mkpath(parent)) return false;
    // Created private from the start: no moment in which another user could enter it.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
    // Examined again even after mkdir: EEXIST means that someone else created the path in between,
    // and the checks below need the owner and type of what is really there.
    if (::lstat(native.constData(), &st) != 0) return false;
  }
  // A link could lead anywhere (a folder under /tmp another user prepared); a folder of someone
  // else is not ours to keep settings in.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // The mask takes in the set-id and sticky bits too, so 0755 and 02700 are both changed to 0700,
  // while a folder already at exactly 0700 is left alone.
  if ((st.st_mode & 07777) != S_IRWXU && ::chmod(native.constData(), S_IRWXU) != 0) return false;
  return true;
}

QString privateSettingsFolder(const QString& name) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (base.isEmpty()) return {};
  const QString folder = base + QLatin1Char('/') + name;
  if (!ensurePrivateFolder(folder)) return {};
  return QDir::cleanPath(folder) + QLatin1Char('/');
}

QString stopBitsText(StopBits v) {
  switch (v) {
    case StopBits::One: return QStringLiteral("1");
    case StopBits::OneAndHalf: return QStringLiteral("1.5");
    case StopBits::Two: return QStringLiteral("2");
  }
  // Reached only by a number cast to the type that matches none of its values.
  return QStringLiteral("1");
}

QString parityText(Parity v) {
  switch (v) {
    case Parity::None: return QStringLiteral("None");
    case Parity::Even: return QStringLiteral("Even");
    case Parity::Odd: return QStringLiteral("Odd");
    case Parity::Mark: return QStringLiteral("Mark");
    case Parity::Space: return QStringLiteral("Space");
  }
  return QStringLiteral("None");
}

QString flowControlText(FlowControl v) {
  switch (v) {
    case FlowControl::None: return QStringLiteral("None");
    case FlowControl::Hardware: return QStringLiteral("Hardware");
    case FlowControl::Software: return QStringLiteral("Software");
  }
  return QStringLiteral("None");
}

bool saveSettingsFile(const PortSettings& s, const QString& path) {
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("ComPort"));
  ini.setValue(QStringLiteral("Port"), s.portName);
  ini.setValue(QStringLiteral("BaudRate"), s.baudRate);
  ini.setValue(QStringLiteral("DataBits"), s.dataBits);
  ini.setValue(QStringLiteral("StopBits"), stopBitsText(s.stopBits));
  ini.setValue(QStringLiteral("Parity"), parityText(s.parity));
  ini.setValue(QStringLiteral("FlowControl"), flowControlText(s.flowControl));
  ini.endGroup();
  // Writes now, so that the status below covers the writing; otherwise it could happen as late as
  // the destructor, after the result was decided.
  ini.sync();
  return ini.status() == QSettings::NoError;
}

bool loadSettingsFile(PortSettings& s, const QString& path) {
  // QSettings treats a missing file as an empty one without an error, so its status alone could
  // not tell that there was nothing to read.
  if (!QFileInfo(path).isFile()) return false;
  QSettings ini(path, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return false;
  ini.beginGroup(QStringLiteral("ComPort"));
  const QString port = ini.value(QStringLiteral("Port")).toString().trimmed();
  if (!port.isEmpty()) s.portName = port;
  bool ok = false;
  const int baud = ini.value(QStringLiteral("BaudRate")).toInt(&ok);
  // A missing or non-numeric entry leaves ok false, and the rate already in s stays.
  if (ok && baud > 0) s.baudRate = baud;
  const int bits = ini.value(QStringLiteral("DataBits")).toInt(&ok);
  if (ok && bits >= 5 && bits <= 8) s.dataBits = bits;
  const QString stop = ini.value(QStringLiteral("StopBits")).toString();
  // An empty or unknown text equals none of the three, so the current value stays; the two loops
  // below work the same way.
  for (StopBits v : {StopBits::One, StopBits::OneAndHalf, StopBits::Two})
    if (stop == stopBitsText(v)) s.stopBits = v;
  const QString parity = ini.value(QStringLiteral("Parity")).toString();
  // Case is ignored, so an entry edited by hand to "even" still selects Even.
  for (Parity v : {Parity::None, Parity::Even, Parity::Odd, Parity::Mark, Parity::Space})
    if (parity.compare(parityText(v), Qt::CaseInsensitive) == 0) s.parity = v;
  const QString flow = ini.value(QStringLiteral("FlowControl")).toString();
  for (FlowControl v : {FlowControl::None, FlowControl::Hardware, FlowControl::Software})
    if (flow.compare(flowControlText(v), Qt::CaseInsensitive) == 0) s.flowControl = v;
  ini.endGroup();
  return true;
}

}  // namespace zelta::serial
