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

// A named set of line settings that a kind of device uses (its port name is not part of it).
struct SettingsPreset {
  QString name;
  PortSettings settings;
};

// Writes the settings as an INI file (group [ComPort]); false when the file cannot be written.
bool saveSettingsFile(const PortSettings& settings, const QString& path);
// Reads the settings written by saveSettingsFile into `settings`. Values that are missing or not
// understood leave the current ones; false when there is no readable file.
bool loadSettingsFile(PortSettings& settings, const QString& path);

// The folder of a user's own settings files: <name> under the per-user configuration location of
// the application (QStandardPaths::AppConfigLocation, ~/.config/<application>/ on Linux), created
// when missing, private to the user (0700), ending in "/". Never a folder shared by the users of
// the machine. Empty when it cannot be made private: nothing is to be read or written then.
QString privateSettingsFolder(const QString& name);

// Makes the folder private to its owner (0700), creating it (and its parents) when missing.
// False when the path is not a folder of the current user that can be made private: a symbolic
// link, a file, another user's folder, a folder whose permissions cannot be narrowed.
bool ensurePrivateFolder(const QString& path);

QString stopBitsText(StopBits v);        // "1", "1.5", "2"
QString parityText(Parity v);            // "None", "Even", "Odd", "Mark", "Space"
QString flowControlText(FlowControl v);  // "None", "Hardware", "Software"

}  // namespace zelta::serial
