// The inconsistency screen: its list order and cut descriptions, the count footer, the printed
// report's header (company, period) and full descriptions, and the error dialog's path to it.
#include <QProcess>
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
  void SetUp() override {
    db.exec(R"(INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico São João');
               INSERT INTO zelta_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
               VALUES (1, '2026-03-02', 'K3', 'NF', 'D3', 'Terceira'),
                      (1, '2026-03-01', 'K2', 'NFE', 'D2', repeat('x', 260) || 'FIM'),
                      (1, '2026-03-01', 'K1', 'CTE', 'D1', 'Primeira');)");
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

TEST_F(InconsistencyTest, TheErrorDialogShowsTheScreenOnlyWithRowsAndEmptiesTheTable) {
  zelta::framework::TF_Erro::setInconsistencyViewer(&MostraInconsistencias);
  int rowsShown = -1;
  dialogs.onModal = [&](QWidget* w) {
    if (auto* s = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) rowsShown = s->Q_Inconsistencia.recordCount();
    return 0;
  };
  zelta::framework::TF_Erro erro;
  erro.Translate(std::make_exception_ptr(std::runtime_error("CTB_ONLINE: lançamento recusado")));
  EXPECT_EQ(rowsShown, 3);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"), "0");
  rowsShown = -1;
  erro.Translate(std::make_exception_ptr(std::runtime_error("CTB_ONLINE: lançamento recusado")));
  EXPECT_EQ(rowsShown, -1);  // nothing to list: nothing shown
  zelta::framework::TF_Erro::setInconsistencyViewer(nullptr);
}
