#pragma once
// Line settings of a serial port, and their form in the settings file "PORT.INI".
#include <QString>

namespace zelta::serial {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };
enum class FlowControl { None, Hardware, Software };

struct PortSettings {
  QString portName = QStringLiteral("COM1");  // "COM3" or a device path
  int baudRate = 9600;
  int dataBits = 8;  // 5 to 8
  StopBits stopBits = StopBits::One;
  Parity parity = Parity::None;
  FlowControl flowControl = FlowControl::None;

  friend bool operator==(const PortSettings&, const PortSettings&) = default;
};

// Writes the settings as an INI file (group [ComPort]); false when the file cannot be written.
bool saveSettingsFile(const PortSettings& settings, const QString& path);
// Reads the settings written by saveSettingsFile into `settings`. Values that are missing or not
// understood leave the current ones; false when there is no readable file.
bool loadSettingsFile(PortSettings& settings, const QString& path);

QString stopBitsText(StopBits v);      // "1", "1.5", "2"
QString parityText(Parity v);          // "None", "Even", "Odd", "Mark", "Space"
QString flowControlText(FlowControl v);  // "None", "Hardware", "Software"

}  // namespace zelta::serial
