#pragma once
// Where a matrix-printer document goes, and the delivery of its bytes: a print queue of the
// workstation's CUPS printed raw (through the lp command, arguments passed as a list, never a
// shell), a device file (a USB or parallel printer, a serial line) or a file.
#include <stdexcept>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelta::report {

struct PrintDestination {
  enum class Kind { Preview, Queue, Device, File };
  Kind kind = Kind::Preview;
  QString target;  // the queue's name, the device's or the file's path; empty for the preview

  static PrintDestination preview() { return {}; }
  static PrintDestination queue(const QString& name) { return {Kind::Queue, name}; }
  static PrintDestination device(const QString& path) { return {Kind::Device, path}; }
  static PrintDestination file(const QString& path) { return {Kind::File, path}; }
  bool operator==(const PrintDestination&) const = default;
};

// A delivery that failed; what() is the Portuguese text for the user, the detail after it.
class PrintError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The print server the workstation uses: CUPS_SERVER when set, else the ServerName of the user's
// or the system's client.conf, else the local server (its socket, or localhost:631). Connecting to
// it is given kPrintServerConnectMs; a server that does not take the connection by then is
// reported ("O servidor de impressão … não respondeu em 5 segundos") instead of freezing the window.
constexpr int kPrintServerConnectMs = 5000;

// The queues of the print server the workstation uses, by name, and in *defaultQueue its default
// one (empty when none). An unreachable server lists none.
QStringList printQueues(QString* defaultQueue = nullptr);

// Sends the bytes to the queue as one raw job titled `title`; returns the job's id. The data is
// handed over whole before the job exists, so a failure prints nothing. Raises PrintError.
QString sendToQueue(const QString& queue, const QByteArray& data, const QString& title);

// Writes the bytes to an existing character device or FIFO (never creates a file; a terminal is
// put in raw mode first, so line feeds are not turned into CR LF). Gives up when the device takes
// nothing for `stallMs` milliseconds. Raises PrintError (telling how much was sent, if any).
void writeToDevice(const QString& path, const QByteArray& data, int stallMs = 15000);

// Writes the bytes to a file, replacing it whole only once every byte is written. The path is
// never followed through a symbolic link, and a file of another user or anything but a plain file
// is refused; a new file is readable by its owner only (0600). Raises PrintError.
void writeToFile(const QString& path, const QByteArray& data);

// Delivers to a queue, a device or a file as above (not the preview). Raises PrintError.
void deliver(const PrintDestination& destination, const QByteArray& data, const QString& title);

}  // namespace zelta::report
