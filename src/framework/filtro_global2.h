#pragma once
// TF_FiltroGlobal2: the filter dialog of the list windows. The user builds conditions (connector,
// field, operator, values) one per row; OK rewrites the list's statement after its filter place
// (keeping its sort) and reopens it, once a test run of the new statement succeeded.
#include <QVariant>
#include <vector>

#include "framework/global_form5.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

class QLabel;

namespace zelta::ui {
class DBGrid;
}

namespace zelta::framework {

class TF_FiltroGlobal2 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
  ~TF_FiltroGlobal2() override;

  zelta::ui::SpeedButton *B_OK, *B_Cancela;
  QWidget* Panel_Cabecalho;
  QLabel *Label_Criterio, *Label_Campo, *Label_Operador, *Label_Valor;
  zelta::ui::SpeedButton *B_InsereCriterio, *B_ExcluiCriterio;  // the criteria navigator
  zelta::ui::DBGrid* DBCtrlGrid1;
  zelta::db::Query Q_Criterio;
  zelta::db::UpdateSql Upd_Criterio;
  zelta::ui::DataSource DS_Criterio;
  zelta::db::Query QryTeste;

  std::vector<zelta::db::Param> ParametersValues;
  QString CampoDefault;
  bool OK = false;

  // Runs the dialog on a list query; on OK the query is filtered and reopened, and OK is set.
  void Filtro(zelta::db::Query& list);

protected:
  void retranslateUi() override;

private:
  void Q_CriterioAfterInsert(zelta::db::Query& q);
  void applyFilter(zelta::db::Query& list);
};

}  // namespace zelta::framework
