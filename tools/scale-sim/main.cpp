// zelta-scale-sim: a scale that talks, for the demo workstation and the tests.
//
//   zelta-scale-sim --tcp 127.0.0.1:4001 --weight 29740 --cycle      the demo's network truck scale
//   zelta-scale-sim --pty /tmp/zelta-balanca --protocol toledo       a serial scale on a new terminal
//   zelta-scale-sim --device /dev/pts/7 --protocol lider             frames into an existing device
//   zelta-scale-sim --pty /tmp/zelta-balanca --replay toledo.txt      recorded frames, in a loop
//
// --replay sends the frames of a recorded-frame file (see recorded_frames.h) byte for byte, in
// order and over again, each --repeat times in a row (a scale sends what it shows several times a
// second), one every --interval milliseconds.
//
// The first line on standard output says where the frames go ("TCP 127.0.0.1:4001",
// "PTY /dev/pts/5 /tmp/zelta-balanca"). While it runs, a line on standard input moves the load:
// a number moves to that weight (it swings and settles), "=N" puts N there at once, "mute" stops
// sending frames (a scale switched off or its cable pulled: the module tells the scale is silent),
// "talk" sends them again, "q" quits.
#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <unistd.h>

#include "endpoints.h"
#include "recorded_frames.h"
#include "scale_frames.h"
#include "weight_motion.h"

using namespace zelta::scalesim;

namespace {

// SIGINT and SIGTERM end the event loop normally, so the pseudo-terminal's link is removed.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

int fail(const QString& message) {
  std::fprintf(stderr, "zelta-scale-sim: %s\n", qPrintable(message));
  return 2;
}

// A command line from standard input.
void command(const QString& line, WeightMotion& motion, bool& muted) {
  const QString text = line.trimmed();
  if (text.isEmpty()) return;
  if (text == QStringLiteral("q")) {
    QCoreApplication::quit();
    return;
  }
  if (text == QStringLiteral("mute") || text == QStringLiteral("talk")) {
    muted = text == QStringLiteral("mute");
    return;
  }
  const bool jump = text.startsWith(QLatin1Char('='));
  bool ok = false;
  const double weight = QString(jump ? text.mid(1) : text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) {
    std::fprintf(stderr, "zelta-scale-sim: not a weight: %s\n", qPrintable(text));
    return;
  }
  if (jump) motion.jumpTo(weight);
  else motion.moveTo(weight);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zelta-scale-sim"));

  QCommandLineParser cli;
  cli.setApplicationDescription(QStringLiteral("A simulated scale sending weight frames."));
  cli.addHelpOption();
  const QCommandLineOption protocolOpt(
      QStringLiteral("protocol"),
      QStringLiteral("Frame style: %1 (default generic).").arg(protocolNames().join(QStringLiteral(", "))),
      QStringLiteral("name"), QStringLiteral("generic"));
  const QCommandLineOption tcpOpt(QStringLiteral("tcp"), QStringLiteral("Serve a network scale on host:port."),
                                  QStringLiteral("host:port"));
  const QCommandLineOption ptyOpt(
      QStringLiteral("pty"), QStringLiteral("Create a pseudo-terminal; with a path, also a symbolic link to its device there."),
      QStringLiteral("link"));
  const QCommandLineOption ptyPlainOpt(QStringLiteral("new-pty"), QStringLiteral("Create a pseudo-terminal."));
  const QCommandLineOption deviceOpt(QStringLiteral("device"), QStringLiteral("Write frames to an existing device."),
                                     QStringLiteral("path"));
  const QCommandLineOption weightOpt(QStringLiteral("weight"), QStringLiteral("Load to put on the platform (kg)."),
                                     QStringLiteral("kg"), QStringLiteral("29740"));
  const QCommandLineOption cycleOpt(QStringLiteral("cycle"), QStringLiteral("Loads near --weight come and go by themselves."));
  const QCommandLineOption tareOpt(QStringLiteral("tare"),
                                   QStringLiteral("In cycle mode every other load is the empty truck near this weight (kg)."),
                                   QStringLiteral("kg"), QStringLiteral("0"));
  const QCommandLineOption stillOpt(QStringLiteral("still"), QStringLiteral("Start with the load already settled (no motion)."));
  const QCommandLineOption decimalsOpt(QStringLiteral("decimals"), QStringLiteral("Implied decimals (default 0)."),
                                       QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption intervalOpt(QStringLiteral("interval"), QStringLiteral("Milliseconds between frames (default 200)."),
                                       QStringLiteral("ms"), QStringLiteral("200"));
  const QCommandLineOption settleOpt(QStringLiteral("settle"), QStringLiteral("Seconds a load takes to settle (default 4)."),
                                     QStringLiteral("s"), QStringLiteral("4"));
  const QCommandLineOption holdOpt(QStringLiteral("hold"),
                                   QStringLiteral("Seconds a settled load stays in cycle mode (default 8)."), QStringLiteral("s"),
                                   QStringLiteral("8"));
  const QCommandLineOption framesOpt(QStringLiteral("frames"), QStringLiteral("Stop after this many frames."),
                                     QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Seed of the simulated jitter."), QStringLiteral("n"),
                                   QStringLiteral("1"));
  const QCommandLineOption replayOpt(
      QStringLiteral("replay"), QStringLiteral("Send the frames of a recorded-frame file, in a loop."), QStringLiteral("file"));
  const QCommandLineOption repeatOpt(QStringLiteral("repeat"),
                                     QStringLiteral("With --replay, times each frame is sent in a row (default 1)."),
                                     QStringLiteral("n"), QStringLiteral("1"));
  cli.addOptions({protocolOpt, tcpOpt, ptyOpt, ptyPlainOpt, deviceOpt, weightOpt, cycleOpt, tareOpt, stillOpt, decimalsOpt,
                  intervalOpt, settleOpt, holdOpt, framesOpt, seedOpt, replayOpt, repeatOpt});
  cli.process(app);

  const auto protocol = protocolByName(cli.value(protocolOpt));
  if (!protocol) return fail(QStringLiteral("unknown protocol \"%1\"").arg(cli.value(protocolOpt)));
  bool ok = false;
  const double weight = cli.value(weightOpt).toDouble(&ok);
  if (!ok) return fail(QStringLiteral("--weight is not a number"));
  const int decimals = cli.value(decimalsOpt).toInt(&ok);
  if (!ok || decimals < 0 || decimals > 4) return fail(QStringLiteral("--decimals must be 0 to 4"));
  const int interval = cli.value(intervalOpt).toInt(&ok);
  if (!ok || interval < 10) return fail(QStringLiteral("--interval must be at least 10 ms"));
  const long frames = cli.value(framesOpt).toLong(&ok);
  if (!ok || frames < 0) return fail(QStringLiteral("--frames must be a count"));
  const int repeat = cli.value(repeatOpt).toInt(&ok);
  if (!ok || repeat < 1) return fail(QStringLiteral("--repeat must be at least 1"));
  QList<RecordedFrame> recorded;
  if (cli.isSet(replayOpt)) {
    QString why;
    const auto read = readRecordedFrames(cli.value(replayOpt), &why);
    if (!read) return fail(why);
    recorded = *read;
  }

  QString error;
  std::unique_ptr<Endpoint> endpoint;
  const int chosen = int(cli.isSet(tcpOpt)) + int(cli.isSet(ptyOpt) || cli.isSet(ptyPlainOpt)) + int(cli.isSet(deviceOpt));
  if (chosen != 1) return fail(QStringLiteral("give exactly one of --tcp, --pty/--new-pty, --device"));
  if (cli.isSet(tcpOpt)) {
    const QString endereco = cli.value(tcpOpt);
    const qsizetype colon = endereco.lastIndexOf(QLatin1Char(':'));
    const int port = colon > 0 ? endereco.mid(colon + 1).toInt(&ok) : 0;
    if (colon <= 0 || !ok || port < 0 || port > 65535) return fail(QStringLiteral("--tcp wants host:port"));
    endpoint = listenTcp(endereco.left(colon), static_cast<quint16>(port), &error);
  } else if (cli.isSet(deviceOpt)) {
    endpoint = openDevice(cli.value(deviceOpt), &error);
  } else {
    endpoint = openPseudoTerminal(cli.isSet(ptyOpt) ? cli.value(ptyOpt) : QString(), &error);
  }
  if (!endpoint) return fail(error);

  WeightMotion motion(cli.value(seedOpt).toUInt());
  motion.setResolution(std::pow(10.0, -decimals));
  motion.setSettleSeconds(cli.value(settleOpt).toDouble());
  motion.setHoldSeconds(cli.value(holdOpt).toDouble());
  motion.setCycle(cli.isSet(cycleOpt), weight);
  motion.setCycleTare(cli.value(tareOpt).toDouble());
  if (cli.isSet(stillOpt)) motion.jumpTo(weight);
  else motion.moveTo(weight);

  std::printf("%s\n", qPrintable(endpoint->description()));
  std::fflush(stdout);

  if (::pipe(signalPipe) == 0) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
  }
  QSocketNotifier stop(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

  bool muted = false;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {  // standard input closed: keep playing, stop listening to it
      input.setEnabled(false);
      return;
    }
    for (const QString& line : QString::fromLocal8Bit(buffer, n).split(QLatin1Char('\n'))) command(line, motion, muted);
  });

  long sent = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  long played = 0;
  QObject::connect(&tick, &QTimer::timeout, &app, [&] {
    QByteArray bytes;
    if (!recorded.isEmpty()) bytes = recorded[static_cast<qsizetype>((played++ / repeat) % recorded.size())].bytes;
    else bytes = frame(*protocol, motion.advance(interval / 1000.0), decimals);
    if (!bytes.isEmpty() && !muted) endpoint->send(bytes);
    if (frames > 0 && ++sent >= frames) QCoreApplication::quit();
  });
  tick.start(interval);
  return app.exec();
}
