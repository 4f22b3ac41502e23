#pragma once
// Where an administrator looks: the messages of the module's logging categories ("zelta.*") go to
// the system journal, or to syslog where the machine has no journal, besides wherever the
// process's own message handler sends them (the terminal of a host stand-in).
//
// Each entry carries the workstation's login and the order being worked on, when there is one,
// as fields of their own (ZELTA_LOGIN, ZELTA_ORDEM) and at the start of the text, so that
// "journalctl -t zelta-recebimento ZELTA_ORDEM=1001" finds an order's story and syslog shows it too.
// Nothing secret goes into a message: the callers log peers, resources and outcomes, never
// credentials.
#include <QString>
#include <QtGlobal>

namespace zelta::log {

// The identifier the entries are filed under (SYSLOG_IDENTIFIER, syslog's tag).
inline constexpr const char* kIdentifier = "zelta-recebimento";

// Installs the journal writer in front of the process's message handler (once; later calls do
// nothing). The journal's socket is /run/systemd/journal/socket, or the one named by
// ZELTA_JOURNAL_SOCKET (a journal namespace's, for instance); without a journal, syslog(3).
void installJournal();
// Puts back the handler that was there before installJournal (a plug-in does so before it is unloaded).
void uninstallJournal();

// The workstation's login, and the order being worked on (empty: none).
void setLogin(const QString& login);
void setOrder(const QString& order);
QString login();
QString order();

// Sets the order for as long as the object lives, then puts back the one before.
class OrderScope {
public:
  explicit OrderScope(const QString& order);
  ~OrderScope();
  OrderScope(const OrderScope&) = delete;
  OrderScope& operator=(const OrderScope&) = delete;

private:
  QString previous_;
};

// One entry in the journal's native datagram format (exposed for the tests of the format).
QByteArray journalEntry(QtMsgType type, const char* category, const QString& text);

}  // namespace zelta::log
