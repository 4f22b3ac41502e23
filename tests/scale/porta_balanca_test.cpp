// Opening, closing and probing the scale's connection on real pseudo-terminals and loopback TCP.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QStandardPaths>
#include <sys/stat.h>
#include <functional>

#include "platform/net/tcp_client.h"
#include "platform/serial/io_wait.h"
#include "platform/serial/port_names.h"
#include "platform/serial/serial_port.h"
#include "scale/porta_balanca.h"
#include "socat_pair.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

using namespace zelta;
using namespace zelta::scale;

namespace {

// Runs the event loop until the condition holds or the time is up.
bool esperarAte(const std::function<bool()>& condicao, int ms = 5000) {
  // Sockets and timers deliver their signals from the event loop, so a plain sleep would wait in
  // vain. The condition is evaluated once more at the end, which counts a success in the last
  // pass; it must therefore be harmless to call repeatedly.
  QElapsedTimer clock;
  clock.start();
  while (!condicao() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

// A configuration folder of its own (XDG_CONFIG_HOME) and a temporary one (TMPDIR), the scripted
// message boxes.
class PortaBalanca : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    ASSERT_TRUE(config_.isValid());
    // The environment belongs to the whole process, so the former values are kept for TearDown to
    // put back.
    oldTmp_ = qgetenv("TMPDIR");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("TMPDIR", tmp_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  }
  void TearDown() override {
    qputenv("TMPDIR", oldTmp_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    // Port overrides outlive the test object; left in place, they would redirect port names in the
    // tests that follow.
    serial::setPortOverrides({});
  }
  // The location is looked up on each call, so it follows a later change of XDG_CONFIG_HOME. The
  // closing slash lets callers append a file name, but has to be stripped before the folder itself
  // is examined.
  static QString pastaConfiguracao() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/TERVANTA/");
  }
  // Parametrizado is what makes abrirPortaBalanca try to open the port; without it, the stored
  // settings are loaded and nothing is opened.
  TParametrizacaoPeriferico serialEm(const QString& porta) {
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacao = porta;
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    p.Paridade = ppNenhum;
    return p;
  }

  QTemporaryDir tmp_, config_;
  QByteArray oldTmp_, oldConfig_;
  test::ScriptedDialogs dialogs_;
};

struct LinhaCase {
  int bitsSegundos, bitsDados;
  double bitsParada;
  TParidadePeriferico paridade;
  TControleFluxo fluxo;
  serial::PortSettings esperado;  // from a port that had 2400 baud and 7 data bits
};

// Each row starts at 2400 baud and 7 data bits, values that no row asks for together. In the
// second row 7200 baud and 9 data bits are not accepted, so 2400 and 7 remain while its parity,
// stop bits and flow control still apply. Stop bits behave differently: the 0 in the fourth row
// becomes two stop bits instead of leaving the port's value.
TEST_F(PortaBalanca, TheLineSettingsComeFromTheParametersAndOddValuesLeaveThePorts) {
  test::SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  using serial::FlowControl;
  using serial::Parity;
  using serial::StopBits;
  const LinhaCase casos[] = {
      {9600, 8, 1, ppNenhum, cfNenhum, {par.b(), 9600, 8, StopBits::One, Parity::None, FlowControl::None}},
      {7200, 9, 1.5, ppImpar, cfSoftware, {par.b(), 2400, 7, StopBits::OneAndHalf, Parity::Odd, FlowControl::Software}},
      {19200, 5, 2, ppPar, cfHardware, {par.b(), 19200, 5, StopBits::Two, Parity::Even, FlowControl::Hardware}},
      {115200, 6, 0, ppMarca, cfNenhum, {par.b(), 115200, 6, StopBits::Two, Parity::Mark, FlowControl::None}},
      {4800, 7, 1, ppEspaco, cfNenhum, {par.b(), 4800, 7, StopBits::One, Parity::Space, FlowControl::None}}};
  for (const LinhaCase& c : casos) {
    serial::SerialPort porta;
    porta.setBaudRate(2400);
    porta.setDataBits(7);
    TParametrizacaoPeriferico p = serialEm(par.b());
    p.BitsSegundos = c.bitsSegundos;
    p.BitsDados = c.bitsDados;
    p.BitsParada = c.bitsParada;
    p.Paridade = c.paridade;
    p.ControleFluxo = c.fluxo;
    EXPECT_TRUE(abrirPortaBalanca(&porta, p)) << c.bitsSegundos;
    EXPECT_TRUE(porta.connected());
    EXPECT_EQ(porta.settings(), c.esperado) << c.bitsSegundos;
    // The rows share one pseudo-terminal, and a port still held would make the next row fail as
    // busy.
    fecharPortaBalanca(&porta);
  }
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(PortaBalanca, AMissingOrBusyPortIsToldAndNothingIsOpened) {
  test::SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  // The override gives COM3 a path that does not exist, so the result does not depend on the
  // machine's own ports.
  serial::setPortOverrides({{QStringLiteral("COM3"), QStringLiteral("/nonexistent/ttyZELTA")}});
  serial::SerialPort porta;
  EXPECT_FALSE(abrirPortaBalanca(&porta, serialEm(QStringLiteral("COM3"))));
  EXPECT_FALSE(porta.connected());

  serial::SerialPort outra;  // another program holds the port
  outra.setPortName(par.b());
  outra.open();
  // A held port counts as not existing, which is why the message speaks of both cases. Once it is
  // released the same name is found again.
  EXPECT_FALSE(portaSerialExiste(par.b()));
  EXPECT_FALSE(abrirPortaBalanca(&porta, serialEm(par.b())));
  outra.close();
  EXPECT_TRUE(portaSerialExiste(par.b()));

  // Two failed openings gave two messages; the two calls to portaSerialExiste showed none.
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].title, QStringLiteral(".:: Advertência ::."));
  EXPECT_EQ(dialogs_.shown()[0].text,
            QStringLiteral("Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível."));
  EXPECT_EQ(dialogs_.shown()[1].text,
            QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(par.b()));
}

TEST_F(PortaBalanca, ClosingStoresTheSettingsThatAWorkstationWithoutParametersLoads) {
  test::SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  serial::SerialPort porta;
  // 4800 baud and even parity differ from what serialEm sets, so finding them in the second port
  // shows that they came from the file.
  TParametrizacaoPeriferico p = serialEm(par.b());
  p.BitsSegundos = 4800;
  p.Paridade = ppPar;
  ASSERT_TRUE(abrirPortaBalanca(&porta, p));
  fecharPortaBalanca(&porta);
  EXPECT_FALSE(porta.connected());
  const QString ini = pastaConfiguracao() + QStringLiteral("PORT.INI");
  ASSERT_TRUE(QFile::exists(ini));
  EXPECT_TRUE(ini.startsWith(config_.path() + QLatin1Char('/')));

  serial::SerialPort outra;
  EXPECT_FALSE(abrirPortaBalanca(&outra, TParametrizacaoPeriferico{}));  // loads, opens nothing
  EXPECT_FALSE(outra.connected());
  EXPECT_EQ(outra.settings(), porta.settings());
  EXPECT_EQ(outra.portName(), par.b());

  // The missing separator is added; otherwise the file name would be glued to the folder's name
  // and land beside it.
  gravarConfiguracaoPorta(&outra, tmp_.path(), QStringLiteral("OUTRO.INI"));  // a directory without "/"
  EXPECT_TRUE(QFile::exists(tmp_.filePath(QStringLiteral("OUTRO.INI"))));
  // The path given as a folder is a regular file, so nothing can be written below it. The call has
  // to return quietly, without a message.
  gravarConfiguracaoPorta(&outra, tmp_.filePath(QStringLiteral("OUTRO.INI")), QStringLiteral("PORT.INI"));  // ignored
  EXPECT_TRUE(dialogs_.shown().empty());
}

// The port settings are the user's own: kept in a folder only the user can enter, never in the
// temporary folder every user shares, and never through a link someone else may have laid.
struct PastaCase {
  // Each case lays something at the folder's path before it is first used. The second argument is
  // another folder, the target a link could lead to; usada tells whether the folder must be
  // accepted.
  const char* nome;
  std::function<void(const QString& pasta, const QString& outroLugar)> preparar;
  bool usada;
};

TEST_F(PortaBalanca, ThePortSettingsLiveInAPrivateFolderOfTheUser) {
  // A missing folder is created and one open to everyone is narrowed to its owner. A link or a
  // plain file at that path is refused, with no other place used instead.
  const PastaCase casos[] = {{"Missing", [](const QString&, const QString&) {}, true},
                             {"OpenToEveryone",
                              [](const QString& pasta, const QString&) {
                                QDir().mkpath(pasta);
                                ::chmod(QFile::encodeName(pasta).constData(), 0777);
                              },
                              true},
                             {"ALinkToAnotherFolder",
                              [](const QString& pasta, const QString& outroLugar) {
                                // Without cleanPath the trailing slash would make absolutePath
                                // return the folder itself; mkpath would then create it, and the
                                // link could not be laid there.
                                QDir().mkpath(QFileInfo(QDir::cleanPath(pasta)).absolutePath());
                                QFile::link(outroLugar, QDir::cleanPath(pasta));
                              },
                              false},
                             {"AFileInItsPlace",
                              [](const QString& pasta, const QString&) {
                                QDir().mkpath(QFileInfo(QDir::cleanPath(pasta)).absolutePath());
                                QFile f(QDir::cleanPath(pasta));
                                f.open(QIODevice::WriteOnly);
                              },
                              false}};
  for (const PastaCase& c : casos) {
    SCOPED_TRACE(c.nome);
    // Both folders are created under TMPDIR, which is tmp_ here, and removed at the end of each
    // pass. The check after the loop that tmp_ is empty relies on this.
    QTemporaryDir config, outroLugar;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ::chmod(QFile::encodeName(outroLugar.path()).constData(), 0777);
    const QString pasta = pastaConfiguracao();
    c.preparar(pasta, outroLugar.path());

    // An empty string is how a refused folder is reported.
    EXPECT_EQ(diretorioConfiguracaoPorta(), c.usada ? pasta : QString());
    serial::SerialPort porta;
    porta.setPortName(QStringLiteral("COM4"));
    // An empty directory argument selects the private folder, the same choice that closing a port
    // relies on.
    gravarConfiguracaoPorta(&porta, QString(), QStringLiteral("PORT.INI"));
    EXPECT_EQ(QFile::exists(pasta + QStringLiteral("PORT.INI")), c.usada);
    EXPECT_FALSE(QFile::exists(outroLugar.filePath(QStringLiteral("PORT.INI"))));
    if (c.usada) {
      struct stat st {};
      // lstat looks at the entry itself, where stat would follow a link. The slash is removed
      // because a path ending in one is resolved through the link as well.
      ASSERT_EQ(::lstat(QFile::encodeName(QDir::cleanPath(pasta)).constData(), &st), 0);
      // The mask drops the file type and keeps the permission and special bits, so 0700 means
      // access for the owner and nobody else.
      EXPECT_EQ(st.st_mode & 07777, 0700u);
      serial::SerialPort outra;  // read back from where it was written
      EXPECT_FALSE(abrirPortaBalanca(&outra, TParametrizacaoPeriferico{}));
      EXPECT_EQ(outra.portName(), QStringLiteral("COM4"));
    } else {
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(outroLugar.path()).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0777u);  // the other folder is left as it was
    }
  }
  EXPECT_TRUE(QDir(tmp_.path()).isEmpty());  // nothing in the shared temporary folder
  EXPECT_TRUE(dialogs_.shown().empty());
}

// The device is passed as a plain QObject and its real type decides how it is opened. An object of
// neither kind and a null pointer both end in the same message and a false result.
TEST_F(PortaBalanca, AnUnknownDeviceIsTold) {
  QObject qualquer;
  EXPECT_FALSE(abrirPortaBalanca(&qualquer, serialEm(QStringLiteral("COM1"))));
  EXPECT_FALSE(abrirPortaBalanca(nullptr, serialEm(QStringLiteral("COM1"))));
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].title, QStringLiteral(".:: Advertência ::."));
  EXPECT_EQ(dialogs_.shown()[0].text, QStringLiteral("Dispositivo desconhecido.\nEntre em contato com o suporte técnico!"));
}

TEST_F(PortaBalanca, ANetworkScaleConnectsAndAnUnreachableOneIsTold) {
  QTcpServer servidor;
  // Port 0 lets the system choose a free port, so parallel runs do not collide.
  ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
  TParametrizacaoPeriferico p;
  p.Parametrizado = true;
  // "I" selects the network connection, where balancaIP and balancaIpPorta replace the serial
  // settings.
  p.balancaComunicacao = QStringLiteral("I");
  p.balancaIP = QStringLiteral("127.0.0.1");
  p.balancaIpPorta = static_cast<int>(servidor.serverPort());
  net::TcpClient socket;
  QString recebido;
  // TCP keeps no message boundaries, so the frame may come in pieces and has to be gathered.
  socket.onRead = [&](const QString& t) { recebido += t; };
  // False is no failure here: the connection is still being made when the call returns.
  // aguardarConexaoBalanca waits for the outcome, so a caller needs both calls in this order.
  EXPECT_FALSE(abrirPortaBalanca(&socket, p));
  EXPECT_TRUE(aguardarConexaoBalanca(&socket));
  ASSERT_TRUE(esperarAte([&] { return servidor.hasPendingConnections(); }));
  // The server owns this socket and deletes it, so the test must not.
  QTcpSocket* balanca = servidor.nextPendingConnection();
  balanca->write(
      "\x02"
      "E029740\x03");
  EXPECT_TRUE(esperarAte([&] {
    return recebido ==
        QStringLiteral(
               "\x02"
               "E029740\x03");
  }));
  fecharPortaBalanca(&socket);
  EXPECT_FALSE(socket.active());

  servidor.close();  // nobody listens any more
  // Opening returns false just as it did for the reachable server; it is the wait that tells them
  // apart. The two calls together show one message.
  EXPECT_FALSE(abrirPortaBalanca(&socket, p));
  EXPECT_FALSE(aguardarConexaoBalanca(&socket));
  p.balancaIP = QStringLiteral("not a host!");
  // A malformed host name fails with a different message, which carries the reason on a second
  // line.
  abrirPortaBalanca(&socket, p);
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text,
            QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.")
                .arg(p.balancaIpPorta));
  EXPECT_TRUE(dialogs_.shown()[1].text.startsWith(
      QStringLiteral("Não foi possível abrir a porta de comunicação \"not a host!:%1\n").arg(p.balancaIpPorta)));
}

// A window's reading handler pauses (TempoEspera) before it parses; what arrives meanwhile waits.
TEST_F(PortaBalanca, DataArrivingDuringAPauseIsDeliveredAfterItInOrder) {
  QTcpServer servidor;
  ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
  net::TcpClient socket;
  socket.setHost(QStringLiteral("127.0.0.1"));
  socket.setPort(servidor.serverPort());
  QString recebido;
  // The depth rises on entry to the handler and falls on exit. If data arriving in the pause
  // called the handler again, the maximum would reach 2, and the later text would be appended
  // before the earlier.
  int profundidade = 0, maisFundo = 0;
  socket.onRead = [&](const QString& t) {
    maisFundo = std::max(maisFundo, ++profundidade);
    io::pause(60);
    recebido += t;
    --profundidade;
  };
  socket.open();
  ASSERT_TRUE(esperarAte([&] { return socket.active() && servidor.hasPendingConnections(); }));
  QTcpSocket* balanca = servidor.nextPendingConnection();
  QString enviado;
  QTimer escritor;
  int n = 0;
  // Fifteen pieces, "<0>" to "<14>", leave 10 ms apart while each handler call takes 60 ms, so
  // several arrive during one pause. The numbers make a lost, repeated or misplaced piece visible
  // in the comparison.
  QObject::connect(&escritor, &QTimer::timeout, [&] {
    if (n >= 15) return escritor.stop();
    const QByteArray quadro = "<" + QByteArray::number(n++) + ">";
    enviado += QString::fromLatin1(quadro);
    balanca->write(quadro);
  });
  escritor.start(10);
  // The count must be part of the condition: before the first tick both strings are empty and
  // would already be equal.
  EXPECT_TRUE(esperarAte([&] { return n >= 15 && recebido == enviado; }, 8000));
  EXPECT_EQ(maisFundo, 1);
}

// Detection probes the component's port, then COM1…COM20; names that lead nowhere are skipped.
class Deteccao : public PortaBalanca {
protected:
  // The base SetUp runs first because it prepares the folders and the environment used when a port
  // is closed or its settings are stored.
  void SetUp() override {
    PortaBalanca::SetUp();
    ASSERT_TRUE(par_.ok()) << qPrintable(par_.error());
    QMap<QString, QString> mapa;
    // Every probed name is first sent to a path that does not exist, so no real port of the
    // machine is touched. COM7 is inserted after the loop because a later insert replaces the
    // earlier entry, leaving it the one name that leads to the scale.
    for (const QString& nome : serial::probedPortNames()) mapa.insert(nome, QStringLiteral("/nonexistent/") + nome);
    mapa.insert(QStringLiteral("COM7"), par_.b());
    serial::setPortOverrides(mapa);
    db_.exec("INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Teste')");
    db_.exec("INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa) VALUES (81, 'E1', 7)");
    // The stored port is COM3, which leads nowhere, so detection has something to correct.
    db_.exec(
        "INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, porta, "
        "detectar_porta_serial) VALUES (71, 81, 'COM3', 1)");
    p_ = carregarParametrizacaoPeriferico(db_.database(), 7, QStringLiteral("E1"));
    // The scale: a frame every 20 ms on the other end of the pair.
    balanca_.setPortName(par_.a());
    balanca_.open();
    // Bytes written to one end of the pair are read at the other, where COM7 points. The timer
    // ticks only while events are processed, so the frames arrive only if detection keeps the
    // event loop running as it listens.
    QObject::connect(&relogio_, &QTimer::timeout, [this] {
      balanca_.write(
          "\x02"
          "E029740\x03");
    });
    relogio_.start(20);
  }
  // Reads the row again from the database, since p_ is a copy loaded earlier and would not prove
  // that anything was stored.
  std::string portaGravada() {
    return db_.scalar("SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 71");
  }

  // Members are destroyed in reverse order: the timer goes first, so no tick can write to a port
  // that is already gone, and the pair outlives the port opened on it.
  test::SocatPair par_;
  test::TestDatabase db_;
  TParametrizacaoPeriferico p_;
  serial::SerialPort balanca_;
  QTimer relogio_;
};

TEST_F(Deteccao, APortFoundThatDiffersFromTheParametersIsStored) {
  ASSERT_EQ(p_.PortaComunicacao, QStringLiteral("COM3"));
  serial::SerialPort porta;
  porta.setPortName(p_.PortaComunicacao);
  // COM3 is tried first and fails, then the numbered names are tried until COM7 delivers data. The
  // new name goes to the database and the port is left open, ready for weighing.
  detectarPortaSerial(db_.database(), p_, &porta);
  EXPECT_EQ(portaGravada(), "COM7");
  EXPECT_EQ(porta.portName(), QStringLiteral("COM7"));
  EXPECT_TRUE(porta.connected());
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(Deteccao, WhenTheCurrentPortAnswersNothingIsStored) {
  serial::SerialPort porta;
  porta.setPortName(QStringLiteral("COM7"));
  // The component already has COM7 while the parameters say COM3. Since its own port answers, the
  // search ends there, and the difference alone does not cause a write.
  detectarPortaSerial(db_.database(), p_, &porta);
  EXPECT_EQ(portaGravada(), "COM3");
  EXPECT_EQ(porta.portName(), QStringLiteral("COM7"));
}

TEST_F(Deteccao, WhenNoPortAnswersTheUserIsToldAndNothingIsStored) {
  // COM7 can still be opened but is silent now, so this also shows that opening a port is not
  // enough to count as finding the scale.
  relogio_.stop();
  serial::SerialPort porta;
  porta.setPortName(QStringLiteral("COM3"));
  detectarPortaSerial(db_.database(), p_, &porta);
  EXPECT_EQ(portaGravada(), "COM3");
  // The component keeps the last name tried, not the one it started with; the stored parameter
  // stays at COM3.
  EXPECT_EQ(porta.portName(), QStringLiteral("COM20"));
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, QStringLiteral("Atenção"));
  EXPECT_EQ(dialogs_.shown()[0].text,
            QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na "
                           "Estação de Trabalho!!"));

  TParametrizacaoPeriferico semDeteccao = p_;  // detection off: the port is left alone
  semDeteccao.detectar_porta_serial = 0;
  // The previous search left COM20 here. The scale is still silent, so another search would end at
  // COM20 again, and finding COM3 afterwards shows that none took place.
  porta.setPortName(QStringLiteral("COM3"));
  detectarPortaSerial(db_.database(), semDeteccao, &porta);
  EXPECT_EQ(porta.portName(), QStringLiteral("COM3"));
}

}  // namespace
