// Real bytes end to end: the simulator's frames travel through a socat pseudo-terminal pair into
// the serial port and the packet splitter, or over loopback TCP into the socket, and reach the
// parsers the weighing windows use, which must end on the simulated weight, stable.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>
#include <memory>

#include "platform/net/tcp_client.h"
#include "platform/serial/packet_splitter.h"
#include "platform/serial/serial_port.h"
#include "scale/rotinas.h"
#include "scale_frames.h"
#include "socat_pair.h"
#include "support/scripted_dialogs.h"
#include "weight_motion.h"

using namespace zelta;
using scalesim::Protocol;

namespace {

// The reading step of a weighing window: the Toledo/Líder routine or the generic parser.
class Janela {
public:
  // Parameters and parser are set up for the same protocol and number of decimals that quadros()
  // formats its frames with, so a parsed weight can be compared exactly with the simulated one.
  Janela(Protocol protocolo, int decimais) : p_(scalesim::parameters(protocolo, decimais)) {
    scalesim::configure(balanca_, protocolo, decimais);
  }
  // Takes one packet or one socket read. Routine type "G" goes through balanca_, any other type
  // through processarPesagem, and both branches end in the same peso and estavel.
  void ler(const QString& texto) {
    if (p_.TipoRotinaBalanca != QStringLiteral("G")) {
      scale::processarPesagem(pesagem_, p_, texto);
      // Text that completes no reading leaves peso and estavel as they were and is not counted in
      // leituras.
      if (!pesagem_.LeuString) return;
      peso = pesagem_.Peso;
      // With 1 the stability is the one in EstabilizadoModulo, otherwise the one in
      // EstabilizadoSistema.
      estavel = p_.UtilizaEstabilizacaoBalancao == 1 ? pesagem_.EstabilizadoModulo : pesagem_.EstabilizadoSistema;
    } else {
      balanca_.processarString(texto);
      peso = balanca_.Peso();
      estavel = balanca_.PesoEstavel();
    }
    ++leituras;
    if (!estavel) ++instaveis;
  }
  const scale::TParametrizacaoPeriferico& parametros() const { return p_; }

  // Starts at a weight no case uses, so a wait on peso cannot succeed before a first reading.
  double peso = -1;
  bool estavel = false;
  int leituras = 0, instaveis = 0;

private:
  scale::TParametrizacaoPeriferico p_;
  scale::TBalanca balanca_;
  scale::TPesagem pesagem_;
};

// Timers, sockets and processes only advance while events are processed, so a plain sleep here
// would stall them. The condition is tested once more after the loop, which counts one that came
// true in the last pass.
bool esperarAte(const std::function<bool()>& condicao, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!condicao() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

// A zero byte must become an empty string; QString(QChar(0)) would be a string of length one
// holding a NUL.
QString texto(char c) { return c ? QString(QChar(c)) : QString(); }

// The weight must be expressible with decimais digits after the comma, because the tests compare
// it with ==: 452.5 fits one decimal, 452.55 would never be reached.
struct Caso {
  Protocol protocolo;
  int decimais;
  double peso;
};

class LinhaReal : public ::testing::TestWithParam<Caso> {
protected:
  // A load rolling on: the frames of a settle of half a second, 40 ms apart.
  std::function<QByteArray()> quadros() {
    // Shared because the returned function outlives this method and std::function may copy it:
    // every copy then advances the same motion.
    auto movimento = std::make_shared<scalesim::WeightMotion>(7);
    // The step of the last digit: 0 decimals give 1, 1 decimal gives 0.1.
    movimento->setResolution(std::pow(10.0, -GetParam().decimais));
    movimento->setSettleSeconds(0.5);
    movimento->moveTo(GetParam().peso);
    // Simulated time moves 0.04 s per call, whatever the real clock does, so the half second of
    // settling takes 13 calls (12.5 rounded up).
    return [movimento, caso = GetParam()] { return scalesim::frame(caso.protocolo, movimento->advance(0.04), caso.decimais); };
  }
  test::ScriptedDialogs dialogs_;
};

TEST_P(LinhaReal, SerialFramesThroughAPseudoTerminalGiveTheStableWeight) {
  test::SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  Janela janela(GetParam().protocolo, GetParam().decimais);
  // A copy: the port set on it does not reach the parameters janela parses with.
  scale::TParametrizacaoPeriferico p = janela.parametros();
  p.PortaComunicacao = par.b();

  serial::SerialPort porta;
  // Declared after the port it points to, so it is destroyed first.
  serial::PacketSplitter pacotes(&porta);
  pacotes.setStartString(texto(static_cast<char>(p.CaracterInicio)));
  pacotes.setStopString(texto(static_cast<char>(p.CaracterFim)));
  pacotes.onPacket = [&](const QString& t) { janela.ler(t); };
  // The reading end is opened before the simulator's end starts to write.
  ASSERT_TRUE(scale::abrirPortaBalanca(&porta, p));

  serial::SerialPort simulador;
  simulador.setPortName(par.a());
  simulador.open();
  auto proximo = quadros();
  QTimer relogio;
  // The lambda holds references to simulador and proximo. Both are declared before the timer, so
  // it is gone before they are.
  QObject::connect(&relogio, &QTimer::timeout, [&] { simulador.write(proximo()); });
  relogio.start(40);

  // More than 12 readings are required besides the right weight, so the wait lasts through the
  // settling frames and cannot end on an early match.
  EXPECT_TRUE(esperarAte([&] { return janela.estavel && janela.peso == GetParam().peso && janela.leituras > 12; }, 8000))
      << "peso " << janela.peso << " estável " << janela.estavel << " leituras " << janela.leituras;
  if (GetParam().protocolo != Protocol::Sequence) {
    EXPECT_GT(janela.instaveis, 0);  // it did move first
  }
  // Closed before the dialogs are checked, so one raised by closing would count too.
  scale::fecharPortaBalanca(&porta);
  EXPECT_TRUE(dialogs_.shown().empty());
}

// Protocol 2 scales are serial only: two of its frames in one socket read are one bad frame.
class LinhaRealRede : public LinhaReal {};

TEST_P(LinhaRealRede, NetworkFramesOverLoopbackGiveTheStableWeight) {
  QTcpServer servidor;
  // Port 0 lets the system pick a free one, read back below with serverPort(), so runs side by
  // side do not collide.
  ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
  Janela janela(GetParam().protocolo, GetParam().decimais);
  scale::TParametrizacaoPeriferico p = janela.parametros();
  p.balancaComunicacao = QStringLiteral("I");
  p.balancaIP = QStringLiteral("127.0.0.1");
  p.balancaIpPorta = servidor.serverPort();

  net::TcpClient socket;
  // No splitter here: what the socket delivers in one read goes to the parser as it came.
  socket.onRead = [&](const QString& t) { janela.ler(t); };
  scale::abrirPortaBalanca(&socket, p);
  ASSERT_TRUE(scale::aguardarConexaoBalanca(&socket));
  // The client being connected does not mean the server has seen it yet, and
  // nextPendingConnection() returns null when nothing is pending.
  ASSERT_TRUE(esperarAte([&] { return servidor.hasPendingConnections(); }, 3000));
  // Owned by servidor and deleted with it, after the timer that writes to it.
  QTcpSocket* balanca = servidor.nextPendingConnection();
  auto proximo = quadros();
  QTimer relogio;
  QObject::connect(&relogio, &QTimer::timeout, [&] { balanca->write(proximo()); });
  relogio.start(40);

  EXPECT_TRUE(esperarAte([&] { return janela.estavel && janela.peso == GetParam().peso && janela.leituras > 12; }, 8000))
      << "peso " << janela.peso << " estável " << janela.estavel;
  scale::fecharPortaBalanca(&socket);
}

// The generator's result becomes part of the test name, so it must be unique within the suite and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Protocolos, LinhaReal,
                         ::testing::Values(Caso{Protocol::Generic, 0, 29740}, Caso{Protocol::Toledo, 1, 452.5},
                                           Caso{Protocol::Lider, 0, 18350}, Caso{Protocol::Sequence, 0, 31020},
                                           Caso{Protocol::Protocol2, 1, 512.3}),
                         [](const auto& info) { return scalesim::protocolName(info.param.protocolo).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Protocolos, LinhaRealRede,
                         ::testing::Values(Caso{Protocol::Generic, 0, 29740}, Caso{Protocol::Toledo, 1, 452.5},
                                           Caso{Protocol::Lider, 0, 18350}, Caso{Protocol::Sequence, 0, 31020}),
                         [](const auto& info) { return scalesim::protocolName(info.param.protocolo).toStdString(); });

// The simulator program itself, started as the demo starts it, read by the module's layer.
TEST(Simulador, IsReadOnAPseudoTerminalAndOnTcp) {
  test::ScriptedDialogs dialogs;
  for (const QString& onde : {QStringLiteral("--new-pty"), QStringLiteral("--tcp=127.0.0.1:0")}) {
    QProcess sim;
    sim.start(QStringLiteral(ZELTA_SCALE_SIM),
              {onde, QStringLiteral("--weight=452.5"), QStringLiteral("--decimals=1"), QStringLiteral("--settle=0.6"),
               QStringLiteral("--interval=40"), QStringLiteral("--frames=500")});
    ASSERT_TRUE(sim.waitForStarted(5000));
    // The program announces its address as its first line of output; nothing can be opened before
    // that.
    ASSERT_TRUE(esperarAte([&] { return sim.canReadLine(); }, 5000));
    // A first word of PTY is followed by a device path, otherwise by host and port.
    const QStringList onde2 = QString::fromLocal8Bit(sim.readLine()).trimmed().split(QLatin1Char(' '));
    ASSERT_GE(onde2.size(), 2);

    Janela janela(Protocol::Generic, 1);
    scale::TParametrizacaoPeriferico p = janela.parametros();
    // Both links exist in either pass but only one is opened; the closing calls below run on both.
    serial::SerialPort porta;
    serial::PacketSplitter pacotes(&porta);
    net::TcpClient socket;
    if (onde2[0] == QStringLiteral("PTY")) {
      p.PortaComunicacao = onde2[1];
      pacotes.setStartString(QStringLiteral("\x02"));
      pacotes.setStopString(QStringLiteral("\x03"));
      pacotes.onPacket = [&](const QString& t) { janela.ler(t); };
      ASSERT_TRUE(scale::abrirPortaBalanca(&porta, p));
    } else {
      const QString hostPorta = onde2[1];
      p.balancaIP = hostPorta.section(QLatin1Char(':'), 0, 0);
      p.balancaIpPorta = hostPorta.section(QLatin1Char(':'), 1).toInt();
      socket.onRead = [&](const QString& t) { janela.ler(t); };
      scale::abrirPortaBalanca(&socket, p);
      ASSERT_TRUE(scale::aguardarConexaoBalanca(&socket));
    }
    EXPECT_TRUE(esperarAte([&] { return janela.estavel && janela.peso == 452.5; }, 8000))
        << qPrintable(onde) << " peso " << janela.peso;
    // The link is closed before the program is killed, so its end does not reach an open link.
    scale::fecharPortaBalanca(&porta);
    scale::fecharPortaBalanca(&socket);
    sim.kill();
    // Lets the process end before its QProcess object is destroyed at the end of the pass.
    sim.waitForFinished(3000);
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
