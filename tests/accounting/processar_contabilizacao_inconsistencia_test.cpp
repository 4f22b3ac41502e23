// The inconsistency screen: its list order and cut descriptions, the count footer, the printed
// report's header (company, period) and full descriptions, and the error dialog's path to it.
#include <QPrinterInfo>
#include <QProcess>
#include <libpq-fe.h>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "accounting/processar_contabilizacao_inconsistencia.h"
#include "framework/erro.h"
#include "platform/ui/db_grid.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"

using namespace zelta::accounting;
using namespace zelta::test;

namespace {

class InconsistencyTest : public ::testing::Test {
protected:
  // Three inconsistencies recorded for the module's own connection.
  void SetUp() override {
    db.exec("INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico São João')");
    dm.database().execute(QStringLiteral(
        "INSERT INTO zelta_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) "
        "VALUES (1, '2026-03-02', 'K3', 'NF', 'D3', 'Terceira'), "
        "       (1, '2026-03-01', 'K2', 'NFE', 'D2', repeat('x', 260) || 'FIM'), "
        "       (1, '2026-03-01', 'K1', 'CTE', 'D1', 'Primeira')"));
  }
  // The error a posting routine raises after noting the given documents (none: a bare refusal),
  // on the module's connection inside a transaction that is then rolled back, as a save does.
  std::exception_ptr refusedPosting(const QStringList& documents) {
    QString body;
    for (const QString& d : documents)
      body += QStringLiteral(
                  "PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2026-03-03', 'R%1', 'NFP', '%1', "
                  "'Conta contábil não parametrizada');")
                  .arg(d);
    auto& d = dm.database();
    d.startTransaction();
    std::exception_ptr error;
    try {
      d.execute(QStringLiteral("DO $$ BEGIN %1 PERFORM zelta_fis.pkg_inconsistencia_contabil__recusar("
                               "'Período contábil fechado'); END $$")
                    .arg(body));
    } catch (...) {
      error = std::current_exception();
    }
    d.rollback();
    return error;
  }
  QStringList documentsShownBy(zelta::framework::TF_Erro& erro, const std::exception_ptr& error) {
    QStringList shown;
    dialogs.onModal = [&](QWidget* w) {
      if (auto* s = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w))
        for (int r = 0; r < s->Q_Inconsistencia.recordCount(); ++r) shown << s->cxGrid1->cellText(r, 4);
      return 0;
    };
    erro.Translate(error);
    return shown;
  }
  TestDatabase db;
  SharedDataModule dm{db};
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(InconsistencyTest, ListsByDateThenKindWithCutDescriptionsAndACount) {
  TF_ProcessarContabilizacaoInconsistencia screen;
  screen.Q_Inconsistencia.open();
  QStringList keys;
  for (int r = 0; r < screen.Q_Inconsistencia.recordCount(); ++r) keys << screen.cxGrid1->cellText(r, 2);
  EXPECT_EQ(keys, (QStringList{"K1", "K2", "K3"}));
  EXPECT_EQ(screen.cxGrid1->cellText(1, 5).size(), 250);
  EXPECT_EQ(screen.cxGrid1->cellText(0, 1), "01/03/2026");
  EXPECT_EQ(screen.cxGrid1->footerText(0), "Total:3");
  EXPECT_EQ(screen.sEmpresaContabil, "FRIGORÍFICO SÃO JOÃO");
  const QString today = QDate::currentDate().toString("dd/MM/yyyy");
  EXPECT_EQ(screen.sPeriodoContabil, today + " a " + today);
}

TEST_F(InconsistencyTest, ReportPrintsHeaderAndWholeDescriptions) {
  TF_ProcessarContabilizacaoInconsistencia screen;
  screen.Q_Inconsistencia.open();
  QTemporaryDir tmp;
  const QString pdf = tmp.filePath("inconsistencias.pdf");
  screen.Relatorio.exportPdf(pdf);
  QProcess p;
  p.start("pdftotext", {pdf, "-"});
  p.waitForFinished(30000);
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Relação Inconsistências Contabilização"));
  EXPECT_TRUE(text.contains("FRIGORÍFICO SÃO JOÃO"));
  EXPECT_TRUE(text.contains(screen.sPeriodoContabil));
  EXPECT_TRUE(text.contains("FIM")) << text.toStdString();  // beyond the 250 characters of the grid
  EXPECT_TRUE(text.contains("Zelta - Sistemas Corporativos - RB"));
}

// A refused posting: what the refusing routine noted survives the rollback of the refused
// statement and is listed with this workstation's other inconsistencies, never with another's;
// closing clears only this workstation's. A refusal that noted nothing shows its own text.
TEST_F(InconsistencyTest, ARefusalListsAndClearsOnlyThisSessionsInconsistencies) {
  PGconn* other = db.connect();  // another workstation with an inconsistency of its own
  PQclear(PQexec(other,
                 "INSERT INTO zelta_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                 "documento, descricao_erro) VALUES (2, '2026-03-01', 'X', 'NFE', 'OUTRA', 'de outra estação')"));
  ASSERT_EQ(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"), "4");
  zelta::framework::TF_Erro::setInconsistencyViewer(&MostraInconsistencias);
  zelta::framework::TF_Erro erro;

  const std::exception_ptr refused = refusedPosting({"1601", "1602"});
  ASSERT_TRUE(refused);
  EXPECT_EQ(documentsShownBy(erro, refused), (QStringList{"D1", "D2", "D3", "1601", "1602"}));
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
  EXPECT_EQ(db.scalar("SELECT string_agg(documento, ',') FROM zelta_fis.inconsistencia_contabilizacao"), "OUTRA");

  const std::exception_ptr bare = refusedPosting({});
  ASSERT_TRUE(bare);
  EXPECT_EQ(documentsShownBy(erro, bare), QStringList{});
  EXPECT_TRUE(erro.Memo1->toPlainText().contains("Período contábil fechado")) << erro.Memo1->toPlainText().toStdString();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"), "1");
  zelta::framework::TF_Erro::setInconsistencyViewer(nullptr);
}

TEST_F(InconsistencyTest, PrintingWithoutAPrinterSaysSo) {
  qputenv("CUPS_SERVER", "/nonexistent/cups.sock");  // this workstation has no printer
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is installed here";
  TF_ProcessarContabilizacaoInconsistencia screen;
  screen.Q_Inconsistencia.open();
  screen.B_ImprimeClick();
  EXPECT_EQ(dialogs.texts(), QStringList{"Nenhuma impressora padrão instalada nesta estação: o relatório não foi impresso."});
}
