// Two workstations on one order: this one with the real receiving detail (offscreen) on the shared
// connection, the other on a connection of its own running the module's statements. The other
// station holds the order's lock in an open transaction; a watcher commits it only once this
// station's backend is seen waiting for that lock, so "at the same moment" is a real wait on the
// server and never a race of sleeps.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include <QApplication>
#include <QFile>
#include <libpq-fe.h>

#include "data/recebimento_fechado.h"
#include "framework/detail_grid5.h"
#include "platform/core/guard.h"
#include "platform/db/sql_params.h"
#include "platform/ui/date_edit.h"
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

// Order 1 (producer 102, farm 21) of company 1 on line 11 with one receipt (40, a 12000 kg truck
// of 20 steers); no document check, no integration configured.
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
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (2, 102, 'Bruno Pecuarista', 1), (6, 106, 'Zé Motorista', 1);
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) VALUES (21, 'Fazenda Boa Vista', 2, '78600000');
INSERT INTO zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada, distancia) VALUES
  (21, 1, 'T', 40), (21, 1, 'A', 80);
INSERT INTO zelta_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES (501, 6, 'Zé Motorista');
INSERT INTO zelta_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Boiadeiro');
INSERT INTO zelta_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, uf_placa, ativo_inativo, carimbo_recepcao) VALUES
  (901, 1, 'ABC1D23', 'MT', 'A', 'C-901');
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, tipo_destino, prioridade)
  VALUES (3, 'Mercado Interno', 0, 'P', 3);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_proprietario,
    id_propriedade_rural, id_destino_abate, data_abate, situacao)
  VALUES (1, 1, 11, 2, 21, 3, '2030-05-10', 'AP');
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_liquido) VALUES (70, 1, 12000);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado, id_propriedade_rural,
    id_entidade_proprietario, km_recebimento, data_emissao) VALUES (40, 1, 70, 21, 2, 120, '2030-05-10');
INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (40, 1, 20);
)";

const QDate kDia(2030, 5, 10);

// The other workstation: its own connection, the module's statements with bound parameters.
class OutraEstacao {
public:
  explicit OutraEstacao(TestDatabase& db) : conn_(db.connect()), vigia_(db.connect()) {}
  ~OutraEstacao() {
    if (watcher_.joinable()) watcher_.join();
  }

  void exec(const std::string& sql) {
    PGresult* r = PQexec(conn_, sql.c_str());
    const ExecStatusType s = PQresultStatus(r);
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) throw std::runtime_error(sql + ": " + erro);
  }
  // A statement of the module (a resource of the receiving folder) for order 1, plus `extra`.
  void statement(const char* arquivo, std::vector<std::pair<QString, QByteArray>> extra = {}) {
    QFile f(QStringLiteral(":/receiving/") + QString::fromLatin1(arquivo));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(arquivo);
    const auto parsed = zelta::db::parseNamedParams(QString::fromUtf8(f.readAll()));
    std::vector<QByteArray> valores;
    for (const QString& nome : parsed.names) {
      QByteArray v = "1";  // the order
      for (const auto& [n, x] : extra)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) v = x;
      valores.push_back(v);
    }
    std::vector<const char*> ptrs;
    for (const auto& v : valores) ptrs.push_back(v.constData());
    const QByteArray sql = parsed.text.toUtf8();
    PGresult* r = PQexecParams(conn_, sql.constData(), static_cast<int>(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
    const ExecStatusType s = PQresultStatus(r);
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) throw std::runtime_error(std::string(arquivo) + ": " + erro);
  }

  // Commits this station's transaction once another backend of the database waits for a lock (or
  // after a generous deadline, so a station that never waits fails the test instead of hanging).
  void commitWhenTheOtherWaits() {
    watcher_ = std::thread([this] {
      for (int i = 0; i < 1000 && !esperou; ++i) {
        PGresult* r = PQexec(
            vigia_, "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock'");
        esperou = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) != "0";
        PQclear(r);
        if (!esperou) PQclear(PQexec(vigia_, "SELECT pg_sleep(0.02)"));
      }
      PQclear(PQexec(conn_, "COMMIT"));
    });
  }
  void join() {
    if (watcher_.joinable()) watcher_.join();
  }

  std::atomic<bool> esperou{false};

private:
  PGconn* conn_;
  PGconn* vigia_;
  std::thread watcher_;
};

class TwoWorkstationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    list = std::make_unique<TF_RecebimentoGado>();
    F_RecebimentoGado = list.get();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(11);
    list->DateAbate->setDate(kDia);
    list->B_LocalizaClick();
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", 1));
    detail = F_RecebimentoGadoDetalhe;
    ASSERT_NE(detail, nullptr);
    detail->hide();
    detail->MainTable = &list->MainTable;
    showActive(detail);
  }
  void TearDown() override {
    outra.join();
    if (detail) detail->hide();
    F_RecebimentoGado = nullptr;
    list.reset();
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // A new receipt typed into the truck-receipt window and saved with Grava; whether it closed saved.
  bool insere() {
    bool gravou = false;
    dialogs.clear();
    dialogs.onModal = [&](QWidget* w) {
      auto* form = qobject_cast<TF_RecebimentoGadoDetalheRecebimento*>(w);
      if (!form) return 0;
      showActive(form);
      zelta::db::Query& q = detail->Q_Recebimento;
      q.fieldByName("Placa").setAsString("ABC1D23");
      q.fieldByName("UF Placa").setAsString("MT");
      q.fieldByName("CODIGO_MOTORISTA").setAsFloat(501);
      q.fieldByName("Motorista").setAsString("Zé Motorista");
      q.fieldByName("Data Embarque").setAsDateTime(QDateTime(kDia.addDays(-1), QTime(6, 0)));
      q.fieldByName("Chegada").setAsDateTime(QDateTime(kDia.addDays(-1), QTime(11, 45)));
      form->DS_Pesagem.dataSet()->fieldByName("Peso Bruto").setAsFloat(21000);
      form->DS_Pesagem.dataSet()->fieldByName("Tara").setAsFloat(12000);
      form->CalcularPesoLiquido();  // as leaving the tare edit does
      zelta::guarded([&] { form->B_GravaClick(); });
      gravou = !form->isVisible();
      const int result = gravou ? form->modalResult() : 0;
      form->hide();
      return result;
    };
    detail->b_IncluiRecebimento->click();
    dialogs.onModal = nullptr;
    return gravou;
  }

  // The other station's truck: a weighing and a receipt numbered from the same sequences.
  void outraGravaRecebimento() {
    outra.exec("BEGIN");
    outra.statement("recebimento_gado_detalhe_estado_ordem.sql");
    outra.exec(
        "WITH p AS (INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_liquido)"
        "  VALUES (nextval('zelta_pec.sq_pesagem_gado'), 1, 6000) RETURNING id_pesagem_gado),"
        " r AS (INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado,"
        "  id_propriedade_rural, id_entidade_proprietario, km_recebimento, data_emissao)"
        "  SELECT nextval('zelta_pec.sq_recebimento_gado'), 1, id_pesagem_gado, 21, 2, 120, DATE '2030-05-10' FROM p"
        "  RETURNING id_recebimento_gado)"
        " INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade)"
        "  SELECT id_recebimento_gado, 2, 7 FROM r");
  }

  TestDatabase db;
  SharedDataModule module{db};
  OutraEstacao outra{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<TF_RecebimentoGado> list;
  TF_RecebimentoGadoDetalhe* detail = nullptr;
};

}  // namespace

TEST_F(TwoWorkstationsTest, ReceiptsSavedAtTheSameMomentAreBothStoredWithTheirOwnKeysAndTheTotalsCountBoth) {
  outraGravaRecebimento();
  outra.commitWhenTheOtherWaits();
  EXPECT_TRUE(insere());
  outra.join();
  EXPECT_TRUE(outra.esperou) << "the save did not wait for the order held by the other station";

  EXPECT_EQ(db.scalar("SELECT count(DISTINCT id_recebimento_gado) || '/' || count(DISTINCT id_pesagem_gado)"
                      "  FROM zelta_pec.recebimento_gado WHERE id_ordem_compra_gado = 1"),
            "3/3");
  EXPECT_EQ(db.scalar("SELECT sum(peso_liquido) FROM zelta_pec.pesagem_gado WHERE id_ordem_compra_gado = 1"), "27000");
  // This station's screen counts the other station's truck too.
  EXPECT_EQ(detail->DBText_TotalGado->text(), "27");
  EXPECT_EQ(detail->DBText_Femeas->text(), "7");
  EXPECT_EQ(detail->DBText_PesoTotal->text(), "27.000");
}

// Closing while the other station has a receipt open for saving: whichever holds the order first
// finishes whole; the other then sees the result and never leaves the order half closed.
TEST_F(TwoWorkstationsTest, ClosingWhileTheOtherStationSavesNeverLeavesAHalfClosedOrder) {
  // The other station is saving a truck; this one presses Fechar and waits for it.
  outraGravaRecebimento();
  outra.commitWhenTheOtherWaits();
  dialogs.answer(zelta::ui::Button::Yes);
  detail->B_FecharRecebimento->click();
  outra.join();
  EXPECT_TRUE(outra.esperou);
  EXPECT_EQ(db.scalar("SELECT count(*) || '/' || count(data_fechamento) FROM zelta_pec.recebimento_gado"), "2/2");
  EXPECT_EQ(db.scalar("SELECT situacao FROM zelta_pec.ordem_compra_gado"), "RE");
  EXPECT_EQ(PQtransactionStatus(module.database().handle()), PQTRANS_IDLE);
}

TEST_F(TwoWorkstationsTest, ASaveWaitingForTheOtherStationsCloseIsRefusedWithAClearMessage) {
  outra.exec("BEGIN");
  outra.statement("recebimento_gado_detalhe_fechamento_trava.sql");
  outra.statement("recebimento_gado_detalhe_fechar_reabrir.sql", {{QStringLiteral("OPERACAO"), "F"}});
  outra.commitWhenTheOtherWaits();
  EXPECT_FALSE(insere());
  outra.join();
  EXPECT_TRUE(outra.esperou);
  EXPECT_TRUE(dialogs.texts().contains(
      QStringLiteral("Operação não permitida! O recebimento desta Ordem de Compra foi fechado, acertado ou teve lote de abate "
                     "fechado em outra estação depois que esta tela foi aberta. Feche a tela e abra a ordem novamente.")))
      << dialogs.texts().join("|").toStdString();
  // Nothing of the refused truck is stored; the closed order is whole.
  EXPECT_EQ(db.scalar("SELECT count(*) || '/' || count(data_fechamento) FROM zelta_pec.recebimento_gado"), "1/1");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.pesagem_gado"), "1");
  EXPECT_EQ(db.scalar("SELECT situacao FROM zelta_pec.ordem_compra_gado"), "RE");
  EXPECT_EQ(PQtransactionStatus(module.database().handle()), PQTRANS_IDLE);
}

// The screen was opened while the order was open; then the other station closed it. Every action
// of the screen that writes says so in the server's sentence and stores nothing: the screen's own
// early check, and the server's refusal of a window that was already open.
TEST_F(TwoWorkstationsTest, AfterTheOtherStationClosesTheOrderNoActionOfThisScreenStoresAnything) {
  const QString fechado = zelta::data::kMensagemRecebimentoFechado;
  // An invoice of the order, for the invoice actions to act on.
  db.exec(
      "INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra');"
      "INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,"
      " codigo_natureza_operacao, numero_nota_fiscal_produtor, serie, valor_total, modelo_documento_fiscal)"
      " VALUES (501, 1, 2, 1101, 777, '2', 800, 5)");
  // This station works with the module's role, as at the plant: the server's rules apply to it.
  module.database().exec(QStringLiteral("SET ROLE zelta_user"));
  const char* tudo =
      "SELECT md5(string_agg(t, '|' ORDER BY t)) FROM ("
      " SELECT row_to_json(r)::text t FROM zelta_pec.recebimento_gado r"
      " UNION ALL SELECT row_to_json(p)::text FROM zelta_pec.pesagem_gado p"
      " UNION ALL SELECT row_to_json(i)::text FROM zelta_pec.item_recebimento_gado i"
      " UNION ALL SELECT row_to_json(n)::text FROM zelta_pec.nota_fiscal_produtor n) x";
  struct Case {
    const char* acao;
    std::function<void()> executa;
  } cases[] = {
      {"Inclui pesagem", [&] { detail->b_IncluiPesagem->click(); }},
      {"Altera pesagem", [&] { detail->b_AlteraPesagem->click(); }},
      {"Exclui pesagem", [&] { detail->b_ExcluiPesagem->click(); }},
      {"Inclui recebimento", [&] { detail->b_IncluiRecebimento->click(); }},
      {"Exclui recebimento", [&] { detail->b_ExcluiRecebimento->click(); }},
      {"Inclui nota fiscal", [&] { detail->b_IncluiNota->click(); }},
      {"Exclui nota fiscal", [&] { detail->b_ExcluiNota->click(); }},
      // The weighing window was already open when the other station closed the order: its save
      // is refused by the server, and the user reads the same sentence.
      {"Grava pesagem aberta antes do fechamento",
       [&] {
         outra.exec("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, 'R')");
         dialogs.onModal = [&](QWidget* w) {
           auto* form = qobject_cast<zelta::framework::TF_DetailGrid5*>(w);
           if (!form) return 0;
           outra.exec("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, 'F')");
           form->MainTable->fieldByName("Tara").setAsFloat(11000);
           zelta::guarded([&] { form->B_GravaClick(); });
           form->MainTable->cancel();
           return 0;
         };
         detail->b_AlteraPesagem->click();
         dialogs.onModal = nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acao);
    // The screen opens on the open order; then the other station closes it.
    detail->hide();
    showActive(detail);
    ASSERT_TRUE(detail->b_IncluiPesagem->isEnabled());
    outra.exec("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, 'F')");
    const std::string antes = db.scalar(tudo);
    dialogs.clear();
    errors.clear();
    dialogs.answer(zelta::ui::Button::Yes);
    c.executa();
    EXPECT_TRUE(dialogs.texts().contains(fechado) || errors.contains(fechado))
        << dialogs.texts().join("|").toStdString() << " / " << errors.join("|").toStdString();
    EXPECT_EQ(db.scalar(tudo), antes);
    errors.clear();
    outra.exec("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, 'R')");
  }
}
