#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the list of the accounting-posting inconsistencies
// the database recorded after it refused a posting. The error dialog opens it; the user reads
// the list and may print it; nothing here writes to the database.
#include "framework/single_form5.h"
#include "platform/db/query.h"
#include "platform/report/banded_report.h"
#include "platform/ui/data_source.h"

namespace zelta::ui {
class DBGrid;
}

namespace zelta::accounting {

class TF_ProcessarContabilizacaoInconsistencia : public zelta::framework::TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
  ~TF_ProcessarContabilizacaoInconsistencia() override;

  QFrame* Divider1;
  zelta::ui::SpeedButton* B_Imprime;
  zelta::db::Query Q_Inconsistencia;
  zelta::ui::DataSource DS_Inconsistencia;
  zelta::ui::DBGrid* cxGrid1;
  zelta::report::BandedReport Relatorio;
  zelta::report::ReportItem *pplbEmpresa, *pplbPeriodo;

  QString sEmpresaContabil;
  QString sPeriodoContabil;

  void B_ImprimeClick();

protected:
  void retranslateUi() override;

private:
  void buildReport();
};

// The error dialog's path for a refused posting: list the recorded inconsistencies, modally,
// when there are any.
void MostraInconsistencias();
// Installs the error dialog as the handler of every unhandled error, with this screen for the
// refused postings (DBSync).
void installErrorHandling();

}  // namespace zelta::accounting
