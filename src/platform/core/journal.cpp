/*
 * Sends messages whose category starts with "zelta." to the journal's datagram socket, or to
 * syslog when that send fails, then hands the message, uncut, to the handler that was there
 * before. The login and order are shared by the whole process, not kept per thread, and are copied
 * out under one mutex as each entry is built. A second mutex makes installing and uninstalling
 * take turns.
 */
#include "platform/core/journal.h"

#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>

namespace zelta::log {

namespace {

std::mutex contextMutex;
QString currentLogin;
QString currentOrder;

std::mutex handlerMutex;
QtMessageHandler previousHandler = nullptr;
bool installed = false;

// The journal's native protocol: KEY=value lines; a value with a line break goes as the key, a
// line break, its length as 64-bit little-endian and the bytes.
void addField(QByteArray& entry, const char* key, const QByteArray& value) {
  entry += key;
  if (!value.contains('\n')) {
    entry += '=' + value + '\n';
    return;
  }
  entry += '\n';
  quint64 size = static_cast<quint64>(value.size());
  // Low byte first whatever the machine's own order: a length of 300 (0x012C) goes out as 2C 01
  // and six zero bytes.
  for (int i = 0; i < 8; ++i) entry += static_cast<char>((size >> (8 * i)) & 0xff);
  entry += value + '\n';
}

int priorityOf(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return LOG_DEBUG;
    case QtInfoMsg: return LOG_INFO;
    case QtWarningMsg: return LOG_WARNING;
    case QtCriticalMsg: return LOG_ERR;
    case QtFatalMsg: return LOG_CRIT;
  }
  return LOG_INFO;
}

// "[login, ordem N] text": who and which order, readable in syslog and journalctl's short output.
QString withContext(const QString& text, const QString& login, const QString& order) {
  QString who = login.isEmpty() ? QStringLiteral("-") : login;
  if (!order.isEmpty()) who += QStringLiteral(", ordem ") + order;
  return QLatin1Char('[') + who + QStringLiteral("] ") + text;
}

QByteArray journalSocketPath() {
  const QByteArray chosen = qgetenv("ZELTA_JOURNAL_SOCKET");
  return chosen.isEmpty() ? QByteArrayLiteral("/run/systemd/journal/socket") : chosen;
}

// Sends one datagram to the journal; false when there is no journal to take it.
bool sendToJournal(const QByteArray& entry) {
  static std::mutex socketMutex;
  static int fd = -1;
  const QByteArray path = journalSocketPath();
  sockaddr_un address{};
  // The path must leave room for the terminating zero that the zeroed address supplies. A longer
  // one counts as no journal, so the caller turns to syslog.
  if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  std::lock_guard lock(socketMutex);
  if (fd < 0) fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The socket is never connected, so each datagram names its destination and a restarted journal
  // needs no new socket. An error gives -1, which cannot equal the entry's size.
  return ::sendto(fd, entry.constData(), static_cast<size_t>(entry.size()), MSG_NOSIGNAL,
                  reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == entry.size();
}

void sendToSyslog(QtMsgType type, const QString& text) {
  static std::once_flag opened;
  // openlog keeps the pointer it is given, so the identifier must outlive every syslog call; a
  // string literal does.
  std::call_once(opened, [] { openlog(kIdentifier, LOG_PID | LOG_NDELAY, LOG_USER); });
  syslog(priorityOf(type), "%s", text.toUtf8().constData());
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (context.category && std::strncmp(context.category, "zelta.", 6) == 0) {
    // Very long texts are cut: a journal datagram has a size limit, and the start says what happened.
    const QString kept = text.size() > 32000 ? text.left(32000) + QStringLiteral("…") : text;
    if (!sendToJournal(journalEntry(type, context.category, kept))) sendToSyslog(type, withContext(kept, login(), order()));
  }
  if (previousHandler) previousHandler(type, context, text);
}

}  // namespace

QByteArray journalEntry(QtMsgType type, const char* category, const QString& text) {
  // Read once, so the prefix in MESSAGE and the separate fields agree even if another thread
  // changes the context meanwhile.
  const QString who = login();
  const QString ordem = order();
  QByteArray entry;
  addField(entry, "MESSAGE", withContext(text, who, ordem).toUtf8());
  addField(entry, "PRIORITY", QByteArray::number(priorityOf(type)));
  addField(entry, "SYSLOG_IDENTIFIER", kIdentifier);
  addField(entry, "SYSLOG_PID", QByteArray::number(::getpid()));
  addField(entry, "QT_CATEGORY", category);
  if (!who.isEmpty()) addField(entry, "ZELTA_LOGIN", who.toUtf8());
  if (!ordem.isEmpty()) addField(entry, "ZELTA_ORDEM", ordem.toUtf8());
  return entry;
}

void installJournal() {
  std::lock_guard lock(handlerMutex);
  // A second installation would get this same handler back as the previous one, and it would then
  // call itself without end.
  if (installed) return;
  previousHandler = qInstallMessageHandler(handler);
  installed = true;
}

void uninstallJournal() {
  std::lock_guard lock(handlerMutex);
  if (!installed) return;
  qInstallMessageHandler(previousHandler);
  installed = false;
}

void setLogin(const QString& value) {
  std::lock_guard lock(contextMutex);
  currentLogin = value;
}

void setOrder(const QString& value) {
  std::lock_guard lock(contextMutex);
  currentOrder = value;
}

QString login() {
  std::lock_guard lock(contextMutex);
  return currentLogin;
}

QString order() {
  std::lock_guard lock(contextMutex);
  return currentOrder;
}

// The old order is saved before the new one is set, so scopes nest: 1002 inside 1001 goes back to
// 1001.
OrderScope::OrderScope(const QString& value) : previous_(order()) { setOrder(value); }

OrderScope::~OrderScope() { setOrder(previous_); }

}  // namespace zelta::log
