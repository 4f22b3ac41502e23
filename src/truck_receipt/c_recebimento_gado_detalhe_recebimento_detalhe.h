#pragma once
// TCF_RecebimentoGadoDetalheRecebimentoDetalhe: the layout and datasets of the pen allocation
// form — the item's species, head count, breed and the order's slaughter lot number above, and the
// group "Alocação" with the pen grid (alive, dead, rejected and emergency heads per pen) below.
#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

class QGroupBox;
class QLabel;

namespace zelta::ui {
class DBEdit;
class DBGrid;
class DBText;
class NumEdit;
class SpeedButton;
}  // namespace zelta::ui

namespace zelta::truck_receipt {

class TCF_RecebimentoGadoDetalheRecebimentoDetalhe : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TCF_RecebimentoGadoDetalheRecebimentoDetalhe(QWidget* parent = nullptr);

  // The item being edited: the truck receipt's Q_Item, bound when a record operation shows the form.
  zelta::ui::DataSource DS_Item;
  // The item's pens (cached updates through Upd_Curral; parameter ID_ITEM_RECEBIMENTO_GADO).
  zelta::db::Query Q_Curral;
  zelta::db::UpdateSql Upd_Curral;
  zelta::ui::DataSource DS_Curral;

  // Upper panel: species, head count, breed, slaughter lot number.
  QWidget* PnlItemRecebimento;
  zelta::ui::DBEdit* DBEditEspecie;
  zelta::ui::SpeedButton* b_especie;
  zelta::ui::DBText* DBText1;  // "Espécie"
  zelta::ui::DBEdit* DBEditQuantidade;
  zelta::ui::DBEdit* DBEditRaca;
  zelta::ui::SpeedButton* b_raca;
  zelta::ui::DBText* DBText2;         // DESCRICAO_RACA
  zelta::ui::NumEdit* edtNumeroLote;  // the order's slaughter lot number, not bound

  // Group "Alocação".
  QGroupBox* GroupBox_Alocacao;
  zelta::ui::SpeedButton *b_incluiAlocacao, *b_excluiAlocacao, *b_alteraAlocacao;
  zelta::ui::DBGrid* cxGrid1;

  // The colours of an input that can (window) and cannot (button face) be typed in.
  static QColor corJanela();
  static QColor corBotao();
  static void pinta(QWidget* control, const QColor& color);
};

}  // namespace zelta::truck_receipt
