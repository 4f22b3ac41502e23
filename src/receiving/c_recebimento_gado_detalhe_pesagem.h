#pragma once
// TCF_RecebimentoGadoDetalhePesagem: the layout of the truck weighing window — the live weight
// panel at the top, the "Pesagem" group (gross weight, tare, their dates, net weight, weigher,
// registered weighing, observation), the "Transportadora" group (distance, boarding and arrival,
// driver, plate, heads) and the serial set-up button in the toolbar. Every data control is bound
// to DS_Pesagem, which follows the weighing query the window is given.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"

namespace zelta::ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBNumEdit;
class DBText;
class WeightDisplay;
}  // namespace zelta::ui

namespace zelta::receiving {

class TCF_RecebimentoGadoDetalhePesagem : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TCF_RecebimentoGadoDetalhePesagem(QWidget* parent = nullptr);

  zelta::ui::DataSource DS_Pesagem;
  // The company's scale make (BALANCA of its livestock parameters).
  zelta::db::Query Q_Parametro;

  // The live weight: which side is being weighed, the weight, its state and its trace.
  zelta::ui::WeightDisplay* pnlVisorPesagem;
  QLabel* lblPesoBruto;          // the live weight
  QLabel* Label_VisorPesoBruto;  // the side being weighed

  QGroupBox* GroupBox_Pesagem;
  zelta::ui::SpeedButton* b_PesoBruto;
  zelta::ui::DBNumEdit* DBNumEdit1;  // "Peso Bruto"
  zelta::ui::DBDateEdit* DBDatePesoBruto;
  zelta::ui::SpeedButton* b_Tara;
  zelta::ui::DBNumEdit* DBNumEdit2;  // "Tara"
  zelta::ui::DBDateEdit* DBDateTara;
  zelta::ui::DBText* DBText_Liquido;     // "Peso Líquido"
  zelta::ui::DBText* DBText_Balanceiro;  // "Balanceiro"
  zelta::ui::SpeedButton* b_Pesagem;
  zelta::ui::DBMemo* DBMemo_Observacao;

  QGroupBox* GroupBox_Transportadora;
  zelta::ui::DBEdit* DBEdit_KmRodado;
  zelta::ui::DBDateEdit* DBDateEdit_Embarque;
  zelta::ui::DBDateEdit* DBDateEdit_Chegada;
  zelta::ui::DBEdit* DBEdit_Motorista;
  zelta::ui::DBEdit* DBEdit_Placa;
  zelta::ui::DBEdit* DBEdit_QtdeBovino;

  zelta::ui::SpeedButton* b_Configuracao;

private:
  void montaVisor();
  void montaPesagem();
  void montaTransportadora();
};

}  // namespace zelta::receiving
