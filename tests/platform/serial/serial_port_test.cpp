// The serial port's settings: the INI file and the settings dialog.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include "platform/serial/serial_port.h"
#include "support/scripted_dialogs.h"

using namespace zelta::serial;

namespace {

TEST(SerialPortSettings, SurviveTheSettingsFileAndIgnoreWhatTheyCannotRead) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("PORT.INI"));
  SerialPort written;
  written.setSettings({QStringLiteral("COM7"), 19200, 7, StopBits::OneAndHalf, Parity::Mark, FlowControl::Software});
  ASSERT_TRUE(written.storeSettings(ini));

  // A second, fresh object does the reading, so the equality can only come from what the file
  // holds.
  SerialPort read;
  ASSERT_TRUE(read.loadSettings(ini));
  EXPECT_EQ(read.settings(), written.settings());

  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Only the port is usable here. The speed is not a number, 9 data bits are refused although it
  // is one, the parity is unknown, and the stop bits and flow control are left out.
  f.write("[ComPort]\nPort=COM2\nBaudRate=abc\nDataBits=9\nParity=Sideways\n");
  // Closing flushes the text to disk before the file is read again.
  f.close();
  ASSERT_TRUE(read.loadSettings(ini));
  EXPECT_EQ(read.portName(), QStringLiteral("COM2"));
  // An entry that cannot be read leaves the object's current value, here the one from the first
  // load: 19200, 7 and Mark. The load still counts as successful.
  EXPECT_EQ(read.settings().baudRate, 19200);
  EXPECT_EQ(read.settings().dataBits, 7);
  EXPECT_EQ(read.settings().parity, Parity::Mark);

  EXPECT_FALSE(read.loadSettings(dir.filePath(QStringLiteral("missing.ini"))));
  EXPECT_FALSE(written.storeSettings(ini + QStringLiteral("/PORT.INI")));  // under a file: cannot be written
}

TEST(SerialPortSettings, TheDialogAppliesWhatTheUserChoseOnlyWhenConfirmed) {
  zelta::test::ScriptedDialogs dialogs;
  SerialPort port;
  port.setSettings({QStringLiteral("COM1"), 2400, 8, StopBits::One, Parity::None, FlowControl::None});
  // Plays the user: it changes all six boxes and then returns the given dialog result, so both
  // halves of the test make the same choices and differ only in how the dialog ends.
  auto choose = [](QWidget* w, int result) {
    auto pick = [w](const char* name, const QString& text) {
      auto* c = w->findChild<QComboBox*>(QString::fromLatin1(name));
      EXPECT_NE(c, nullptr) << name;
      // A missing box is reported by the check above but must not crash the run, hence the test
      // for null.
      if (c) c->setCurrentText(text);
    };
    pick("CB_Porta", QStringLiteral("/dev/ttyUSB1"));
    pick("CB_Velocidade", QStringLiteral("9600"));
    pick("CB_BitsDados", QStringLiteral("7"));
    pick("CB_BitsParada", QStringLiteral("2"));
    pick("CB_Paridade", QStringLiteral("Ímpar"));
    pick("CB_ControleFluxo", QStringLiteral("Hardware"));
    return result;
  };
  dialogs.onModal = [&](QWidget* w) { return choose(w, QDialog::Rejected); };
  // All six boxes were changed before the dialog was rejected, and the port still has its old
  // speed.
  EXPECT_FALSE(port.showSetupDialog());
  EXPECT_EQ(port.settings().baudRate, 2400);

  dialogs.onModal = [&](QWidget* w) { return choose(w, QDialog::Accepted); };
  EXPECT_TRUE(port.showSetupDialog());
  // Also covers the translation from the texts shown: "2" becomes two stop bits and "Ímpar" odd
  // parity.
  const PortSettings expected{QStringLiteral("/dev/ttyUSB1"), 9600, 7, StopBits::Two, Parity::Odd, FlowControl::Hardware};
  EXPECT_EQ(port.settings(), expected);
}

TEST(SerialPortSettings, APresetFillsTheLineButNotThePortAndIsReportedWhenConfirmed) {
  zelta::test::ScriptedDialogs dialogs;
  SerialPort port;
  port.setSettings({QStringLiteral("/dev/ttyUSB1"), 2400, 8, StopBits::One, Parity::None, FlowControl::None});
  // The preset has a port of its own, COM9, so the comparison below would show it if it replaced
  // the port already set.
  const PortSettings seteE1{QStringLiteral("COM9"), 9600, 7, StopBits::One, Parity::Even, FlowControl::None};
  const QList<SettingsPreset> presets{{QStringLiteral("Genérico"), {}}, {QStringLiteral("Toledo"), seteE1}};
  // A value the dialog does not report, so the check below proves that the variable was written.
  int chosen = 99;
  dialogs.onModal = [&](QWidget* w) {
    auto* c = w->findChild<QComboBox*>(QStringLiteral("CB_Predefinicao"));
    // An ASSERT would not compile here: it returns without a value, and this lambda returns an
    // int.
    EXPECT_NE(c, nullptr);
    if (c) c->setCurrentText(QStringLiteral("Toledo"));
    return int(QDialog::Accepted);
  };
  EXPECT_TRUE(port.showSetupDialog(nullptr, presets, &chosen));
  // The result is the position in the list passed in, counted from 0; "Toledo" is the second
  // entry.
  EXPECT_EQ(chosen, 1);
  const PortSettings expected{QStringLiteral("/dev/ttyUSB1"), 9600, 7, StopBits::One, Parity::Even, FlowControl::None};
  EXPECT_EQ(port.settings(), expected);

  dialogs.onModal = [](QWidget*) { return int(QDialog::Accepted); };  // confirmed without a preset
  EXPECT_TRUE(port.showSetupDialog(nullptr, presets, &chosen));
  // The variable still held 1 from the first dialog, so -1 has to be written even when no preset
  // is chosen.
  EXPECT_EQ(chosen, -1);
}

TEST(SerialPort, AMissingDeviceRaisesTheComponentsErrorAndStaysClosed) {
  SerialPort port;
  port.setPortName(QStringLiteral("/nonexistent/ttyZELTA"));
  EXPECT_THROW(port.open(), SerialError);
  // A failed open leaves the object usable: it reports itself closed, and reading gives empty data
  // and does not throw a second time.
  EXPECT_FALSE(port.connected());
  EXPECT_TRUE(port.read().isEmpty());
}

}  // namespace
