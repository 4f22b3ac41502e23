#pragma once
// A real systemd journal of the test's own: systemd-journald started for a namespace of this
// process ("zelta-test-<pid>"), its native socket given to the module through ZELTA_JOURNAL_SOCKET,
// and its entries read back with journalctl, as an administrator reads the plant's. The namespace's
// files are removed afterwards. Machines without systemd-journald (or where it cannot run) are
// reported by available() with the reason.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QThread>
#include <vector>

namespace zelta::test {

class PrivateJournal {
public:
  PrivateJournal() : namespace_(QStringLiteral("zelta-test-%1").arg(QCoreApplication::applicationPid())) {
    const QString daemon = QStringLiteral("/usr/lib/systemd/systemd-journald");
    if (!QFile::exists(daemon)) {
      reason_ = QStringLiteral("systemd-journald is not installed (scripts/deps installs systemd)");
      return;
    }
    socket_ = QStringLiteral("/run/systemd/journal.%1/socket").arg(namespace_);
    journald_.setProcessChannelMode(QProcess::MergedChannels);
    journald_.start(daemon, {namespace_});
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(socket_) && clock.elapsed() < 15000 && journald_.state() != QProcess::NotRunning) QThread::msleep(50);
    if (!QFile::exists(socket_)) {
      journald_.waitForFinished(100);
      reason_ = QStringLiteral("systemd-journald did not start: %1").arg(QString::fromLocal8Bit(journald_.readAll()));
      return;
    }
    qputenv("ZELTA_JOURNAL_SOCKET", socket_.toLocal8Bit());
  }

  ~PrivateJournal() {
    qunsetenv("ZELTA_JOURNAL_SOCKET");
    if (journald_.state() != QProcess::NotRunning) {
      journald_.terminate();
      if (!journald_.waitForFinished(5000)) journald_.kill();
      journald_.waitForFinished(2000);
    }
    QFile idFile(QStringLiteral("/etc/machine-id"));
    const QString machine = idFile.open(QIODevice::ReadOnly) ? QString::fromLatin1(idFile.readAll()).trimmed() : QString();
    for (const QString& dir : {QStringLiteral("/var/log/journal/%1.%2").arg(machine, namespace_),
                               QStringLiteral("/run/log/journal/%1.%2").arg(machine, namespace_),
                               QStringLiteral("/run/systemd/journal.%1").arg(namespace_)})
      if (!machine.isEmpty()) QDir(dir).removeRecursively();
  }

  bool available() const { return reason_.isEmpty(); }
  const QString& reason() const { return reason_; }

  // The module's entries so far, each as journalctl gives it (MESSAGE, PRIORITY, ZELTA_LOGIN…).
  std::vector<QJsonObject> entries() {
    QProcess journalctl;
    journalctl.start(QStringLiteral("journalctl"),
                     {QStringLiteral("--namespace=") + namespace_, QStringLiteral("-o"), QStringLiteral("json"),
                      QStringLiteral("--no-pager"), QStringLiteral("SYSLOG_IDENTIFIER=zelta-recebimento")});
    journalctl.waitForFinished(15000);
    std::vector<QJsonObject> out;
    for (const QByteArray& line : journalctl.readAllStandardOutput().split('\n')) {
      if (line.trimmed().isEmpty()) continue;
      QJsonObject entry = QJsonDocument::fromJson(line).object();
      // A value with a line break (or other control characters) comes as an array of its bytes.
      for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!it->isArray()) continue;
        QByteArray bytes;
        for (const QJsonValue& b : it->toArray()) bytes += static_cast<char>(b.toInt());
        *it = QString::fromUtf8(bytes);
      }
      out.push_back(entry);
    }
    return out;
  }

  // Waits (up to 10 s: the journal writes on its own schedule) for an entry whose message holds
  // `text`, and returns it (empty when none came).
  QJsonObject waitFor(const QString& text) {
    QElapsedTimer clock;
    clock.start();
    do {
      for (const QJsonObject& e : entries())
        if (e.value(QStringLiteral("MESSAGE")).toString().contains(text)) return e;
      QThread::msleep(100);
    } while (clock.elapsed() < 10000);
    return {};
  }

private:
  QString namespace_;
  QString socket_;
  QString reason_;
  QProcess journald_;
};

}  // namespace zelta::test
