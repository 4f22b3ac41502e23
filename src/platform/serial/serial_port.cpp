#include "platform/serial/serial_port.h"

#include <algorithm>
#include <QSerialPort>
#include <QTimer>
#include <poll.h>

#include "platform/serial/io_wait.h"
#include "platform/serial/port_names.h"
#include "platform/serial/serial_settings_dialog.h"
#include "platform/ui/dialogs.h"

namespace zelta::serial {
namespace {

QSerialPort::StopBits toQt(StopBits v) {
  switch (v) {
    case StopBits::One: return QSerialPort::OneStop;
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
  }
  return QSerialPort::OneStop;
}

QSerialPort::Parity toQt(Parity v) {
  switch (v) {
    case Parity::None: return QSerialPort::NoParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
  }
  return QSerialPort::NoParity;
}

QSerialPort::FlowControl toQt(FlowControl v) {
  switch (v) {
    case FlowControl::None: return QSerialPort::NoFlowControl;
    case FlowControl::Hardware: return QSerialPort::HardwareControl;
    case FlowControl::Software: return QSerialPort::SoftwareControl;
  }
  return QSerialPort::NoFlowControl;
}

}  // namespace

SerialError::SerialError(const QString& message) : std::runtime_error(message.toStdString()) {}

SerialPort::SerialPort(QObject* parent) : QObject(parent), port_(new QSerialPort(this)), silenceTimer_(new QTimer(this)) {
  silenceTimer_->setSingleShot(true);
  connect(silenceTimer_, &QTimer::timeout, this, &SerialPort::onSilence);
  // Queued: QSerialPort does not announce new data while one of its own announcements is still
  // running, and a reader that pauses inside its handler would otherwise miss what came meanwhile.
  connect(port_, &QSerialPort::readyRead, this, &SerialPort::onReadyRead, Qt::QueuedConnection);
  connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
    // An unplugged adapter (or a closed pseudo-terminal) keeps reporting errors while open: the
    // device is gone, or a read failed because the line hung up (a terminal whose other end
    // closed reads as ended, over and over).
    if (!port_->isOpen()) return;
    if (e == QSerialPort::ResourceError || e == QSerialPort::DeviceNotFoundError || (e == QSerialPort::ReadError && hungUp()))
      lose();
  });
}

SerialPort::~SerialPort() = default;

void SerialPort::setSettings(const PortSettings& settings) {
  const bool renamed = settings.portName != settings_.portName;
  settings_ = settings;
  if (renamed && connected()) close();
  apply();
}

void SerialPort::setPortName(const QString& name) {
  PortSettings s = settings_;
  s.portName = name;
  setSettings(s);
}

void SerialPort::setBaudRate(int rate) {
  if (rate <= 0) return;
  settings_.baudRate = rate;
  apply();
}

void SerialPort::setDataBits(int bits) {
  if (bits < 5 || bits > 8) return;
  settings_.dataBits = bits;
  apply();
}

void SerialPort::setStopBits(StopBits bits) {
  settings_.stopBits = bits;
  apply();
}
void SerialPort::setParity(Parity parity) {
  settings_.parity = parity;
  apply();
}
void SerialPort::setFlowControl(FlowControl flow) {
  settings_.flowControl = flow;
  apply();
}

QString SerialPort::devicePath() const { return devicePathForPort(settings_.portName); }

// Line settings go to the device only while it is open; QSerialPort keeps them for the next open.
void SerialPort::apply() {
  port_->setBaudRate(settings_.baudRate);
  port_->setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits));
  port_->setStopBits(toQt(settings_.stopBits));
  port_->setParity(toQt(settings_.parity));
  port_->setFlowControl(toQt(settings_.flowControl));
}

void SerialPort::open() {
  if (port_->isOpen()) return;
  const QString device = devicePath();
  if (device.isEmpty()) throw SerialError(QStringLiteral("Porta serial não informada."));
  port_->setPortName(device);
  apply();
  if (!port_->open(QIODevice::ReadWrite)) {
    const QString reason = port_->errorString();
    port_->clearError();
    throw SerialError(QStringLiteral("Não foi possível abrir a porta %1 (%2): %3").arg(settings_.portName, device, reason));
  }
  silent_ = false;
  lastData_.start();
  restartSilenceWatch();
}

void SerialPort::close() {
  announcePending_ = false;
  silenceTimer_->stop();
  silent_ = false;
  lastData_.invalidate();
  if (port_->isOpen()) port_->close();
  port_->clearError();
}

bool SerialPort::hungUp() const {
  const int fd = static_cast<int>(port_->handle());
  if (!port_->isOpen() || fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The device went away under an open port: the port is closed at once (nothing more can come from
// it) and the loss announced after whatever the window is still doing with earlier data.
void SerialPort::lose() {
  close();
  if (io::pausing()) io::whenNotPausing(this, [this] { emit deviceLost(); });
  else emit deviceLost();
}

void SerialPort::setSilenceTimeout(int milliseconds) {
  silenceTimeout_ = milliseconds;
  restartSilenceWatch();
}

qint64 SerialPort::msSinceLastData() const { return port_->isOpen() && lastData_.isValid() ? lastData_.elapsed() : -1; }

// The watch runs from the last data (or the opening) while the port is open and not yet silent.
void SerialPort::restartSilenceWatch() {
  if (silenceTimeout_ <= 0 || !port_->isOpen() || silent_ || !lastData_.isValid()) {
    silenceTimer_->stop();
    return;
  }
  silenceTimer_->start(static_cast<int>(std::max<qint64>(0, silenceTimeout_ - lastData_.elapsed())));
}

void SerialPort::onSilence() {
  if (!port_->isOpen() || silent_ || silenceTimeout_ <= 0) return;
  if (lastData_.isValid() && lastData_.elapsed() < silenceTimeout_) {  // data came as the timer fired
    restartSilenceWatch();
    return;
  }
  silent_ = true;
  if (io::pausing())
    io::whenNotPausing(this, [this] {
      if (silent_) emit silent();
    });
  else emit silent();
}

bool SerialPort::connected() const { return port_->isOpen(); }

void SerialPort::clearBuffers() {
  if (!port_->isOpen()) return;
  port_->clear(QSerialPort::AllDirections);
  port_->readAll();  // what QSerialPort had already taken from the device
}

QByteArray SerialPort::read(qint64 maxBytes) {
  if (!port_->isOpen()) return {};
  QByteArray bytes = maxBytes < 0 ? port_->readAll() : port_->read(maxBytes);
  if (settings_.dataBits >= 5 && settings_.dataBits < 8) {
    const char mask = static_cast<char>((1 << settings_.dataBits) - 1);
    for (char& b : bytes) b &= mask;
  }
  return bytes;
}

qint64 SerialPort::bytesAvailable() const { return port_->isOpen() ? port_->bytesAvailable() : 0; }

bool SerialPort::write(const QByteArray& bytes) {
  if (!port_->isOpen()) return false;
  if (port_->write(bytes) != bytes.size()) return false;
  port_->waitForBytesWritten(100);
  return true;
}

bool SerialPort::storeSettings(const QString& iniPath) const { return saveSettingsFile(settings_, iniPath); }

bool SerialPort::loadSettings(const QString& iniPath) {
  PortSettings s = settings_;
  if (!loadSettingsFile(s, iniPath)) return false;
  setSettings(s);
  return true;
}

bool SerialPort::showSetupDialog(QWidget* parent, const QList<SettingsPreset>& presets, int* chosenPreset) {
  if (chosenPreset) *chosenPreset = -1;
  SerialSettingsDialog dialog(parent);
  dialog.setSettings(settings_);
  dialog.setPresets(presets);
  if (ui::dialogs().execModal(&dialog) != QDialog::Accepted) return false;
  setSettings(dialog.settings());
  if (chosenPreset) *chosenPreset = dialog.chosenPreset();
  return true;
}

void SerialPort::onReadyRead() {
  lastData_.start();
  silent_ = false;
  restartSilenceWatch();
  if (io::pausing()) {
    if (!announcePending_) {
      announcePending_ = true;
      io::whenNotPausing(this, [this] {
        announcePending_ = false;
        if (port_->isOpen() && port_->bytesAvailable() > 0) emit dataAvailable();
      });
    }
    return;
  }
  emit dataAvailable();
}

}  // namespace zelta::serial
