// The receiving detail on its real window (offscreen) over a real database, with the list it is
// opened from: what it shows and allows per state of the order, the defaults of a new receipt,
// every check before a receipt is stored, the truck weighing written in the receipt's own
// transaction, the other supplier written back to the order, and the order's state re-read
// under a lock when another workstation changed it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTabWidget>

#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "platform/core/guard.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_text.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

using namespace zelta::receiving;
using namespace zelta::test;
using zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento;

namespace {

// Order 1 (producer 102, farm 21 at 40 + 80 km) of company 1 on line 11; its destination asks
// for no document check. Farm 31 and 33 belong to producer 103, farm 32 (also 103's) is blocked.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fin.cidade (id_cidade, codigo, descricao, uf) VALUES (1, 1, 'Barra do Garças', 'MT');
INSERT INTO zelta_fin.cep (cep, codigo_cidade) VALUES ('78600000', 1);
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Teste', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, pesagem_recebimento, informar_veiculo_ponto1)
  VALUES (1, 1, 0, 0);
INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (1);
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES (11, 1, 'Linha', 1, 'M');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M'), (2, 'Vaca', 'F');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES
  (2, 102, 'Bruno Pecuarista', 1), (3, 103, 'Ana Fornecedora', 1), (4, 104, 'Transportes Bom Frete', 1),
  (5, 105, 'Transportes Parados', 0), (6, 106, 'Zé Motorista', 1), (7, 107, 'Motorista Afastado', 0),
  (8, 108, 'Pecuarista Inativo', 0);
INSERT INTO zelta_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (50, 5, 'Pecuarista');
INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (2, 50), (3, 50), (8, 50);
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) VALUES
  (21, 'Fazenda Boa Vista', 2, '78600000'), (31, 'Fazenda Outra', 3, NULL), (32, 'Fazenda Embargada', 3, NULL),
  (33, 'Fazenda Terceira', 3, NULL), (81, 'Fazenda do Inativo', 8, NULL);
INSERT INTO zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada, distancia) VALUES
  (21, 1, 'T', 40), (21, 1, 'A', 80);
INSERT INTO zelta_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo) VALUES
  (32, '2030-01-01', 'D', NULL), (32, '2030-02-01', 'B', 'Embargo ambiental');
INSERT INTO zelta_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES
  (1, 4, 'Transportes Bom Frete'), (2, 5, 'Transportes Parados'), (3, NULL, 'Sem Cadastro');
INSERT INTO zelta_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES
  (501, 6, 'Zé Motorista'), (502, 7, 'Motorista Afastado'), (503, NULL, 'Sem Cadastro');
INSERT INTO zelta_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Boiadeiro');
INSERT INTO zelta_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, uf_placa, ativo_inativo, carimbo_recepcao) VALUES
  (901, 1, 'ABC1D23', 'MT', 'A', 'C-901'), (902, 1, 'SEM1C00', 'MT', 'A', NULL), (903, 1, 'INA1T00', 'MT', 'I', 'C-903');
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, tipo_destino, prioridade)
  VALUES (3, 'Mercado Interno', 0, 'P', 3);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_proprietario,
    id_propriedade_rural, id_destino_abate, data_abate, situacao)
  VALUES (1, 1, 11, 2, 21, 3, '2030-05-10', 'AP');
)";

// Equals data_abate of order 1 in kFixture and has to change together with it, because SetUp
// searches the list by this date. The tests count boarding and arrival days from it, and a new
// receipt's emission date is expected to default to it.
const QDate kDia(2030, 5, 10);

// Opens the list and, through it, the detail over a database filled with kFixture. Tests change
// rows with db.exec, reopen the detail with show() and drive the truck-receipt window with
// insere(). Exceptions that reach the error handler gather in errors, and one left there fails the
// test in TearDown, so a test that provokes an error has to check it and clear it.
class ReceivingDetailTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Goes in before the windows are built, so that the searches they make further down already
    // find the company, the production line and order 1.
    db.exec(kFixture);
    // The clerk is an employee of the plant (the truck receipt reads his rights).
    db.exec("INSERT INTO zelta_rh.funcionario (codigo_funcionario, nome, username) VALUES (900, 'Conferente', session_user)");
    // The handler captures this, so it must not outlive the fixture object; the earlier handler is
    // kept here and put back in TearDown.
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    list = std::make_unique<TF_RecebimentoGado>();
    // The global is only a second pointer to the window that the unique_ptr owns. TearDown sets it
    // to null before destroying the list, so it never points to a deleted window.
    F_RecebimentoGado = list.get();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(11);
    list->DateAbate->setDate(kDia);
    list->B_LocalizaClick();
    // Leaves the list positioned on order 1, which the detail then reads through MainTable. A
    // fatal failure here skips the test body but not TearDown, which is why TearDown checks detail
    // before using it.
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", 1));
    // The scale house's parameters (the scale itself is not reached in these tests).
    list->parametroPeriferico.Parametrizado = true;
    // Borrowed from the global, not created or deleted here, so the fixture only hides this window
    // and never frees it.
    detail = F_RecebimentoGadoDetalhe;
    ASSERT_NE(detail, nullptr);
  }
  void TearDown() override {
    // The detail's MainTable points into the list, so the detail is taken off the screen before
    // the list is destroyed.
    if (detail) detail->hide();
    F_RecebimentoGado = nullptr;
    list.reset();
    zelta::setErrorHandler(previousHandler);
    // Turns an exception swallowed by the error handler into a failure, even when the test's own
    // expectations all passed.
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  void show() {
    // Hiding first makes each call a real reopening. The tests rely on this to have the screen
    // read again what they have just changed in the database; on a window already visible, showing
    // would not be a new opening.
    detail->hide();
    detail->MainTable = &list->MainTable;
    showActive(detail);
  }

  // Inserts a receipt through the truck-receipt window: `fill` types into it, then Grava is
  // pressed; returns the messages shown and whether the window closed saved.
  struct Resultado {
    QStringList mensagens;
    bool gravou = false;
    bool aberto = false;  // the window was still open after Grava (the save refused)
  };
  // Saving runs inside the dialogs.onModal hook, which stands in for the user while the
  // truck-receipt window is open. If the first Grava leaves the window open, depois may inspect or
  // correct the data and Grava is pressed a second time. Without depois, a refused window is
  // simply cancelled.
  Resultado insere(const std::function<void(zelta::db::Query&, TF_RecebimentoGadoDetalheRecebimento&)>& fill,
                   const std::function<void(zelta::db::Query&, TF_RecebimentoGadoDetalheRecebimento&)>& depois = {}) {
    Resultado r;
    // Drops messages from earlier steps, so that mensagens holds only what this insertion showed.
    dialogs.clear();
    dialogs.onModal = [&](QWidget* w) {
      auto* form = qobject_cast<TF_RecebimentoGadoDetalheRecebimento*>(w);
      // A modal window of another type gets 0 as its result and none of the filling, so fill can
      // count on having the truck-receipt form.
      if (!form) return 0;
      showActive(form);
      fill(detail->Q_Recebimento, *form);
      // An exception thrown by the save goes to the error handler and ends up in errors, as it
      // would from a real click, instead of unwinding through the hook and the test.
      zelta::guarded([&] { form->B_GravaClick(); });
      // Records the outcome of the first Grava only. After a successful correction in depois,
      // aberto and gravou are therefore both true.
      r.aberto = form->isVisible();
      if (r.aberto && depois) {
        depois(detail->Q_Recebimento, *form);
        zelta::guarded([&] { form->B_GravaClick(); });
      }
      // A window still visible was not accepted by the save, so the caller gets 0, whatever result
      // the form holds. The result is read before hide(), because afterwards both cases would look
      // alike.
      const int result = form->isVisible() ? 0 : form->modalResult();
      form->hide();
      return result;
    };
    // The click returns only after the hook has run, so the references to r, fill and depois stay
    // valid throughout. The hook is removed right after, because it would otherwise outlive them.
    detail->b_IncluiRecebimento->click();
    dialogs.onModal = nullptr;
    r.mensagens = dialogs.texts();
    // Counts the whole table, not just the new row. A test that inserts several times has to empty
    // the table in between or look for its later receipt itself, as the test with farm 33 does.
    r.gravou = db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado") != "0";
    return r;
  }

  // A receipt that passes every check with the fixture's defaults (vehicle not demanded).
  static void valido(zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
    // Plate and driver match fixture rows that pass the stricter checks too: vehicle 901 is active
    // and has a stamp, and driver 501 is linked to the active entity 6. The same values therefore
    // serve the cases where the vehicle is demanded.
    q.fieldByName("Placa").setAsString("ABC1D23");
    q.fieldByName("UF Placa").setAsString("MT");
    q.fieldByName("CODIGO_MOTORISTA").setAsFloat(501);
    q.fieldByName("Motorista").setAsString("Zé Motorista");
    // Boarding at 06:00 and arrival at 11:45 on the day before slaughter give a travel time of
    // 05:45, the value a later test looks for in the stored receipt.
    q.fieldByName("Data Embarque").setAsDateTime(QDateTime(kDia.addDays(-1), QTime(6, 0)));
    q.fieldByName("Chegada").setAsDateTime(QDateTime(kDia.addDays(-1), QTime(11, 45)));
    form.CalcularTempoViagem();  // as leaving the arrival edit does
  }

  // Declaration order matters: the data module is built on db, and members are destroyed in
  // reverse, so the list goes before the dialogs, the module and the database it works with.
  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<TF_RecebimentoGado> list;
  TF_RecebimentoGadoDetalhe* detail = nullptr;
};

}  // namespace

TEST_F(ReceivingDetailTest, ShowsTheOrderWithItsThreeTabsAndTheReceiptTotals) {
  // Species 1 is male and species 2 female, so the two receipts hold 20 + 3 = 23 males and 10
  // females, 33 head in all. Their weighings add up to 12000 + 6001 = 18001.
  db.exec(R"(
    INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_liquido) VALUES (70, 1, 12000), (71, 1, 6001);
    INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado) VALUES (40, 1, 70), (41, 1, 71);
    INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (40, 1, 20), (41, 2, 10), (41, 1, 3);
  )");
  show();
  QTabWidget* tabs = detail->PageControlPrincipal;
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Pesagem");
  EXPECT_EQ(tabs->tabText(1), "Recebimento");
  EXPECT_EQ(tabs->tabText(2), "Notas Fiscais");
  // Each truck carries its own weighing here: no weighing tab, the receipts are in front.
  EXPECT_FALSE(tabs->isTabVisible(0));
  EXPECT_EQ(tabs->currentWidget(), detail->TabSheet_Recebimento);
  EXPECT_EQ(detail->Q_Recebimento.recordCount(), 2);
  EXPECT_EQ(detail->Q_Pesagem.recordCount(), 2);
  EXPECT_TRUE(detail->Q_NotaFiscal.active());
  EXPECT_EQ(detail->DBText_Machos->text(), "23");
  EXPECT_EQ(detail->DBText_Femeas->text(), "10");
  EXPECT_EQ(detail->DBText_TotalGado->text(), "33");
  // The total 18001 appears with a dot as thousands separator, not as a decimal point.
  EXPECT_EQ(detail->DBText_PesoTotal->text(), "18.001");
  // 18001 divided by 33 head is 545.48, shown without decimals.
  EXPECT_EQ(detail->DBText_Media->text(), "545");
  EXPECT_EQ(detail->B_FecharRecebimento->text(), "&Fechar");
  for (QWidget* b : {static_cast<QWidget*>(detail->b_IncluiRecebimento), static_cast<QWidget*>(detail->b_AlteraRecebimento),
                     static_cast<QWidget*>(detail->b_ExcluiRecebimento), static_cast<QWidget*>(detail->b_IncluiNota)})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  // No invoice yet: nothing to change or delete.
  EXPECT_FALSE(detail->b_AlteraNota->isEnabled());
  EXPECT_FALSE(detail->b_ExcluiNota->isEnabled());
  EXPECT_FALSE(detail->B_Novo->isEnabled());

  // A company that weighs trucks on this screen gets the weighing tab, in front.
  db.exec("UPDATE zelta_pec.parametros SET pesagem_recebimento = 1");
  // The parameter changed while the screen was open; the tab is expected only after this
  // reopening.
  show();
  EXPECT_TRUE(tabs->isTabVisible(0));
  EXPECT_EQ(tabs->currentWidget(), detail->TabSheet_Pesagem);
}

// The states form a table of permissions. A closed settlement blocks all receipt changes and the
// closing button but leaves the invoice reachable. A closed slaughter lot or receipt blocks
// inserting and deleting while the change button stays enabled, and a closed receipt also blocks
// the invoice and turns the closing button into reopening. When settlement and receipt are both
// closed, nothing but leaving remains.
TEST_F(ReceivingDetailTest, ClosedSettlementLotOrReceiptLimitWhatTheScreenAllows) {
  db.exec("INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (40, 1)");
  // An invoice to look at.
  db.exec(
      "INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra');"
      "INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,"
      " codigo_natureza_operacao, numero_nota_fiscal_produtor, serie, valor_total, modelo_documento_fiscal)"
      " VALUES (501, 1, 2, 1101, 777, '2', 800, 5)");
  struct Case {
    const char* name;
    const char* sql;
    bool insere, altera, exclui, verNota, fechar;
    const char* legenda;
  } cases[] = {
      {"open", "SELECT 1", true, true, true, true, true, "&Fechar"},
      {"closed settlement", "INSERT INTO zelta_pec.acerto (id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 0)", false,
       false, false, true, false, "&Fechar"},
      {"cancelled settlement does not count", "UPDATE zelta_pec.acerto SET cancelado = 1", true, true, true, true, true,
       "&Fechar"},
      {"closed slaughter lot",
       "DELETE FROM zelta_pec.acerto; INSERT INTO zelta_pec.lote_abate (id_ordem_compra_gado, data_fechamento) VALUES (1, '2030-05-09')",
       false, true, false, true, true, "&Fechar"},
      {"closed receipt", "DELETE FROM zelta_pec.lote_abate; UPDATE zelta_pec.recebimento_gado SET data_fechamento = '2030-05-10'",
       false, true, false, false, true, "&Reabrir"},
      {"closed receipt and settlement", "INSERT INTO zelta_pec.acerto (id_ordem_compra_gado, encerrado) VALUES (1, 1)", false,
       false, false, false, false, "&Reabrir"},
  };
  for (const Case& c : cases) {
    // The cases build on one another and cannot be reordered: the second adds a settlement, the
    // third cancels that same row, the fourth deletes it and closes a lot, and the last adds a
    // settlement to the receipt closed just before.
    db.exec(c.sql);
    show();
    EXPECT_EQ(detail->b_IncluiRecebimento->isEnabled(), c.insere) << c.name;
    EXPECT_EQ(detail->b_AlteraRecebimento->isEnabled(), c.altera) << c.name;
    EXPECT_EQ(detail->b_ExcluiRecebimento->isEnabled(), c.exclui) << c.name;
    EXPECT_EQ(detail->b_AlteraNota->isEnabled(), c.verNota) << c.name;
    EXPECT_EQ(detail->B_FecharRecebimento->isEnabled(), c.fechar) << c.name;
    EXPECT_EQ(detail->B_FecharRecebimento->text(), c.legenda) << c.name;
    EXPECT_TRUE(detail->B_Sair->isEnabled()) << c.name;
    // The menu offers what the buttons do.
    EXPECT_EQ(detail->Adiciona3->isEnabled(), c.insere) << c.name;
    EXPECT_EQ(detail->Modifica3->isEnabled(), c.altera) << c.name;
    EXPECT_EQ(detail->Exclui3->isEnabled(), c.exclui) << c.name;

    // Neither the double click nor the menu reaches a window the state forbids.
    int janelas = 0;
    // Deleting asks for confirmation only where it is allowed. Answering No keeps receipt 40 in
    // the table, which the following cases and the count at the end of the loop need.
    if (c.exclui) dialogs.answer(zelta::ui::Button::No);
    // The comma expression counts the window and returns 0, so each one is cancelled at once and
    // stores nothing.
    dialogs.onModal = [&](QWidget*) { return ++janelas, 0; };
    detail->DBGridRecebimentos->OnDblClick();
    detail->Adiciona3->trigger();
    detail->Exclui3->trigger();
    dialogs.onModal = nullptr;
    // The count follows insere, not altera: with a closed lot or a closed receipt the change
    // button is enabled, yet the double click is expected to open no window.
    EXPECT_EQ(janelas, (c.insere ? 2 : 0)) << c.name;  // the double click changes, the menu inserts
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado"), "1") << c.name;
  }
}

// The first half of the fill function checks the defaults before anything is typed; the second
// half types the truck's weighing and the transport data. The order matters, because valido()
// overwrites the arrival whose default is checked here.
TEST_F(ReceivingDetailTest, ANewReceiptGetsItsDefaultsAndIsStoredWithItsOwnWeighing) {
  show();
  Resultado r = insere([](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
    EXPECT_EQ(q.fieldByName("Número Ordem").asFloat(), 1);
    EXPECT_EQ(q.fieldByName("Conferente").asString(), zelta::data::UsuarioAtual());
    // The default is the order's slaughter date at midnight, not the moment of typing.
    EXPECT_EQ(q.fieldByName("Data Emissão").asDateTime(), QDateTime(kDia, QTime(0, 0)));
    EXPECT_EQ(q.fieldByName("Código Pecuarista").asFloat(), 102);
    EXPECT_EQ(q.fieldByName("ID_ENTIDADE_PROPRIETARIO").asFloat(), 2);
    EXPECT_EQ(q.fieldByName("Código Propriedade Rural").asFloat(), 21);
    EXPECT_EQ(q.fieldByName("Propriedade Rural").asString(), "Fazenda Boa Vista");
    EXPECT_EQ(q.fieldByName("CODIGO_PECUARISTA_OC").asFloat(), 102);
    // Zero means the receipt comes from the order's own producer; other tests set 1 to mark a
    // different supplier.
    EXPECT_EQ(q.fieldByName("PECUARISTA_PRINCIPAL").asFloat(), 0);
    EXPECT_EQ(q.fieldByName("MEIO_TRANSPORTE").asString(), "CA");
    // Sum of the two distances of farm 21 to company 1, 40 km of one road type plus 80 km of the
    // other.
    EXPECT_EQ(q.fieldByName("KM Recebimento").asFloat(), 120);
    EXPECT_EQ(q.fieldByName("KM Negociado").asFloat(), 0);
    EXPECT_TRUE(q.fieldByName("Transportadora").isNull());
    EXPECT_TRUE(q.fieldByName("Chegada").asDateTime().isValid());
    // The weighing id already exists while the receipt is being typed, which is what lets the
    // receipt and its weighing refer to each other before either is stored.
    EXPECT_FALSE(q.fieldByName("Código Pesagem Gado").isNull());
    EXPECT_TRUE(q.fieldByName("ID_RECEBIMENTO_GADO_ASSINATURA").isNull());
    // The truck's own weighing opened with the receipt's weighing id.
    ASSERT_TRUE(form.PageControlPrincipal->isTabVisible(form.PageControlPrincipal->indexOf(form.TabSheet_Pesagem)));
    EXPECT_EQ(form.DS_Pesagem.dataSet()->fieldByName("ID_PESAGEM_GADO").asFloat(),
              q.fieldByName("Código Pesagem Gado").asFloat());
    // Gross 31000 minus tare 12500 gives the net 18500 that is later expected in the database and
    // in the total on the screen.
    form.DS_Pesagem.dataSet()->fieldByName("Peso Bruto").setAsFloat(31000);
    form.DS_Pesagem.dataSet()->fieldByName("Tara").setAsFloat(12500);
    form.CalcularPesoLiquido();  // as leaving the tare edit does
    form.DS_Pesagem.dataSet()->fieldByName("Data Embarque").setAsDateTime(QDateTime(kDia.addDays(-1), QTime(6, 0)));
    form.DS_Pesagem.dataSet()->fieldByName("Data Chegada").setAsDateTime(QDateTime(kDia.addDays(-1), QTime(11, 45)));
    valido(q, form);
  });
  EXPECT_TRUE(r.gravou) << r.mensagens.join("|").toStdString();
  EXPECT_TRUE(r.mensagens.isEmpty()) << r.mensagens.join("|").toStdString();
  // The plate and the 120 km were set on the receipt only, so finding them in the weighing shows
  // that the save carries them over. Vehicle 901 was likewise never typed: it is found from the
  // plate. The query yields a single boolean, which comes back as the text "t".
  EXPECT_EQ(
      db.scalar(
          "SELECT r.id_pesagem_gado = p.id_pesagem_gado AND p.peso_bruto = 31000 AND p.peso_liquido = 18500 AND p.placa_caminhao = 'ABC1D23'"
          "   AND p.km_rodado = 120 AND r.tempo_viagem = '05:45' AND r.equipamento_codigo = 901"
          "   AND r.km_negociado = 0"
          "  FROM zelta_pec.recebimento_gado r JOIN zelta_pec.pesagem_gado p ON p.id_pesagem_gado = r.id_pesagem_gado"),
      "t");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.pesagem_gado"), "1");
  // Listed with the city of its farm, the weighing list reread from the database.
  EXPECT_EQ(detail->Q_Recebimento.recordCount(), 1);
  // The name comes by way of farm 21, whose postal code leads to city 1; the receipt itself was
  // given no city.
  EXPECT_EQ(detail->Q_Recebimento.fieldByName("Cidade").asString(), "Barra do Garças");
  EXPECT_FALSE(detail->Q_Pesagem.updatesPending());
  EXPECT_EQ(detail->Q_Pesagem.recordCount(), 1);
  EXPECT_EQ(detail->DBText_PesoTotal->text(), "18.500");
}

// Each case starts from a valid receipt and spoils one thing, so the message shown can be tied to
// a single check. The last three cases, with an empty mensagem, mark where the checks must let a
// receipt through.
TEST_F(ReceivingDetailTest, EveryCheckBeforeSavingRefusesWithItsMessageAndKeepsTheWindowOpen) {
  using Fill = std::function<void(zelta::db::Query&, TF_RecebimentoGadoDetalheRecebimento&)>;
  // Builds a step that puts one value into one field; an empty QVariant clears it. The captures
  // are copies because the step runs long after this call has returned.
  auto campo = [](const char* nome, QVariant v) -> Fill {
    return
        [=](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) { q.fieldByName(QString::fromUtf8(nome)).setValue(v); };
  };
  // Places a date a number of days away from kDia. The limit is 30 days inclusive: boarding on 10
  // April passes and on 9 April is refused, arrival on 9 June passes and on 10 June is refused.
  auto data = [](const char* nome, int dias) -> Fill {
    return [=](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) {
      q.fieldByName(QString::fromUtf8(nome)).setAsDateTime(QDateTime(kDia.addDays(dias), QTime(0, 0)));
    };
  };
  struct Case {
    const char* name;
    int veiculoPonto1;
    Fill fill;
    QString mensagem;  // empty: saved
    const char* foco;  // the truck-receipt control that gets the focus, when any
  } cases[] = {
      {"farm of another producer", 0, campo("Código Propriedade Rural", 31), "A Propriedade Rural não é do Pecuarista Informado!",
       nullptr},
      {"distance under one km", 0, campo("KM Recebimento", 0.4),
       "Atenção! Distância \"KM\" não informada no Cadastro de Propriedade Rural! Por favor, verifique.", nullptr},
      {"inactive producer", 0,
       [](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) {
         // Farm 81 belongs to this inactive producer, so the check that the farm is his passes and
         // the check on his status is the one that refuses.
         q.fieldByName("Código Pecuarista").setAsFloat(108);
         q.fieldByName("ID_ENTIDADE_PROPRIETARIO").setAsFloat(8);
         q.fieldByName("Código Propriedade Rural").setAsFloat(81);
       },
       "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr},
      {"inactive carrier", 0,
       [](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) {
         // Carrier 2 is linked to entity 5, which is inactive. A carrier without an entity is
         // treated differently: its code is dropped and the save goes on.
         q.fieldByName("Transportadora").setAsFloat(2);
         q.fieldByName("Razão Social").setAsString("Transportes Parados");
       },
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", nullptr},
      {"inactive driver", 0, campo("CODIGO_MOTORISTA", 502),
       "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr},
      {"other supplier flagged with the order's producer", 0, campo("PECUARISTA_PRINCIPAL", 1),
       "Flag de Fornecedor diferente da OC foi marcada! O Pecuarista não pode ser o mesmo informado na OC!", "DBEditPecuarista"},
      {"other supplier on a blocked farm", 0,
       [](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) {
         // Farm 32 does belong to producer 103, so only its block can refuse the save. Its history
         // holds a 'D' in January and a later 'B' in February, and the message quotes the reason
         // of the latter.
         q.fieldByName("PECUARISTA_PRINCIPAL").setAsFloat(1);
         q.fieldByName("Código Pecuarista").setAsFloat(103);
         q.fieldByName("ID_ENTIDADE_PROPRIETARIO").setAsFloat(3);
         q.fieldByName("Código Propriedade Rural").setAsFloat(32);
       },
       "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental", "DBEditPropriedade"},
      {"vehicle demanded, no plate", 1, campo("Placa", QVariant()), "Atenção! Placa ou UF Placa do Veículo não informados",
       nullptr},
      {"vehicle demanded, unknown plate", 1, campo("Placa", "XYZ9Z99"),
       "Atenção! Veículo não Localizado com a Placa Informada: XYZ9Z99 - MT", nullptr},
      {"vehicle demanded, no stamp", 1, campo("Placa", "SEM1C00"),
       "Atenção! Veículo não Possui Carimbo Recepção Informado! Verifique o Veículo: SEM1C00 - MT", nullptr},
      {"vehicle demanded, no driver", 1, campo("CODIGO_MOTORISTA", QVariant()), "Atenção! Motorista não Informado!", nullptr},
      {"vehicle demanded, inactive vehicle", 1, campo("Placa", "INA1T00"),
       "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", nullptr},
      {"no emission date", 0, campo("Data Emissão", QVariant()), "Operação não permitida! Data de Emissão Inválida, Verifique!",
       "DBDateEmissao"},
      {"boarding 31 days before", 0, data("Data Embarque", -31), "Operação não permitida! Data de Embarque Inválida, Verifique!",
       "DBDateEmbarque"},
      {"arrival 31 days after", 0, data("Chegada", 31), "Operação não permitida! Data de Chegada Inválida, Verifique!",
       "DBDateChegada"},
      {"boarding 30 days before passes", 0, data("Data Embarque", -30), {}, nullptr},
      {"arrival 30 days after passes", 0, data("Chegada", 30), {}, nullptr},
      {"vehicle not demanded, unknown plate passes", 0, campo("Placa", "XYZ9Z99"), {}, nullptr},
  };
  show();
  for (const Case& c : cases) {
    db.exec("UPDATE zelta_pec.parametros SET informar_veiculo_ponto1 = " + std::to_string(c.veiculoPonto1));
    // The screen stays open through all the cases, so the parameter just changed has to be reread
    // by hand; otherwise a case would run with the setting of the one before.
    detail->Q_Parametro.refresh();
    QString foco;
    Resultado r = insere([&](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
      // The dates and the vehicle are typed on the "Transporte" tab.
      form.PageControlPrincipal->setCurrentWidget(form.TabSheet_Transporte);
      // The valid values go in first and the case's change after them, since the reverse order
      // would repair what the case has just broken.
      valido(q, form);
      c.fill(q, form);
      // Connected only after the filling, so foco receives the focus changes caused by Grava and
      // not those from preparing the form. The last one wins, and a null widget, when focus leaves
      // the application, is ignored.
      QObject::connect(qApp, &QApplication::focusChanged, &form, [&](QWidget*, QWidget* now) {
        if (now) foco = now->objectName();
      });
    });
    if (c.mensagem.isEmpty()) {
      EXPECT_TRUE(r.gravou) << c.name << ": " << r.mensagens.join("|").toStdString();
      EXPECT_FALSE(r.aberto) << c.name;
    } else {
      // Comparing the whole list also demands that the save stops at the first failed check and
      // shows one message only.
      EXPECT_EQ(r.mensagens, QStringList{c.mensagem}) << c.name;
      EXPECT_TRUE(r.aberto) << c.name;
      EXPECT_FALSE(r.gravou) << c.name;
      // A refused receipt must not leave its weighing behind as a row of its own.
      EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.pesagem_gado"), "0") << c.name;
      if (c.foco) {
        EXPECT_EQ(foco, c.foco) << c.name;
      }
    }
    // Cases that save leave rows behind, which would make gravou true in the next refused case.
    // The refresh that follows removes the deleted rows from the screen's query as well.
    db.exec("DELETE FROM zelta_pec.recebimento_gado; DELETE FROM zelta_pec.pesagem_gado");
    detail->Q_Recebimento.refresh();
  }
}

TEST_F(ReceivingDetailTest, UnknownCarrierAndDriverCodesAreDroppedAndTheSameProducerFlagClearsTheSupplier) {
  show();
  Resultado r = insere([](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
    valido(q, form);
    // Carrier 3 and driver 503 exist but have no entity linked, so the save stores null for both
    // instead of refusing the receipt.
    q.fieldByName("Transportadora").setAsFloat(3);
    q.fieldByName("Razão Social").setAsString("Sem Cadastro");
    q.fieldByName("CODIGO_MOTORISTA").setAsFloat(503);
  });
  EXPECT_TRUE(r.gravou) << r.mensagens.join("|").toStdString();
  EXPECT_EQ(
      db.scalar("SELECT coalesce(sequencial_transportadora::text, 'null') || '/' || coalesce(codigo_motorista::text, 'null')"
                "  FROM zelta_pec.recebimento_gado"),
      "null/null");

  // Stays an empty list if the save is not refused, since the second function runs only with the
  // window still open. Comparing with four entries therefore checks the refusal as well as the
  // clearing.
  QStringList depois;
  insere(
      [](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
        valido(q, form);
        // The producer is still the order's own, 102, which contradicts the flag. Grava refuses
        // and empties the producer and farm fields, so that another supplier has to be typed.
        q.fieldByName("PECUARISTA_PRINCIPAL").setAsFloat(1);
      },
      [&](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) {
        for (const char* c : {"Código Pecuarista", "Pecuarista", "Código Propriedade Rural", "Propriedade Rural"})
          depois << (q.fieldByName(QString::fromUtf8(c)).isNull() ? "" : "filled");
      });
  EXPECT_EQ(depois, (QStringList{"", "", "", ""}));
}

TEST_F(ReceivingDetailTest, TheFirstReceiptOfAnotherSupplierFixesItOnTheOrderWithoutOverwritingIt) {
  show();
  // Makes a fill step for supplier 103 with a chosen farm. The farm number is captured by copy
  // because the inner function is used after the outer one has returned.
  auto outro = [](double propriedade) {
    return [propriedade](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
      valido(q, form);
      q.fieldByName("PECUARISTA_PRINCIPAL").setAsFloat(1);
      q.fieldByName("Código Pecuarista").setAsFloat(103);
      q.fieldByName("ID_ENTIDADE_PROPRIETARIO").setAsFloat(3);
      q.fieldByName("Código Propriedade Rural").setAsFloat(propriedade);
    };
  };
  EXPECT_TRUE(insere(outro(31)).gravou);
  // The order keeps its original producer and farm in their own columns; the supplier actually
  // received from goes into these two, here farm 31 and entity 3.
  EXPECT_EQ(
      db.scalar("SELECT id_propriedade_rural_receb || '/' || id_entidade_proprietario_receb FROM zelta_pec.ordem_compra_gado"),
      "31/3");

  // The next receipt starts from that supplier; a different farm of his does not replace it.
  bool defaults = false;
  Resultado r = insere([&](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
    // Must be read before outro(33) below overwrites the same fields. The result goes into a
    // variable declared outside and is checked after the window has closed.
    defaults = q.fieldByName("PECUARISTA_PRINCIPAL").asFloat() == 1 && q.fieldByName("Código Pecuarista").asFloat() == 103 &&
        q.fieldByName("Código Propriedade Rural").asFloat() == 31 &&
        q.fieldByName("Propriedade Rural").asString() == "Fazenda Outra";
    outro(33)(q, form);
  });
  EXPECT_TRUE(defaults);
  EXPECT_TRUE(r.gravou) << r.mensagens.join("|").toStdString();
  // Looks for farm 33 because the first receipt alone would already make gravou true.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado WHERE id_propriedade_rural = 33"), "1");
  EXPECT_EQ(db.scalar("SELECT id_propriedade_rural_receb FROM zelta_pec.ordem_compra_gado"), "31");
}

// Receipt and weighing share one transaction. The too-long Minuta makes the database reject the
// receipt, and the test checks that no weighing was stored, that the typed data survived and that
// a second Grava stores both.
TEST_F(ReceivingDetailTest, ASaveTheDatabaseRefusesLosesNothingAndTheCorrectedSaveStoresReceiptAndWeighing) {
  show();
  Resultado r = insere(
      [](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento& form) {
        valido(q, form);
        form.DS_Pesagem.dataSet()->fieldByName("Peso Bruto").setAsFloat(28500);
        form.CalcularPesoLiquido();
        q.fieldByName("Minuta").setAsString(QString(40, QLatin1Char('9')));  // longer than the column
      },
      [&](zelta::db::Query& q, TF_RecebimentoGadoDetalheRecebimento&) {
        EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.pesagem_gado"), "0");
        EXPECT_EQ(q.fieldByName("Placa").asString(), "ABC1D23");  // what was typed is still there
        // The database's refusal arrives as one exception through the error handler, not as a
        // message box. It is cleared here because TearDown fails on anything left in errors.
        EXPECT_EQ(errors.size(), 1);
        errors.clear();
        q.fieldByName("Minuta").setAsString("123");
      });
  EXPECT_TRUE(r.aberto);
  EXPECT_TRUE(r.gravou);
  // The count of 1 shows that the retry did not store the pair twice, and 28500 that the weight
  // typed before the failed save was still there for the second one.
  EXPECT_EQ(
      db.scalar("SELECT count(*) || '/' || max(p.peso_bruto) || '/' || max(r.minuta)"
                "  FROM zelta_pec.recebimento_gado r JOIN zelta_pec.pesagem_gado p ON p.id_pesagem_gado = r.id_pesagem_gado"),
      "1/28500/123");
}

TEST_F(ReceivingDetailTest, AnotherWorkstationClosingTheOrderRefusesTheSavesOfAnOpenScreenWhichThenShowsIt) {
  // Farm, owner, distance and emission date are filled in so that a change to this receipt passes
  // the ordinary checks and only the order's state can refuse it.
  db.exec(
      "INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,"
      " id_entidade_proprietario, km_recebimento, data_emissao) VALUES (40, 1, 21, 2, 120, '2030-05-10')");
  const QString recusa = QStringLiteral(
      "Operação não permitida! O recebimento desta Ordem de Compra foi fechado, acertado ou teve lote de abate "
      "fechado em outra estação depois que esta tela foi aberta. Feche a tela e abra a ordem novamente.");
  // Adding and deleting ask the server first: a closed receipt or settlement is refused in the
  // server's own sentence before anything is typed.
  struct Case {
    const char* name;
    const char* outraEstacao;
    // Tells whether a change begun on the outdated screen may still be saved, while alteraDepois
    // is about the button after the refusal. They differ for a closed receipt: the save is
    // refused, yet the button stays enabled.
    bool alteraPermitido;
    QString recusaAcao;
    bool insereDepois, excluiDepois, alteraDepois;  // what the screen offers once it has seen the change
  } cases[] = {
      {"settlement closed", "INSERT INTO zelta_pec.acerto (id_ordem_compra_gado, encerrado) VALUES (1, 1)", false,
       zelta::data::kMensagemAcertoEncerrado, false, false, false},
      {"slaughter lot closed",
       "INSERT INTO zelta_pec.lote_abate (id_ordem_compra_gado, data_fechamento) VALUES (1, '2030-05-09')", true, recusa, false,
       false, true},
      {"receipt closed", "UPDATE zelta_pec.recebimento_gado SET data_fechamento = '2030-05-10' WHERE id_recebimento_gado = 40",
       false, zelta::data::kMensagemRecebimentoFechado, false, false, true},
  };
  // Each action from a screen opened before the other workstation acted.
  auto abreAntes = [&](const Case& c) {
    // Brings the order back to its open state before each action, since an earlier refusal has
    // already made the screen show the change. Minuta is cleared too, so that a "77" found later
    // can only come from the action under test.
    db.exec(
        "DELETE FROM zelta_pec.acerto; DELETE FROM zelta_pec.lote_abate;"
        "UPDATE zelta_pec.recebimento_gado SET data_fechamento = NULL, minuta = NULL");
    show();
    // Inside a lambda this assertion leaves only the lambda on failure, not the test; the
    // statements after the call would still run.
    ASSERT_TRUE(detail->b_IncluiRecebimento->isEnabled()) << c.name;
    // Runs after show(), so the database has moved on while the detail still offers what it read
    // on opening.
    db.exec(c.outraEstacao);
  };
  for (const Case& c : cases) {
    abreAntes(c);
    Resultado novo = insere(valido);
    EXPECT_EQ(novo.mensagens, QStringList{c.recusaAcao}) << c.name;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado"), "1") << c.name;
    // The screen now shows the order as the database has it.
    EXPECT_EQ(detail->b_IncluiRecebimento->isEnabled(), c.insereDepois) << c.name;
    EXPECT_EQ(detail->b_ExcluiRecebimento->isEnabled(), c.excluiDepois) << c.name;
    EXPECT_EQ(detail->b_AlteraRecebimento->isEnabled(), c.alteraDepois) << c.name;

    abreAntes(c);
    dialogs.clear();
    detail->b_ExcluiRecebimento->click();  // "Deseja excluir registro?" answered Yes
    // Refused with the message — or, once the screen has learnt the receipt is closed, not offered.
    EXPECT_TRUE(dialogs.texts().contains(c.recusaAcao) || !detail->b_ExcluiRecebimento->isEnabled()) << c.name;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado"), "1") << c.name;

    abreAntes(c);
    dialogs.clear();
    dialogs.onModal = [&](QWidget* w) {
      auto* form = qobject_cast<TF_RecebimentoGadoDetalheRecebimento*>(w);
      showActive(form);
      // Written through the detail's own query, since the truck-receipt window edits that same
      // record.
      detail->Q_Recebimento.fieldByName("Minuta").setAsString("77");
      zelta::guarded([&] { form->B_GravaClick(); });
      form->hide();
      return 0;
    };
    detail->b_AlteraRecebimento->click();
    dialogs.onModal = nullptr;
    // Only the closed slaughter lot lets the change through, giving "77". In the other two cases
    // the column is still null, which coalesce turns into the empty text.
    EXPECT_EQ(db.scalar("SELECT coalesce(minuta, '') FROM zelta_pec.recebimento_gado"), c.alteraPermitido ? "77" : "") << c.name;
    EXPECT_EQ(dialogs.texts().contains(recusa), !c.alteraPermitido) << c.name;
  }
}

TEST_F(ReceivingDetailTest, AMissingSequenceCreatesNoReceiptAndOpensNoWindow) {
  // Removes the source of new receipt ids, so the insertion fails while the record is being
  // prepared, before there is anything to show.
  db.exec("DROP SEQUENCE zelta_pec.sq_recebimento_gado CASCADE");
  show();
  int janelas = 0;
  dialogs.onModal = [&](QWidget*) { return ++janelas, 0; };
  detail->b_IncluiRecebimento->click();
  dialogs.onModal = nullptr;
  EXPECT_EQ(janelas, 0);
  // Comparing the whole list requires exactly one error, naming the sequence.
  EXPECT_EQ(errors, QStringList{"Sequence zelta_pec.sq_recebimento_gado não existe!"});
  errors.clear();
  // The failed insertion must be undone completely: a query left in insert mode or holding a blank
  // row would carry a receipt without an id into the next action.
  EXPECT_FALSE(detail->Q_Recebimento.editing());
  EXPECT_TRUE(detail->Q_Recebimento.isEmpty());
}

TEST_F(ReceivingDetailTest, TheHeadersNumbersStayBesideTheirCaptionsWhereAWindowOpenedFromItLeavesThemInSight) {
  show();
  // The order's number and distances, each in a box of its own width beside its caption: stretched
  // to the column's width, a number sat at its far right, under the window opened over the screen.
  struct Case {
    const char* campo;
    const char* texto;
    int largura;
  } cases[] = {{"Número Ordem Compra", "1", 90},
               {"Distância Asfalto", "80", 70},
               {"Distância Terra", "40", 70},
               {"Distância Total", "120", 70}};
  for (const Case& c : cases) {
    zelta::ui::DBText* valor = nullptr;
    // Finds each box by the field it shows, not by its object name, so the test survives a renamed
    // widget but not a box moved out of the header panel.
    for (auto* t : detail->Panel_Cabecalho->findChildren<zelta::ui::DBText*>())
      if (t->link->dataField() == c.campo) valor = t;
    ASSERT_NE(valor, nullptr) << c.campo;
    EXPECT_EQ(valor->text(), c.texto) << c.campo;
    // An upper limit in pixels, not an exact size: a narrower box passes, one stretched to the
    // column does not.
    EXPECT_LE(valor->width(), c.largura) << c.campo;
  }
}
