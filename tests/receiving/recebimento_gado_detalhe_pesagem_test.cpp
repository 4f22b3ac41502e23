// The truck weighing window on its real window (offscreen), the detail's weighing query and a real
// database: a new weighing weighed and saved with where each weight came from, the refusals of
// the gross and tare buttons, the registered weighings offered by the slaughter day, the server's
// word on who weighed and when, and the scale's link closed only when the window really closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "data/u_zelta.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_text.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/weight_display.h"
#include "receiving/q_pesagem.h"
#include "receiving/u_recebimento_gado_detalhe_pesagem.h"
#include "scale/porta_balanca.h"
#include "scale/socat_pair.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::receiving;
using namespace zelta::test;
using zelta::scale::LeituraBalanca;

namespace {

// The dates sit on the edges of the search window. For slaughter day 2030-05-10 it starts at
// 2030-05-07 00:00, so 901 misses it by one minute and 902 just gets in. 904 falls inside the
// dates, but its category has visualiza_recebimento 0. 903 is cancelled and 905 is later than the
// slaughter day, and both are still expected.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Aprova Ltda', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, balanca) VALUES (1, 1, 'LIDER');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES
  (11, 1, 'Linha B', 1, 'M');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (2, 102, 'Bruno Pecuarista');
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao,
    id_entidade_proprietario, data_abate, valor_total, situacao) VALUES (1, 1, 11, 2, '2030-05-10', 1000, 'AP');
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido,
    data_peso_bruto, placa_caminhao) VALUES (500, 1, 30000, 0, 30000, '2030-05-10 08:00', 'ABC1D23');
INSERT INTO zelta_pec.categoria_pesagem (id_categoria_pesagem, descricao, visualiza_recebimento) VALUES
  (1, 'Gado', 1), (2, 'Lenha', 0);
INSERT INTO zelta_pec.pesagem (id_pesagem, id_categoria_pesagem, placa, uf_placa, data_criacao, peso_bruto,
    data_peso_bruto, tara, data_tara, peso_liquido, cancelado) VALUES
  (901, 1, 'OLD1A11', 'MT', '2030-05-06 23:59', 1, NULL, 1, NULL, 0, 0),
  (902, 1, 'DDD2B22', 'GO', '2030-05-07 00:00', 32000, '2030-05-07 07:00', 12000, '2030-05-07 09:30', 20000, 0),
  (903, 1, 'EEE3C33', 'MT', '2030-05-09 10:00', 2, NULL, 1, NULL, 1, 1),
  (904, 2, 'LEN4A44', 'MT', '2030-05-09 11:00', 3, NULL, 1, NULL, 2, 0),
  (905, 1, 'FFF5D55', 'MT', '2030-05-12 10:00', 4, NULL, 1, NULL, 3, 0);
)";

// Builds one frame: 31250 becomes STX, "E031250", ETX. The "E" is a separate literal because a hex
// escape takes every hex digit that follows, so "\x02E" would be the single character 0x2E.
// Weights above six digits are not cut and would lengthen the frame past what SetUp configures.
QString quadroEstavel(int peso) {
  return QStringLiteral("\x02") + QStringLiteral("E") + QString::number(peso).rightJustified(6, QLatin1Char('0')) +
      QStringLiteral("\x03");
}

// Each test presets dialogs.onModal and then calls NovoRegistro or AlteraRegistro, which runs that
// handler while the window is open. The stored row is checked through a separate SQL read after
// the call returns.
class TruckWeighingWindowTest : public ::testing::Test {
protected:
  // The order matters: the fixture rows go in through db before the module's connection drops to
  // the zelta_user role, and afterInsert is set before any test can insert a weighing.
  void SetUp() override {
    db.exec(kFixture);
    // The window works with the module's role, as at the plant: the weights' sources are the server's.
    module.database().exec(QStringLiteral("SET ROLE zelta_user"));
    // Errors reaching the application's handler are collected rather than thrown into the test,
    // and TearDown turns them into a failure.
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    Q_Pesagem = criarQPesagem(&module.database());
    // The receiving detail's defaults of a new weighing.
    Q_Pesagem->afterInsert = [](zelta::db::Query& q) {
      q.fieldByName("ID_PESAGEM_GADO").setAsId(zelta::data::ProximoSequencial("zelta_pec.sq_pesagem_gado"));
      q.fieldByName("ID_ORDEM_COMPRA_GADO").setAsFloat(1);
      q.fieldByName("Balanceiro").setAsString(zelta::data::UsuarioAtual());
      for (const char* f : {"Peso Líquido", "Peso Bruto", "Tara"}) q.fieldByName(f).setAsFloat(0);
    };
    // No fixture weighing has id 0, so the query starts without weighing 500. Tests that edit that
    // row reopen the query with 500 first.
    abrirPesagens(0);
    janela = std::make_unique<TF_RecebimentoGadoDetalhePesagem>();
    // The generic frames of the plant's truck scale: STX, "E" when stable, six digits, ETX.
    zelta::scale::TParametrizacaoPeriferico& p = janela->parametroPeriferico;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = "G";
    p.CaracterEstab = "E";
    // Positions count from 1 with STX as the first. In the frame for 31250, position 2 holds "E"
    // and positions 3 to 8 hold "031250".
    p.PosicoesInicioEstab = 2;
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    janela->codigoEmpresa = 1;
    janela->dataAbate = QDate(2030, 5, 10);
  }
  // The handler is put back first because the installed lambda captures this fixture and must not
  // outlive it. A collected error fails the test even when its own expectations held.
  void TearDown() override {
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // Parameters are changed with the query closed, and the new open fetches the row again, so
  // values written by the server become visible.
  void abrirPesagens(zelta::Id id) {
    Q_Pesagem->close();
    Q_Pesagem->paramByName("ID_ORDEM_COMPRA_GADO").setAsFloat(1);
    Q_Pesagem->paramByName("ID_PESAGEM_GADO").setAsFloat(id);
    Q_Pesagem->open();
  }
  // The expression is pasted into the SQL as it stands, so callers can join several columns into
  // one comparison. In PostgreSQL a NULL operand makes the whole || result NULL, so a joined match
  // also shows that each column was filled.
  std::string coluna(const std::string& expr, int id) {
    return db.scalar("SELECT " + expr + " FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = " + std::to_string(id));
  }

  // Members are destroyed in reverse order: the window goes before the query it edits, the query
  // before the module whose connection it uses, and the module before the database.
  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<zelta::db::Query> Q_Pesagem;
  std::unique_ptr<TF_RecebimentoGadoDetalhePesagem> janela;
};

}  // namespace

TEST_F(TruckWeighingWindowTest, NewWeighingTakesGrossFromTheScaleTareTypedAndSavesWhereEachCameFrom) {
  const QDate hoje = zelta::data::DataHoraServidor().date();
  TF_RecebimentoGadoDetalhePesagem& w = *janela;
  // Set before NovoRegistro, which does not return until the window has closed. Everything that
  // needs an open window is therefore checked inside this handler.
  dialogs.onModal = [&](QWidget* janelaModal) {
    showActive(janelaModal);
    EXPECT_EQ(w.windowTitle(), "Recebimento Gado Detalhe Pesagem");
    // Both dates start on today's server date.
    EXPECT_EQ(w.DBDatePesoBruto->date(), hoje);
    EXPECT_EQ(w.DBDateTara->date(), hoje);
    EXPECT_EQ(Q_Pesagem->fieldByName("Data Tara").asDateTime(), QDateTime(hoje, QTime(0, 0)));
    EXPECT_TRUE(w.pnlVisorPesagem->isVisible());
    EXPECT_FALSE(w.b_Configuracao->isEnabled());  // no serial port on this workstation's parameters
    EXPECT_EQ(w.Label_VisorPesoBruto->text(), "Peso Bruto");

    // The frame is handed straight to the reader, so this test exercises parsing and display
    // without a serial port.
    w.leitura->TrataLeituraBalanca(quadroEstavel(31250));
    EXPECT_EQ(w.lblPesoBruto->text(), "31.250");
    EXPECT_EQ(w.lblPesoBruto->palette().color(QPalette::WindowText), LeituraBalanca::corEstavel());
    EXPECT_EQ(w.pnlVisorPesagem->stateLabel()->text(), "ESTÁVEL");
    EXPECT_EQ(w.pnlVisorPesagem->trace()->points().size(), 1u);
    EXPECT_EQ(w.Numero(), 31250);
    // Only the gross weight is taken by button and the tare is typed below, which gives the two
    // weights different sources in the saved row.
    w.b_PesoBruto->click();
    EXPECT_EQ(w.Label_VisorPesoBruto->text(), "Tara");  // the empty truck is awaited

    typeText(w.DBNumEdit2, "12000");
    pressKey(w.DBNumEdit2, Qt::Key_Return);  // leaving the tare recomputes the net
    // 31250 gross less 12000 tare leaves 19250. With both weights present the caption moves on
    // from "Tara" to "Peso".
    EXPECT_EQ(w.DBText_Liquido->text(), "19.250");
    EXPECT_EQ(w.Label_VisorPesoBruto->text(), "Peso");
    w.B_Grava->click();
    return w.result();
  };
  EXPECT_EQ(w.NovoRegistro(*Q_Pesagem), QDialog::Accepted);
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("\n").toStdString();

  // The new id comes from the sequence and may be lower than the fixture's explicit 500, so that
  // row has to be left out of the maximum.
  const std::string id = db.scalar("SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado <> 500");
  // session_user keeps the login that connected even after SET ROLE, whereas current_user would
  // give the role. The saved weigher and weight users are compared with this login.
  const std::string login = db.scalar("SELECT session_user");
  const int n = std::stoi(id);
  EXPECT_EQ(coluna("peso_bruto || '/' || tara || '/' || peso_liquido || '/' || balanceiro", n), "31250/12000/19250/" + login);
  // "B" marks a weight taken from the scale and "D" one typed by hand, each followed by the user's
  // login.
  EXPECT_EQ(coluna("origem_peso_bruto || usuario_peso_bruto || '/' || origem_tara || usuario_tara", n),
            "B" + login + "/D" + login);
  // The moment of each weight is the server's, and the gross weight's day carries its time.
  EXPECT_EQ(coluna("momento_peso_bruto BETWEEN localtimestamp(0) - interval '5 minutes' AND localtimestamp(0)", n), "t");
  EXPECT_EQ(coluna("momento_tara IS NOT NULL", n), "t");
  EXPECT_EQ(coluna("data_peso_bruto::date = current_date AND data_peso_bruto = momento_peso_bruto", n), "t");
  // The typed tare keeps the date the window proposed, at midnight, although its moment was
  // recorded. The gross weight taken by button has its date equal to its moment.
  EXPECT_EQ(coluna("data_tara", n), hoje.toString("yyyy-MM-dd").toStdString() + " 00:00:00");

  abrirPesagens(n);
  EXPECT_EQ(Q_Pesagem->fieldByName("Horário Peso Bruto").asString(),
            Q_Pesagem->fieldByName("MOMENTO_PESO_BRUTO").asDateTime().toString("HH:mm"));
  EXPECT_EQ(Q_Pesagem->fieldByName("Peso Bruto").displayText(), "31.250");
}

// Both buttons must refuse while no frame has arrived. Once one arrives, the tare button fills the
// empty tare date by itself, without opening a dialog.
TEST_F(TruckWeighingWindowTest, WithoutAReadingNothingIsTakenAndNoDateIsAskedForTheTare) {
  // Weighing 500 has its gross weight and no tare, nor a tare date; the scale has said nothing yet.
  abrirPesagens(500);
  TF_RecebimentoGadoDetalhePesagem& w = *janela;
  dialogs.onModal = [&](QWidget* janelaModal) {
    showActive(janelaModal);
    EXPECT_TRUE(w.DBDateTara->dateText().isEmpty());  // an existing weighing keeps its dates
    EXPECT_EQ(w.Label_VisorPesoBruto->text(), "Tara");
    for (const char* botao : {"b_PesoBruto", "b_Tara"}) {
      // Cleared on each pass so that the expected list holds the message of this button's click
      // alone.
      dialogs.clear();
      w.findChild<QAbstractButton*>(botao)->click();
      EXPECT_EQ(dialogs.texts(),
                QStringList{"Nenhum peso foi lido da balança! Verifique se a balança está ligada e tente novamente."})
          << botao;
    }
    // The empty truck settles: its tare is taken on the day it is taken.
    dialogs.clear();
    w.leitura->TrataLeituraBalanca(quadroEstavel(12400));
    w.b_Tara->click();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(w.DBDateTara->date(), zelta::data::DataHoraServidor().date());
    EXPECT_EQ(w.Label_VisorPesoBruto->text(), "Peso");
    w.B_Grava->click();
    return w.result();
  };
  w.AlteraRegistro(*Q_Pesagem);
  EXPECT_EQ(coluna("peso_bruto || '/' || tara || '/' || origem_tara", 500), "30000/12400/B");
  // A tare taken from the scale gets the full moment as its date, unlike the typed tare of the new
  // weighing, which stays at midnight.
  EXPECT_EQ(coluna("data_tara::date = current_date AND data_tara = momento_tara", 500), "t");
}

TEST_F(TruckWeighingWindowTest, RegisteredWeighingsFromThreeDaysBeforeTheSlaughterDayNewestFirst) {
  zelta::framework::TF_PesquisaGlobal5 pesquisa;
  // The global points at a local object, so it is set back to null before the test ends.
  zelta::framework::F_PesquisaGlobal5 = &pesquisa;
  // The slaughter day reaches the server as a date, whatever the workstation writes dates like.
  const QString formato = zelta::formatSettings().shortDateFormat;
  zelta::formatSettings().shortDateFormat = "mm-dd-yyyy";
  QStringList oferecidas;
  TF_RecebimentoGadoDetalhePesagem& w = *janela;
  dialogs.onModal = [&](QWidget* janelaModal) {
    // One handler serves two nested dialogs: clicking b_Pesagem inside the weighing window opens
    // the search, which comes back here and is told apart by its address.
    if (janelaModal == &pesquisa) {
      for (int r = 0; r < pesquisa.Query.recordCount(); ++r)
        oferecidas << pesquisa.Query.displayTextAt(r, pesquisa.Query.fieldByName("Número").index());
      // The row left current when the search is accepted is the one the weighing window copies.
      pesquisa.Query.locate("Número", 902);
      return int(QDialog::Accepted);
    }
    showActive(janelaModal);
    w.b_Pesagem->click();
    w.B_Grava->click();
    return w.result();
  };
  abrirPesagens(500);
  w.AlteraRegistro(*Q_Pesagem);
  zelta::formatSettings().shortDateFormat = formato;
  zelta::framework::F_PesquisaGlobal5 = nullptr;

  // Cancelled weighings are offered here (only the truck receipt leaves them out).
  EXPECT_EQ(oferecidas, (QStringList{"905", "903", "902"}));
  // The chosen weighing replaces both weights, their dates with the time of day, and the net:
  // 32000 less 12000 is 20000. The plate changes from ABC1D23 as well, and both sources become
  // "P".
  EXPECT_EQ(coluna("peso_bruto || '/' || data_peso_bruto || '/' || tara || '/' || data_tara || '/' || peso_liquido", 500),
            "32000/2030-05-07 07:00:00/12000/2030-05-07 09:30:00/20000");
  EXPECT_EQ(coluna("placa_caminhao || '/' || origem_peso_bruto || origem_tara", 500), "DDD2B22/PP");
}

TEST_F(TruckWeighingWindowTest, TheScaleLinkStaysOpenWhenClosingIsCancelledAndClosesWhenItGoesAhead) {
  SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  TF_RecebimentoGadoDetalhePesagem& w = *janela;
  w.parametroPeriferico.balancaComunicacao = "S";
  w.parametroPeriferico.PortaComunicacao = par.b();
  // Kept outside the handler because the link is closed by the time AlteraRegistro returns, so its
  // state after Cancel must be noted while the window is open.
  bool abertaAposCancelar = false;
  dialogs.onModal = [&](QWidget* janelaModal) {
    showActive(janelaModal);
    EXPECT_TRUE(w.leitura->ComPort->connected());
    EXPECT_TRUE(w.b_Configuracao->isEnabled());
    // Without an edit there would be nothing to ask on leaving; the changed gross weight is what
    // brings up the save question.
    typeText(w.DBNumEdit1, "25000");
    pressKey(w.DBNumEdit1, Qt::Key_Return);
    dialogs.answer(zelta::ui::Button::Cancel);
    w.B_Sair->click();
    abertaAposCancelar = w.leitura->ComPort->connected();
    // Answering No lets the window close and discards the edit, so the row still holds 30000. The
    // question is expected twice, once per click on B_Sair.
    dialogs.answer(zelta::ui::Button::No);
    w.B_Sair->click();
    return w.result();
  };
  abrirPesagens(500);
  w.AlteraRegistro(*Q_Pesagem);
  EXPECT_TRUE(abertaAposCancelar);
  EXPECT_FALSE(w.leitura->ComPort->connected());
  EXPECT_EQ(dialogs.texts(),
            (QStringList{"Dados alterados. Deseja gravar o registro?", "Dados alterados. Deseja gravar o registro?"}));
  EXPECT_EQ(coluna("peso_bruto", 500), "30000");
}

TEST_F(TruckWeighingWindowTest, TheSerialSetUpIsStoredWhereItIsReadAndThePortReadsAgain) {
  // The settings file in the user's private folder, as no earlier run left it.
  const QString pasta = zelta::scale::diretorioConfiguracaoPorta();
  // The file name is appended directly to the folder. With an empty folder the removal below would
  // hit a PORT.INI in the current directory, so the test stops here instead.
  ASSERT_FALSE(pasta.isEmpty());
  QFile::remove(pasta + "PORT.INI");
  SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  TF_RecebimentoGadoDetalhePesagem& w = *janela;
  w.parametroPeriferico.balancaComunicacao = "S";
  w.parametroPeriferico.PortaComunicacao = par.b();
  // Starts at 2400 so that the 9600 found in the file can only come from the choice made in the
  // dialog.
  w.parametroPeriferico.BitsSegundos = 2400;
  QString lido;
  dialogs.onModal = [&](QWidget* janelaModal) {
    if (janelaModal != &w) {  // the port's settings dialog
      janelaModal->findChild<QComboBox*>("CB_Velocidade")->setCurrentText("9600");
      return int(QDialog::Accepted);
    }
    showActive(janelaModal);
    w.b_Configuracao->click();
    // Stored where the port's settings are read from when the workstation has no parameters.
    const QSettings ini(pasta + "PORT.INI", QSettings::IniFormat);
    EXPECT_EQ(ini.value("ComPort/BaudRate").toInt(), 9600);
    EXPECT_EQ(ini.value("ComPort/Port").toString(), par.b());
    EXPECT_TRUE(w.leitura->ComPort->connected());
    zelta::serial::SerialPort balanca;
    balanca.setPortName(par.a());
    balanca.open();
    balanca.write(quadroEstavel(27810).toLatin1());
    // The reading arrives through the event loop, so events are pumped until the weight shows.
    // After three seconds the loop gives up, and the comparison of lido fails instead of the test
    // hanging.
    const QDeadlineTimer prazo(3000);
    while (w.Numero() != 27810 && !prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    lido = w.lblPesoBruto->text();
    w.B_Sair->click();
    return w.result();
  };
  abrirPesagens(500);
  w.AlteraRegistro(*Q_Pesagem);
  QFile::remove(pasta + "PORT.INI");
  EXPECT_EQ(lido, "27.810");
  EXPECT_FALSE(w.leitura->ComPort->connected());
}

TEST_F(TruckWeighingWindowTest, AWorkstationWithoutScaleParametersIsWarnedAndWeighsByHand) {
  // Drops the scale settings made in SetUp, leaving the parameters at their defaults.
  janela->parametroPeriferico = {};
  TF_RecebimentoGadoDetalhePesagem& w = *janela;
  dialogs.onModal = [&](QWidget* janelaModal) {
    showActive(janelaModal);
    EXPECT_FALSE(w.pnlVisorPesagem->isVisible());
    // The warning is already recorded when the window appears. It is cleared afterwards so that
    // the next count covers only the button's refusal.
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Atenção! Balança não parametrizada, verifique as Parametrizações da "
                          "Estação em Parâmetros da Produção!"});
    dialogs.clear();
    w.b_PesoBruto->click();
    EXPECT_EQ(dialogs.shown().size(), 1u);  // no reading to take
    typeText(w.DBNumEdit1, "4");            // 30000 → 300004
    pressKey(w.DBNumEdit1, Qt::Key_Return);
    w.B_Grava->click();
    return w.result();
  };
  abrirPesagens(500);
  w.AlteraRegistro(*Q_Pesagem);
  // Weighing 500 has a tare of 0, so the net equals the new gross of 300004, and the typed weight
  // is stored with source "D".
  EXPECT_EQ(coluna("peso_bruto || '/' || peso_liquido || '/' || origem_peso_bruto", 500), "300004/300004/D");
}
