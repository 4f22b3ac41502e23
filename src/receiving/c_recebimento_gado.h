#pragma once
// TCF_RecebimentoGado: the layout and datasets of the receiving list — the production line and
// slaughter date at the top, the purchase orders of that day in the grid, and at the bottom the
// colour legend and the box of heads to receive, received and the difference, for males,
// females and all.
#include <QLabel>

#include "framework/entry_grid5.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"

namespace zelta::ui {
class DBGrid;
class DBLookupComboBox;
class DateEdit;
}  // namespace zelta::ui

namespace zelta::receiving {

class TCF_RecebimentoGado : public zelta::framework::TF_EntryGrid5 {
  Q_OBJECT
public:
  explicit TCF_RecebimentoGado(QWidget* parent = nullptr);

  zelta::db::Query Q_Empresa;
  zelta::ui::DataSource DS_Empresa;
  zelta::db::Query Q_TotalAReceber;
  zelta::db::Query Q_TotalRecebidas;
  zelta::db::Query Q_BalancaPec;

  QWidget* Panel_Topo;
  QLabel* Label_LinhaProducao;
  zelta::ui::DBLookupComboBox* DBLookupComboBox1;
  QLabel* Label_DataAbate;
  zelta::ui::DateEdit* DateAbate;
  zelta::ui::DBGrid* DBGridOrdens;
  QWidget* Panel_Rodape;
  QLabel *Label_Legenda, *Label_Recebidas, *Label_NaoRecebidas;
  // The totals box: heads to receive and received (from the two total queries) and the difference.
  QLabel *DBText_BoiAReceber, *DBText_VacaAReceber, *DBText_GeralAReceber;
  QLabel *DBText_BoiRecebido, *DBText_VacaRecebido, *DBText_GeralRecebido;
  QLabel *DBText_BoiDiferenca, *DBText_VacaDiferenca, *DBText_GeralDiferenca;

  // The colours the list draws its rows and the slaughter-sequence column in.
  static QColor corRecebida() { return QColor(0, 0, 255); }
  static QColor corSequencia() { return QColor(255, 255, 187); }

private:
  void montaTopo();
  void montaGrade();
  void montaRodape();
};

}  // namespace zelta::receiving
