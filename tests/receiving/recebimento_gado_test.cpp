// The receiving list on its real window (offscreen) and a real database: which orders it lists
// and how it colours them, the totals box, the default date, the line selector, the refusals of
// the configuration, the scale parameters, sorting and printing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <libpq-fe.h>

#include "framework/listagem5.h"
#include "platform/core/guard.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "data/u_zelta.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::receiving;
using namespace zelta::test;

namespace {

// Whether the test's database takes new connections; set from another database, since a
// connection may not refuse connections to its own.
void allowConnections(const zelta::test::TestDatabase& db, bool allow) {
  PGconn* c = PQconnectdb((db.conninfo() + " dbname=postgres").c_str());
  PGresult* r = PQexec(c, ("ALTER DATABASE " + db.name() + " ALLOW_CONNECTIONS " + (allow ? "true" : "false")).c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
}

const QDate kDia(2030, 5, 10);

// Company 1 approves its orders, company 2 does not; line 11 and 21 have orders on kDia.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES
  (1, 'Frigorífico Aprova Ltda', 'MT'), (2, 'Frigorífico Direto S.A.', 'MT'), (3, 'Sem Linhas Ltda', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, balanca) VALUES (1, 1, 'toledo'), (2, 0, 'lider');
INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa, exibicao_assessor_recebimento) VALUES (1, 'R'), (2, 'F');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES
  (11, 1, 'Linha B', 1, 'M'), (12, 1, 'Linha A', 1, 'M'), (13, 1, 'Linha Inativa', 0, 'M'),
  (14, 1, 'Desossa', 1, 'D'), (21, 2, 'Linha C', 1, 'M');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M'), (2, 'Vaca', 'F');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES
  (1, 101, 'Assessoria Razão Social', 'Assessor Fantasia'), (2, 102, 'Bruno Pecuarista', NULL), (3, 103, 'Ana Pecuarista', NULL);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_acessor,
    id_entidade_proprietario, data_abate, valor_total, situacao) VALUES
  (1, 1, 11, 1, 2, '2030-05-10', 1000, 'AP'), (2, 1, 11, 1, 3, '2030-05-10', 2000, 'FE'),
  (3, 1, 11, 1, 3, '2030-05-10', 3000, 'RE'), (7, 1, 11, 1, 3, '2030-05-11', 500, 'AP'),
  (4, 2, 21, 1, 2, '2030-05-10', 1000, 'AP'), (5, 2, 21, 1, 3, '2030-05-10', 1000, 'FE'),
  (6, 2, 21, 1, 2, '2030-05-10', 1000, 'RE');
INSERT INTO zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES
  (1, 1, 10), (1, 2, 5), (2, 1, 7), (3, 2, 4), (7, 1, 99);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (31, 3), (11, 1);
INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (31, 2, 4), (11, 1, 6);
)";

class ReceivingListTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
  }
  void TearDown() override {
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // Shows a list and picks the line and day.
  std::unique_ptr<TF_RecebimentoGado> open(double linha = 11, QDate dia = kDia) {
    auto list = std::make_unique<TF_RecebimentoGado>();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(linha);
    list->DateAbate->setDate(dia);
    return list;
  }

  static QStringList column(zelta::db::Query& q, const QString& field) {
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r) out << q.displayTextAt(r, q.fieldByName(field).index());
    return out;
  }

  static QStringList totals(TF_RecebimentoGado& l) {
    return {l.DBText_BoiAReceber->text(),  l.DBText_VacaAReceber->text(),  l.DBText_GeralAReceber->text(),
            l.DBText_BoiRecebido->text(),  l.DBText_VacaRecebido->text(),  l.DBText_GeralRecebido->text(),
            l.DBText_BoiDiferenca->text(), l.DBText_VacaDiferenca->text(), l.DBText_GeralDiferenca->text()};
  }

  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
};

}  // namespace

TEST_F(ReceivingListTest, ListsByTheApprovalRuleAndDrawsReceivedOrdersBlue) {
  struct Case {
    double linha;
    QStringList ordens;
    QString recebida;
  } cases[] = {{11, {"1", "3"}, "3"}, {21, {"5", "6"}, "6"}};  // approval: AP and RE; no approval: FE and RE
  auto list = open();
  for (const auto& c : cases) {
    list->DBLookupComboBox1->setKeyValue(c.linha);
    list->B_LocalizaClick();
    zelta::db::Query& q = list->MainTable;
    QStringList ordens = column(q, "Número Ordem Compra");
    ordens.sort();  // the list has no order of its own until a title is clicked
    EXPECT_EQ(ordens, c.ordens) << c.linha;
    // The received order is blue, the other keeps the grid's colour.
    for (int row = 0; row < q.recordCount(); ++row) {
      zelta::ui::CellStyle style;
      list->DBGridOrdens->OnDrawColumnCell({row, &list->DBGridOrdens->column(0), false, false}, style);
      const bool recebida = column(q, "Número Ordem Compra")[row] == c.recebida;
      EXPECT_EQ(style.foreground, recebida ? QColor(0, 0, 255) : QColor()) << c.linha << " " << row;
    }
  }
  // The current row of a focused grid is drawn white, received or not.
  zelta::ui::CellStyle style;
  list->DBGridOrdens->OnDrawColumnCell({1, &list->DBGridOrdens->column(0), true, true}, style);
  EXPECT_EQ(style.foreground, QColor(Qt::white));
}

TEST_F(ReceivingListTest, TotalsCountEveryOrderOfTheDayAndShowTheDifference) {
  auto list = open();
  // Order 2 ("FE") is not listed on this line, but its heads are in the totals.
  EXPECT_EQ(list->MainTable.recordCount(), 2);
  EXPECT_EQ(totals(*list), (QStringList{"17", "9", "26", "6", "4", "10", "11", "5", "16"}));
  list->MainTable.locate("Número Ordem Compra", 1);
  EXPECT_EQ(list->MainTable.fieldByName("Quantidade a Receber").displayText(), "15");
  EXPECT_EQ(list->MainTable.fieldByName("Quantidade Recebida").displayText(), "6");
  list->MainTable.locate("Número Ordem Compra", 3);
  EXPECT_EQ(list->MainTable.fieldByName("Quantidade a Receber").displayText(), "4");
  EXPECT_EQ(list->MainTable.fieldByName("Quantidade Recebida").displayText(), "4");
  EXPECT_EQ(column(list->MainTable, "Assessor").value(0), "Assessoria Razão Social");  // "R": the legal name
  EXPECT_EQ(column(list->MainTable, "Valor Total Geral").value(0), "4.000,00");
  EXPECT_TRUE(list->B_Altera->isEnabled());

  // A day without orders: empty grid, empty totals, differences of 0.
  list->DateAbate->setDate(kDia.addDays(30));
  EXPECT_TRUE(list->MainTable.isEmpty());
  EXPECT_EQ(totals(*list), (QStringList{"", "", "", "", "", "", "0", "0", "0"}));
  EXPECT_FALSE(list->B_Altera->isEnabled());
  EXPECT_FALSE(list->B_Print->isEnabled());
}

// The server drops the list's connection (restarted, its backend ended). While it cannot be
// reached a search says so in Portuguese and shows no figures of the previous search; once it
// can, the next search connects again on the host's same handle, with the session as the host had
// set it up, without the program being restarted.
TEST_F(ReceivingListTest, ASearchAfterTheServerDroppedTheConnectionReconnectsOrSaysWhy) {
  zelta::db::Database& shared = module.database();
  PGconn* const handle = shared.handle();
  // The host's session before DBSync: the module's role enabled, company 2 chosen.
  shared.exec("SET ROLE zelta_user");
  shared.exec("SELECT zelta.pkg_zelta__set_empresa(2)");
  shared.attach(handle);
  auto dropConnection = [&] { db.exec("SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(handle)) + ", 5000)"); };
  auto session = [&] {
    zelta::db::Query q(&shared);
    q.setSql("SELECT current_user || ' ' || current_setting('zelta.empresa') AS S");
    q.open();
    return q.fieldByName("S").asString();
  };
  const QStringList dayTotals{"17", "9", "26", "6", "4", "10", "11", "5", "16"};
  auto list = open();
  ASSERT_EQ(totals(*list), dayTotals);

  allowConnections(db, false);
  dropConnection();
  list->DateAbate->setDate(kDia.addDays(1));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("Falha na conexão com o banco de dados.\n\n")) << errors[0].toStdString();
  EXPECT_GT(errors[0].size(), 45);  // libpq's own text follows
  EXPECT_EQ(totals(*list), QStringList(9, QString()));
  EXPECT_TRUE(list->MainTable.isEmpty());
  errors.clear();

  allowConnections(db, true);
  list->DateAbate->setDate(kDia);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  EXPECT_EQ(totals(*list), dayTotals);
  EXPECT_EQ(shared.handle(), handle);
  EXPECT_EQ(session(), "zelta_user 2");

  // Dropped while the server is up: the next search just works.
  dropConnection();
  zelta::guarded([&] { list->B_LocalizaClick(); });
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  EXPECT_EQ(list->MainTable.recordCount(), 2);
  EXPECT_EQ(totals(*list), dayTotals);
  EXPECT_EQ(session(), "zelta_user 2");
}

TEST_F(ReceivingListTest, ADateTypedDigitByDigitIsSearchedOnceItIsWhole) {
  auto list = open();
  int searches = 0;
  list->MainTable.beforeOpen = [&](zelta::db::Query&) { ++searches; };
  list->DateAbate->clear();
  typeText(list->DateAbate, "11052030");
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(column(list->MainTable, "Número Ordem Compra"), QStringList{"7"});
  // An impossible date searches nothing and raises nothing.
  list->DateAbate->clear();
  typeText(list->DateAbate, "31022030");
  EXPECT_EQ(searches, 1);
}

TEST_F(ReceivingListTest, OpensOnTheServersTomorrowWithTheCurrentCompanysLinesFirst) {
  // The server's clock is put on another day than the workstation's.
  const QDateTime local = QDateTime::currentDateTime();
  const int shiftHours = local.time().hour() >= 12 ? 14 : -14;
  const int offset = local.offsetFromUtc() / 60 + shiftHours * 60;
  module.database().exec(QString::asprintf("SET TIME ZONE INTERVAL '%c%02d:%02d' HOUR TO MINUTE", offset < 0 ? '-' : '+',
                                           std::abs(offset) / 60, std::abs(offset) % 60));
  module.database().exec("SELECT zelta.pkg_zelta__set_empresa(2)");
  const QDate serverToday = local.addSecs(shiftHours * 3600).date();
  ASSERT_NE(serverToday, local.date());

  TF_RecebimentoGado list;
  showActive(&list);
  EXPECT_EQ(list.DateAbate->date(), serverToday.addDays(1));
  EXPECT_EQ(column(list.Q_Empresa, "DESCRICAO"), (QStringList{"Linha C", "Linha A", "Linha B"}));
  EXPECT_EQ(list.DBLookupComboBox1->keyValue().toDouble(), 21);
  EXPECT_EQ(list.DBLookupComboBox1->currentText(), "Linha C");
}

TEST_F(ReceivingListTest, AUserWithoutLinesGetsAnEmptySelectorAndNoError) {
  db.exec("INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 3)");
  TF_RecebimentoGado list;
  showActive(&list);
  EXPECT_TRUE(list.Q_Empresa.isEmpty());
  EXPECT_TRUE(list.MainTable.isEmpty());
  EXPECT_EQ(list.DBLookupComboBox1->count(), 0);
  // A double click on the empty grid opens no detail.
  int details = 0;
  dialogs.onModal = [&](QWidget*) { return ++details, 0; };
  list.DBGridOrdens->OnDblClick();
  EXPECT_EQ(details, 0);
}

TEST_F(ReceivingListTest, ConfigurationRefusalsCloseTheList) {
  struct Case {
    const char* column;
    const char* message;
    bool searched;
  } cases[] = {
      {"lotes_abate_manual_reservados",
       "Operação não permitida! O sistema está configurado para utilizar lotes reservados por pecuarista e para isso "
       "é preciso utilizar o novo cadastro de Recebimentos de Animais!",
       false},
      {"utiliza_ordem_recebimento",
       "Atenção! Para utilizar esta tela é necessario que o parametro \"Utiliza Ordem Recebimento\" nas Configurações "
       "do Sistema seja igual a zero\"!",
       true},
  };
  for (const auto& c : cases) {
    db.exec("DELETE FROM zelta.config_zelta");
    db.exec(std::string("INSERT INTO zelta.config_zelta (") + c.column + ") VALUES (1)");
    dialogs.clear();
    TF_RecebimentoGado list;
    showActive(&list);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 1u) << c.column;
    EXPECT_EQ(dialogs.shown()[0].kind, zelta::ui::MessageKind::Error);
    EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
    EXPECT_FALSE(list.isVisible()) << c.column;
    EXPECT_EQ(list.Q_Empresa.active(), c.searched) << c.column;
  }
}

TEST_F(ReceivingListTest, ACompanyWithoutScaleParametersKeepsItsScaleModel) {
  db.exec("INSERT INTO zelta_pcp.parametro_balanca (estacao, codigo_empresa, balanca) VALUES ('" +
          zelta::data::NomeEstacao().toStdString() + "', 2, 'FILIZOLA')");
  auto list = open();
  EXPECT_FALSE(list->parametroPeriferico.Parametrizado);
  EXPECT_EQ(list->parametroPeriferico.Balanca, "TOLEDO");  // company 1's model, upper case
  list->DBLookupComboBox1->setKeyValue(21);
  list->B_LocalizaClick();
  EXPECT_TRUE(list->parametroPeriferico.Parametrizado);
  EXPECT_EQ(list->parametroPeriferico.Balanca, "FILIZOLA");
}

TEST_F(ReceivingListTest, SortingByATitleIsKeptByThePrintedListing) {
  auto list = open(21);
  zelta::ui::DBGridColumn* pecuarista = list->DBGridOrdens->columnByField("Pecuarista");
  ASSERT_NE(pecuarista, nullptr);
  list->DBGridOrdens->OnTitleClick(*pecuarista);
  EXPECT_EQ(column(list->MainTable, "Pecuarista"), (QStringList{"Ana Pecuarista", "Bruno Pecuarista"}));
  EXPECT_EQ(list->MainTable.sql().filter(QRegularExpression("^\\s*ORDER BY")).size(), 1);

  // Print shows the listing's preview; the listing of that grid keeps the sorted order.
  int previews = 0;
  dialogs.onModal = [&](QWidget*) { return ++previews, 0; };
  list->B_Print->click();
  EXPECT_EQ(previews, 1);
  QTemporaryDir tmp;
  zelta::framework::TF_Listagem5 listing;
  listing.CriaRelatorio(*list->DBGridOrdens);
  const QString pdf = QDir(tmp.path()).filePath("lista.pdf");
  listing.exportPdf(pdf);
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_LT(text.indexOf("Ana Pecuarista"), text.indexOf("Bruno Pecuarista")) << text.toStdString();
  EXPECT_GE(text.indexOf("Ana Pecuarista"), 0) << text.toStdString();
}

TEST_F(ReceivingListTest, DetailOpensOnTheCurrentOrderAndTheListIsSearchedAgain) {
  auto list = open();
  list->MainTable.locate("Número Ordem Compra", 3);
  QString shownOrder;
  dialogs.onModal = [&](QWidget* w) {
    auto* detail = qobject_cast<TF_RecebimentoGadoDetalhe*>(w);
    if (detail && detail->MainTable) shownOrder = detail->MainTable->fieldByName("Número Ordem Compra").displayText();
    return 0;
  };
  int searches = 0;
  list->MainTable.beforeOpen = [&](zelta::db::Query&) { ++searches; };
  list->B_Altera->click();
  EXPECT_EQ(shownOrder, "3");
  EXPECT_EQ(searches, 1);
}

TEST_F(ReceivingListTest, ThePopupMenuOffersOnlyWhatTheToolbarDoes) {
  auto list = open();
  list->B_LocalizaClick();
  ASSERT_FALSE(list->MainTable.isEmpty());
  // The list inserts and deletes no order: those items are neither shown nor reachable by key.
  for (QAction* a : {list->Novo1, list->Exclui1}) {
    EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  }
  for (QAction* a : {list->Altera1, list->Imprime1, list->Filtro1, list->Sair1}) {
    EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  }
  // Without orders "&Detalhe" is off in the menu too.
  list->DateAbate->setDate(kDia.addDays(30));
  list->B_LocalizaClick();
  ASSERT_TRUE(list->MainTable.isEmpty());
  EXPECT_FALSE(list->Altera1->isEnabled());
  EXPECT_FALSE(list->Novo1->isVisible());
}
