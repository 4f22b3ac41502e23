// The pen allocation form on a real database, opened as the truck receipt opens it: its Q_Item as
// main table and a context whose receipt and company parameters are queries of the test.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <chrono>
#include <thread>

#include <QAbstractItemModel>

#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/db/database.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"
#include "truck_receipt/q_item.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.h"

using namespace zelta::test;
using zelta::truck_receipt::ContextoRecebimento;
using zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoDetalhe;

namespace {

// Company 1 numbers its slaughter lots by hand ("M"). Order 1 (traced: unknown) has receipt 40
// with item 400 (10 steers) and item 401 (5 cows), and two open slaughter lots, 801 (number 77)
// and 802. Species 3 is no longer in use.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Teste', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, tipo_lote_abate, local_recebimento_animais) VALUES (1, 'M', NULL);
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES (11, 1, 'Linha', 1, 'M');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo, ativo) VALUES
  (1, 'Boi', 'M', 1), (2, 'Vaca', 'F', 1), (3, 'Touro Reprodutor', 'M', 0);
INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 10, 'Nelore');
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao, rastreado)
  VALUES (1, 1, 11, '2030-05-10', 'AP', NULL);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao) VALUES (40, 1, '2030-05-10');
INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca, quantidade)
  VALUES (400, 40, 1, 1, 10), (401, 40, 2, NULL, 5);
INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data)
  VALUES (801, 1, 77, 1, '2030-05-10'), (802, 1, 77, 2, '2030-05-10');
)";

class PenFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    dialogs.onModal = [this](QWidget* w) {
      showActive(w);
      if (onForm) onForm();
      if (w->isVisible()) close();
      return static_cast<QDialog*>(w)->result();
    };
    zelta::db::Database& d = module.database();
    recebimento = std::make_unique<zelta::db::Query>(&d);
    recebimento->cachedUpdates = false;
    recebimento->setSql(R"(SELECT id_recebimento_gado "Número Recebimento", id_ordem_compra_gado "Número Ordem", data_fechamento
                             FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 40)");
    parametro = std::make_unique<zelta::db::Query>(&d);
    parametro->cachedUpdates = false;
    parametro->setSql("SELECT tipo_lote_abate FROM zelta_pec.parametros WHERE codigo_empresa = 1");
    item = zelta::truck_receipt::criarQItem(&d);
    contexto.recebimento = recebimento.get();
    contexto.parametro = parametro.get();
    form = std::make_unique<TF_RecebimentoGadoDetalheRecebimentoDetalhe>();
    form->contexto = &contexto;
  }
  void TearDown() override {
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // The truck receipt's datasets as they stand when it opens the form for item `id`.
  void abre(zelta::Id id) {
    for (zelta::db::Query* q : {recebimento.get(), parametro.get()}) {
      q->close();
      q->open();
    }
    item->close();
    item->paramByName("ID_RECEBIMENTO_GADO").setAsFloat(40);
    item->open();
    ASSERT_TRUE(item->locate("ID_ITEM_RECEBIMENTO_GADO", id));
  }
  // Opens item `id` in change mode; `acoes` run while the form is shown, then it is closed.
  void altera(zelta::Id id, std::function<void()> acoes) {
    abre(id);
    onForm = std::move(acoes);
    form->AlteraRegistro(*item);
  }
  // Closes the form as Esc does; true when it closed.
  bool close() {
    form->B_Sair->click();
    return !form->isVisible();
  }
  // Types a cell of the pen grid, as the grid's editor does.
  void celula(int coluna, const QString& texto) {
    zelta::ui::DBGrid* g = form->cxGrid1;
    ASSERT_TRUE(g->model()->setData(g->model()->index(form->Q_Curral.recNo(), coluna), texto, Qt::EditRole));
  }
  // A new pen with its heads: alive, dead, rejected; then the row is posted (and so stored).
  void novoCurral(const QString& curral, const QString& vivos, const QString& mortos = "0", const QString& rejeitados = "0") {
    form->b_incluiAlocacao->click();
    celula(0, curral);
    celula(1, vivos);
    celula(2, mortos);
    celula(3, rejeitados);
    zelta::guarded([&] { form->Q_Curral.post(); });
  }
  std::string scalar(const std::string& sql) { return db.scalar(sql); }
  std::string pens(zelta::Id idItem) {
    return scalar(
        "SELECT coalesce(string_agg(numero_curral || ':' || quantidade || '/' || coalesce(quantidade_morto::text, '-') || '/' ||"
        " coalesce(quantidade_rejeitado::text, '-') || '/' || coalesce(quantidade_emergencia::text, '-'), ' '"
        " ORDER BY numero_curral), '') FROM zelta_pec.lote_abate_curral WHERE id_item_recebimento_gado = " +
        std::to_string(static_cast<long long>(idItem)));
  }

  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<zelta::db::Query> recebimento, parametro, item;
  ContextoRecebimento contexto;
  std::unique_ptr<TF_RecebimentoGadoDetalheRecebimentoDetalhe> form;
  std::function<void()> onForm;
};

const QString kExcede = "A quantidade de cabeças distribuídas nos currais não pode ultrapassar a quantidade recebida!";

}  // namespace

TEST_F(PenFormTest, TheFormClosesOnlyWhileThePensHoldNoMoreHeadsThanTheItem) {
  struct Case {
    const char* nome;
    const char* pens;  // stored before the form opens
    bool fecha;
  } cases[] = {
      {"6 live and 4 dead of 10", "(400, 1, 6, 4, 0, 0)", true},
      {"one more rejected", "(400, 1, 6, 4, 1, 0)", false},
      // An empty count of one column must not make the whole total empty, and so 0.
      {"every emergency count empty", "(400, 1, 6, 4, 1, NULL)", false},
      {"empty counts of every kind", "(400, 1, 6, NULL, NULL, NULL), (400, 2, NULL, 4, NULL, NULL)", true},
  };
  for (const auto& c : cases) {
    db.exec("DELETE FROM zelta_pec.lote_abate_curral");
    db.exec(std::string("INSERT INTO zelta_pec.lote_abate_curral (id_item_recebimento_gado, numero_curral, quantidade,"
                        " quantidade_morto, quantidade_rejeitado, quantidade_emergencia) VALUES ") +
            c.pens);
    dialogs.clear();
    bool fechou = false;
    altera(400, [&] {
      fechou = close();
      if (!fechou) {
        EXPECT_EQ(form->focusWidget(), form->cxGrid1) << c.nome;
        dialogs.answer(zelta::ui::Button::No);
        form->Q_Curral.last();
        celula(3, "0");  // the rejected one taken out again: now it closes
        zelta::guarded([&] { form->Q_Curral.post(); });
      }
    });
    EXPECT_EQ(fechou, c.fecha) << c.nome;
    EXPECT_EQ(dialogs.texts(), c.fecha ? QStringList{} : QStringList{kExcede}) << c.nome;
    EXPECT_FALSE(form->isVisible()) << c.nome;
  }
}

TEST_F(PenFormTest, AddingARejectedHeadIsStoredAtOnceAndThenRefusesTheClose) {
  db.exec(
      "INSERT INTO zelta_pec.lote_abate_curral (id_item_recebimento_gado, numero_curral, quantidade, quantidade_morto)"
      " VALUES (400, 1, 6, 4)");
  altera(400, [&] {
    form->b_alteraAlocacao->click();
    celula(3, "1");
    zelta::guarded([&] { form->Q_Curral.post(); });
    EXPECT_EQ(pens(400), "1:6/4/1/0");  // stored while the form is still open
    EXPECT_FALSE(close());
    EXPECT_EQ(dialogs.texts(), QStringList{kExcede});
    // Raising the item's head count and saving lets it go.
    form->DBEditQuantidade->setFocus();
    form->DBEditQuantidade->selectAll();
    typeText(form->DBEditQuantidade, "11");
    form->B_Grava->click();
  });
  EXPECT_EQ(scalar("SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 400"), "11");
}

TEST_F(PenFormTest, ANewPenTakesTheOrdersTracingAndIsStoredTogetherWithTheItemsHeadCount) {
  struct Case {
    const char* rastreado;
    const char* esperado;
  } cases[] = {{"NULL", "0"}, {"1", "1"}, {"0", "0"}};
  for (const auto& c : cases) {
    db.exec(std::string("UPDATE zelta_pec.ordem_compra_gado SET rastreado = ") + c.rastreado);
    db.exec("DELETE FROM zelta_pec.lote_abate_curral");
    altera(400, [&] {
      // The head count raised on the screen travels with the pen, in the same unit.
      form->DBEditQuantidade->setFocus();
      form->DBEditQuantidade->selectAll();
      typeText(form->DBEditQuantidade, "12");
      zelta::guarded([&] { form->ExecutaOnExit(); });
      novoCurral("7", "12");
      EXPECT_EQ(pens(400), "7:12/0/0/0");
      EXPECT_EQ(scalar("SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 400"), "12");
      EXPECT_EQ(scalar("SELECT rastreado || situacao || coalesce(id_lote_abate::text, '-') FROM zelta_pec.lote_abate_curral"),
                std::string(c.esperado) + "C-");
      EXPECT_TRUE(close());  // nothing left to ask: the item was stored with its pen
    });
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 400"), "12");
    db.exec("UPDATE zelta_pec.item_recebimento_gado SET quantidade = 10 WHERE id_item_recebimento_gado = 400");
  }
}

TEST_F(PenFormTest, APendingPenAnsweredNoIsDroppedAndNeverReachesTheNextItem) {
  altera(400, [&] {
    form->b_incluiAlocacao->click();
    celula(0, "3");
    celula(1, "2");
    dialogs.answer(zelta::ui::Button::No);
    EXPECT_TRUE(close());
  });
  EXPECT_EQ(dialogs.texts().value(0), "Existem alterações pendentes na Alocação de Currais! Deseja gravar? ");
  EXPECT_EQ(form->Q_Curral.recordCount(), 0);
  // The same instance shown for the next item stores nothing of the first.
  altera(401, [&] { EXPECT_EQ(form->Q_Curral.recordCount(), 0); });
  EXPECT_EQ(scalar("SELECT count(*) FROM zelta_pec.lote_abate_curral"), "0");
}

TEST_F(PenFormTest, AFailedPenLeavesNothingAndTheConnectionUsableWithOrWithoutTheCallersTransaction) {
  for (bool transacaoAberta : {false, true}) {
    db.exec("DELETE FROM zelta_pec.lote_abate_curral");
    zelta::db::Database& d = module.database();
    // The item's head count as this connection sees it (inside the caller's transaction too).
    auto quantidadeItem = [&] {
      zelta::db::Query q(&d);
      q.cachedUpdates = false;
      q.setSql("SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 400");
      q.open();
      return q.field(0).asFloat();
    };
    altera(400, [&] {
      form->b_incluiAlocacao->click();
      celula(0, "5");
      celula(1, "3");
      if (transacaoAberta) {
        d.startTransaction();
        d.exec("UPDATE zelta_pec.lote_abate SET sequencia = 9 WHERE id_lote_abate = 801");
      }
      item->fieldByName("Quantidade").setAsFloat(15);         // written with the pen, in the same unit
      form->Q_Curral.fieldByName("RASTREADO").setAsFloat(7);  // refused by the table
      errors.clear();
      EXPECT_FALSE(zelta::guarded([&] { form->Q_Curral.post(); }));
      EXPECT_EQ(errors.size(), 1);
      errors.clear();
      EXPECT_EQ(quantidadeItem(), 10);        // the item's part of the unit is undone too
      EXPECT_TRUE(form->Q_Curral.editing());  // back to the row as typed
      // The connection goes on: the caller's transaction is still open and usable.
      EXPECT_EQ(d.inTransaction(), transacaoAberta);
      d.exec("SELECT 1");
      form->Q_Curral.fieldByName("RASTREADO").setAsFloat(1);
      EXPECT_TRUE(zelta::guarded([&] { form->Q_Curral.post(); }));
      if (transacaoAberta) {
        EXPECT_EQ(pens(400), "");  // not before the caller commits
        d.commit();
      }
      EXPECT_EQ(pens(400), "5:3/0/0/0");
      EXPECT_EQ(quantidadeItem(), 15);
      EXPECT_TRUE(close());
    });
    EXPECT_EQ(errors.size(), 0) << errors.join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT sequencia FROM zelta_pec.lote_abate WHERE id_lote_abate = 801"), transacaoAberta ? "9" : "1");
    db.exec("UPDATE zelta_pec.item_recebimento_gado SET quantidade = 10 WHERE id_item_recebimento_gado = 400");
  }
}

TEST_F(PenFormTest, OnlyManuallyNumberedLotsTakeATypedNumberWhichReachesEveryLotOfTheOrder) {
  struct Case {
    const char* nome;
    const char* tipo;
    const char* local;  // the company's name for the place the heads go to
    bool carcaca;       // the order's carcasses are already being weighed
    bool editavel;
    const char* coluna;
    const char* lotes;  // the order's lot numbers after the form closed
  } cases[] = {
      {"manual lots", "M", "'Baia'", false, true, "Baia", "88 88"},
      {"automatic lots", "A", "''", false, false, "Local", "77 77"},
      {"manual lots with carcasses weighed", "M", "NULL", true, false, "Local", "77 77"},
  };
  for (const auto& c : cases) {
    db.exec(std::string("UPDATE zelta_pec.parametros SET tipo_lote_abate = '") + c.tipo +
            "', local_recebimento_animais = " + c.local);
    db.exec("UPDATE zelta_pec.lote_abate SET numero_lote = 77");
    db.exec("DELETE FROM zelta_pec.carcaca_pesagem");
    if (c.carcaca) db.exec("INSERT INTO zelta_pec.carcaca_pesagem (id_lote_abate, id_especie_gado, peso1) VALUES (802, 1, 150)");
    altera(400, [&] {
      EXPECT_EQ(form->edtNumeroLote->value(), 77) << c.nome;
      EXPECT_EQ(form->edtNumeroLote->isEnabled(), c.editavel) << c.nome;
      EXPECT_EQ(form->cxGrid1->column(0).title(), c.coluna) << c.nome;
      // Typed (or, for automatic lots, changed by the program): only manual lots are written.
      if (!c.carcaca) form->edtNumeroLote->setValue(88);
      EXPECT_TRUE(close()) << c.nome;
    });
    EXPECT_EQ(scalar("SELECT string_agg(numero_lote::text, ' ' ORDER BY id_lote_abate) FROM zelta_pec.lote_abate"), c.lotes)
        << c.nome;
    EXPECT_TRUE(dialogs.texts().isEmpty()) << c.nome;
  }
}

TEST_F(PenFormTest, ASpeciesNotInUseOrUnknownIsRefusedWithItsName) {
  struct Case {
    const char* codigo;
    QString mensagem;
    QString especie;
  } cases[] = {
      {"2", {}, "Vaca"},
      {"3", "Atenção! Esta espécie Touro Reprodutor está inativado no sistema!", {}},
      {"99", "Atenção! Esta espécie  está inativado no sistema!", {}},
  };
  for (const auto& c : cases) {
    dialogs.clear();
    altera(400, [&] {
      form->DBEditEspecie->setFocus();
      form->DBEditEspecie->selectAll();
      typeText(form->DBEditEspecie, c.codigo);
      const bool aceito = zelta::guarded([&] { form->ExecutaOnExit(); });
      EXPECT_EQ(aceito, c.mensagem.isEmpty()) << c.codigo;
      EXPECT_EQ(item->fieldByName("Espécie").asString(), c.especie) << c.codigo;
      dialogs.answer(zelta::ui::Button::No);  // the item is not saved
    });
    EXPECT_EQ(dialogs.texts().value(0), c.mensagem.isEmpty() ? "Dados alterados. Deseja gravar o registro?" : c.mensagem)
        << c.codigo;
  }
}

TEST_F(PenFormTest, TheGuardsAreCheckedAgainInsideTheWriteAgainstWhatAnotherStationStored) {
  db.exec(
      "INSERT INTO zelta_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade)"
      " VALUES (91, 801, 400, 1, 4), (92, 802, 400, 2, 3)");
  db.exec("INSERT INTO zelta_pec.carcaca_pesagem (id_lote_abate, id_especie_gado, peso1) VALUES (802, 1, 150)");
  altera(400, [&] {
    // A pen whose lot has carcass weighings cannot be deleted from here.
    ASSERT_TRUE(form->Q_Curral.locate("ID_LOTE_ABATE_CURRAL", 92));
    EXPECT_FALSE(form->b_excluiAlocacao->isEnabled());
    ASSERT_TRUE(form->Q_Curral.locate("ID_LOTE_ABATE_CURRAL", 91));
    EXPECT_TRUE(form->b_excluiAlocacao->isEnabled());
    // Meanwhile the carcass scale weighs the first animal of lot 801.
    db.exec("INSERT INTO zelta_pec.carcaca_pesagem (id_lote_abate, id_especie_gado, peso1) VALUES (801, 1, 150)");
    form->b_excluiAlocacao->click();
    EXPECT_EQ(dialogs.texts().value(1),
              "Este curral já possui pesagens de carcaça no seu lote de abate e não pode ser excluído!");
    EXPECT_EQ(form->Q_Curral.recordCount(), 2);  // the row is given back
    EXPECT_EQ(pens(400), "1:4/0/0/0 2:3/0/0/0");
    // And the slaughter schedule closes the order's lot: no pen is written any more.
    db.exec("UPDATE zelta_pec.lote_abate SET data_fechamento = '2030-05-09 22:00' WHERE id_lote_abate = 802");
    dialogs.clear();
    novoCurral("3", "2");
    EXPECT_EQ(
        dialogs.texts(),
        QStringList{"O lote de abate desta ordem de compra foi fechado! A alocação de currais não pode mais ser alterada."});
    EXPECT_EQ(pens(400), "1:4/0/0/0 2:3/0/0/0");
    dialogs.answer(zelta::ui::Button::No);  // the refused row is dropped on leaving
    EXPECT_TRUE(close());
  });
  EXPECT_EQ(pens(400), "1:4/0/0/0 2:3/0/0/0");
  // Shown again, the closed lot freezes the item and its pens.
  altera(400, [&] {
    EXPECT_TRUE(form->loteFechado());
    EXPECT_FALSE(form->b_incluiAlocacao->isEnabled());
    EXPECT_FALSE(form->b_excluiAlocacao->isEnabled());
    EXPECT_FALSE(form->B_Novo->isEnabled());
    EXPECT_TRUE(form->DBEditQuantidade->isReadOnly());
    EXPECT_TRUE(form->cxGrid1->readOnly());
  });
}

TEST_F(PenFormTest, TwoStationsAllocatingTheSameItemAtOnceKeepThePenCountsRight) {
  // The other station stores a pen of 6 of the same item: it holds the item, as the form does,
  // and commits only once this station is seen waiting for it.
  PGconn* outra = db.connect();
  PGconn* vigia = db.connect();
  auto exec = [](PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    EXPECT_NE(PQresultStatus(r), PGRES_FATAL_ERROR) << PQresultErrorMessage(r);
    PQclear(r);
  };
  exec(outra, "BEGIN");
  exec(outra, "SELECT 1 FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 400 FOR UPDATE");
  exec(outra, "INSERT INTO zelta_pec.lote_abate_curral (id_item_recebimento_gado, numero_curral, quantidade) VALUES (400, 8, 6)");
  const int pidOutra = PQbackendPID(outra);
  bool esperou = false;
  std::thread commitLater([&] {
    for (int i = 0; i < 600; ++i) {
      PGresult* r = PQexec(vigia,
                           ("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND " +
                            std::to_string(pidOutra) + " = ANY (pg_blocking_pids(pid))")
                               .c_str());
      const bool esperando = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) != "0";
      PQclear(r);
      if (esperando) {
        esperou = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    PGresult* r = PQexec(outra, "COMMIT");
    PQclear(r);
  });
  altera(400, [&] {
    novoCurral("9", "6");  // waits for the other station, then stores its own pen beside it
    commitLater.join();
    EXPECT_TRUE(esperou);
    EXPECT_EQ(pens(400), "8:6/0/0/0 9:6/0/0/0");
    // Both pens are counted: 12 heads do not fit in an item of 10.
    EXPECT_FALSE(close());
    EXPECT_EQ(dialogs.texts(), QStringList{kExcede});
    form->Q_Curral.locate("Número Curral", 9);
    celula(1, "4");
    zelta::guarded([&] { form->Q_Curral.post(); });
    EXPECT_TRUE(close());
  });
  if (commitLater.joinable()) commitLater.join();
  EXPECT_EQ(pens(400), "8:6/0/0/0 9:4/0/0/0");
}

TEST_F(PenFormTest, NovoStoresTheTypedLotNumberAndThePenBeingTypedBeforeTheNextItem) {
  // The truck receipt's defaults of a new item.
  item->onNewRecord = [](zelta::db::Query& q) {
    q.fieldByName("ID_ITEM_RECEBIMENTO_GADO").setAsFloat(402);
    q.fieldByName("ID_RECEBIMENTO_GADO").setAsFloat(40);
  };
  altera(400, [&] {
    form->edtNumeroLote->setValue(90);
    form->b_incluiAlocacao->click();
    celula(0, "4");
    celula(1, "5");
    form->B_Novo->click();
    EXPECT_EQ(scalar("SELECT string_agg(numero_lote::text, ' ' ORDER BY id_lote_abate) FROM zelta_pec.lote_abate"), "90 90");
    EXPECT_EQ(pens(400), "4:5/0/0/0");
    EXPECT_TRUE(item->inserting());
    EXPECT_EQ(form->Q_Curral.recordCount(), 0);  // the new item's pens
    EXPECT_EQ(form->edtNumeroLote->value(), 90);
    dialogs.answer(zelta::ui::Button::No);  // the new item is dropped
    EXPECT_TRUE(close());
  });
  EXPECT_EQ(dialogs.texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
  EXPECT_EQ(scalar("SELECT count(*) FROM zelta_pec.item_recebimento_gado"), "2");
}

TEST_F(PenFormTest, AClosedReceiptIsOnlyLookedAtAndLeavesWithoutChecks) {
  db.exec("UPDATE zelta_pec.recebimento_gado SET data_fechamento = '2030-05-10 11:00'");
  db.exec("INSERT INTO zelta_pec.lote_abate_curral (id_item_recebimento_gado, numero_curral, quantidade) VALUES (400, 1, 12)");
  altera(400, [&] {
    EXPECT_TRUE(form->recebimentoFechado());
    for (QLineEdit* e : {static_cast<QLineEdit*>(form->DBEditEspecie), static_cast<QLineEdit*>(form->DBEditQuantidade),
                         static_cast<QLineEdit*>(form->DBEditRaca)})
      EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(form->b_incluiAlocacao), static_cast<QWidget*>(form->b_excluiAlocacao),
                       static_cast<QWidget*>(form->b_alteraAlocacao), static_cast<QWidget*>(form->b_raca),
                       static_cast<QWidget*>(form->edtNumeroLote)})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(close());  // 12 heads in an item of 10, but nothing here can change that
  });
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(PenFormTest, AlteringAPenNeedsOneThatIsNotBeingTypedAndItsMenuItemFollowsTheButton) {
  struct Step {
    const char* name;
    std::function<void()> acao;
    bool alterar;  // "Alterar" and the grid's "Modifica" are offered
  };
  altera(400, [&] {
    const Step steps[] = {
        {"an item without pens", [] {}, false},
        {"a new pen being typed", [&] { form->b_incluiAlocacao->click(); }, false},
        {"the pen posted",
         [&] {
           celula(0, "3");
           celula(1, "4");
           zelta::guarded([&] { form->Q_Curral.post(); });
         },
         true},
        {"the pen put in edit by Alterar", [&] { form->b_alteraAlocacao->click(); }, false},
        {"the edit cancelled", [&] { form->Q_Curral.cancel(); }, true},
    };
    for (const Step& s : steps) {
      s.acao();
      EXPECT_EQ(form->b_alteraAlocacao->isEnabled(), s.alterar) << s.name;
      EXPECT_EQ(form->Modifica1->isEnabled(), s.alterar) << s.name;
    }
    EXPECT_EQ(pens(400), "3:4/0/0/0");
  });
}
