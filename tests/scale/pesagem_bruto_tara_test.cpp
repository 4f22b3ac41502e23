// The gross/tare procedure of the truck weighing screens on a small weighing row of its own: which
// scale readings may become a gross or a tare, the weight file, the day of a weight, typed weights,
// the net weight and the side the display names; and the live reading over real links — the
// simulator program through a pseudo-terminal and over loopback TCP, a link that drops, a
// settling delay that is a timer — as the display shows it in words and on its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/weight_display.h"
#include "scale/pesagem_bruto_tara.h"
#include "scale_frames.h"
#include "socat_pair.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"

using namespace zelta;
using scale::LadoPesagem;
using scale::LeituraBalanca;
using scalesim::Protocol;
using Estado = ui::WeightDisplay::State;

namespace {

// One weighing row with the fields the procedure writes, kept in memory.
const char* const kLinha = R"(SELECT CAST(1000 AS numeric) "Peso Bruto", CAST(NULL AS timestamp(0)) "Data Peso Bruto",
  CAST(NULL AS text) "Horário Peso Bruto", CAST(400 AS numeric) "Tara", CAST(NULL AS timestamp(0)) "Data Tara",
  CAST(NULL AS text) "Horário Tara", CAST(600 AS numeric) "Peso Líquido", CAST(NULL AS text) "Balanceiro",
  CAST(NULL AS text) ORIGEM_PESO_BRUTO, CAST(NULL AS text) USUARIO_PESO_BRUTO, CAST(NULL AS timestamp(0)) MOMENTO_PESO_BRUTO,
  CAST(NULL AS text) ORIGEM_TARA, CAST(NULL AS text) USUARIO_TARA, CAST(NULL AS timestamp(0)) MOMENTO_TARA,
  CAST('AAA1111' AS text) "Placa")";

QByteArray quadro(double peso, bool estavel) { return scalesim::frame(Protocol::Generic, {peso, estavel, 1}, 0); }

bool esperarAte(const std::function<bool()>& condicao, int ms) {
  QElapsedTimer relogio;
  relogio.start();
  while (!condicao() && relogio.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

class PesagemBrutoTaraTest : public ::testing::Test {
protected:
  void SetUp() override {
    linha.cachedUpdates = true;
    linha.setSql(QString::fromUtf8(kLinha));
    linha.open();
    linha.edit();
    dataBruto.setDate(QDate(2030, 5, 10));
    dataTara.setDate(QDate(2030, 5, 11));
    leitura.visor = &visor;
    previous = setErrorHandler([this](const std::exception_ptr& e) { erros << exceptionText(e); });
  }
  void TearDown() override { setErrorHandler(previous); }

  // The workstation's parameters for the simulator's generic frames, read without a link; a "-"
  // in the weight field is its sign, and "S" in place of the stability character is over range.
  scale::TParametrizacaoPeriferico parametros(const QString& comunicacao = {}) {
    scale::TParametrizacaoPeriferico p = scalesim::parameters(Protocol::Generic, 0);
    p.balancaComunicacao = comunicacao;
    p.Status.sinalNoCampo = true;
    p.Status.sobrecarga = {2, 0xFF, 'S'};
    return p;
  }
  scale::ParametrosPesagem parametrosPesagem() {
    scale::ParametrosPesagem p;
    p.pesagem = &linha;
    p.dataBruto = &dataBruto;
    p.dataTara = &dataTara;
    return p;
  }
  QString campo(const char* nome) { return linha.fieldByName(QString::fromUtf8(nome)).asString(); }
  QString texto() const { return visor.weightLabel()->text(); }
  QString palavras() const { return visor.stateLabel()->text(); }
  // The user's action as a button runs it: false when refused or failed.
  bool acao(const std::function<void()>& f) { return guarded(f); }

  test::TestDatabase db;
  test::SharedDataModule module{db};
  test::ScriptedDialogs dialogs;
  db::Query linha{&module.database()};
  ui::DateEdit dataBruto, dataTara;
  ui::WeightDisplay visor;
  LeituraBalanca leitura;
  QStringList erros;
  ErrorHandler previous;
};

}  // namespace

TEST_F(PesagemBrutoTaraTest, TakesFromTheLiveScaleOnlyAFreshStableNonZeroReading) {
  struct Case {
    const char* nome;
    std::vector<QByteArray> quadros;
    int validadeMs;
    int esperaMs;
    const char* motivo;  // empty: accepted
    double peso;
    const char* visor;   // what the live display shows
    const char* estado;  // and the state it names
  } cases[] = {
      {"nothing read yet", {}, 3000, 0, "Nenhum peso foi lido", 0, "", ""},
      {"still moving", {quadro(29740, true), quadro(29760, false)}, 3000, 0, "não está estável", 0, "29.760", "EM MOVIMENTO"},
      {"stable on zero", {quadro(0, true)}, 3000, 0, "sem peso", 0, "0", "ESTÁVEL"},
      {"stable but too old", {quadro(29740, true)}, 150, 400, "há mais de 0,15 segundos", 0, "29.740", "ESTÁVEL"},
      {"stable but negative",
       {"\x02"
        "E-00020\x03"},
       3000,
       0,
       "negativo",
       0,
       "-20",
       "ESTÁVEL"},
      {"over range after a stable weight",
       {quadro(29740, true),
        "\x02"
        "S999999\x03"},
       3000,
       0,
       "sobrecarga",
       0,
       "SOBRECARGA",
       "SOBRECARGA"},
      {"stable and fresh", {quadro(29760, false), quadro(29740, true)}, 3000, 0, "", 29740, "29.740", "ESTÁVEL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    leitura.abrir(module.database(), parametros(), false, false);
    leitura.validadeMs = c.validadeMs;
    for (const QByteArray& q : c.quadros) leitura.TrataLeituraBalanca(QString::fromLatin1(q));
    if (c.esperaMs) QThread::msleep(static_cast<unsigned long>(c.esperaMs));
    if (*c.visor) {
      EXPECT_EQ(texto(), QString::fromUtf8(c.visor));
    }
    EXPECT_EQ(palavras(), QString::fromUtf8(c.estado));
    // Each reading shown is on the trace, a new link's trace starts empty.
    EXPECT_EQ(visor.trace()->points().size(), c.quadros.size());
    dialogs.clear();
    linha.fieldByName("Peso Bruto").setAsFloat(1000);
    scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
    const bool feito = acao([&] { procedimento.lerPeso(LadoPesagem::Bruto); });
    if (*c.motivo) {
      EXPECT_FALSE(feito);
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].title, "Atenção");
      EXPECT_TRUE(dialogs.shown()[0].text.contains(QString::fromUtf8(c.motivo))) << qPrintable(dialogs.shown()[0].text);
      EXPECT_EQ(linha.fieldByName("Peso Bruto").asFloat(), 1000);  // nothing written
      EXPECT_TRUE(linha.fieldByName("ORIGEM_PESO_BRUTO").isNull());
    } else {
      EXPECT_TRUE(feito);
      EXPECT_TRUE(dialogs.shown().empty());
      EXPECT_EQ(linha.fieldByName("Peso Bruto").asFloat(), c.peso);
      EXPECT_EQ(campo("ORIGEM_PESO_BRUTO"), "B");
    }
    leitura.fechar();
  }
  EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join('\n'));
}

TEST_F(PesagemBrutoTaraTest, WritesWeightDayTimeSourceUserNetAndWeigher) {
  // The time written is the server's at the moment the weight is taken.
  struct Case {
    LadoPesagem lado;
    double peso;
    double liquido;
  } cases[] = {
      {LadoPesagem::Bruto, 31000, 30600}, {LadoPesagem::Tara, 31000, 1000 - 31000},  // a tare above the gross: negative net
  };
  const QString usuario = data::UsuarioAtual();
  for (const auto& c : cases) {
    const bool bruto = c.lado == LadoPesagem::Bruto;
    SCOPED_TRACE(bruto ? "bruto" : "tara");
    linha.fieldByName("Peso Bruto").setAsFloat(1000);
    linha.fieldByName("Tara").setAsFloat(400);
    leitura.abrir(module.database(), parametros(), false, false);
    leitura.TrataLeituraBalanca(QString::fromLatin1(quadro(c.peso, true)));
    scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
    const QDateTime antes = data::DataHoraServidor();
    ASSERT_TRUE(acao([&] { procedimento.lerPeso(c.lado); }));
    const QDateTime depois = data::DataHoraServidor();

    EXPECT_EQ(linha.fieldByName(bruto ? "Peso Bruto" : "Tara").asFloat(), c.peso);
    const QDateTime escrita = linha.fieldByName(bruto ? "Data Peso Bruto" : "Data Tara").asDateTime();
    EXPECT_EQ(escrita.date(), bruto ? QDate(2030, 5, 10) : QDate(2030, 5, 11));  // the day of the date edit
    EXPECT_GE(escrita.time(), antes.time());
    EXPECT_LE(escrita.time(), depois.time());
    EXPECT_EQ(linha.fieldByName(bruto ? "Horário Peso Bruto" : "Horário Tara").asString(), escrita.toString("HH:mm"));
    // The audit moment is the same real one.
    const QDateTime momento = linha.fieldByName(bruto ? "MOMENTO_PESO_BRUTO" : "MOMENTO_TARA").asDateTime();
    EXPECT_GE(momento, antes);
    EXPECT_LE(momento, depois);
    EXPECT_EQ(linha.fieldByName(bruto ? "ORIGEM_PESO_BRUTO" : "ORIGEM_TARA").asString(), "B");
    EXPECT_EQ(linha.fieldByName(bruto ? "USUARIO_PESO_BRUTO" : "USUARIO_TARA").asString(), usuario);
    EXPECT_EQ(linha.fieldByName("Peso Líquido").asFloat(), c.liquido);
    EXPECT_EQ(campo("Balanceiro"), usuario);
    leitura.fechar();
  }
}

// No day has to be typed before a weight is taken: it is the day the weight was taken, unless the
// clerk put another one in the side's date edit. A day the window showed (a weighing begun
// yesterday, a date preset when it opened) is not the clerk's.
TEST_F(PesagemBrutoTaraTest, AWeightsDayIsTheDayItWasTakenUnlessTheClerkGaveAnother) {
  const QDate hoje = data::DataHoraServidor().date();
  const QDate ontem = hoje.addDays(-1), outro(2030, 5, 10);
  struct Case {
    const char* nome;
    QDate mostrado;  // in the date edit when the window was shown
    QDate digitado;  // typed by the clerk afterwards (invalid: nothing typed)
    QDate esperado;
  } cases[] = {
      {"empty date", {}, {}, hoje},
      {"the day shown when the weighing began", ontem, {}, hoje},
      {"a day the clerk typed", {}, outro, outro},
      {"a day the clerk changed", ontem, outro, outro},
  };
  for (LadoPesagem lado : {LadoPesagem::Bruto, LadoPesagem::Tara})
    for (const auto& c : cases) {
      const bool bruto = lado == LadoPesagem::Bruto;
      SCOPED_TRACE(std::string(c.nome) + (bruto ? " (bruto)" : " (tara)"));
      ui::DateEdit& edit = bruto ? dataBruto : dataTara;
      edit.setDate(c.mostrado);
      leitura.abrir(module.database(), parametros(), false, false);
      leitura.TrataLeituraBalanca(QString::fromLatin1(quadro(bruto ? 31000 : 12000, true)));
      scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
      procedimento.iniciar();
      if (c.digitado.isValid()) edit.setDate(c.digitado);
      dialogs.clear();
      ASSERT_TRUE(acao([&] { procedimento.lerPeso(lado); })) << qPrintable(dialogs.texts().join('\n'));
      EXPECT_TRUE(dialogs.shown().empty());
      EXPECT_EQ(linha.fieldByName(bruto ? "Data Peso Bruto" : "Data Tara").asDateTime().date(), c.esperado);
      leitura.fechar();
    }
}

TEST_F(PesagemBrutoTaraTest, WeightFileGivesCharactersFourToNineAndIsConsumedOnlyWhenRead) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath("peso.txt");
  db.exec("INSERT INTO zelta.config_zelta (id_config_zelta, arquivo_balancao) VALUES (1, '" + caminho.toStdString() +
          "') ON CONFLICT (id_config_zelta) DO UPDATE SET arquivo_balancao = EXCLUDED.arquivo_balancao");
  struct Case {
    const char* nome;
    const char* conteudo;  // nullptr: no file
    double peso;           // < 0: refused
    bool apagado;
    const char* mensagem;
  } cases[] = {
      {"leading zeros, any characters around", "XY 001234ABCDEF\r\n2ª linha 999999\n", 1234, true, nullptr},
      {"blanks before the digits", "PB:  5678\n", 5678, true, nullptr},
      {"not a number", "PB:12A456\n", -1, false, "'12A456' não é um valor numérico válido."},
      {"empty file", "", -1, false, "'' não é um valor numérico válido."},
      {"no file", nullptr, -1, false, "Problemas com a balança! Verifique ou tente novamente!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    QFile::remove(caminho);
    if (c.conteudo) {
      QFile f(caminho);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(c.conteudo));
    }
    dialogs.clear();
    erros.clear();
    linha.fieldByName("Peso Bruto").setAsFloat(1000);
    linha.fieldByName("ORIGEM_PESO_BRUTO").clear();
    scale::PesagemBrutoTara procedimento(parametrosPesagem(), nullptr);
    const bool feito = acao([&] { procedimento.lerPeso(LadoPesagem::Bruto); });
    EXPECT_EQ(feito, c.peso >= 0);
    EXPECT_EQ(linha.fieldByName("Peso Bruto").asFloat(), c.peso >= 0 ? c.peso : 1000);
    EXPECT_EQ(campo("ORIGEM_PESO_BRUTO"), c.peso >= 0 ? "A" : "");
    EXPECT_EQ(QFile::exists(caminho), c.conteudo && !c.apagado);
    const QStringList vistos = dialogs.texts() + erros;
    if (c.mensagem) EXPECT_EQ(vistos, QStringList{QString::fromUtf8(c.mensagem)});
    else EXPECT_TRUE(vistos.isEmpty()) << qPrintable(vistos.join('\n'));
  }
  // A blank setting is the live scale, not a file called "".
  db.exec("UPDATE zelta.config_zelta SET arquivo_balancao = '   '");
  EXPECT_TRUE(scale::PesagemBrutoTara::arquivoBalancao().isEmpty());
}

TEST_F(PesagemBrutoTaraTest, ATypedWeightIsMarkedTypedAndTheNetFollowsOnLeaving) {
  scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
  procedimento.iniciar();
  // Leaving without a change marks nothing.
  procedimento.pesoDigitado(LadoPesagem::Bruto);
  EXPECT_TRUE(linha.fieldByName("ORIGEM_PESO_BRUTO").isNull());
  linha.fieldByName("Tara").setAsFloat(1500);
  procedimento.pesoDigitado(LadoPesagem::Tara);
  EXPECT_EQ(campo("ORIGEM_TARA"), "D");
  EXPECT_EQ(campo("USUARIO_TARA"), data::UsuarioAtual());
  EXPECT_FALSE(linha.fieldByName("MOMENTO_TARA").isNull());
  EXPECT_EQ(linha.fieldByName("Peso Líquido").asFloat(), -500);  // negative allowed
  EXPECT_TRUE(linha.fieldByName("ORIGEM_PESO_BRUTO").isNull());
  // A typed weight without a day is dated when it is typed; a day already there stays.
  const QDateTime tara = linha.fieldByName("Data Tara").asDateTime();
  EXPECT_EQ(tara, linha.fieldByName("MOMENTO_TARA").asDateTime());
  EXPECT_EQ(campo("Horário Tara"), tara.toString("HH:mm"));
  EXPECT_TRUE(linha.fieldByName("Data Peso Bruto").isNull());
  linha.fieldByName("Data Tara").setAsDateTime(QDateTime(QDate(2030, 5, 11), QTime(0, 0)));
  linha.fieldByName("Tara").setAsFloat(1600);
  procedimento.pesoDigitado(LadoPesagem::Tara);
  EXPECT_EQ(linha.fieldByName("Data Tara").asDateTime(), QDateTime(QDate(2030, 5, 11), QTime(0, 0)));

  // The truck receipt recomputes only while its weighing row is being edited.
  linha.post();
  scale::ParametrosPesagem p = parametrosPesagem();
  p.liquidoSomenteEditando = true;
  scale::PesagemBrutoTara recebimento(p, &leitura);
  recebimento.CalcularPesoLiquido();
  EXPECT_EQ(linha.state(), db::DataSetState::Browse);
}

TEST_F(PesagemBrutoTaraTest, SettlingDelayIsATimerAndOnlyTheNewestTextIsParsed) {
  scale::TParametrizacaoPeriferico p = parametros();
  p.TempoEspera = 150;
  leitura.abrir(module.database(), p, false, false);
  int leituras = 0;
  double exibido = 0;
  QObject::connect(&leitura, &LeituraBalanca::leituraExibida, [&](double peso, bool) {
    ++leituras;
    exibido = peso;
  });
  QElapsedTimer relogio;
  relogio.start();
  for (double peso : {1000.0, 2000.0, 3000.0}) leitura.TrataLeituraBalanca(QString::fromLatin1(quadro(peso, true)));
  EXPECT_LT(relogio.elapsed(), 100);  // nothing waited on the caller's thread
  EXPECT_EQ(leituras, 0);
  ASSERT_TRUE(esperarAte([&] { return leituras > 0; }, 2000));
  QCoreApplication::processEvents();
  EXPECT_EQ(leituras, 1);
  EXPECT_EQ(exibido, 3000);
  EXPECT_EQ(texto(), "3.000");
  EXPECT_EQ(visor.weightLabel()->palette().color(QPalette::WindowText), LeituraBalanca::corEstavel());
}

// The simulator program, started as the demo starts it, weighed through the screens' procedure;
// when it goes away the reading is forgotten and the display says so.
TEST_F(PesagemBrutoTaraTest, WeighsThroughTheSimulatorOverAPseudoTerminalAndTcpAndForgetsALostLink) {
  for (const QString& onde : {QStringLiteral("--new-pty"), QStringLiteral("--tcp=127.0.0.1:0")}) {
    SCOPED_TRACE(onde.toStdString());
    QProcess sim;
    sim.start(QStringLiteral(ZELTA_SCALE_SIM),
              {onde, QStringLiteral("--weight=29740"), QStringLiteral("--settle=0.4"), QStringLiteral("--interval=40"),
               QStringLiteral("--frames=100000")});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(esperarAte([&] { return sim.canReadLine(); }, 5000));
    const QStringList endereco = QString::fromLocal8Bit(sim.readLine()).trimmed().split(QLatin1Char(' '));
    ASSERT_GE(endereco.size(), 2);

    scale::TParametrizacaoPeriferico p = parametros(endereco[0] == "PTY" ? "S" : "I");
    p.PortaComunicacao = endereco[1];
    p.balancaIP = endereco[1].section(QLatin1Char(':'), 0, 0);
    p.balancaIpPorta = endereco[1].section(QLatin1Char(':'), 1).toInt();
    const auto aberta = leitura.abrir(module.database(), p, false);
    EXPECT_EQ(aberta.configuracaoHabilitada, endereco[0] == "PTY");
    EXPECT_TRUE(aberta.visorVisivel);
    ASSERT_TRUE(esperarAte([&] { return leitura.pesoParaRegistro().aceita; }, 8000)) << qPrintable(texto());
    EXPECT_EQ(palavras(), "ESTÁVEL");
    // The trace holds what the reading received: the truck swinging, then settled.
    const auto& pontos = visor.trace()->points();
    EXPECT_TRUE(std::any_of(pontos.begin(), pontos.end(), [](const auto& p) { return p.state == Estado::Moving; }));
    EXPECT_EQ(pontos.back().state, Estado::Stable);
    EXPECT_EQ(pontos.back().weight, 29740);

    linha.fieldByName("Peso Bruto").setAsFloat(0);
    scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
    ASSERT_TRUE(acao([&] { procedimento.lerPeso(LadoPesagem::Bruto); }));
    EXPECT_EQ(linha.fieldByName("Peso Bruto").asFloat(), 29740);
    EXPECT_EQ(texto(), "29.740");

    // A closed socket is a lost link at once; a pseudo-terminal whose other end went away just
    // falls silent, and its last reading grows too old.
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));
    ASSERT_TRUE(esperarAte([&] { return texto() == LeituraBalanca::textoSemComunicacao(); }, 6000));
    EXPECT_EQ(visor.weightLabel()->palette().color(QPalette::WindowText), LeituraBalanca::corSemComunicacao());
    EXPECT_EQ(palavras(), "SEM COMUNICAÇÃO");
    EXPECT_EQ(pontos.back().state, Estado::NoCommunication);
    if (endereco[0] != "PTY") {
      EXPECT_TRUE(leitura.comunicacaoPerdida());
    }
    dialogs.clear();
    EXPECT_FALSE(acao([&] { procedimento.lerPeso(LadoPesagem::Tara); }));
    const QString motivo = dialogs.texts().value(0);
    EXPECT_TRUE(motivo.contains("comunicação com a balança foi perdida") || motivo.contains("não envia peso"))
        << qPrintable(motivo);
    EXPECT_EQ(linha.fieldByName("Tara").asFloat(), 400);
    leitura.fechar();
  }
  EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join('\n'));
}

// A scale that stops talking without any error on the link: the display goes grey once the last
// reading is older than the validity, and the reading is refused as too old.
TEST_F(PesagemBrutoTaraTest, ASilentScaleIsShownAndItsLastReadingRefused) {
  test::SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  scale::TParametrizacaoPeriferico p = parametros("S");
  p.PortaComunicacao = par.b();
  leitura.abrir(module.database(), p, false);
  leitura.validadeMs = 300;
  serial::SerialPort balanca;
  balanca.setPortName(par.a());
  balanca.open();
  balanca.write(quadro(18350, true));
  ASSERT_TRUE(esperarAte([&] { return leitura.temLeitura(); }, 3000));
  EXPECT_EQ(texto(), "18.350");
  ASSERT_TRUE(esperarAte([&] { return texto() == LeituraBalanca::textoSemComunicacao(); }, 3000));
  EXPECT_EQ(palavras(), "SEM COMUNICAÇÃO");
  EXPECT_FALSE(leitura.pesoParaRegistro().aceita);
  EXPECT_TRUE(leitura.pesoParaRegistro().motivo.contains("não envia peso"));
  leitura.fechar();
}

TEST_F(PesagemBrutoTaraTest, ATareNeverReusesTheReadingTheGrossWeightWasTakenFrom) {
  leitura.abrir(module.database(), parametros(), false, false);
  scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
  leitura.TrataLeituraBalanca(QString::fromLatin1(quadro(31000, true)));
  ASSERT_TRUE(acao([&] { procedimento.lerPeso(LadoPesagem::Bruto); }));
  EXPECT_FALSE(acao([&] { procedimento.lerPeso(LadoPesagem::Tara); }));
  EXPECT_TRUE(dialogs.texts().value(0).contains("já foi usada")) << qPrintable(dialogs.texts().join('\n'));
  EXPECT_EQ(linha.fieldByName("Tara").asFloat(), 400);
  // The empty truck's own reading is taken.
  leitura.TrataLeituraBalanca(QString::fromLatin1(quadro(12000, true)));
  ASSERT_TRUE(acao([&] { procedimento.lerPeso(LadoPesagem::Tara); }));
  EXPECT_EQ(linha.fieldByName("Tara").asFloat(), 12000);
  EXPECT_EQ(linha.fieldByName("Peso Líquido").asFloat(), 19000);
}

// The display names the side the row still waits for, and follows the row whatever changes it: a
// weight taken, one typed, the row read again.
TEST_F(PesagemBrutoTaraTest, TheDisplayNamesTheSideTheRowStillWaitsFor) {
  struct Case {
    const char* nome;
    QVariant bruto, tara;
    const char* legenda;
  } cases[] = {
      {"nothing weighed", QVariant(), QVariant(), "Peso Bruto"},
      {"zero is not weighed", 0.0, 0.0, "Peso Bruto"},
      {"a tare typed first", QVariant(), 12000.0, "Peso Bruto"},
      {"the loaded truck weighed", 31000.0, 0.0, "Tara"},
      {"both weighed", 31000.0, 12000.0, "Peso"},
  };
  leitura.abrir(module.database(), parametros(), false, false);
  scale::PesagemBrutoTara procedimento(parametrosPesagem(), &leitura);
  procedimento.iniciar();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    linha.fieldByName("Peso Bruto").setValue(c.bruto);
    linha.fieldByName("Tara").setValue(c.tara);
    EXPECT_EQ(visor.caption(), QString::fromUtf8(c.legenda));
  }
  // Taking the gross weight from the scale moves the display on to the tare.
  linha.fieldByName("Peso Bruto").clear();
  linha.fieldByName("Tara").clear();
  leitura.TrataLeituraBalanca(QString::fromLatin1(quadro(31000, true)));
  ASSERT_TRUE(acao([&] { procedimento.lerPeso(LadoPesagem::Bruto); }));
  EXPECT_EQ(visor.caption(), "Tara");
  linha.cancel();  // the row as it was read: 1000 and 400
  EXPECT_EQ(visor.caption(), "Peso");
  EXPECT_EQ(procedimento.ladoAPesar(), std::nullopt);
}
