#pragma once
// A pseudo-terminal pair made by socat, for tests that pass real bytes through the serial layer:
// what is written to one end is read from the other. Started and stopped by the test itself;
// every wait is bounded.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace zelta::test {

class SocatPair {
public:
  SocatPair() {
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty()) {
      error_ = QStringLiteral("socat is not installed (scripts/deps installs it)");
      return;
    }
    a_ = dir_.filePath(QStringLiteral("a"));
    b_ = dir_.filePath(QStringLiteral("b"));
    process_.setProgram(socat);
    process_.setArguments({QStringLiteral("pty,raw,echo=0,link=") + a_, QStringLiteral("pty,raw,echo=0,link=") + b_});
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(5000)) {
      error_ = QStringLiteral("socat did not start");
      return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!(QFileInfo::exists(a_) && QFileInfo::exists(b_)) && clock.elapsed() < 5000) QThread::msleep(20);
    if (!QFileInfo::exists(a_) || !QFileInfo::exists(b_)) error_ = QStringLiteral("socat made no terminals");
  }
  ~SocatPair() { stop(); }
  // Ends socat: both terminals go away, as a cable pulled or an adapter unplugged.
  void stop() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
      }
    }
  }
  SocatPair(const SocatPair&) = delete;
  SocatPair& operator=(const SocatPair&) = delete;

  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  const QString& a() const { return a_; }  // the end the scale writes to
  const QString& b() const { return b_; }  // the end the module reads

private:
  QTemporaryDir dir_;
  QProcess process_;
  QString a_, b_, error_;
};

}  // namespace zelta::test
