// zelta-scale-reader: reads a scale with the module's own scale layer and prints the weight and
// whether it is stable, each time either changes.
//
//   zelta-scale-reader --tcp 127.0.0.1:4001                       the demo's network scale
//   zelta-scale-reader --port /dev/pts/5 --protocol toledo        a serial scale (COM3 or a device)
//   zelta-scale-reader --tcp 127.0.0.1:4001 --until-stable --seconds 20
//
// The frame layouts are the simulator's (see tools/scale-sim/scale_frames.h). Exit status: 0, or
// 1 when the scale could not be reached or no stable weight came in time with --until-stable.
#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include "platform/net/tcp_client.h"
#include "platform/serial/io_wait.h"
#include "platform/serial/packet_splitter.h"
#include "platform/serial/port_names.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/dialogs.h"
#include "scale/rotinas.h"
#include "scale_frames.h"

using namespace zelta;

namespace {

// The routines' message boxes, as lines on standard error.
class ConsoleDialogs : public ui::Dialogs {
public:
  // Answers at once, so a routine that asks something never waits for a person: Ok where it is
  // offered, otherwise the caller's default. Line breaks become spaces to keep each message on one
  // line.
  ui::Button message(ui::MessageKind, const QString& title, const QString& text, ui::Buttons buttons,
                     ui::Button defaultButton) override {
    std::fprintf(stderr, "%s %s\n", qPrintable(title), qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return buttons.testFlag(ui::Button::Ok) ? ui::Button::Ok : defaultButton;
  }
  // No window is shown; the caller gets 0 immediately.
  int execModal(QWidget*) override { return 0; }
};

// Returns 2 so that main can report a usage error and leave in one statement; a scale that cannot
// be reached gives 1.
int fail(const QString& message) {
  std::fprintf(stderr, "zelta-scale-reader: %s\n", qPrintable(message));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zelta-scale-reader"));
  ConsoleDialogs console;
  // Installed before any scale routine runs, so that their messages already go to standard error.
  // The object lives in main, as long as the routines that use it.
  ui::setDialogs(&console);

  QCommandLineParser cli;
  cli.setApplicationDescription(QStringLiteral("Reads a scale and prints its weight and stability."));
  cli.addHelpOption();
  const QCommandLineOption protocolOpt(
      QStringLiteral("protocol"),
      QStringLiteral("Frame style: %1 (default generic).").arg(scalesim::protocolNames().join(QStringLiteral(", "))),
      QStringLiteral("name"), QStringLiteral("generic"));
  const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Serial port: COM1…COM20 or a device path."),
                                   QStringLiteral("name"));
  const QCommandLineOption tcpOpt(QStringLiteral("tcp"), QStringLiteral("Network scale at host:port."),
                                  QStringLiteral("host:port"));
  const QCommandLineOption decimalsOpt(QStringLiteral("decimals"), QStringLiteral("Implied decimals (default 0)."),
                                       QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption secondsOpt(QStringLiteral("seconds"), QStringLiteral("Stop after this many seconds."),
                                      QStringLiteral("s"), QStringLiteral("0"));
  const QCommandLineOption stableOpt(QStringLiteral("until-stable"),
                                     QStringLiteral("Stop at the first stable weight above zero."));
  cli.addOptions({protocolOpt, portOpt, tcpOpt, decimalsOpt, secondsOpt, stableOpt});
  cli.process(app);

  const auto protocol = scalesim::protocolByName(cli.value(protocolOpt));
  if (!protocol) return fail(QStringLiteral("unknown protocol \"%1\"").arg(cli.value(protocolOpt)));
  // The two are equal when both options are given or when neither is.
  if (cli.isSet(portOpt) == cli.isSet(tcpOpt)) return fail(QStringLiteral("give one of --port and --tcp"));
  bool ok = false;
  const int decimals = cli.value(decimalsOpt).toInt(&ok);
  if (!ok || decimals < 0 || decimals > 4) return fail(QStringLiteral("--decimals must be 0 to 4"));
  // Zero, the default, means no time limit.
  const double seconds = cli.value(secondsOpt).toDouble();
  const bool untilStable = cli.isSet(stableOpt);

  // Not const: the connection fields are filled in below, and the reading step refers to this same
  // object.
  scale::TParametrizacaoPeriferico p = scalesim::parameters(*protocol, decimals);
  scale::TBalanca balanca;
  scalesim::configure(balanca, *protocol, decimals);
  scale::TPesagem pesagem;

  int status = 0;
  QString last;
  auto show = [&](double peso, bool estavel, const QString& texto) {
    const QString line =
        QStringLiteral("%1 kg  %2").arg(texto, estavel ? QStringLiteral("estável") : QStringLiteral("oscilando"));
    // A scale repeats its frame many times a second; only a change of weight or of stability
    // prints a line. The flush lets a program reading through a pipe see it at once.
    if (line != last) {
      std::printf("%s\n", qPrintable(line));
      std::fflush(stdout);
      last = line;
    }
    // A platform at rest and empty is stable too, hence the test for a weight above zero. exit()
    // only asks the event loop to end; the ports are closed after it.
    if (untilStable && estavel && peso > 0) QCoreApplication::exit(0);
  };
  // The reading step of a weighing window.
  auto reading = [&](const QString& text) {
    io::pause(p.TempoEspera);
    // Routine type G is read by TBalanca, the other types by processarPesagem, which keeps its
    // state in pesagem.
    if (p.TipoRotinaBalanca != QStringLiteral("G")) {
      scale::processarPesagem(pesagem, p, text);
      // Text that gave no reading shows nothing. The parameter then chooses whose stability
      // counts: 1 takes EstabilizadoModulo, other values EstabilizadoSistema.
      if (pesagem.LeuString)
        show(pesagem.Peso, p.UtilizaEstabilizacaoBalancao == 1 ? pesagem.EstabilizadoModulo : pesagem.EstabilizadoSistema,
             pesagem.PesoTela);
    } else {
      balanca.processarString(text);
      // When the mask yields no text, the plain number is shown instead.
      show(balanca.Peso(), balanca.PesoEstavel(),
           scale::formatarPeso(p.MascaraStringPeso, balanca.Peso()).value_or(QString::number(balanca.Peso())));
    }
  };

  // Both connections are built but only one is opened. The splitter holds a pointer to the port,
  // so it is declared after it and destroyed before it.
  serial::SerialPort port;
  serial::PacketSplitter splitter(&port);
  net::TcpClient socket;
  if (cli.isSet(portOpt)) {
    p.balancaComunicacao = QStringLiteral("S");
    const QString name = cli.value(portOpt).trimmed();
    // "com3" becomes "COM3", while a device path keeps its case because file names depend on it.
    p.PortaComunicacao = serial::isDevicePath(name) ? name : name.toUpper();
    // A zero character means none is set. It has to become an empty string, since QChar(0) would
    // make a string one character long.
    splitter.setStartString(p.CaracterInicio ? QString(QChar(p.CaracterInicio)) : QString());
    splitter.setStopString(p.CaracterFim ? QString(QChar(p.CaracterFim)) : QString());
    // Set before the port is opened, so the first packet already has a handler.
    splitter.onPacket = reading;
    if (!scale::abrirPortaBalanca(&port, p)) return 1;
  } else {
    const QString endereco = cli.value(tcpOpt);
    const qsizetype colon = endereco.lastIndexOf(QLatin1Char(':'));
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = endereco.left(colon);
    p.balancaIpPorta = colon > 0 ? endereco.mid(colon + 1).toInt() : 0;
    socket.onRead = reading;
    scale::abrirPortaBalanca(&socket, p);
    // Opening the socket does not yet mean being connected, so the outcome is awaited here before
    // reading starts.
    if (!scale::aguardarConexaoBalanca(&socket)) return 1;
  }
  // A scale that went away or fell silent: what was read before is no longer the weight; a
  // connection that is gone ends the reading.
  QObject* component = cli.isSet(portOpt) ? static_cast<QObject*>(&port) : &socket;
  scale::observarLigacaoBalanca(component, &app, [&](const QString& message) {
    std::fprintf(stderr, "zelta-scale-reader: %s\n", qPrintable(message));
    // Both reading states are cleared, whichever routine is in use, so that readings from before
    // the break do not count towards a new stable weight.
    balanca.reiniciarLeituras();
    scale::reiniciarPesagem(pesagem);
    // A scale that is only silent keeps the program running and may resume; only a lost connection
    // ends it.
    if (cli.isSet(portOpt) ? !port.connected() : !socket.opening()) QCoreApplication::exit(1);
  });

  // With --until-stable, running out of time is a failure and gives 1; otherwise it is the normal
  // end and gives 0. 1.5 seconds makes a timer of 1500 ms.
  if (seconds > 0) {
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, [&] {
      if (untilStable) std::fprintf(stderr, "zelta-scale-reader: no stable weight within %g s\n", seconds);
      QCoreApplication::exit(untilStable ? 1 : 0);
    });
  }
  status = app.exec();
  // Both are closed, including the one that was never opened.
  scale::fecharPortaBalanca(&port);
  scale::fecharPortaBalanca(&socket);
  return status;
}
