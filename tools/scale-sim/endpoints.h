#pragma once
// Where the simulated scale sends its frames: a pseudo-terminal it creates (the reader opens the
// terminal's device as a serial port), a device that already exists (one end of a socat pair, a
// real serial port), or every client of a TCP port (a network scale).
#include <memory>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace zelta::scalesim {

class Endpoint {
public:
  virtual ~Endpoint() = default;
  // Sends a frame; a frame nobody can take now is dropped, as a scale's line does.
  virtual void send(const QByteArray& bytes) = 0;
  // What to tell whoever started the simulator: "PTY /dev/pts/4", "TCP 127.0.0.1:4001".
  virtual QString description() const = 0;
};

// A new pseudo-terminal: frames go to its master side; the device of its slave side is what a
// reader opens. The simulator keeps the slave side open in raw mode, so the terminal survives
// readers coming and going. An optional symbolic link gives the device a fixed name.
std::unique_ptr<Endpoint> openPseudoTerminal(const QString& link, QString* error);

// An existing device, opened for writing (raw mode when it is a terminal).
std::unique_ptr<Endpoint> openDevice(const QString& path, QString* error);

// A TCP server on host:port (port 0 picks a free one); every connected client gets every frame.
std::unique_ptr<Endpoint> listenTcp(const QString& host, quint16 port, QString* error);

}  // namespace zelta::scalesim
