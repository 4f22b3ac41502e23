#pragma once
// Cuts the text a serial port receives into packets between a start and a stop text, both kept in
// the packet, as a scale's frames arrive: "\x02 001234 \x03".
//
//  - start and stop: each packet runs from a start text to the next stop text; what comes before
//    a start text is dropped;
//  - only a stop text: each packet runs up to and including the next stop text;
//  - only a start text: each packet runs from one start text up to the next one;
//  - neither: every received piece of text is a packet as it came;
//  - a start text and a packet length: each packet is the start text and that many bytes after
//    it, whatever they are (a stop text or a start text among them included) — for frames whose
//    last byte is a checksum that may be any byte.
//
// The buffer holds at most maxBufferSize characters (1000): a packet can be no longer, and a start
// whose stop does not come within that many characters is dropped, the search resuming at the next
// start. Text is 8-bit (Latin-1), as scales send it.
//
// What was received and not yet delivered is forgotten when the port's device goes away or falls
// silent, so that a packet is never made of text from both sides of a gap.
#include <functional>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/serial/serial_port.h"

namespace zelta::serial {

class PacketSplitter : public QObject {
  Q_OBJECT
public:
  explicit PacketSplitter(SerialPort* port = nullptr, QObject* parent = nullptr);

  // The port whose data is split (its data is read as soon as it is announced).
  void setPort(SerialPort* port);
  SerialPort* port() const { return port_; }

  QString startString() const { return QString::fromLatin1(start_); }
  QString stopString() const { return QString::fromLatin1(stop_); }
  void setStartString(const QString& text);
  void setStopString(const QString& text);
  // Bytes after the start text that make a packet; 0 (the default) cuts by the stop text.
  int packetLength() const { return length_; }
  void setPacketLength(int length) { length_ = length > 0 ? length : 0; }
  int maxBufferSize() const { return maxBuffer_; }
  void setMaxBufferSize(int size);

  // Receives text (also for callers that do not read from a port) and delivers every packet
  // completed by it to onPacket, in order. A handler that throws is reported through the action
  // guard; the remaining packets are still delivered.
  void feed(const QByteArray& bytes);
  // Forgets what was received and not yet delivered.
  void clear() { buffer_.clear(); }
  const QByteArray& pending() const { return buffer_; }

  std::function<void(const QString& packet)> onPacket;

private:
  bool takePacket(QByteArray& packet);
  void readPort();

  QPointer<SerialPort> port_;
  QMetaObject::Connection portConnection_, lossConnection_, silenceConnection_;
  QByteArray start_, stop_, buffer_;
  int maxBuffer_ = 1000;
  int length_ = 0;
  bool delivering_ = false;
};

}  // namespace zelta::serial
