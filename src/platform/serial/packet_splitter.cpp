#include "platform/serial/packet_splitter.h"

#include "platform/core/guard.h"
#include "platform/serial/serial_port.h"

namespace zelta::serial {

PacketSplitter::PacketSplitter(SerialPort* port, QObject* parent) : QObject(parent) { setPort(port); }

void PacketSplitter::setPort(SerialPort* port) {
  if (portConnection_) disconnect(portConnection_);
  if (lossConnection_) disconnect(lossConnection_);
  if (silenceConnection_) disconnect(silenceConnection_);
  port_ = port;
  if (!port) return;
  portConnection_ = connect(port, &SerialPort::dataAvailable, this, &PacketSplitter::readPort);
  // The start of a packet received before the device went away or fell silent must not be
  // completed by what comes after: that would be a packet the device never sent.
  lossConnection_ = connect(port, &SerialPort::deviceLost, this, &PacketSplitter::clear);
  silenceConnection_ = connect(port, &SerialPort::silent, this, &PacketSplitter::clear);
}

void PacketSplitter::setStartString(const QString& text) { start_ = text.toLatin1(); }
void PacketSplitter::setStopString(const QString& text) { stop_ = text.toLatin1(); }
void PacketSplitter::setMaxBufferSize(int size) { maxBuffer_ = size > 0 ? size : 1000; }

void PacketSplitter::readPort() {
  if (port_) feed(port_->read());
}

void PacketSplitter::feed(const QByteArray& bytes) {
  buffer_ += bytes;
  // A handler that runs an event loop (a message box) may bring more text in: it is appended and
  // delivered by the loop below, in order, never by a nested one.
  if (delivering_) return;
  delivering_ = true;
  QByteArray packet;
  while (takePacket(packet)) {
    const QString text = QString::fromLatin1(packet);
    if (onPacket) zelta::guarded([&] { onPacket(text); });
  }
  delivering_ = false;
}

bool PacketSplitter::takePacket(QByteArray& packet) {
  if (start_.isEmpty() && stop_.isEmpty()) {
    if (buffer_.isEmpty()) return false;
    packet = buffer_;
    buffer_.clear();
    return true;
  }
  if (start_.isEmpty()) {  // only a stop text
    for (;;) {
      const qsizetype end = buffer_.indexOf(stop_);
      if (end < 0) {
        if (buffer_.size() > maxBuffer_) buffer_.remove(0, buffer_.size() - maxBuffer_);
        return false;
      }
      const qsizetype length = end + stop_.size();
      if (length <= maxBuffer_) {
        packet = buffer_.left(length);
        buffer_.remove(0, length);
        return true;
      }
      buffer_.remove(0, length);  // longer than the buffer could have held: dropped
    }
  }
  for (;;) {
    const qsizetype begin = buffer_.indexOf(start_);
    if (begin < 0) {  // keep what could be the beginning of a start text
      buffer_.remove(0, qMax<qsizetype>(0, buffer_.size() - (start_.size() - 1)));
      return false;
    }
    buffer_.remove(0, begin);
    if (length_ > 0) {
      const qsizetype total = start_.size() + length_;
      if (total > maxBuffer_) {  // longer than the buffer could hold: no packet can ever come
        buffer_.clear();
        return false;
      }
      if (buffer_.size() < total) return false;  // the rest is still to come
      packet = buffer_.left(total);
      buffer_.remove(0, total);
      return true;
    }
    const QByteArray& terminator = stop_.isEmpty() ? start_ : stop_;
    const qsizetype end = buffer_.indexOf(terminator, start_.size());
    const qsizetype length = end < 0 ? -1 : (stop_.isEmpty() ? end : end + stop_.size());
    if (length >= 0 && length <= maxBuffer_) {
      packet = buffer_.left(length);
      buffer_.remove(0, length);
      return true;
    }
    if (length < 0 && buffer_.size() <= maxBuffer_) return false;  // the rest is still to come
    buffer_.remove(0, start_.size());                              // too long: resume at the next start text
  }
}

}  // namespace zelta::serial
