#pragma once
// The one place where the Windows serial names the suite stores ("COM1"…"COM20") become Linux
// devices. A workstation's parameters keep the names the plant already uses; this table says which
// device each name opens:
//
//   COM1  … COM4   →  /dev/ttyS0   … /dev/ttyS3     (on-board ports)
//   COM5  … COM12  →  /dev/ttyUSB0 … /dev/ttyUSB7   (USB-serial adapters)
//   COM13 … COM20  →  /dev/ttyACM0 … /dev/ttyACM7   (USB modem-class devices, scale indicators)
//
// A workstation whose devices are wired differently overrides single names in the environment
// variable ZELTA_SERIAL_PORTS, for example "COM1=/dev/ttyUSB3;COM7=/dev/serial/by-id/scale".
// A configured device path ("/dev/ttyUSB0") is taken as it is, and any other name
// ("ttyUSB0") is a device below /dev. Names are only ever used as device paths.
#include <QMap>
#include <QString>
#include <QStringList>

namespace zelta::serial {

// The Linux device a configured port name opens.
QString devicePathForPort(const QString& portName);

// Whether the name is a device path rather than a Windows-style name (it contains a '/').
bool isDevicePath(const QString& portName);

// The names a scale is probed on, in order: "COM1" … "COM20".
QStringList probedPortNames();

// Overrides for single names, applied on top of ZELTA_SERIAL_PORTS (tests and set-up tools);
// an empty map removes them.
void setPortOverrides(const QMap<QString, QString>& overrides);

}  // namespace zelta::serial
