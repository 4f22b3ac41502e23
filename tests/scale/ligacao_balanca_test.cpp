// The scale going away: a pseudo-terminal whose other end closes, a serial scale that falls
// silent, a network scale that closes its end or stops sending, a refused connection, an attempt
// that gets no answer. Each is told, and no weight read before it is offered as current.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/net/tcp_client.h"
#include "platform/serial/packet_splitter.h"
#include "platform/serial/serial_port.h"
#include "scale/rotinas.h"
#include "socat_pair.h"
#include "support/scripted_dialogs.h"

using namespace zelta;

namespace {

const QByteArray kQuadro =
    "\x02"
    "E029740\x03";  // 29 740 kg, stable

bool esperarAte(const std::function<bool()>& condicao, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!condicao() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

void esperar(int ms) {
  esperarAte([] { return false; }, ms);
}

// The reading side of a weighing window: the generic parser fed with every frame, which forgets
// its readings when the layer says the scale stopped giving weights.
struct Janela {
  explicit Janela(QObject* componente) {
    balanca.PosicaoCaracterEstabilizacao = 2;
    balanca.CaracterPesoEstavel = QStringLiteral("E");
    balanca.PosicaoInicioPeso = 3;
    balanca.TamanhoPeso = 6;
    balanca.UtilizaEstabilizacaoBalanca = 1;
    scale::observarLigacaoBalanca(componente, &contexto, [this](const QString& mensagem) {
      balanca.reiniciarLeituras();
      avisos << mensagem;
    });
  }
  void ler(const QString& quadro) {
    ++quadros;
    balanca.processarString(quadro);
  }
  bool pesando() const { return balanca.pesoEstavelRecente() && balanca.Peso() == 29740; }

  QObject contexto;
  scale::TBalanca balanca;
  QStringList avisos;
  int quadros = 0;
};

// A serial scale on a socat pair: the module reads one end through the port and the packet
// splitter, the scale writes a frame every 40 ms to the other.
class BalancaSerial : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(par_.ok()) << qPrintable(par_.error());
    pacotes_.setStartString(QStringLiteral("\x02"));
    pacotes_.setStopString(QStringLiteral("\x03"));
    pacotes_.onPacket = [this](const QString& q) { janela_.ler(q); };
    porta_.setPortName(par_.b());
    porta_.open();
    balanca_.setPortName(par_.a());
    balanca_.open();
    QObject::connect(&relogio_, &QTimer::timeout, [this] { balanca_.write(kQuadro); });
    relogio_.start(40);
  }

  test::ScriptedDialogs dialogs_;
  test::SocatPair par_;
  serial::SerialPort porta_;
  serial::PacketSplitter pacotes_{&porta_};
  Janela janela_{&porta_};
  serial::SerialPort balanca_;
  QTimer relogio_;
};

TEST_F(BalancaSerial, APulledScaleIsToldAndItsWeightForgotten) {
  porta_.setSilenceTimeout(0);  // only the loss of the device can tell it here
  ASSERT_TRUE(esperarAte([&] { return janela_.pesando(); }, 5000));
  relogio_.stop();
  par_.stop();  // the terminals go away, as an adapter pulled out
  ASSERT_TRUE(esperarAte([&] { return !janela_.avisos.isEmpty(); }, 3000));
  EXPECT_TRUE(janela_.avisos[0].startsWith(QStringLiteral("Balança desconectada: a porta \"%1\"").arg(par_.b())))
      << qPrintable(janela_.avisos[0]);
  EXPECT_FALSE(porta_.connected());
  EXPECT_DOUBLE_EQ(janela_.balanca.Peso(), 0);
  EXPECT_FALSE(janela_.balanca.pesoEstavelRecente());
  esperar(200);
  EXPECT_EQ(janela_.avisos.size(), 1);
}

// A cable pulled gives no sign on a serial line but silence. Half a frame sent before the gap and
// the rest after it must not make a frame, and the silence is told once, however long it lasts.
TEST_F(BalancaSerial, ASilentScaleIsToldOnceAndReadAgainWhenItTalks) {
  porta_.setSilenceTimeout(300);
  ASSERT_TRUE(esperarAte([&] { return janela_.pesando(); }, 5000));
  janela_.avisos.clear();  // a machine too busy to read for a moment is not what is tested here
  relogio_.stop();
  balanca_.write(
      "\x02"
      "E02");
  QElapsedTimer calada;
  calada.start();
  ASSERT_TRUE(esperarAte([&] { return !janela_.avisos.isEmpty(); }, 3000));
  EXPECT_GE(calada.elapsed(), 270);  // timers may fire a little early
  EXPECT_EQ(janela_.avisos[0],
            QStringLiteral("Balança sem comunicação: nenhum peso recebido há 0,3 s. "
                           "O peso lido antes não vale mais."));
  EXPECT_TRUE(porta_.connected());
  EXPECT_TRUE(porta_.isSilent());
  EXPECT_FALSE(janela_.balanca.pesoEstavelRecente());
  EXPECT_DOUBLE_EQ(janela_.balanca.Peso(), 0);

  esperar(700);
  EXPECT_EQ(janela_.avisos.size(), 1);

  const int quadros = janela_.quadros;
  balanca_.write("9740\x03");
  esperar(150);
  EXPECT_EQ(janela_.quadros, quadros) << "a frame was made of text from both sides of the gap";
  EXPECT_FALSE(janela_.balanca.pesoEstavelRecente());

  relogio_.start(40);
  EXPECT_TRUE(esperarAte([&] { return janela_.pesando(); }, 3000));
  EXPECT_FALSE(porta_.isSilent());
  EXPECT_LT(porta_.msSinceLastData(), 300);
}

// The simulator program itself, as the demo runs it, going away under the module's reading.
struct SimuladorCase {
  const char* nome;
  const char* onde;                       // --new-pty or --tcp=…
  std::function<void(QProcess&)> perder;  // kill it, or tell it to stop sending
  QString aviso;
};

class SimuladorPerdido : public ::testing::TestWithParam<SimuladorCase> {};

TEST_P(SimuladorPerdido, IsToldAndItsLastWeightIsNotCurrent) {
  test::ScriptedDialogs dialogs;
  QProcess sim;
  sim.start(QStringLiteral(ZELTA_SCALE_SIM),
            {QString::fromLatin1(GetParam().onde), QStringLiteral("--weight=29740"), QStringLiteral("--still"),
             QStringLiteral("--interval=40"), QStringLiteral("--frames=2000")});
  ASSERT_TRUE(sim.waitForStarted(5000));
  ASSERT_TRUE(esperarAte([&] { return sim.canReadLine(); }, 5000));
  const QStringList onde = QString::fromLocal8Bit(sim.readLine()).trimmed().split(QLatin1Char(' '));
  ASSERT_GE(onde.size(), 2);
  serial::SerialPort porta;
  porta.setSilenceTimeout(500);
  serial::PacketSplitter pacotes(&porta);
  net::TcpClient socket;
  socket.setSilenceTimeout(500);
  const bool serial = onde[0] == QStringLiteral("PTY");
  Janela janela(serial ? static_cast<QObject*>(&porta) : &socket);
  if (serial) {
    pacotes.setStartString(QStringLiteral("\x02"));
    pacotes.setStopString(QStringLiteral("\x03"));
    pacotes.onPacket = [&](const QString& q) { janela.ler(q); };
    porta.setPortName(onde[1]);
    porta.open();
  } else {
    socket.onRead = [&](const QString& t) { janela.ler(t); };
    socket.setHost(onde[1].section(QLatin1Char(':'), 0, 0));
    socket.setPort(onde[1].section(QLatin1Char(':'), 1).toInt());
    socket.open();
  }
  ASSERT_TRUE(esperarAte([&] { return janela.pesando(); }, 8000));
  janela.avisos.clear();  // a machine too busy to read for a moment is not what is tested here
  GetParam().perder(sim);
  ASSERT_TRUE(esperarAte([&] { return !janela.avisos.isEmpty(); }, 3000));
  EXPECT_TRUE(janela.avisos[0].startsWith(GetParam().aviso)) << qPrintable(janela.avisos[0]);
  EXPECT_FALSE(janela.balanca.pesoEstavelRecente());
  sim.kill();
  sim.waitForFinished(3000);
}

INSTANTIATE_TEST_SUITE_P(Casos, SimuladorPerdido,
                         ::testing::Values(SimuladorCase{"KilledOnAPseudoTerminal", "--new-pty",
                                                         [](QProcess& p) {
                                                           p.kill();
                                                           p.waitForFinished(3000);
                                                         },
                                                         QStringLiteral("Balança desconectada")},
                                           SimuladorCase{"KilledOnTcp", "--tcp=127.0.0.1:0",
                                                         [](QProcess& p) {
                                                           p.kill();
                                                           p.waitForFinished(3000);
                                                         },
                                                         QStringLiteral("Sem comunicação com a balança")},
                                           SimuladorCase{
                                               "MutedOnTcp", "--tcp=127.0.0.1:0", [](QProcess& p) { p.write("mute\n"); },
                                               QStringLiteral("Balança sem comunicação: nenhum peso recebido há 0,5 s.")}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A network scale on loopback that sends a frame every 40 ms until the case makes it go away.
struct PerdaRede {
  const char* nome;
  std::function<void(QTcpSocket* balanca, QTimer& relogio)> perder;
  QString aviso;  // how the message starts
  bool continuaConectado;
};

class BalancaRede : public ::testing::TestWithParam<PerdaRede> {
protected:
  test::ScriptedDialogs dialogs_;
};

TEST_P(BalancaRede, GoingAwayIsToldAndNoEarlierWeightStaysCurrent) {
  QTcpServer servidor;
  ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
  net::TcpClient socket;
  socket.setSilenceTimeout(300);
  Janela janela(&socket);
  socket.onRead = [&](const QString& t) { janela.ler(t); };
  socket.setHost(QStringLiteral("127.0.0.1"));
  socket.setPort(servidor.serverPort());
  socket.open();
  ASSERT_TRUE(esperarAte([&] { return socket.active() && servidor.hasPendingConnections(); }, 5000));
  QTcpSocket* balanca = servidor.nextPendingConnection();
  QTimer relogio;
  QObject::connect(&relogio, &QTimer::timeout, [&] { balanca->write(kQuadro); });
  relogio.start(40);
  ASSERT_TRUE(esperarAte([&] { return janela.pesando(); }, 5000));
  janela.avisos.clear();  // a machine too busy to read for a moment is not what is tested here
  GetParam().perder(balanca, relogio);
  ASSERT_TRUE(esperarAte([&] { return !janela.avisos.isEmpty(); }, 3000));
  EXPECT_TRUE(janela.avisos[0].startsWith(GetParam().aviso)) << qPrintable(janela.avisos[0]);
  EXPECT_EQ(socket.active(), GetParam().continuaConectado);
  esperar(400);  // whatever was still on its way has been read by now
  EXPECT_DOUBLE_EQ(janela.balanca.Peso(), 0);
  EXPECT_FALSE(janela.balanca.pesoEstavelRecente());
  EXPECT_EQ(janela.avisos.size(), 1);
  scale::fecharPortaBalanca(&socket);
}

INSTANTIATE_TEST_SUITE_P(Casos, BalancaRede,
                         ::testing::Values(
                             // Its last frame comes with the close: it is read before the loss is told, not after.
                             PerdaRede{"ThePeerClosesRightAfterAFrame",
                                       [](QTcpSocket* b, QTimer& r) {
                                         r.stop();
                                         b->write(kQuadro);
                                         b->disconnectFromHost();
                                       },
                                       QStringLiteral("Sem comunicação com a balança \"127.0.0.1:"), false},
                             PerdaRede{"ThePeerStopsSending", [](QTcpSocket*, QTimer& r) { r.stop(); },
                                       QStringLiteral("Balança sem comunicação: nenhum peso recebido há 0,3 s."), true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(BalancaRedeConexao, ARefusedConnectionIsToldInPortuguese) {
  test::ScriptedDialogs dialogs;
  quint16 porta = 0;
  {
    QTcpServer servidor;  // a port nobody listens on any more
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    porta = servidor.serverPort();
  }
  net::TcpClient socket;
  Janela janela(&socket);
  QStringList erros;
  socket.onError = [&](const QString& m) { erros << m; };
  int perdas = 0;
  QObject::connect(&socket, &net::TcpClient::connectionLost, [&] { ++perdas; });
  socket.setHost(QStringLiteral("127.0.0.1"));
  socket.setPort(porta);
  socket.open();
  ASSERT_TRUE(esperarAte([&] { return !janela.avisos.isEmpty(); }, 3000));
  ASSERT_EQ(erros.size(), 1);
  EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Conexão recusada por 127.0.0.1:%1. (").arg(porta))) << qPrintable(erros[0]);
  EXPECT_EQ(
      janela.avisos[0],
      QStringLiteral("Sem comunicação com a balança \"127.0.0.1:%1\". O peso lido antes não vale mais.\n").arg(porta) + erros[0]);
  EXPECT_EQ(socket.lastError(), erros[0]);
  EXPECT_FALSE(socket.opening());
  EXPECT_EQ(perdas, 0);  // it never was connected
}

// A listener whose queue is full and never accepted: a connection attempt to it gets no answer
// (its SYN is dropped), as a scale behind a dead link. Freeing it lets an attempt still alive
// through at its next retry, a second later.
class OuvinteSemResposta {
public:
  OuvinteSemResposta() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);  // accept() never waits
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd_, 0) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    porta_ = ntohs(a.sin_port);
    for (int i = 0; i < 16 && !cheio_; ++i) {
      const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      enchimento_.push_back(c);
      pollfd p{c, POLLOUT, 0};
      cheio_ = ::poll(&p, 1, 300) == 0;
    }
  }
  ~OuvinteSemResposta() {
    liberar();
    if (fd_ >= 0) ::close(fd_);
  }
  bool cheio() const { return cheio_; }
  quint16 porta() const { return porta_; }
  void liberar() {
    for (int c : enchimento_) ::close(c);
    enchimento_.clear();
    aceitar();
    ::listen(fd_, 16);
  }
  // Connections that got through since (accepted and closed).
  int aceitar() {
    int n = 0;
    for (int c; (c = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; ++n) ::close(c);
    return n;
  }

private:
  int fd_ = -1;
  quint16 porta_ = 0;
  bool cheio_ = false;
  std::vector<int> enchimento_;
};

TEST(BalancaRedeConexao, ClosingTheScaleCancelsAnAttemptStillUnderWay) {
  test::ScriptedDialogs dialogs;
  OuvinteSemResposta ouvinte;
  ASSERT_TRUE(ouvinte.cheio()) << "the listener's queue could not be filled";
  net::TcpClient socket;
  socket.setConnectTimeout(0);  // the system's own: only close() may end it
  int conectou = 0, erros = 0;
  QObject::connect(&socket, &net::TcpClient::connected, [&] { ++conectou; });
  QObject::connect(&socket, &net::TcpClient::errorOccurred, [&] { ++erros; });
  socket.setHost(QStringLiteral("127.0.0.1"));
  socket.setPort(ouvinte.porta());
  socket.open();
  esperar(300);
  ASSERT_TRUE(socket.opening());
  ASSERT_FALSE(socket.active());
  scale::fecharPortaBalanca(&socket);
  EXPECT_FALSE(socket.opening());

  ouvinte.liberar();
  esperar(1800);  // past the attempt's first retry
  EXPECT_EQ(ouvinte.aceitar(), 0);
  EXPECT_EQ(conectou, 0);
  EXPECT_EQ(erros, 0);  // closing is no failure
  EXPECT_FALSE(socket.active());
}

TEST(BalancaRedeConexao, AnAttemptWithoutAnswerEndsAtItsTimeOut) {
  test::ScriptedDialogs dialogs;
  OuvinteSemResposta ouvinte;
  ASSERT_TRUE(ouvinte.cheio()) << "the listener's queue could not be filled";
  net::TcpClient socket;
  socket.setConnectTimeout(400);
  Janela janela(&socket);
  socket.setHost(QStringLiteral("127.0.0.1"));
  socket.setPort(ouvinte.porta());
  QElapsedTimer relogio;
  relogio.start();
  socket.open();
  ASSERT_TRUE(esperarAte([&] { return !janela.avisos.isEmpty(); }, 3000));
  EXPECT_GE(relogio.elapsed(), 360);  // timers may fire a little early
  EXPECT_TRUE(janela.avisos[0].endsWith(QStringLiteral("\n127.0.0.1:%1 não respondeu em 0,4 s.").arg(ouvinte.porta())))
      << qPrintable(janela.avisos[0]);
  EXPECT_FALSE(socket.opening());
  ouvinte.liberar();
  esperar(1500);
  EXPECT_EQ(ouvinte.aceitar(), 0);
}

}  // namespace
