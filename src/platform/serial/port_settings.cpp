#include "platform/serial/port_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace zelta::serial {

QString stopBitsText(StopBits v) {
  switch (v) {
    case StopBits::One: return QStringLiteral("1");
    case StopBits::OneAndHalf: return QStringLiteral("1.5");
    case StopBits::Two: return QStringLiteral("2");
  }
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
  ini.sync();
  return ini.status() == QSettings::NoError;
}

bool loadSettingsFile(PortSettings& s, const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  QSettings ini(path, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return false;
  ini.beginGroup(QStringLiteral("ComPort"));
  const QString port = ini.value(QStringLiteral("Port")).toString().trimmed();
  if (!port.isEmpty()) s.portName = port;
  bool ok = false;
  const int baud = ini.value(QStringLiteral("BaudRate")).toInt(&ok);
  if (ok && baud > 0) s.baudRate = baud;
  const int bits = ini.value(QStringLiteral("DataBits")).toInt(&ok);
  if (ok && bits >= 5 && bits <= 8) s.dataBits = bits;
  const QString stop = ini.value(QStringLiteral("StopBits")).toString();
  for (StopBits v : {StopBits::One, StopBits::OneAndHalf, StopBits::Two})
    if (stop == stopBitsText(v)) s.stopBits = v;
  const QString parity = ini.value(QStringLiteral("Parity")).toString();
  for (Parity v : {Parity::None, Parity::Even, Parity::Odd, Parity::Mark, Parity::Space})
    if (parity.compare(parityText(v), Qt::CaseInsensitive) == 0) s.parity = v;
  const QString flow = ini.value(QStringLiteral("FlowControl")).toString();
  for (FlowControl v : {FlowControl::None, FlowControl::Hardware, FlowControl::Software})
    if (flow.compare(flowControlText(v), Qt::CaseInsensitive) == 0) s.flowControl = v;
  ini.endGroup();
  return true;
}

}  // namespace zelta::serial
