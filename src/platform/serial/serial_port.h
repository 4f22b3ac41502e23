#pragma once
// A serial port on QSerialPort with the operations the scale routines use: name and line
// settings, open and close, clearing both buffers, reading what is available, a settings dialog,
// and the settings saved to and loaded from an INI file.
//
// Data that arrives is announced by dataAvailable() and stays in the port until someone reads it.
// On a line of fewer than 8 data bits the bits above them are never data (a parity bit that a
// pseudo-terminal or an adapter passed on): read() gives every byte with them cleared.
// During a pause of the interface thread (io::pause) the announcement waits for the pause to end.
//
// A device that goes away while open (an adapter unplugged, a pseudo-terminal whose other end
// closed) closes the port and is announced once by deviceLost(). An open port on which nothing
// arrives for silenceTimeout() milliseconds (a cable pulled, a scale switched off) is announced
// once by silent(); it announces again only after data has come back and stopped again. Both wait,
// like dataAvailable(), for a pause of the interface thread to end, and come after the data that
// arrived before them.
#include <stdexcept>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include "platform/serial/port_settings.h"

class QSerialPort;
class QTimer;
class QWidget;

namespace zelta::serial {

// An error of the port itself: a port that does not exist, is busy or refuses a setting.
class SerialError : public std::runtime_error {
public:
  explicit SerialError(const QString& message);
};

class SerialPort : public QObject {
  Q_OBJECT
public:
  explicit SerialPort(QObject* parent = nullptr);
  ~SerialPort() override;

  // Settings apply at once to an open port, and otherwise when it is opened.
  const PortSettings& settings() const { return settings_; }
  void setSettings(const PortSettings& settings);
  QString portName() const { return settings_.portName; }
  void setPortName(const QString& name);
  void setBaudRate(int rate);
  void setDataBits(int bits);
  void setStopBits(StopBits bits);
  void setParity(Parity parity);
  void setFlowControl(FlowControl flow);

  // The device the port name opens (see port_names.h).
  QString devicePath() const;

  // Opens the port for reading and writing, exclusively. Raises SerialError.
  void open();
  void close();
  bool connected() const;

  // Discards what was received and not read, and what was written and not sent.
  void clearBuffers();
  // What was received and not yet read, at most maxBytes (all when negative).
  QByteArray read(qint64 maxBytes = -1);
  qint64 bytesAvailable() const;
  // Writes and waits briefly for the bytes to leave; false when the port is closed or refuses.
  bool write(const QByteArray& bytes);

  // "PORT.INI": saving reports whether the file was written; loading whether one was read.
  bool storeSettings(const QString& iniPath) const;
  bool loadSettings(const QString& iniPath);

  // The settings dialog (port, rate, data bits, stop bits, parity, flow control), run through the
  // dialogs service. Applies the chosen settings and returns true when the user confirmed. With
  // presets the dialog offers them; `chosenPreset` gets the index of the one confirmed, or -1.
  bool showSetupDialog(QWidget* parent = nullptr, const QList<SettingsPreset>& presets = {}, int* chosenPreset = nullptr);

  // Silence: milliseconds without data after which an open port is announced silent(); 0 or less
  // turns the watch off. Default kDefaultSilenceTimeout, a few frame times of a scale that sends
  // several frames a second. A change applies at once to an open port.
  static constexpr int kDefaultSilenceTimeout = 2000;
  int silenceTimeout() const { return silenceTimeout_; }
  void setSilenceTimeout(int milliseconds);
  // Whether the open port is silent now (silent() was announced and no data came since).
  bool isSilent() const { return silent_; }
  // Milliseconds since data last arrived, or since the port was opened when none did; -1 when the
  // port is closed.
  qint64 msSinceLastData() const;

signals:
  // New data can be read (never emitted during a pause of the interface thread).
  void dataAvailable();
  // The port was closed because the device went away.
  void deviceLost();
  // Nothing arrived on the open port for silenceTimeout() milliseconds.
  void silent();

private:
  void apply();
  void onReadyRead();
  void onSilence();
  void lose();
  bool hungUp() const;
  void restartSilenceWatch();

  PortSettings settings_;
  QSerialPort* port_;
  QTimer* silenceTimer_;
  QElapsedTimer lastData_;
  int silenceTimeout_ = kDefaultSilenceTimeout;
  bool announcePending_ = false;
  bool silent_ = false;
};

}  // namespace zelta::serial
