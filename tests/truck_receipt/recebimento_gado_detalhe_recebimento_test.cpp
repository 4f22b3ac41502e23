// The truck receipt on its real window (offscreen), opened through the real receiving list and
// detail over a real database: where the truck is weighed, the plate mask, the vehicle stamp, the
// automatic items, the species and breed of an item, the item windows, the employee's rights, and
// the weighing tab with its live scale (a real pseudo-terminal), weight file and Toledo time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include "data/u_zelta.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/guard.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/masks.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/weight_display.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "scale/socat_pair.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.h"

using namespace zelta::receiving;
using namespace zelta::test;
using zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento;

namespace {

// Order 1 (producer 102, farm 21) of company 1 on line 11 buys 20 steers (species 1); receipt 40
// of it exists with its own weighing 70 (another truck's weighing 71 is listed first). Farm 32 is
// blocked. Vehicles: ABC1D23/MT with a stamp, SEM1C00/MT without one, FRO1T00/MT of fleet type 2.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Teste', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, pesagem_recebimento, informar_veiculo_ponto1, balanca)
  VALUES (1, 1, 0, 0, 'LIDER');
INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (1);
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES (11, 1, 'Linha', 1, 'M');
INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (7, 70, 'Nelore');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M'), (2, 'Vaca', 'F');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES
  (2, 102, 'Bruno Pecuarista', 1), (3, 103, 'Ana Fornecedora', 1), (6, 106, 'Zé Motorista', 1);
INSERT INTO zelta_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (50, 5, 'Pecuarista');
INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (2, 50), (3, 50);
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES
  (21, 'Fazenda Boa Vista', 2), (31, 'Fazenda Outra', 3), (32, 'Fazenda Embargada', 3);
INSERT INTO zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada, distancia) VALUES (21, 1, 'T', 120);
INSERT INTO zelta_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo) VALUES (32, '2030-02-01', 'B', 'Embargo');
INSERT INTO zelta_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES (501, 6, 'Zé Motorista');
INSERT INTO zelta_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Boiadeiro'), (2, 'Truck');
INSERT INTO zelta_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, uf_placa, ativo_inativo, carimbo_recepcao) VALUES
  (901, 1, 'ABC1D23', 'MT', 'A', 'C-901'), (902, 1, 'SEM1C00', 'MT', 'A', NULL), (903, 2, 'FRO1T00', 'MT', 'A', 'C-903');
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, tipo_destino, prioridade)
  VALUES (3, 'Mercado Interno', 0, 'P', 3);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_proprietario,
    id_propriedade_rural, id_destino_abate, data_abate, situacao)
  VALUES (1, 1, 11, 2, 21, 3, '2030-05-10', 'AP');
INSERT INTO zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (1, 1, 20);
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido) VALUES
  (70, 1, 30000, 12000, 18000), (69, 1, 25000, 10000, 15000);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado, id_propriedade_rural,
    id_entidade_proprietario, km_recebimento, data_emissao, pecuarista_principal)
  VALUES (40, 1, 70, 21, 2, 120, '2030-05-10', 0);
INSERT INTO zelta.config_zelta (id_config_zelta) VALUES (1) ON CONFLICT DO NOTHING;
)";

const QDate kDia(2030, 5, 10);

// A frame of the generic scale: STX, "E" when stable, seven digits (two decimals), ETX.
QString quadro(int centesimos, bool estavel = true) {
  // Position 1 is STX, position 2 the state letter, positions 3 to 9 the digits and position 10
  // ETX, which are the positions escala() configures. quadro(1234560) carries "E" and "1234560",
  // read as 12345.60. The padding lengthens but does not cut, so a value above 9999999 would push
  // ETX out of its place.
  return QStringLiteral("\x02") + (estavel ? QStringLiteral("E") : QStringLiteral("M")) +
      QString::number(centesimos).rightJustified(7, QLatin1Char('0')) + QStringLiteral("\x03");
}

// Every test starts with its own database filled from kFixture and reaches the truck receipt the
// way a clerk does: list, search, detail, button. Tests change the database or the scale
// parameters first, then call abre() with the steps to run inside the open window, and check the
// stored rows after it returns.
class TruckReceiptTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    // The employee is tied to the database login that runs the test, written in capitals, and
    // starts without the right to receive a species that was not bought. Tests that need the
    // right, or need the row to be missing, update employee 900.
    db.exec(
        "INSERT INTO zelta_rh.funcionario (codigo_funcionario, nome, username, permite_recepcionar_especie)"
        " VALUES (900, 'Conferente', upper(session_user), 0)");
    // Exceptions that reach the application's error handler are collected as text instead of being
    // shown, and TearDown fails the test if any were collected. The lambda holds the fixture's
    // this, so the previous handler has to be put back before the fixture goes away.
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    list = std::make_unique<TF_RecebimentoGado>();
    // The global pointer is set before the list is shown and cleared in TearDown before the list
    // is destroyed, so it does not outlive the window it points to.
    F_RecebimentoGado = list.get();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(11);
    list->DateAbate->setDate(kDia);
    list->B_LocalizaClick();
    // The detail and the truck receipt work on the list's current row, so the cursor must stand on
    // order 1 before anything is opened.
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", 1));
    detail = F_RecebimentoGadoDetalhe;
    ASSERT_NE(detail, nullptr);
    escala();
  }
  // This runs even when SetUp stopped at a failed assertion, hence the test of detail. The list is
  // destroyed while the collecting handler is still installed, so an error raised during its
  // destruction is still caught. The errors are judged last, after the previous handler is back.
  void TearDown() override {
    if (detail) detail->hide();
    F_RecebimentoGado = nullptr;
    list.reset();
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // The workstation's generic scale: weights of seven digits with two decimals.
  void escala() {
    // A reference, so the list's own parameters are changed in place. The positions count from 1
    // and match the frames built by quadro(): state at 2, weight from 3, seven digits of which two
    // are decimals, between the characters 2 (STX) and 3 (ETX).
    zelta::scale::TParametrizacaoPeriferico& p = list->parametroPeriferico;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = "G";
    p.CaracterEstab = "E";
    p.PosicoesInicioEstab = 2;
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 2;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
  }

  // The detail is hidden first because Qt sends no show event to a window that is already visible.
  // Several tests open the receipt more than once after changing the database, and this makes each
  // opening start from a newly shown detail bound to the list's table.
  void mostraDetalhe() {
    detail->hide();
    detail->MainTable = &list->MainTable;
    showActive(detail);
  }

  // Opens the truck receipt on a new receipt (or the current one) and runs `acao` in it; the
  // window is then left without saving unless `acao` saved it.
  void abre(bool novo, const std::function<void(TF_RecebimentoGadoDetalheRecebimento&)>& acao) {
    mostraDetalhe();
    // One handler serves nested windows. The truck receipt is recognised by its type; whatever it
    // opens while `acao` runs, such as an item window or a search, goes to itemModal, and without
    // an itemModal the answer is 0, as if it had been cancelled.
    dialogs.onModal = [&](QWidget* w) {
      auto* form = qobject_cast<TF_RecebimentoGadoDetalheRecebimento*>(w);
      if (!form) return itemModal ? itemModal(w) : 0;
      showActive(form);
      acao(*form);
      // A window still visible after `acao` was not closed by its own buttons, so the result is 0.
      // A window that `acao` closed keeps the result it set itself. Either way it is hidden before
      // control goes back to the detail.
      const int r = form->isVisible() ? 0 : form->modalResult();
      form->hide();
      return r;
    };
    if (novo) {
      detail->b_IncluiRecebimento->click();
    } else {
      ASSERT_TRUE(detail->Q_Recebimento.locate("Número Recebimento", 40));
      detail->b_AlteraRecebimento->click();
    }
    // The handler refers to `acao`, which belongs to this call, so it is removed before returning.
    dialogs.onModal = nullptr;
  }

  // The production line weighs its heads per item.
  void linhaPesaItens() {
    db.exec("UPDATE zelta_pcp.linha_producao SET pesagem_item_recebimento = 1");
    list->Q_Empresa.refresh();
    ASSERT_TRUE(list->Q_Empresa.locate("ID_LINHA_PRODUCAO", 11));
    ASSERT_EQ(list->Q_Empresa.fieldByName("PESAGEM_ITEM_RECEBIMENTO").asInteger(), 1);
  }

  // Asks about the tab and not the page: the page of a tab that is not in front is hidden even
  // when its tab is offered. A widget that is not a page of the control has index -1, for which Qt
  // answers false.
  static bool abaVisivel(TF_RecebimentoGadoDetalheRecebimento& f, QWidget* aba) {
    return f.PageControlPrincipal->isTabVisible(f.PageControlPrincipal->indexOf(aba));
  }

  // Members are destroyed in the reverse of this order, so the database outlives the shared data
  // module built on it, as well as the list.
  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<TF_RecebimentoGado> list;
  // Taken from the global F_RecebimentoGadoDetalhe in SetUp and not owned here: the fixture hides
  // it but does not delete it.
  TF_RecebimentoGadoDetalhe* detail = nullptr;
  std::function<int(QWidget*)> itemModal;  // the item windows, when a test opens them
};

}  // namespace

// Each row combines where the company weighs the truck with whether the order goes over the scale,
// then opens the same receipt 40 and checks tabs, panels and the tab in front. Opening the window
// must neither leave a pending change nor raise a message.
TEST_F(TruckReceiptTest, WhereTheTruckIsWeighedDecidesTheTabsAndPanels) {
  struct Case {
    const char* name;
    int pesagemRecebimento, pesarBalanca;
    bool abaPesagem, panel2, panel7, tempoViagem;
    const char* primeira;  // first tab
    const char* ativa;
  } cases[] = {
      {"weighed on the truck weighing window", 1, 1, false, true, false, true, "Itens", "Itens"},
      {"weighed here", 0, 1, true, false, true, false, "Pesagem", "Pesagem"},
      {"weighed here, order not weighed", 0, 0, false, false, true, false, "Pesagem", "Transporte"},
  };
  for (const Case& c : cases) {
    db.exec("UPDATE zelta_pec.parametros SET pesagem_recebimento = " + std::to_string(c.pesagemRecebimento));
    db.exec("UPDATE zelta_pec.ordem_compra_gado SET pesar_balanca = " + std::to_string(c.pesarBalanca));
    // The search is repeated after the updates so that the list works with the new settings, then
    // the cursor and the scale parameters are set again in the order SetUp uses.
    list->B_LocalizaClick();
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", 1));
    escala();
    abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
      EXPECT_EQ(abaVisivel(f, f.TabSheet_Pesagem), c.abaPesagem) << c.name;
      EXPECT_TRUE(abaVisivel(f, f.TabSheet_Transporte)) << c.name;
      EXPECT_EQ(f.Panel_PesagemGado->isVisible(), c.panel2) << c.name;
      // isVisibleTo asks whether the panel would show if its tab were in front. In the second case
      // the weighing tab is in front, so plain isVisible would be false for this panel although it
      // is offered.
      EXPECT_EQ(f.Panel_Viagem->isVisibleTo(f.TabSheet_Transporte), c.panel7) << c.name;
      EXPECT_TRUE(f.Panel_Transportadora->isVisibleTo(f.TabSheet_Transporte)) << c.name;
      EXPECT_EQ(f.cxDBMaskEdit2->isVisible(), c.tempoViagem) << c.name;
      // A hidden tab keeps its index and its text. In the third case tab 0 is therefore still
      // "Pesagem" although it is not offered, and "Transporte" is the one in front.
      EXPECT_EQ(f.PageControlPrincipal->tabText(0), c.primeira) << c.name;
      EXPECT_EQ(f.PageControlPrincipal->tabText(f.PageControlPrincipal->currentIndex()), c.ativa) << c.name;
      if (c.pesagemRecebimento == 1) {
        EXPECT_EQ(f.PageControlPrincipal->tabText(1), "Transporte") << c.name;
      }
      // Showing the window saved nothing.
      EXPECT_FALSE(detail->Q_Recebimento.cachePending()) << c.name;
      // Only the third case gets here: weighed here, with the order not weighed. The items tab is
      // put in front first, so finding the transport tab there afterwards is the work of "Novo"
      // and not the state the window opened in.
      if (!c.abaPesagem && c.pesagemRecebimento == 0) {
        // "Novo" stores this receipt, starts the next one and brings the transport in front.
        f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
        f.B_Novo->click();
        EXPECT_TRUE(f.MainTable->inserting()) << c.name;
        EXPECT_EQ(f.PageControlPrincipal->currentWidget(), f.TabSheet_Transporte) << c.name;
      }
    });
  }
  EXPECT_EQ(dialogs.texts(), QStringList{}) << dialogs.texts().join("|").toStdString();
}

// The country code is pasted into the SQL without quotes, so the third row stores a real NULL. It
// must give the same mask as 595, and 55 is the one row with the longer plate. The expected mask
// goes through toQtInputMask because inputMask() returns Qt's notation.
TEST_F(TruckReceiptTest, ThePlateMaskFollowsTheCompanysCountry) {
  struct Case {
    const char* pais;
    const char* mascara;
  } cases[] = {{"55", "LLL 0A00"}, {"595", "LLL 000"}, {"NULL", "LLL 000"}};
  for (const Case& c : cases) {
    db.exec(std::string("UPDATE zelta.config_zelta SET codigo_pais_empresa = ") + c.pais);
    abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
      EXPECT_EQ(f.AdrockDBMaskEdit1->inputMask(), zelta::ui::toQtInputMask(c.mascara)) << c.pais;
    });
  }
}

// The lookup needs both the plate and its state, and its result replaces what the receipt held.
// The fleet type is the exception: it is filled from the vehicle only when empty, so FRO1T00 of
// type 2 leaves a chosen 1 alone but turns an empty one into 2.
TEST_F(TruckReceiptTest, TheVehicleStampAndFleetTypeComeFromTheVehicleFound) {
  struct Case {
    const char* name;
    QVariant placa, uf, frotaAntes;
    QVariant equipamento, carimbo, frotaDepois;
    QColor cor;
  } cases[] = {
      {"vehicle with a stamp", "ABC1D23", "MT", QVariant(), 901, "C-901", 1, QColor(0, 185, 0)},
      {"vehicle without a stamp", "SEM1C00", "MT", QVariant(), 902, QVariant(), 1, QColor(Qt::red)},
      {"plate state empty finds nothing", "ABC1D23", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QColor(Qt::red)},
      {"a fleet type already chosen stays", "FRO1T00", "MT", 1, 903, "C-903", 1, QColor(0, 185, 0)},
      {"an empty fleet type takes the vehicle's", "FRO1T00", "MT", QVariant(), 903, "C-903", 2, QColor(0, 185, 0)},
  };
  db.exec("UPDATE zelta_pec.parametros SET informar_veiculo_ponto1 = 1");
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Transporte);
    zelta::db::Query& q = *f.MainTable;
    for (const Case& c : cases) {
      // Stale values are put in on purpose. Without them, a lookup that finds nothing and forgets
      // to clear the fields could not be told from one that clears them, and values of the
      // previous row could pass for new ones.
      q.fieldByName("EQUIPAMENTO_CODIGO").setAsFloat(999);
      q.fieldByName("CARIMBO_RECEPCAO").setAsString("velho");
      q.fieldByName("Codigo Frota").setValue(c.frotaAntes);
      q.fieldByName("Placa").setValue(c.placa);
      q.fieldByName("UF Placa").setValue(c.uf);
      f.VerificarCarimboVeiculo();
      // Compared as text because the expected values are integers while the query may hold another
      // numeric type.
      EXPECT_EQ(q.fieldByName("EQUIPAMENTO_CODIGO").value().toString(), c.equipamento.toString()) << c.name;
      // The null check stands beside the text check because an empty string and a null both read
      // as empty text, and a vehicle without a stamp must leave a null.
      EXPECT_EQ(q.fieldByName("CARIMBO_RECEPCAO").isNull(), c.carimbo.isNull()) << c.name;
      EXPECT_EQ(q.fieldByName("CARIMBO_RECEPCAO").asString(), c.carimbo.toString()) << c.name;
      EXPECT_EQ(q.fieldByName("Codigo Frota").value().toString(), c.frotaDepois.toString()) << c.name;
      EXPECT_TRUE(f.pnlCarimbo->isVisible()) << c.name;  // the company demands the vehicle
      EXPECT_EQ(f.pnlCarimbo->palette().color(QPalette::Window), c.cor) << c.name;
    }
  });
}

// Receipt 40 starts without items, and order 1 bought 20 steers, so opening the items tab must
// create one item of 20. Leaving the tab and coming back must not create a second one.
TEST_F(TruckReceiptTest, TheOrdersItemsAreAddedOnceWhenTheItemsTabIsFirstOpened) {
  db.exec("UPDATE zelta_pec.parametros SET itens_compra_automatico = 1");
  // Counts the runs of the lambda. If the window never opened, the checks inside it would be
  // skipped silently, and the count would stay 0.
  int janelas = 0;
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
    EXPECT_EQ(f.Q_Item.recordCount(), 1);
    EXPECT_EQ(f.Q_Item.fieldByName("Quantidade").asFloat(), 20);
    // Back and forth, and an item removed by hand from another workstation's view: no second call
    // while items exist.
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Transporte);
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
    EXPECT_EQ(f.Q_Item.recordCount(), 1);
    // The receipt was saved on the way and is being edited again.
    EXPECT_TRUE(f.MainTable->editing());
    ++janelas;
  });
  EXPECT_EQ(janelas, 1);
  // Number of items and total heads in one text. Adding the order's items twice would give "2/40".
  EXPECT_EQ(db.scalar("SELECT count(*) || '/' || sum(quantidade) FROM zelta_pec.item_recebimento_gado"), "1/20");
}

// The order bought species 1 only. Saving an item of species 2 is refused outright without the
// employee's right, and asks a question with it, where No stores nothing and Yes stores the item.
// The second half shows that altering an existing item of that species goes through without a
// question.
TEST_F(TruckReceiptTest, ANewItemOfASpeciesTheOrderDidNotBuyNeedsTheEmployeesRight) {
  const QString base =
      QStringLiteral("A espécie informada no recebimento não foi negociada na Ordem de Compra.\rOrdem de Compra: 1\r");
  struct Case {
    const char* name;
    int permite;
    int especie;
    zelta::ui::Button resposta;
    QStringList mensagens;
    const char* itens;
  } cases[] = {
      {"bought species", 0, 1, zelta::ui::Button::None, {}, "1"},
      {"not bought, no right",
       0,
       2,
       zelta::ui::Button::None,
       {base + "Será necessário incluir esta espécie na Ordem de Compra para que o Recebimento seja efetuado!"},
       "0"},
      {"not bought, right, No", 1, 2, zelta::ui::Button::No, {base + "Deseja continuar ?"}, "0"},
      {"not bought, right, Yes", 1, 2, zelta::ui::Button::Yes, {base + "Deseja continuar ?"}, "1"},
  };
  for (const Case& c : cases) {
    db.exec("DELETE FROM zelta_pec.item_recebimento_gado");
    db.exec("UPDATE zelta_rh.funcionario SET permite_recepcionar_especie = " + std::to_string(c.permite) +
            " WHERE codigo_funcionario = 900");
    QString janela;
    // Stands in for the clerk in the item window: fills species and quantity, then saves. The cast
    // is to the common grid base, so the same steps work for either item window, and the object
    // name tells which one was opened.
    itemModal = [&](QWidget* w) {
      janela = w->objectName();
      auto* item = qobject_cast<zelta::framework::TF_DetailGrid5*>(w);
      item->MainTable->fieldByName("Código Espécie").setAsFloat(c.especie);
      item->MainTable->fieldByName("Quantidade").setAsFloat(5);
      // Cleared just before saving, so the comparison covers only the messages of the save. An
      // answer is queued only in the cases that expect a question; Button::None marks the others.
      dialogs.clear();
      if (c.resposta != zelta::ui::Button::None) dialogs.answer(c.resposta);
      zelta::guarded([&] { item->B_GravaClick(); });
      EXPECT_EQ(dialogs.texts(), c.mensagens) << c.name;
      return 0;
    };
    abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
      f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
      f.b_IncluiItem->click();
    });
    EXPECT_EQ(janela, "F_RecebimentoGadoDetalheRecebimentoDetalhe") << c.name;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.item_recebimento_gado"), c.itens) << c.name;
  }
  // Changing an existing item of that species never asks, and goes to the item weighing window
  // where the line weighs its heads.
  linhaPesaItens();
  QString janela;
  itemModal = [&](QWidget* w) {
    janela = w->objectName();
    auto* item = qobject_cast<zelta::framework::TF_DetailGrid5*>(w);
    EXPECT_NE(qobject_cast<zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem*>(w)->contexto, nullptr);
    item->MainTable->fieldByName("Quantidade").setAsFloat(6);
    dialogs.clear();
    zelta::guarded([&] { item->B_GravaClick(); });
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    return 0;
  };
  // The right is taken away again after the last case granted it. If altering went through the
  // same check as a new item, the save would now be refused and the quantity would stay 5.
  db.exec("UPDATE zelta_rh.funcionario SET permite_recepcionar_especie = 0");
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
    f.b_AlteraItem->click();
  });
  EXPECT_EQ(janela, "F_RecebimentoGadoDetalheRecebimentoPesagem");
  EXPECT_EQ(db.scalar("SELECT quantidade FROM zelta_pec.item_recebimento_gado"), "6");
}

// The item window is given the breed's code, and the item must store the breed's id: code 70 is
// stored as id 7. Code 71 does not exist, and it and an empty code both store null without
// stopping the item from being saved.
TEST_F(TruckReceiptTest, TheBreedIsFoundByItsCodeAndAnUnknownCodeLeavesNone) {
  struct Case {
    QVariant codigo;
    const char* idRaca;
  } cases[] = {{70, "7"}, {71, "null"}, {QVariant(), "null"}};
  for (const Case& c : cases) {
    db.exec("DELETE FROM zelta_pec.item_recebimento_gado");
    itemModal = [&](QWidget* w) {
      auto* item = qobject_cast<zelta::framework::TF_DetailGrid5*>(w);
      item->MainTable->fieldByName("Código Espécie").setAsFloat(1);
      item->MainTable->fieldByName("Quantidade").setAsFloat(5);
      // setValue is used instead of a typed setter so that the empty QVariant of the last case
      // reaches the field as null.
      item->MainTable->fieldByName("CODIGO_RACA").setValue(c.codigo);
      zelta::guarded([&] { item->B_GravaClick(); });
      return 0;
    };
    abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
      f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
      f.b_IncluiItem->click();
    });
    EXPECT_EQ(db.scalar("SELECT coalesce(id_raca::text, 'null') FROM zelta_pec.item_recebimento_gado"), c.idRaca)
        << c.codigo.toString().toStdString();
  }
}

TEST_F(TruckReceiptTest, TheEmployeeRowIsTheLoginsWhateverItsCaseAndItsAbsenceIsToldOnce) {
  // The fixture's row names the login in capitals: it counts, and no one is warned.
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    ASSERT_FALSE(f.Q_Funcionario.isEmpty());
    // The context handed to the item windows points at this window's own employee query, not at a
    // copy of it.
    EXPECT_EQ(f.contexto.funcionario, &f.Q_Funcionario);
  });
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();

  // Renaming the user of employee 900 leaves the login without an employee row. The messages were
  // just checked to be empty, so they need no clearing here.
  db.exec("UPDATE zelta_rh.funcionario SET username = 'outro' WHERE codigo_funcionario = 900");
  const QString aviso = QStringLiteral(
                            "Atenção! O usuário %1 não está no Cadastro de Funcionários. Sem esse cadastro, receber espécie não "
                            "negociada e informar peso manual não são permitidos. Verifique o Cadastro de Funcionários!")
                            .arg(zelta::data::UsuarioAtual());
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    EXPECT_TRUE(f.Q_Funcionario.isEmpty());
    // The notice is already there when the window is shown, before any item or manual weight is
    // tried. The count after the window has closed proves that it was not repeated.
    EXPECT_EQ(dialogs.texts(), QStringList{aviso});
  });
  EXPECT_EQ(dialogs.texts().count(aviso), 1);
}

// Order 1 has two weighings, so looking one up by the order alone could pick 69, which belongs to
// another truck. Without a weighing code the gross weight must stay empty and its button disabled,
// while the rest of the receipt can still be saved.
TEST_F(TruckReceiptTest, AReceiptWithoutAWeighingCodeNeverEditsAnotherTrucksWeighing) {
  db.exec("UPDATE zelta_pec.recebimento_gado SET id_pesagem_gado = NULL");
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    EXPECT_FALSE(detail->Q_Pesagem.editing());
    EXPECT_FALSE(f.b_PesoBruto->isEnabled());
    EXPECT_TRUE(f.DBNumEdit1->text().isEmpty());  // not weighing 69's 25000
    f.MainTable->fieldByName("Minuta").setAsString("55");
    zelta::guarded([&] { f.B_GravaClick(); });
  });
  EXPECT_EQ(db.scalar("SELECT minuta FROM zelta_pec.recebimento_gado"), "55");
  // Both weighings are read back in a fixed order, so a change to either of them, or an added row,
  // alters the text.
  EXPECT_EQ(
      db.scalar(
          "SELECT string_agg(id_pesagem_gado || ':' || peso_bruto, ',' ORDER BY id_pesagem_gado) FROM zelta_pec.pesagem_gado"),
      "69:25000,70:30000");

  // A receipt with its code weighs its own truck: weighing 70.
  db.exec("UPDATE zelta_pec.recebimento_gado SET id_pesagem_gado = 70");
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento&) {
    EXPECT_TRUE(detail->Q_Pesagem.editing());
    EXPECT_EQ(detail->Q_Pesagem.fieldByName("ID_PESAGEM_GADO").asFloat(), 70);
  });
}

// Follows one new receipt through both weights. The display caption moves from "Peso Bruto" to
// "Tara" to "Peso" as they are taken, and the net weight comes out as 12345.6 - 10000 = 2345.6.
TEST_F(TruckReceiptTest, LiveScaleGrossThenTareNeedsAFreshReadingAndAToledoWeightKeepsTheMomentItWasTaken) {
  db.exec("UPDATE zelta_pec.parametros SET balanca = 'TOLEDO'");
  abre(true, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    zelta::db::Query& p = detail->Q_Pesagem;
    ASSERT_TRUE(p.inserting());
    EXPECT_EQ(f.pnlVisorPesagem->caption(), "Peso Bruto");
    // The generic reading in Brazilian figures, moving and then settled.
    f.leitura->TrataLeituraBalanca(quadro(1234000, false));
    EXPECT_EQ(f.pnlVisorPesagem->stateLabel()->text(), "EM MOVIMENTO");
    f.leitura->TrataLeituraBalanca(quadro(1234560));
    EXPECT_EQ(f.lblPesoBruto->text(), "12.345,60");
    EXPECT_EQ(f.pnlVisorPesagem->stateLabel()->text(), "ESTÁVEL");
    EXPECT_EQ(f.Numero(), 12345.6);
    // The dates are not preset here, and none has to be typed: the gross weight is dated the day
    // it is taken.
    EXPECT_TRUE(f.DBDatePesoBruto->dateText().isEmpty());
    // Longer than one second, so that the time of the click differs from the time held since the
    // window was shown even if times are kept in whole seconds.
    QThread::msleep(1100);  // the click is later than the showing
    // The server's clock is read before and after the click, and the stored moment must lie
    // between the two. The workstation's clock is left out of the comparison.
    const QDateTime antes = zelta::data::DataHoraServidor();
    dialogs.clear();
    f.b_PesoBruto->click();
    const QDateTime depois = zelta::data::DataHoraServidor();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(p.fieldByName("Peso Bruto").asFloat(), 12345.6);
    // The moment of the click, not the one the window was shown at (the company's scale is a Toledo).
    const QDateTime bruto = p.fieldByName("Data Peso Bruto").asDateTime();
    EXPECT_EQ(bruto.date(), antes.date());
    EXPECT_GE(bruto.time(), antes.time());
    EXPECT_LE(bruto.time(), depois.time());
    EXPECT_NE(bruto.time(), f.Data.time());
    EXPECT_EQ(f.DBDatePesoBruto->date(), antes.date());
    EXPECT_EQ(f.pnlVisorPesagem->caption(), "Tara");
    // The tare may not take the gross weight's reading again.
    dialogs.clear();
    // No new frame has arrived since the gross weight was taken. The tare is therefore refused
    // with one message and stays 0; taking the same reading twice would give a net weight of zero.
    f.b_TaraClick();
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(p.fieldByName("Tara").asFloat(), 0);
    // A day the clerk gives the tare is the one written.
    f.DBDateTara->setDate(kDia);
    // A new stable frame, 1000000 read as 10000.00, makes the tare possible. The date typed just
    // before it is kept, unlike the gross weight's, which was empty and took the day of the click.
    f.leitura->TrataLeituraBalanca(quadro(1000000));
    f.b_TaraClick();
    EXPECT_EQ(p.fieldByName("Tara").asFloat(), 10000);
    EXPECT_EQ(p.fieldByName("Data Tara").asDateTime().date(), kDia);
    EXPECT_EQ(f.pnlVisorPesagem->caption(), "Peso");
    EXPECT_EQ(p.fieldByName("Peso Líquido").asFloat(), 2345.6);
    EXPECT_EQ(p.fieldByName("Balanceiro").asString(), zelta::data::UsuarioAtual());
  });
}

// In "PB:001234kg" the characters 1 to 3 are "PB:" and 4 to 9 are "001234", giving 1234. The
// second line of the file plays no part. The file is gone afterwards, so the same weight cannot be
// read again for the next truck.
TEST_F(TruckReceiptTest, AWeightFileGivesCharactersFourToNineAndIsConsumed) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("peso.txt");
  {
    // The inner block closes the file before the window opens, so its content is fully written
    // when the button reads it.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PB:001234kg\r\nlixo\r\n");
  }
  db.exec("UPDATE zelta.config_zelta SET arquivo_balancao = '" + arquivo.toStdString() + "'");
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    f.DBDatePesoBruto->setDate(kDia);
    f.b_PesoBruto->click();
    EXPECT_EQ(detail->Q_Pesagem.fieldByName("Peso Bruto").asFloat(), 1234);
    // Receipt 40 already has weighing 70 with a tare of 12000. The net weight is worked out again
    // from that tare and may go negative, here -10766, instead of being held at zero.
    EXPECT_EQ(detail->Q_Pesagem.fieldByName("Peso Líquido").asFloat(), 1234 - 12000);
  });
  EXPECT_FALSE(QFile::exists(arquivo));
}

// Uses a real serial port through a pair of pseudo-terminals, of which the window opens one end.
// The port must be open again after the item weighing and after a cancelled exit, and closed once
// the window is really left.
TEST_F(TruckReceiptTest, TheScaleStaysOpenWhenClosingIsCancelledAndComesBackAfterTheItemWeighing) {
  SocatPair par;
  ASSERT_TRUE(par.ok()) << qPrintable(par.error());
  list->parametroPeriferico.balancaComunicacao = "S";
  list->parametroPeriferico.PortaComunicacao = par.b();
  linhaPesaItens();
  // Both start false and are set inside the window, so the test fails if those steps are never
  // reached.
  bool abertaAposCancelar = false, devolvida = false;
  zelta::scale::LeituraBalanca* leitura = nullptr;
  itemModal = [&](QWidget* w) {
    // The item weighing takes the truck receipt's port while it is open.
    auto* item = qobject_cast<zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem*>(w);
    // The comma makes the lambda return 0 after the failure is recorded; ADD_FAILURE alone marks
    // the test as failed without leaving the function.
    if (!item) return ADD_FAILURE() << "not the item weighing", 0;
    // Does what the item weighing does to the port when it takes it over. The truck receipt has to
    // open it again by itself once the item window is closed.
    item->contexto->balancaRecebimento->fechar();
    return 0;
  };
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    leitura = f.leitura;
    ASSERT_TRUE(f.leitura->ComPort->connected());
    EXPECT_TRUE(f.b_Configuracao->isEnabled());
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
    f.b_IncluiItem->click();
    devolvida = f.leitura->ComPort->connected();
    // A pending change makes leaving ask whether to save. The first answer, Cancel, must keep both
    // the window and the port open; the second, No, leaves without saving and closes the port.
    f.MainTable->fieldByName("Minuta").setAsString("77");
    dialogs.answer(zelta::ui::Button::Cancel);
    f.B_Sair->click();
    abertaAposCancelar = f.isVisible() && f.leitura->ComPort->connected();
    dialogs.answer(zelta::ui::Button::No);
    f.B_Sair->click();
    EXPECT_FALSE(f.leitura->ComPort->connected());
  });
  EXPECT_TRUE(devolvida);
  EXPECT_TRUE(abertaAposCancelar);
}

// Order 1 belongs to producer 102 with farm 21. Ticking the supplier box allows another producer,
// whose farms are then the ones the search offers. The search is replaced by itemModal, which
// records the farms offered and picks `escolha`, or cancels while it is null.
TEST_F(TruckReceiptTest, TheFarmSearchOffersTheProducersFarmsAndABlockedFarmIsRefusedForAnotherSupplier) {
  db.exec("UPDATE zelta.config_zelta SET permite_pecuarista_nulo_oc = 1");
  zelta::framework::TF_PesquisaGlobal5 pesquisa;
  // The search window is reached through this global, which points at a local object. It is set
  // before the receipt opens and cleared at the end of the test so that nothing later uses a
  // destroyed window.
  zelta::framework::F_PesquisaGlobal5 = &pesquisa;
  QStringList oferecidas;
  QVariant escolha;
  itemModal = [&](QWidget* w) {
    if (w != &pesquisa) return 0;
    oferecidas.clear();
    for (int r = 0; r < pesquisa.Query.recordCount(); ++r)
      oferecidas << pesquisa.Query.displayTextAt(r, pesquisa.Query.fieldByName("Propriedade Rural").index());
    if (escolha.isNull()) return 0;  // cancelled
    pesquisa.Query.locate("Propriedade Rural", escolha);
    return int(QDialog::Accepted);
  };
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    zelta::db::Query& q = *f.MainTable;
    ASSERT_TRUE(f.DBCheckBoxFornecedor->isVisible());
    f.DBCheckBoxFornecedor->click();  // another supplier: producer 103
    q.fieldByName("Código Pecuarista").setAsFloat(103);
    // Setting the field in code does not move the focus, so the exit handler is called directly.
    // It turns the typed code 103 into the producer's name and id 3.
    f.DBEditPecuaristaExit();
    EXPECT_EQ(q.fieldByName("Pecuarista").asString(), "Ana Fornecedora");
    EXPECT_EQ(q.fieldByName("ID_ENTIDADE_PROPRIETARIO").asFloat(), 3);

    f.SpeedButton_Propriedade->click();  // cancelled: nothing changes
    EXPECT_EQ(oferecidas, (QStringList{"31", "32"}));
    EXPECT_EQ(q.fieldByName("Código Propriedade Rural").asFloat(), 21);

    escolha = 31;
    f.SpeedButton_Propriedade->click();
    EXPECT_EQ(q.fieldByName("Propriedade Rural").asString(), "Fazenda Outra");
    dialogs.clear();
    escolha = 32;
    f.SpeedButton_Propriedade->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo"});
    // Refusing farm 32 also empties the farm. The earlier choice, farm 31, does not stay behind on
    // the receipt.
    EXPECT_TRUE(q.fieldByName("Propriedade Rural").isNull());

    // Back to the order's supplier: its producer and farm come back.
    f.DBCheckBoxFornecedor->click();
    EXPECT_EQ(q.fieldByName("Código Pecuarista").asFloat(), 102);
    EXPECT_EQ(q.fieldByName("Propriedade Rural").asString(), "Fazenda Boa Vista");
  });
  zelta::framework::F_PesquisaGlobal5 = nullptr;
}

// The cases run on one database and build on each other. Item 4001 of the first case stays for the
// other two, so the buttons are judged with an item present, and the third case removes the lot of
// the second before closing the receipt.
TEST_F(TruckReceiptTest, AClosedReceiptIsReadOnlyAndAClosedSlaughterLotForbidsNewReceiptsAndItems) {
  struct Case {
    const char* name;
    const char* sql;
    bool editavel, novo, itens;
  } cases[] = {
      // An item to alter or delete.
      {"open",
       "INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado,"
       " quantidade) VALUES (4001, 40, 1, 5)",
       true, true, true},
      {"closed slaughter lot",
       "INSERT INTO zelta_pec.lote_abate (id_ordem_compra_gado, data_fechamento) VALUES (1, '2030-05-09')", true, false, false},
      // A closed receipt is only looked at: no new receipt from it either.
      {"closed receipt", "DELETE FROM zelta_pec.lote_abate; UPDATE zelta_pec.recebimento_gado SET data_fechamento = '2030-05-10'",
       false, false, false},
  };
  for (const Case& c : cases) {
    db.exec(c.sql);
    abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
      for (QLineEdit* e : {static_cast<QLineEdit*>(f.AdrockDBMaskEdit1), static_cast<QLineEdit*>(f.DBEditTransportadora),
                           static_cast<QLineEdit*>(f.cxDBMaskEdit1), static_cast<QLineEdit*>(f.DBNumEdit1)})
        EXPECT_EQ(e->isReadOnly(), !c.editavel) << c.name << " " << e->objectName().toStdString();
      EXPECT_EQ(f.b_PesoBruto->isEnabled(), c.editavel) << c.name;
      EXPECT_EQ(f.B_Novo->isEnabled(), c.novo) << c.name;
      // The issue date follows the right to start new receipts and not the receipt's own state:
      // with a closed slaughter lot the other fields can still be edited, but the date cannot.
      EXPECT_EQ(f.DBDateEmissao->isEnabled(), c.novo) << c.name;
      EXPECT_EQ(f.b_IncluiItem->isEnabled(), c.itens) << c.name;
      EXPECT_EQ(f.b_ExcluiItem->isEnabled(), c.itens) << c.name;
      // Stays enabled even on a closed receipt, unlike adding and deleting, because it is also the
      // way to look at an item.
      EXPECT_TRUE(f.b_AlteraItem->isEnabled()) << c.name;
    });
  }
}

// One choice in the search feeds two records: the weights go to the weighing of the receipt,
// replacing the 30000 and 18000 of weighing 70, and the plate with its state goes to the receipt.
// Weighing 903 is in a category shown here but is cancelled, so it must not be offered.
TEST_F(TruckReceiptTest, ARegisteredWeighingGivesItsWeightsToTheWeighingAndItsPlateToTheReceipt) {
  db.exec(R"(
    INSERT INTO zelta_pec.categoria_pesagem (id_categoria_pesagem, descricao, visualiza_recebimento) VALUES (1, 'Gado', 1);
    INSERT INTO zelta_pec.pesagem (id_pesagem, id_categoria_pesagem, placa, uf_placa, data_criacao, peso_bruto,
        data_peso_bruto, tara, data_tara, peso_liquido, cancelado) VALUES
      (902, 1, 'DDD2B22', 'GO', '2030-05-09 10:00', 32000, '2030-05-09 07:00', 12000, '2030-05-09 09:30', 20000, 0),
      (903, 1, 'EEE3C33', 'MT', '2030-05-09 11:00', 2, NULL, 1, NULL, 1, 1);
  )");
  zelta::framework::TF_PesquisaGlobal5 pesquisa;
  zelta::framework::F_PesquisaGlobal5 = &pesquisa;
  QStringList oferecidas;
  itemModal = [&](QWidget* w) {
    if (w != &pesquisa) return 0;
    for (int r = 0; r < pesquisa.Query.recordCount(); ++r)
      oferecidas << pesquisa.Query.displayTextAt(r, pesquisa.Query.fieldByName("Número").index());
    pesquisa.Query.locate("Número", 902);
    return int(QDialog::Accepted);
  };
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    f.b_Pesagem->click();
    EXPECT_EQ(detail->Q_Pesagem.fieldByName("Peso Bruto").asFloat(), 32000);
    EXPECT_EQ(detail->Q_Pesagem.fieldByName("Peso Líquido").asFloat(), 20000);
    EXPECT_EQ(f.MainTable->fieldByName("Placa").asString(), "DDD2B22");
    EXPECT_EQ(f.MainTable->fieldByName("UF Placa").asString(), "GO");
  });
  zelta::framework::F_PesquisaGlobal5 = nullptr;
  // A cancelled weighing is not offered here.
  EXPECT_EQ(oferecidas, QStringList{"902"});
}

// The heads are added up over the whole order, not just this receipt. With 12 already received, 8
// more reach exactly 20 and pass silently, while 9 make 21 and bring the notice.
TEST_F(TruckReceiptTest, TheClerkIsToldWithoutARefusalWhenTheOrderHasReceivedMoreHeadsThanItBought) {
  // Order 1 bought 20 steers; another of its trucks already brought 12.
  db.exec(
      "INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (41, 1);"
      "INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (41, 1, 12)");
  struct Case {
    const char* nome;
    double cabecas;
    QStringList mensagens;
  } cases[] = {
      {"up to the heads bought", 8, {}},
      {"beyond them",
       9,
       {"Atenção! A Ordem de Compra 1 já tem 21 cabeças recebidas, mais que as 20 compradas. Verifique as quantidades dos itens."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    // Only the items of receipt 40 are removed between the cases; the 12 heads of receipt 41 must
    // stay for the sums to hold.
    db.exec("DELETE FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 40");
    itemModal = [&](QWidget* w) {
      auto* item = qobject_cast<zelta::framework::TF_DetailGrid5*>(w);
      item->MainTable->fieldByName("Código Espécie").setAsFloat(1);
      item->MainTable->fieldByName("Quantidade").setAsFloat(c.cabecas);
      zelta::guarded([&] { item->B_GravaClick(); });
      return 0;
    };
    QStringList mensagens;
    abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
      f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
      // Messages from opening the window and the tab are dropped, and the list is copied right
      // after the item is added, so only what the new item caused is compared.
      dialogs.clear();
      f.b_IncluiItem->click();
      mensagens = dialogs.texts();
    });
    EXPECT_EQ(mensagens, c.mensagens);
    // The item is stored in both cases, 8 heads and then 9. This is what makes the message a
    // notice and not a refusal.
    EXPECT_EQ(db.scalar("SELECT sum(quantidade) FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 40"),
              QString::number(c.cabecas).toStdString());
  }
}

TEST_F(TruckReceiptTest, AlteringAndDeletingItemsAreOfferedOnceTheReceiptHasAnItem) {
  itemModal = [&](QWidget* w) {
    auto* item = qobject_cast<zelta::framework::TF_DetailGrid5*>(w);
    item->MainTable->fieldByName("Código Espécie").setAsFloat(1);
    item->MainTable->fieldByName("Quantidade").setAsFloat(5);
    zelta::guarded([&] { item->B_GravaClick(); });
    return 0;
  };
  // Both cases run inside one open window, because the buttons must become available as soon as
  // the first item is saved and not at the next opening. Their order matters: the first needs the
  // receipt still empty.
  abre(false, [&](TF_RecebimentoGadoDetalheRecebimento& f) {
    f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Itens);
    struct Case {
      const char* name;
      bool alterar;
    } cases[] = {{"no item yet", false}, {"an item added", true}};
    for (const Case& c : cases) {
      if (c.alterar) f.b_IncluiItem->click();
      for (QWidget* b : {static_cast<QWidget*>(f.b_AlteraItem), static_cast<QWidget*>(f.b_ExcluiItem)})
        EXPECT_EQ(b->isEnabled(), c.alterar) << c.name << " " << b->objectName().toStdString();
      // The actions lead to the same operations as the buttons, so they have to change state
      // together with them; otherwise altering or deleting could still be started with no item to
      // work on.
      for (QAction* a : {f.Modifica, f.Exclui})
        EXPECT_EQ(a->isEnabled(), c.alterar) << c.name << " " << a->objectName().toStdString();
      EXPECT_TRUE(f.b_IncluiItem->isEnabled()) << c.name;
    }
  });
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.item_recebimento_gado"), "1");
}
