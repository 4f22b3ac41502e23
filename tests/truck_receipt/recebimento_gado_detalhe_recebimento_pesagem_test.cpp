// The item weighing window on its real window (offscreen), the truck receipt's item dataset, a
// real database and a real scale talking over a pseudo-terminal: groups weighed and stored at
// once with the item's head count, the refusals of a confirmation, weights typed by hand against
// weights from the scale, the weight per head questioned outside the company's range, the reversal
// and its guards (also against another workstation), a failed write undone whole, and the scale's
// port taken over from the truck receipt.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTcpServer>
#include <libpq-fe.h>

#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/ui/dialogs.h"
#include "framework/erro.h"
#include "platform/core/guard.h"
#include "platform/net/tcp_client.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/weight_display.h"
#include "scale/pesagem_bruto_tara.h"
#include "scale/porta_balanca.h"
#include "scale/socat_pair.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"
#include "truck_receipt/q_item.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.h"

using namespace zelta::truck_receipt;
using namespace zelta::test;

namespace {

// Order 1 on a line that weighs per item; receipt 700 has item 7001 (no weighing yet) and item
// 7002 with two groups: 9001 typed by hand, 9002 from the scale (in pen row 950).
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Item Ltda', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, local_recebimento_animais) VALUES (1, 'Curral');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
    pesagem_item_recebimento) VALUES (2, 1, 'Linha 2', 1, 'M', 1);
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (2, 102, 'Bruno Pecuarista');
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao,
    id_entidade_proprietario, data_abate, situacao) VALUES (1, 1, 2, 2, '2030-05-10', 'AP');
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (700, 1);
INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 10, 'Nelore');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo, ativo) VALUES
  (1, 'Boi', 'M', 1), (6, 'Bezerro', 'M', 0);
INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca,
    quantidade) VALUES (7001, 700, 1, 1, 1), (7002, 700, 1, 1, 15);
INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, situacao_lote) VALUES (800, 1, 2456, 'C');
INSERT INTO zelta_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
    quantidade, situacao) VALUES (950, NULL, 7002, 14, 15, 'C');
INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_lote_abate_curral, id_item_recebimento_gado,
    numero_curral, quantidade, peso, tara, manual, tipo_pesagem, usuario_criacao) VALUES
  (9001, NULL, 7002, 14, 5, 2600, 0, 1, 'V', 'operador'),
  (9002, 950, 7002, 14, 10, 5100, 300, 0, 'V', 'balanca');
SELECT setval('zelta_pec.sq_lote_abate_pesagem', 9100);
SELECT setval('zelta_pec.sq_item_recebimento_gado', 7100);
)";

// The plant's item scale: STX, "E" stable or "O" moving, six digits in kg, ETX.
QByteArray quadro(int peso, bool estavel = true) {
  // Counting from one, a stable 5,000 kg gives STX at 1, "E" at 2, "005000" at 3 to 8 and ETX at
  // 9, which is what the positions set in SetUp rely on. Padding doesn't shorten, so a weight of
  // seven digits would push ETX out of place.
  return QByteArray("\x02") + (estavel ? "E" : "O") + QByteArray::number(peso).rightJustified(6, '0') + "\x03";
}

// Tests run the window through dialogs.onModal: the handler is called while NovoRegistro or
// AlteraRegistro has the window open, works its widgets and returns the dialog's result. The
// window reads its scale parameters and the employee's permission through pointers in `contexto`,
// so a test changes `p` or calls permitirManual before opening the window.
class ItemWeighingWindowTest : public ::testing::Test {
public:
  // The fixture rows go in before the item dataset opens, and `p` is filled before a window can
  // read it through `contexto`.
  void SetUp() override {
    db.exec(kFixture);
    // An exception that reaches the application's handler becomes a line in `errors`, and TearDown
    // fails the test if one is left. A test that provokes such an error has to clear the list
    // itself.
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs.
    ASSERT_TRUE(par.ok()) << qPrintable(par.error());
    Q_Item = criarQItem(&module.database());
    // The truck receipt's defaults of a new item.
    Q_Item->afterInsert = [](zelta::db::Query& q) {
      // The fixture sets the sequence to 7100, so the first new item gets 7101 and can't collide
      // with 7001 or 7002.
      q.fieldByName("ID_ITEM_RECEBIMENTO_GADO").setAsId(zelta::data::ProximoSequencial("zelta_pec.sq_item_recebimento_gado"));
      q.fieldByName("ID_RECEBIMENTO_GADO").setAsFloat(700);
      q.fieldByName("ID_ORDEM_COMPRA_GADO").setAsFloat(1);
      q.fieldByName("Código Espécie").setAsFloat(1);
    };
    Q_Item->paramByName("ID_RECEBIMENTO_GADO").setAsFloat(700);
    Q_Item->open();
    Q_Funcionario = std::make_unique<zelta::db::Query>(&module.database());
    permitirManual(false);

    p.Parametrizado = true;
    p.TipoRotinaBalanca = "G";
    p.CaracterEstab = "E";
    // Positions count from one and include STX: 2 is the stability character, and 3 is the first
    // of the six weight digits that TamanhoString gives. A change in quadro's layout has to be
    // matched here.
    p.PosicoesInicioEstab = 2;
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    p.UtilizaEstabilizacaoBalanca = 1;
    // These are the character codes of STX and ETX, the two bytes quadro puts around the frame.
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    p.MascaraStringPeso = "#,##0";
    p.Status.sinalNoCampo = true;          // "-00020": a negative weight
    p.Status.sobrecarga = {2, 0xFF, 'S'};  // "S" in place of the stability character: over range
    p.balancaComunicacao = "S";
    // The window listens on end b of the pseudo-terminal pair, while balancaEnvia writes to end a
    // as the scale.
    p.PortaComunicacao = par.b();
    // Only the address is stored, so a later assignment to `p` reaches the windows opened
    // afterwards without touching `contexto` again.
    contexto.periferico = &p;
    contexto.funcionario = Q_Funcionario.get();
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
  }
  void TearDown() override {
    // The window goes first, while the handler that fills `errors` is still installed, so an error
    // raised as it closes is still counted below.
    janela.reset();
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // Swaps the query's text and reopens the same Query object, so the pointer held by `contexto`
  // stays good. SetUp starts with typing forbidden; tests that need it call this before opening
  // the window.
  void permitirManual(bool sim) {
    Q_Funcionario->close();
    Q_Funcionario->setSql(sim ? "SELECT 1 AS permite_pesomanual_recebimento" : "SELECT 0 AS permite_pesomanual_recebimento");
    Q_Funcionario->open();
  }
  // The window works on the dataset's current row, so this comes before AlteraRegistro. A failed
  // ASSERT returns from this helper only; the test itself goes on, on whatever row is current.
  void irParaItem(int id) { ASSERT_TRUE(Q_Item->locate("ID_ITEM_RECEBIMENTO_GADO", id)); }

  // The scale sends a frame; the events run until `pronto` or two seconds pass.
  void balancaEnvia(const QByteArray& frame, const std::function<bool()>& pronto) {
    // The scale's end is opened with the first frame and stays open, so later frames and windows
    // in the same test use the same link.
    if (!balanca.connected()) {
      balanca.setPortName(par.a());
      balanca.open();
    }
    balanca.write(frame);
    // Running out of time is not reported here; the caller's next expectations have to show it. A
    // condition that is always false therefore spends the full two seconds, which proves that a
    // frame is ignored, and one that is always true returns without running any events.
    const QDeadlineTimer prazo(2000);
    while (!pronto() && !prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Events go on being handled during the wait, so the window's timers and port signals still
  // fire. A plain sleep would hold them back.
  void esperar(int ms) {
    const QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Leaves the tare edit with `tara` typed (F8 makes it editable).
  void digitarTara(double tara) {
    // Must be called with the window shown and active, since it works through a key press and the
    // focus. The tare applies to readings that come after it: 300 typed, then 5,000 on the scale,
    // gives 4,700 net.
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    pressKey(&w, Qt::Key_F8);
    EXPECT_FALSE(w.NumEditTara->isReadOnly());
    w.NumEditTara->setValue(tara);
    // Moving the focus away is what ends the typing and makes the tare read-only again; setValue
    // alone leaves the edit open.
    w.NumEditQuantidade->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.NumEditTara->isReadOnly());
  }
  // Gives the item's stored groups in id order as heads/weight/tare/manual flag and type, the last
  // two run together: 9001 reads "5/2600/0/1V". An item with no groups gives an empty text.
  // Concatenating a NULL gives NULL and string_agg skips it, so a row with a NULL in one of these
  // columns would be missing from the text.
  std::string pesagens(int item) {
    return db.scalar(
        "SELECT string_agg(quantidade || '/' || peso || '/' || tara || '/' || manual || tipo_pesagem, ' ' "
        "ORDER BY id_lote_abate_pesagem) FROM zelta_pec.lote_abate_pesagem WHERE id_item_recebimento_gado = " +
        std::to_string(item));
  }
  // Reads the stored count, as opposed to the value in Q_Item. Tests compare both, because a
  // weighing has to change the table and the open dataset alike.
  std::string quantidadeItem(int item) {
    return db.scalar("SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = " +
                     std::to_string(item));
  }

  // Members are destroyed in reverse order, so the window goes before the parameters, queries and
  // database it uses. Keep `janela` last and `db` first.
  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  SocatPair par;
  zelta::serial::SerialPort balanca;
  std::unique_ptr<zelta::db::Query> Q_Item, Q_Funcionario;
  zelta::scale::TParametrizacaoPeriferico p;
  ContextoRecebimento contexto;
  std::unique_ptr<TF_RecebimentoGadoDetalheRecebimentoPesagem> janela;
};

}  // namespace

// Follows the head count of one new item through its life: 1 on opening, 12 once a group of 12 is
// stored, and 1 again, not 0, when that group is reversed.
TEST_F(ItemWeighingWindowTest, ANewItemCountsOneThenTheHeadsOfItsStableGroupsAndOneAgainAfterTheReversal) {
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  // Declared outside the handler because the id is known only after the group is stored, while the
  // last check needs it after the window has closed.
  int novoItem = 0;
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    EXPECT_EQ(w.windowTitle(), "Itens do Recebimento de Matéria Prima");
    EXPECT_EQ(Q_Item->fieldByName("Quantidade").asFloat(), 1);
    EXPECT_EQ(w.Label_Local->text(), "Curral(F9)");
    EXPECT_EQ(w.GridPesagens->columnByField("NUMERO_CURRAL")->title(), "Curral");
    EXPECT_TRUE(w.ComPortBalanca->connected());
    EXPECT_TRUE(w.b_Configuracao->isEnabled());
    EXPECT_FALSE(w.CheckBoxManual->isEnabled());  // the employee may not type weights
    EXPECT_TRUE(w.NumEditPeso->isReadOnly());

    // The tare comes before the frame, so the net is worked out on arrival: 5,000 - 300 = 4,700.
    // The weight edit holds the net, and the display shows gross and net side by side.
    digitarTara(300);
    // The lamp lights when a stable reading is ready to confirm, so waiting for it avoids checking
    // the labels too early.
    balancaEnvia(quadro(5000), [&] { return w.LedConfirma->isChecked(); });
    EXPECT_EQ(w.NumEditPeso->value(), 4700);
    // The point groups thousands in the Brazilian manner: "5.000" is five thousand kilos.
    EXPECT_EQ(w.LblPesoBruto->text(), "5.000");
    EXPECT_EQ(w.LblPesoLiquido->text(), "4.700");
    EXPECT_EQ(w.LblPesoBruto->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(w.pnlVisorPesagem->caption(), "Peso Bruto");
    EXPECT_EQ(w.pnlVisorPesagem->stateLabel()->text(), "ESTÁVEL");
    // The trace keeps the gross reading, untouched by the tare.
    EXPECT_EQ(w.pnlVisorPesagem->trace()->points().back().weight, 5000);
    w.NumEditLocal->setValue(14);
    w.NumEditQuantidade->setValue(12);
    // F5 does the same as clicking b_confirma, which other tests use.
    pressKey(&w, Qt::Key_F5);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("\n").toStdString();
    novoItem = int(Q_Item->fieldByName("ID_ITEM_RECEBIMENTO_GADO").asFloat());
    // Stored at once with the item's head count; the weight and the lamp clear.
    EXPECT_EQ(pesagens(novoItem), "12/4700/300/0V");
    EXPECT_EQ(quantidadeItem(novoItem), "12");
    EXPECT_EQ(Q_Item->fieldByName("Quantidade").asFloat(), 12);
    EXPECT_FALSE(zelta::data::RegistroAlterado(Q_Item.get()));  // the count is what is stored
    EXPECT_EQ(w.NumEditPeso->value(), 0);
    EXPECT_FALSE(w.LedConfirma->isChecked());
    EXPECT_FALSE(w.DBEditEspecie->isEnabled());  // weighed: the species is locked
    EXPECT_EQ(w.Q_Pesagem.recordCount(), 1);
    // Footer column 1 adds up the heads of the groups listed, so with one group it equals the
    // item's count.
    EXPECT_EQ(w.GridPesagens->footerText(1), "12");

    w.SpeedButtonEstornaUltimaPesagem->click();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(pesagens(novoItem), "");
    EXPECT_EQ(quantidadeItem(novoItem), "1");
    EXPECT_EQ(Q_Item->fieldByName("Quantidade").asFloat(), 1);
    // With no weighing left the species can be changed again; the lock follows the existence of
    // groups, not the fact that one was once stored.
    EXPECT_TRUE(w.DBEditEspecie->isEnabled());
    w.B_Grava->click();
    return w.result();
  };
  EXPECT_EQ(w.NovoRegistro(*Q_Item), QDialog::Accepted);
  EXPECT_FALSE(w.ComPortBalanca->connected());  // closed with the window
  EXPECT_EQ(quantidadeItem(novoItem), "1");
}

// The cases run in order in one open window and share its state, so the order matters: the first
// needs the 5,000 kg group just confirmed, and the last cuts the link for good.
TEST_F(ItemWeighingWindowTest, AConfirmationNeedsAFreshStableReadingOfANewGroup) {
  // Each step leaves the weight edit empty and the lamp off, so F5 is refused and nothing stored;
  // a scale showing a negative weight or over range says so. The display names the scale's state.
  struct Case {
    const char* nome;
    const char* estado;
    // Brings the scale into the state under test and returns when the window has taken it in, so
    // the checks after it can run at once.
    std::function<void(ItemWeighingWindowTest&)> antes;
    // Four of the six cases end in this text, since the window then holds no weight; only the
    // negative and over range cases give their own.
    QString mensagem = "Peso não informado!";
  };
  const Case cases[] = {
      {"the confirmed group still on the scale", "ESTÁVEL",
       [](ItemWeighingWindowTest& t) {
         // The same 5,000 kg comes again, so no label changes and the lamp stays off. The growing
         // number of trace points is the only sign that the frame has been read.
         const auto& lidas = t.janela->pnlVisorPesagem->trace()->points();
         const size_t antes = lidas.size();
         t.balancaEnvia(quadro(5000), [&] { return lidas.size() > antes; });
       }},
      {"a moving weight", "EM MOVIMENTO",
       [](ItemWeighingWindowTest& t) {
         t.balancaEnvia(quadro(5200, false), [&] { return t.janela->LblPesoBruto->text() == "5.200"; });
       }},
      {"a negative weight", "ESTÁVEL",
       [](ItemWeighingWindowTest& t) {
         // The literal is split because a hex escape takes all the hex digits that follow: "\x02E"
         // would be read as one character, not as STX and "E".
         t.balancaEnvia(
             "\x02"
             "E-00020\x03",
             [&] { return t.janela->LblPesoBruto->text() == "-20"; });
       },
       "O peso da balança está negativo! Um peso negativo não pode ser registrado."},
      {"over range", "SOBRECARGA",
       [](ItemWeighingWindowTest& t) {
         // "S" stands in the stability position, as SetUp configured; the label then shows the
         // word and not the 999999 that came with it.
         t.balancaEnvia(
             "\x02"
             "S999999\x03",
             [&] { return t.janela->LblPesoBruto->text() == "SOBRECARGA"; });
       },
       "A balança está em sobrecarga! O peso passa da capacidade da balança e não pode ser registrado."},
      {"a scale fallen silent", "SEM COMUNICAÇÃO",
       [](ItemWeighingWindowTest& t) {
         // A movement is put between the earlier weights and the new stable one. This wait ends at
         // once, so the frame is read during the next wait, ahead of the 5,300.
         t.balancaEnvia(quadro(5000, false), [] { return true; });
         t.balancaEnvia(quadro(5300), [&] { return t.janela->LedConfirma->isChecked(); });
         // With validadeMs at 1,000 this waits 1.6 seconds without a frame. The 5,300 that had lit
         // the lamp grows too old in that time, and weight and lamp are cleared.
         t.esperar(t.janela->leitura->validadeMs + 600);
       }},
      {"a link lost", "SEM COMUNICAÇÃO",
       [](ItemWeighingWindowTest& t) {
         // The lamp has to be lit first; otherwise the checks would pass without the lost link
         // having cleared anything.
         t.balancaEnvia(quadro(5400), [&] { return t.janela->LedConfirma->isChecked(); });
         t.par.stop();
         // 800 ms is less than the 1,000 ms a reading stays valid, so it is the broken link and
         // not the reading's age that is being tested.
         t.esperar(800);
       }},
  };
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7001);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    // The silent and lost link cases both count on this value: one waits longer than it, the other
    // less.
    w.leitura->validadeMs = 1000;
    w.NumEditQuantidade->setValue(3);
    balancaEnvia(quadro(5000), [&] { return w.LedConfirma->isChecked(); });
    w.b_confirma->click();
    EXPECT_EQ(pesagens(7001), "3/5000/0/0V");
    // The head count is entered again, so the refusals that follow can only come from the weight.
    w.NumEditQuantidade->setValue(3);
    for (const Case& c : cases) {
      // Without this, messages of earlier cases would still be in the list that is compared whole
      // below.
      dialogs.clear();
      c.antes(*this);
      EXPECT_EQ(w.NumEditPeso->value(), 0) << c.nome;
      EXPECT_FALSE(w.LedConfirma->isChecked()) << c.nome;
      EXPECT_EQ(w.pnlVisorPesagem->stateLabel()->text(), QString::fromUtf8(c.estado)) << c.nome;
      w.b_confirma->click();
      EXPECT_EQ(dialogs.texts(), QStringList{c.mensagem}) << c.nome;
      EXPECT_EQ(pesagens(7001), "3/5000/0/0V") << c.nome;
    }
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
}

// The flag stored with a group decides what may be changed later: 9001 (typed, flag 1) takes a new
// weight, while 9002 (from the scale, flag 0) refuses one but takes a new head count.
TEST_F(ItemWeighingWindowTest, ATypedWeightCanBeChangedLaterAScaleWeightOnlyInItsHeadCount) {
  permitirManual(true);
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  struct Case {
    double pesagem;
    const char* campo;
    double valor;
    QStringList mensagens;
    // Both groups as stored after the step. The steps build on each other, so the 2,750 of the
    // first stays in the texts that follow. The new figures give 550 and about 464 kg per head,
    // inside the default range, so no question is asked.
    std::string gravado;
  } cases[] = {
      {9001, "PESO", 2750, {}, "5/2750/0/1V 10/5100/300/0V"},
      {9002, "PESO", 5000, {"Não é Possível Alterar o peso de uma Pesagem Automática. "}, "5/2750/0/1V 10/5100/300/0V"},
      {9002, "QUANTIDADE", 11, {}, "5/2750/0/1V 11/5100/300/0V"},
  };
  irParaItem(7002);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    EXPECT_TRUE(w.CheckBoxManual->isEnabled());
    // The permission only makes the box available; the window still starts out weighing from the
    // scale.
    EXPECT_FALSE(w.CheckBoxManual->isChecked());
    EXPECT_FALSE(w.DBEditEspecie->isEnabled());
    for (const Case& c : cases) {
      dialogs.clear();
      EXPECT_TRUE(w.Q_Pesagem.locate("ID_LOTE_ABATE_PESAGEM", c.pesagem));
      // Puts the located group in edit mode, which has to happen before a field is set.
      w.btnAlterar->click();
      w.Q_Pesagem.fieldByName(c.campo).setAsFloat(c.valor);
      // The refusal leaves post as an exception; guarded stops it here, so the loop goes on and
      // only the dialog text is left to check.
      zelta::guarded([&] { w.Q_Pesagem.post(); });
      EXPECT_EQ(dialogs.texts(), c.mensagens) << c.campo << " " << c.pesagem;
      EXPECT_EQ(pesagens(7002), c.gravado) << c.campo << " " << c.pesagem;
    }
    EXPECT_EQ(quantidadeItem(7002), "16");  // 5 + 11, written with the change
    EXPECT_EQ(Q_Item->fieldByName("Quantidade").asFloat(), 16);

    // In the grid a changed cell is stored as soon as it is left.
    EXPECT_TRUE(w.Q_Pesagem.locate("ID_LOTE_ABATE_PESAGEM", 9001));
    QAbstractItemModel* grade = w.GridPesagens->model();
    grade->setData(grade->index(w.Q_Pesagem.recNo(), 1), "6");
    // No real editor is opened, so the signal that a cell was left is sent by hand. It is what
    // makes the window store the change.
    emit w.GridPesagens->itemDelegate()->closeEditor(nullptr);
    EXPECT_EQ(pesagens(7002), "6/2750/0/1V 11/5100/300/0V");
    EXPECT_EQ(quantidadeItem(7002), "17");

    // Manual: readings are ignored, F6 reaches the weight and the group is stored as typed.
    w.CheckBoxManual->setChecked(true);
    // The condition never holds, so the full two seconds pass. The frame has had time to arrive,
    // and a weight still at 0 means it was ignored.
    balancaEnvia(quadro(6000), [] { return false; });
    EXPECT_EQ(w.NumEditPeso->value(), 0);
    pressKey(&w, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), w.NumEditPeso);
    w.NumEditPeso->setValue(480);
    w.NumEditQuantidade->setValue(1);
    // Dead animals are stored with type M in place of V, yet they count towards the item: 6 + 11 +
    // 1 = 18.
    w.RadioButtonMortos->setChecked(true);
    w.b_confirma->click();
    EXPECT_EQ(pesagens(7002), "6/2750/0/1V 11/5100/300/0V 1/480/0/1M");
    EXPECT_EQ(quantidadeItem(7002), "18");
    w.B_Sair->click();
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
  // The list was last cleared at the start of the third case, so this covers the grid change, the
  // manual weighing and the exit as well.
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("\n").toStdString();
}

// The three guards are tried one at a time, each on a new window, and the last checks show that
// none of them let a deletion or a change of head count through.
TEST_F(ItemWeighingWindowTest, TheReversalIsRefusedWithoutAWeighingInTheScheduleOrWithLotsReleased) {
  struct Case {
    const char* nome;
    int item;
    // Runs before the window opens and stays in force for later cases. The third sets the pen's
    // lot back to NULL, so the schedule guard can't answer first; lot 800 is then tied to the item
    // only through the order of receipt 700.
    std::string sql;
    QString mensagem;
  } cases[] = {
      {"no weighing", 7001, "", "Não existe pesagem a estornar!"},
      {"pen in the slaughter schedule, lots not released", 7002,
       "UPDATE zelta_pec.lote_abate_curral SET id_lote_abate = 800 WHERE id_lote_abate_curral = 950",
       "A pesagem não pode ser estornada! Este lote já foi alocado na escala de abate"},
      {"lots released for invoicing", 7002,
       "UPDATE zelta_pec.lote_abate_curral SET id_lote_abate = NULL WHERE id_lote_abate_curral = 950;"
       "UPDATE zelta_pec.lote_abate SET data_liberacao_fat = localtimestamp(0), usuario_liberacao_fat = 'faturamento'",
       "A pesagem não pode ser estornada. Lotes já liberados para o faturamento"},
  };
  for (const Case& c : cases) {
    if (!c.sql.empty()) db.exec(c.sql);
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    irParaItem(c.item);
    dialogs.clear();
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      w.SpeedButtonEstornaUltimaPesagem->click();
      return w.result();
    };
    w.AlteraRegistro(*Q_Item);
    EXPECT_EQ(dialogs.texts(), QStringList{c.mensagem}) << c.nome;
  }
  EXPECT_EQ(pesagens(7002), "5/2600/0/1V 10/5100/300/0V");
  EXPECT_EQ(quantidadeItem(7002), "15");
}

// The reversal takes the weighing the window shows as the last, and only while it is: when
// another workstation weighed a group after it (9101, 12 heads, 6,240 kg), or reversed it already,
// nothing is deleted, the user is told and the window shows the weighings again; the group now
// shown as the last is then the one reversed.
TEST_F(ItemWeighingWindowTest, TheReversalTakesOnlyTheWeighingShownAsTheLast) {
  struct Case {
    const char* nome;
    const char* outraEstacao;
    QString mensagem;
    // A group's text has three slashes, and the record count check below divides by that: the
    // first case has nine slashes, hence three groups.
    std::string depois;        // the item's weighings after the refusal
    std::string depoisDoNovo;  // after pressing again on what the window now shows
  } cases[] = {
      {"a group weighed after it",
       "INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_item_recebimento_gado, numero_curral, "
       "quantidade, peso, tara, manual, tipo_pesagem) VALUES (9101, 7002, 15, 12, 6240, 0, 0, 'V')",
       "A pesagem 9002 não pode ser estornada! A pesagem 9101 do item foi registrada depois dela em outra estação. As "
       "pesagens foram lidas novamente: confira antes de estornar.",
       "5/2600/0/1V 10/5100/300/0V 12/6240/0/0V", "5/2600/0/1V 10/5100/300/0V"},
      {"reversed already", "DELETE FROM zelta_pec.lote_abate_pesagem WHERE id_lote_abate_pesagem = 9002",
       "A pesagem 9002 não pode ser estornada! Ela já foi estornada em outra estação. As pesagens foram lidas "
       "novamente: confira antes de estornar.",
       "5/2600/0/1V", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    // This and the insert below bring the item back to groups 9001 and 9002, whatever the case
    // before left. The insert does nothing when 9002 is still there.
    db.exec("DELETE FROM zelta_pec.lote_abate_pesagem WHERE id_lote_abate_pesagem > 9002");
    db.exec(
        "INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_lote_abate_curral, "
        "id_item_recebimento_gado, numero_curral, quantidade, peso, tara, manual, tipo_pesagem) "
        "VALUES (9002, 950, 7002, 14, 10, 5100, 300, 0, 'V') ON CONFLICT DO NOTHING");
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    irParaItem(7002);
    dialogs.clear();
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      // The window opens with the cursor on the newest group, and this is the id the reversal
      // compares with the database.
      EXPECT_EQ(w.Q_Pesagem.fieldByName("ID_LOTE_ABATE_PESAGEM").asInteger(), 9002);  // shown as the last
      // Runs while the window is open, so its list is out of date by the time the button is
      // pressed.
      db.exec(c.outraEstacao);
      w.SpeedButtonEstornaUltimaPesagem->click();
      EXPECT_EQ(dialogs.texts(), QStringList{c.mensagem});
      EXPECT_EQ(pesagens(7002), c.depois);
      // The window shows what the database has now, and the next press acts on that.
      EXPECT_EQ(w.Q_Pesagem.recordCount(), static_cast<int>(std::count(c.depois.begin(), c.depois.end(), '/') / 3));
      // The second press acts on a list just read, so it must go through without a message. In the
      // second case that takes away 9001, the only group left.
      dialogs.clear();
      w.SpeedButtonEstornaUltimaPesagem->click();
      EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
      EXPECT_EQ(pesagens(7002), c.depoisDoNovo);
      return w.result();
    };
    w.AlteraRegistro(*Q_Item);
  }
}

// A tare larger than the reading makes a group weigh less than nothing: the window refuses it, and
// the server refuses it from any other writer, in the same words.
TEST_F(ItemWeighingWindowTest, AGroupWeighingLessThanNothingIsRefused) {
  // One text serves both checks, so the window's wording and the server's can't drift apart
  // without failing here.
  const QString negativo = "Peso líquido negativo! O peso do grupo não pode ser menor que zero: confira a tara informada.";
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7002);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    digitarTara(6000);
    balancaEnvia(quadro(5000), [&] { return w.LedConfirma->isChecked(); });
    // The lamp lights and 5,000 - 6,000 = -1,000 is shown as it is; the refusal comes only on
    // confirming. About -83 kg per head would also be outside the plausible range, but the list
    // expected below holds the negative weight message alone.
    EXPECT_EQ(w.NumEditPeso->value(), -1000);
    w.NumEditQuantidade->setValue(12);
    w.b_confirma->click();
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
  EXPECT_EQ(dialogs.texts(), QStringList{negativo});
  EXPECT_EQ(pesagens(7002), "5/2600/0/1V 10/5100/300/0V");

  // Writes straight to the table without the window, so only the server's own rule can stop it.
  PGresult* r = PQexec(db.connect(),
                       "INSERT INTO zelta_pec.lote_abate_pesagem (id_item_recebimento_gado, quantidade, "
                       "peso, tara) VALUES (7002, 12, -1000, 6000)");
  EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
  // mensagemErro gets the text meant for the user out of the server's raw error, which must then
  // equal the window's message to the letter.
  EXPECT_EQ(zelta::framework::TF_Erro::mensagemErro(QString::fromUtf8(PQresultErrorMessage(r))), negativo);
  PQclear(r);
  EXPECT_EQ(pesagens(7002), "5/2600/0/1V 10/5100/300/0V");
}

// Covers the gap between checking for released lots and deleting the weighing: the check has to be
// made again once the lot's row is held, or a release committed in between would be missed.
TEST_F(ItemWeighingWindowTest, ALotReleasedByAnotherStationWhileTheReversalWaitsForItIsSeen) {
  // Another workstation is releasing the order's lots for invoicing; it commits while this
  // window's reversal waits for the lot's row, after the first check found nothing released.
  PGconn* outra = db.connect();
  // The open transaction keeps lot 800 locked by the update below, and its new values stay
  // invisible to other connections until it commits.
  PQclear(PQexec(outra, "BEGIN"));
  PQclear(PQexec(outra,
                 "UPDATE zelta_pec.lote_abate SET data_liberacao_fat = localtimestamp(0), "
                 "usuario_liberacao_fat = 'faturamento' WHERE id_lote_abate = 800"));
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7002);
  std::thread libera;
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    EXPECT_FALSE(w.VerificarLotesLiberadosFaturamento(7002));  // not yet visible
    // The commit needs its own thread, because the click below blocks this one until the row is
    // released. Committing here before the click would leave nothing to wait for.
    libera = std::thread([outra] {
      // The delay lets the click pass its first check and reach the locked row before the commit
      // comes.
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      PQclear(PQexec(outra, "COMMIT"));
    });
    w.SpeedButtonEstornaUltimaPesagem->click();
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
  // The thread is declared outside the handler so it can be joined here; destroying a std::thread
  // that is still joinable would end the program.
  libera.join();
  EXPECT_EQ(dialogs.texts(), QStringList{"A pesagem não pode ser estornada. Lotes já liberados para o faturamento"});
  EXPECT_EQ(pesagens(7002), "5/2600/0/1V 10/5100/300/0V");
  EXPECT_EQ(quantidadeItem(7002), "15");
}

TEST_F(ItemWeighingWindowTest, AWeighingThatFailsToStoreIsUndoneWholeBeforeTheConnectionIsUsedAgain) {
  // The server refuses the row (a limit of the plant's scale); once in a transaction of its own,
  // once inside a transaction the caller holds open, whose own work must survive.
  db.exec("ALTER TABLE zelta_pec.lote_abate_pesagem ADD CONSTRAINT peso_da_balanca CHECK (peso < 10000)");
  // Typing is allowed so that the 12,000 kg can be entered without the scale. The fixture's
  // weights, 2,600 and 5,100, already meet the new limit.
  permitirManual(true);
  zelta::db::Database& conexao = module.database();
  for (bool transacaoAberta : {false, true}) {
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    irParaItem(7002);
    errors.clear();
    if (transacaoAberta) {
      // After a failed statement PostgreSQL refuses further ones in the transaction until a
      // rollback, at least to a savepoint. The window must therefore undo its own part and leave
      // this update in place.
      conexao.startTransaction();
      conexao.exec("UPDATE zelta_pec.recebimento_gado SET observacao = 'antes' WHERE id_recebimento_gado = 700");
    }
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      w.CheckBoxManual->setChecked(true);
      w.NumEditQuantidade->setValue(4);
      w.NumEditPeso->setValue(12000);
      w.b_confirma->click();
      return w.result();
    };
    w.AlteraRegistro(*Q_Item);
    // The refusal by the server reaches the error handler once, not several times for one failed
    // group.
    EXPECT_EQ(errors.size(), 1) << transacaoAberta;
    // The window must end its own transaction in the first pass and leave the caller's open in the
    // second.
    EXPECT_EQ(conexao.inTransaction(), transacaoAberta);
    // The connection answers at once, and nothing of the group is left.
    zelta::db::Query q(&conexao);
    // Asked on the window's own connection, so it would fail if the transaction had been left in
    // its failed state; it also sees the uncommitted work of the second pass.
    q.setSql(
        "SELECT count(*) N, (SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE "
        "id_item_recebimento_gado = 7002) Q FROM zelta_pec.lote_abate_pesagem WHERE id_item_recebimento_gado = 7002");
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 2) << transacaoAberta;
    EXPECT_EQ(q.fieldByName("Q").asInteger(), 15) << transacaoAberta;
    // The refused row must be gone from the window's list too, not just from the table.
    EXPECT_EQ(w.Q_Pesagem.recordCount(), 2);
    if (transacaoAberta) conexao.commit();
  }
  // These errors were expected; left in the list, they would fail the test in TearDown.
  errors.clear();
  EXPECT_EQ(db.scalar("SELECT observacao FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 700"), "antes");
  EXPECT_EQ(pesagens(7002), "5/2600/0/1V 10/5100/300/0V");
}

// Only one reader can have the port. The window closes the truck receipt's connection, takes over
// its settings through PORT.INI and opens the port itself, and does not give it back on closing.
TEST_F(ItemWeighingWindowTest, TheTruckReceiptsSerialPortIsHandedOverToTheItemWindow) {
  const QString pasta = zelta::scale::diretorioConfiguracaoPorta();
  // With an empty folder the removal below would act on a PORT.INI in the current directory.
  ASSERT_FALSE(pasta.isEmpty());
  QFile::remove(pasta + "PORT.INI");
  // The truck receipt reads the same scale on the same port.
  zelta::scale::LeituraBalanca recebimento;
  zelta::scale::TParametrizacaoPeriferico pr = p;
  // A speed that differs from `p` marks the origin: finding 4800 in the file shows that the truck
  // receipt's settings were written there. The old file was removed first, so the value can't be
  // left over.
  pr.BitsSegundos = 4800;
  recebimento.abrir(module.database(), pr, false, false);
  ASSERT_TRUE(recebimento.ComPort->connected());
  int leiturasDoRecebimento = 0;
  // Counts the readings shown by the truck receipt. It must stay at 0, because the 3,100 kg frame
  // belongs to the item window alone.
  QObject::connect(&recebimento, &zelta::scale::LeituraBalanca::leituraExibida, [&] { ++leiturasDoRecebimento; });
  contexto.balancaRecebimento = &recebimento;

  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7001);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    EXPECT_FALSE(recebimento.ComPort->connected());
    EXPECT_EQ(QSettings(pasta + "PORT.INI", QSettings::IniFormat).value("ComPort/BaudRate").toInt(), 4800);
    EXPECT_TRUE(w.ComPortBalanca->connected());
    balancaEnvia(quadro(3100), [&] { return w.LedConfirma->isChecked(); });
    EXPECT_EQ(w.NumEditPeso->value(), 3100);
    w.B_Sair->click();
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
  // Later windows would otherwise find the speed stored by this test.
  QFile::remove(pasta + "PORT.INI");
  EXPECT_EQ(leiturasDoRecebimento, 0);
  EXPECT_FALSE(recebimento.ComPort->connected());  // the truck receipt reopens it itself
  EXPECT_FALSE(w.ComPortBalanca->connected());
}

TEST_F(ItemWeighingWindowTest, TheNoticeLineTellsWhyTheScaleCannotWeigh) {
  // Port 0 lets the system pick a free one, which the network case reads back with serverPort. The
  // server only has to accept the connection; it sends no weights.
  QTcpServer balancaRede;
  ASSERT_TRUE(balancaRede.listen(QHostAddress::LocalHost, 0));
  struct Case {
    const char* nome;
    // Changes `p` after it has been set back to the original, so what one case alters doesn't
    // carry over to the next.
    std::function<void(zelta::scale::TParametrizacaoPeriferico&)> ajuste;
    QStringList mensagens;
    QString aviso;
  } cases[] = {
      {"no parameters",
       [](auto& x) { x = {}; },
       {"Atenção! Balança não parametrizada, verifique as Parametrizações da Estação em Parâmetros da Produção!"},
       "Pesagem desativada. Balança não parametrizada."},
      {"workstation without a serial port",
       [](auto& x) { x.TerminalSemPortaSerial = 1; },
       {},
       "Pesagem desativada. Terminal sem porta serial."},
      // The network scale is connected to, but a workstation without a serial port never
      // weighs from the scale.
      {"network scale on a workstation without a serial port",
       [&](auto& x) {
         x.TerminalSemPortaSerial = 1;
         x.balancaComunicacao = "I";
         x.balancaIP = "127.0.0.1";
         x.balancaIpPorta = balancaRede.serverPort();
       },
       {},
       ""},
  };
  const zelta::scale::TParametrizacaoPeriferico original = p;
  for (const Case& c : cases) {
    // The expectation hangs on the case's name: only one that begins with "network" is expected to
    // have its socket active.
    const bool rede = QString(c.nome).startsWith("network");
    p = original;
    c.ajuste(p);
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    irParaItem(7001);
    dialogs.clear();
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      EXPECT_EQ(dialogs.texts(), c.mensagens) << c.nome;
      EXPECT_EQ(w.Label_pesagem_desativada->text(), c.aviso) << c.nome;
      EXPECT_FALSE(w.b_Configuracao->isEnabled()) << c.nome;
      EXPECT_FALSE(w.ComPortBalanca->connected()) << c.nome;
      EXPECT_EQ(w.ssClientBalanca->active(), rede) << c.nome;
      // Hands a good stable frame straight to the reading routine, past port and socket. The
      // weight must stay 0 even so, which shows that weighing itself is off and not just the link.
      w.TrataLeituraBalanca(QString::fromLatin1(quadro(4000)));
      EXPECT_EQ(w.NumEditPeso->value(), 0) << c.nome;
      return w.result();
    };
    w.AlteraRegistro(*Q_Item);
  }
}

// Code 6 exists but is inactive, and 99 is not in the table. Both get the same message, and for 99
// the missing name leaves two spaces in the text.
TEST_F(ItemWeighingWindowTest, AnInactiveOrUnknownSpeciesIsRefusedOnLeavingItsCode) {
  struct Case {
    zelta::Id codigo;
    QString mensagem;
  } cases[] = {
      {6, "Atenção! Esta espécie Bezerro está inativado no sistema!"},
      {99, "Atenção! Esta espécie  está inativado no sistema!"},
  };
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7001);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    for (const Case& c : cases) {
      dialogs.clear();
      Q_Item->fieldByName("Código Espécie").setAsId(c.codigo);
      // The exit routine is called directly, without moving the focus. It stops with an exception
      // after its message, and guarded reports that as false.
      EXPECT_FALSE(zelta::guarded([&] { w.DBEditEspecieExit(); }));
      EXPECT_EQ(dialogs.texts(), QStringList{c.mensagem});
      EXPECT_TRUE(Q_Item->fieldByName("Espécie").isNull());
    }
    Q_Item->fieldByName("Código Espécie").setAsFloat(1);
    w.DBEditEspecieExit();
    EXPECT_EQ(Q_Item->fieldByName("Espécie").asString(), "Boi");
    // 10 is the breed's code, not its id, which is 1 in the fixture.
    Q_Item->fieldByName("CODIGO_RACA").setAsFloat(10);
    w.DBEditRacaExit();
    EXPECT_EQ(Q_Item->fieldByName("DESCRICAO_RACA").asString(), "Nelore");
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
}

TEST_F(ItemWeighingWindowTest, TheAllocationTakesRemarksTracingAndSituationButNoNewRows) {
  // The pen has to belong to a slaughter lot, otherwise there would be no lot whose situation
  // could follow the pen's.
  db.exec("UPDATE zelta_pec.lote_abate_curral SET id_lote_abate = 800 WHERE id_lote_abate_curral = 950");
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7002);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    zelta::db::Query& q = w.Q_LoteAbateCurral;
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(w.GridAlocacao->footerText(1), "15");
    q.edit();
    q.fieldByName("OBSERVACAO").setAsString("Um animal mancando");
    q.fieldByName("RASTREADO").setAsInteger(1);
    q.fieldByName("SITUACAO").setAsString("R");
    q.post();  // stored at once, the slaughter lot's situation with it
    EXPECT_EQ(db.scalar("SELECT observacao || '/' || rastreado || '/' || situacao FROM zelta_pec.lote_abate_curral "
                        "WHERE id_lote_abate_curral = 950"),
              "Um animal mancando/1/R");
    EXPECT_EQ(db.scalar("SELECT situacao_lote FROM zelta_pec.lote_abate WHERE id_lote_abate = 800"), "R");
    EXPECT_FALSE(zelta::guarded([&] { q.append(); }));  // rows come from elsewhere
    // The refused append must not leave the dataset in insert mode with an empty row. No message
    // goes with the refusal, as the empty dialog list at the end shows.
    EXPECT_FALSE(q.editing());
    EXPECT_EQ(q.recordCount(), 1);
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("\n").toStdString();
}

// Weight divided by heads is compared with the company's range: 4,500 / 10 = 450 passes unasked,
// while 1,000 / 10 = 100, 2,600 / 2 = 1,300 and, with the range 300 to 600, 2,800 / 10 = 280 each
// bring up the question. Yes stores the group and No leaves the table as it was.
TEST_F(ItemWeighingWindowTest, AGroupOutsideThePlausibleWeightPerHeadIsStoredOnlyWhenTheClerkConfirmsIt) {
  permitirManual(true);
  struct Case {
    const char* nome;
    const char* faixa;  // the company's range, when not the default 150 to 1,200 kg
    double peso, cabecas;
    QString pergunta;  // empty: none asked
    zelta::ui::Button resposta;
    bool grava;
  } cases[] = {
      {"inside the default range", nullptr, 4500, 10, {}, zelta::ui::Button::Yes, true},
      {"too light, not confirmed", nullptr, 1000, 10,
       "O peso por cabeça deste grupo (100 kg: 1.000 kg para 10 cabeças) está fora da faixa de 150 a 1.200 kg. Confirma a pesagem?",
       zelta::ui::Button::No, false},
      {"too heavy, confirmed", nullptr, 2600, 2,
       "O peso por cabeça deste grupo (1.300 kg: 2.600 kg para 2 cabeças) está fora da faixa de 150 a 1.200 kg. Confirma a pesagem?",
       zelta::ui::Button::Yes, true},
      {"outside the company's own range", "UPDATE zelta_pec.parametros SET peso_minimo_cabeca = 300, peso_maximo_cabeca = 600",
       2800, 10,
       "O peso por cabeça deste grupo (280 kg: 2.800 kg para 10 cabeças) está fora da faixa de 300 a 600 kg. Confirma a pesagem?",
       zelta::ui::Button::No, false},
  };
  // Gathers the groups stored so far, as the cases share item 7001. After the third it reads
  // "10/4500/0/1V 2/2600/0/1V", and the refused groups add nothing.
  std::string esperado;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    // The new range is written before the window opens, and it stays in force for the grid check
    // after the loop.
    if (c.faixa) db.exec(c.faixa);
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    irParaItem(7001);
    dialogs.clear();
    // An answer is queued only where a question is expected, so none is left waiting for a later
    // dialog.
    if (!c.pergunta.isEmpty()) dialogs.answer(c.resposta);
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      w.CheckBoxManual->setChecked(true);
      w.NumEditQuantidade->setValue(c.cabecas);
      w.NumEditPeso->setValue(c.peso);
      w.b_confirma->click();
      w.B_Sair->click();
      return w.result();
    };
    w.AlteraRegistro(*Q_Item);
    EXPECT_EQ(dialogs.texts(), c.pergunta.isEmpty() ? QStringList() : QStringList{c.pergunta});
    if (c.grava)
      esperado += std::string(esperado.empty() ? "" : " ") + QString::number(c.cabecas).toStdString() + "/" +
          QString::number(c.peso).toStdString() + "/0/1V";
    EXPECT_EQ(pesagens(7001), esperado);
  }

  // A group changed in the grid to an implausible head count is asked about too.
  janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
  janela->contexto = &contexto;
  TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
  irParaItem(7002);
  dialogs.clear();
  // The stored 5,100 is already net of the 300 tare, so two heads give 2,550 kg each, far above
  // the 600 now in force. Answering No must leave the group at 10 heads.
  dialogs.answer(zelta::ui::Button::No);
  dialogs.onModal = [&](QWidget* modal) {
    showActive(modal);
    EXPECT_TRUE(w.Q_Pesagem.locate("ID_LOTE_ABATE_PESAGEM", 9002));
    w.btnAlterar->click();
    w.Q_Pesagem.fieldByName("QUANTIDADE").setAsFloat(2);  // 5,100 kg for 2 heads
    zelta::guarded([&] { w.Q_Pesagem.post(); });
    w.B_Sair->click();
    return w.result();
  };
  w.AlteraRegistro(*Q_Item);
  EXPECT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts().value(0).startsWith("O peso por cabeça deste grupo (2.550 kg"))
      << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(pesagens(7002), "5/2600/0/1V 10/5100/300/0V");
}

// A group can be altered only if one exists and none is being edited, so the button goes on, off
// and on again for item 7002. F6 follows the manual box alone: in that same run it stays off
// although the employee may type weights.
TEST_F(ItemWeighingWindowTest, AlteringNeedsAWeighingNotBeingChangedAndF6OnlyServesAWeightTypedByHand) {
  permitirManual(true);
  enum Passo { Abre, Altera, Posta, MarcaManual, DesmarcaManual };
  struct Case {
    int item;
    // The two lists below need one entry for each step, as the loop reads them by the step's
    // index.
    std::vector<Passo> passos;
    std::vector<bool> alterar;  // "Altera Item da Pesagem" offered after each step
    std::vector<bool> f6;       // F6 offered after each step
  } cases[] = {
      {7001, {Abre, MarcaManual, DesmarcaManual}, {false, false, false}, {false, true, false}},
      {7002, {Abre, Altera, Posta}, {true, false, true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    irParaItem(c.item);
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      QAction* f6 = w.findChild<QAction*>("TeclaF6");
      for (size_t i = 0; i < c.passos.size(); ++i) {
        switch (c.passos[i]) {
          // Nothing to do: the state right after opening is what gets checked.
          case Abre: break;
          case Altera: w.btnAlterar->click(); break;
          case Posta: zelta::guarded([&] { w.Q_Pesagem.post(); }); break;
          case MarcaManual: w.CheckBoxManual->setChecked(true); break;
          case DesmarcaManual: w.CheckBoxManual->setChecked(false); break;
        }
        EXPECT_EQ(w.btnAlterar->isEnabled(), c.alterar[i]) << "step " << i;
        EXPECT_EQ(f6->isEnabled(), c.f6[i]) << "step " << i;
      }
      w.B_Sair->click();
      return w.result();
    };
    w.AlteraRegistro(*Q_Item);
  }
}

TEST_F(ItemWeighingWindowTest, SairAsksWhetherToSaveTheItemAndNaoLeavesEvenWhenItsSaveIsRefused) {
  // The truck receipt refuses the item (a species the order did not buy, say).
  const QString recusa = "A espécie informada no recebimento não foi negociada na Ordem de Compra.";
  // Stands in for the truck receipt's own check: it warns and then aborts the post. Abort is
  // silent, so the warning is the only message and nothing reaches `errors`.
  Q_Item->beforePost = [&](zelta::db::Query&) {
    zelta::ui::dialogs().warning(recusa);
    zelta::Abort();
  };
  // Asked on leaving because a new item is still unsaved. No drops the item without trying to save
  // it, so the refusal never shows; Cancel stays in the window; Yes tries to save, meets the
  // refusal and stays too.
  const QString pergunta = "Dados alterados. Deseja gravar o registro?";
  struct Case {
    zelta::ui::Button resposta;
    bool fecha;
    QStringList mensagens;
  } cases[] = {
      {zelta::ui::Button::No, true, {pergunta}},
      {zelta::ui::Button::Cancel, false, {pergunta}},
      {zelta::ui::Button::Yes, false, {pergunta, recusa}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mensagens.size());
    janela = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoPesagem>();
    janela->contexto = &contexto;
    TF_RecebimentoGadoDetalheRecebimentoPesagem& w = *janela;
    dialogs.onModal = [&](QWidget* modal) {
      showActive(modal);
      dialogs.clear();
      dialogs.answer(c.resposta);
      w.B_Sair->click();
      EXPECT_EQ(dialogs.texts(), c.mensagens);
      EXPECT_EQ(!w.isVisible(), c.fecha);
      // After Cancel or a refused save the window is still open. Answering No closes it, which
      // also shows that a refusal doesn't trap the user.
      if (w.isVisible()) {
        dialogs.answer(zelta::ui::Button::No);
        w.B_Sair->click();
        EXPECT_FALSE(w.isVisible());
      }
      return w.result();
    };
    w.NovoRegistro(*Q_Item);
    // The two items are those of the fixture: none of the three answers may leave a new one
    // behind, and the dataset must be out of insert mode.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 700"), "2");
    EXPECT_FALSE(Q_Item->editing());
  }
}
