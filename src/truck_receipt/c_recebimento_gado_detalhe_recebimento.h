#pragma once
// TCF_RecebimentoGadoDetalheRecebimento: the layout and datasets of the truck receipt — the issue
// date, the order's supplier, the receipt's producer and farm (pnlPecuarista), the link to a truck
// weighing (Panel_PesagemGado), the checker and travel time, and the tabs "Pesagem" (the truck's weights and
// the live scale), "Transporte" (carrier, driver, plate, fleet type, dates, waybill, vehicle
// stamp) and "Itens" (the heads received per species). Every receipt control is bound to
// DS_Recebimento (the receiving detail's receipt dataset), every weighing control to DS_Pesagem
// (its truck weighing dataset), the item grid to DS_Item (Q_Item, the receipt's own).
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

class QTabWidget;

namespace zelta::ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBNumEdit;
class DBText;
class WeightDisplay;
}  // namespace zelta::ui
namespace zelta::report {
class MatrixReport;
}

namespace zelta::truck_receipt {

class TCF_RecebimentoGadoDetalheRecebimento : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TCF_RecebimentoGadoDetalheRecebimento(QWidget* parent = nullptr);

  // The receipt being edited (the caller's query) and its truck weighing (the caller's too).
  zelta::ui::DataSource DS_Recebimento;
  zelta::ui::DataSource DS_Pesagem;
  // The receipt's items.
  zelta::db::Query Q_Item;
  zelta::db::UpdateSql Upd_Item;
  zelta::ui::DataSource DS_Item;
  // The logged-in employee's receiving rights.
  zelta::db::Query Q_Funcionario;

  // Header.
  zelta::ui::DBDateEdit* DBDateEmissao;
  QGroupBox* GroupBox_FornecedorOC;
  zelta::ui::DBEdit *DBEditPecuaristaOC, *DBEditPropriedadeOC;
  zelta::ui::DBText *DBTextPecuaristaOC, *DBTextPropriedadeOC;
  QWidget* pnlPecuarista;
  zelta::ui::DBCheckBox* DBCheckBoxFornecedor;  // "Fornecedor Diferente da Ordem de Compra"
  zelta::ui::DBEdit* DBEditPecuarista;
  zelta::ui::SpeedButton* SpeedButton_Pecuarista;
  zelta::ui::DBText* DBTextPecuarista;
  zelta::ui::DBEdit* DBEditPropriedade;
  zelta::ui::SpeedButton* SpeedButton_Propriedade;
  zelta::ui::DBText* DBTextPropriedade;
  QWidget* Panel_PesagemGado;
  zelta::ui::DBEdit* DBEditPesagemGado;
  zelta::ui::SpeedButton* SpeedButton_PesagemGado;
  zelta::ui::DBText* DBTextPlacaPesagem;
  zelta::ui::DBText* DBTextConferente;
  QLabel* lblTempoViagem;
  zelta::ui::DBEdit* cxDBMaskEdit2;  // TEMPO

  QTabWidget* PageControlPrincipal;
  QWidget *TabSheet_Pesagem, *TabSheet_Transporte, *TabSheet_Itens;

  // "Pesagem".
  // The live weight: which side is being weighed, the weight, its state and its trace.
  zelta::ui::WeightDisplay* pnlVisorPesagem;
  QLabel* lblPesoBruto;
  zelta::ui::SpeedButton* b_PesoBruto;
  zelta::ui::DBNumEdit* DBNumEdit1;  // "Peso Bruto"
  zelta::ui::DBDateEdit* DBDatePesoBruto;
  zelta::ui::SpeedButton* b_Tara;
  zelta::ui::DBNumEdit* DBNumEdit2;  // "Tara"
  zelta::ui::DBDateEdit* DBDateTara;
  zelta::ui::DBText* DBTextLiquido;
  zelta::ui::DBText* DBTextBalanceiro;
  zelta::ui::SpeedButton* b_Pesagem;
  zelta::ui::SpeedButton* b_ImprimeTicket;
  zelta::ui::DBMemo* DBMemo1;  // the receipt's "Observação"
  zelta::ui::SpeedButton* b_Configuracao;
  zelta::report::MatrixReport* RDprint1;

  // "Transporte".
  QWidget *Panel_Transportadora, *Panel_Viagem;
  zelta::ui::DBEdit* DBEditTransportadora;
  zelta::ui::SpeedButton* SpeedButton_Transportadora;
  zelta::ui::DBText* DBTextRazaoSocial;
  zelta::ui::DBEdit* edtMotorista;  // CODIGO_MOTORISTA
  zelta::ui::SpeedButton* SpeedButton_Motorista;
  zelta::ui::DBEdit* edtNomeMotorista;   // "Motorista"
  zelta::ui::DBEdit* AdrockDBMaskEdit1;  // "Placa"
  zelta::ui::DBEdit* DBEditUFPlaca;
  zelta::ui::DBNumEdit* DBNumEdit4;  // "Codigo Frota"
  zelta::ui::SpeedButton* SpeedButton_Frota;
  zelta::ui::DBText* DBTextFrota;
  zelta::ui::DBEdit* DBEditMeioTransporte;
  zelta::ui::DBText* DBTextKm;
  zelta::ui::DBDateEdit* DBDateEmbarque;
  zelta::ui::DBDateEdit* DBDateChegada;
  zelta::ui::DBEdit* cxDBMaskEdit1;  // TEMPO_VIAGEM
  zelta::ui::DBEdit* DBEditMinuta;
  QFrame* pnlCarimbo;
  zelta::ui::DBText* DBTextCarimbo;

  // "Itens".
  zelta::ui::DBGrid* DBGridItens;
  zelta::ui::SpeedButton *b_IncluiItem, *b_AlteraItem, *b_ExcluiItem;
  QMenu* PopupMenu3;
  QAction *Adiciona, *Modifica, *Exclui;

private:
  void montaCabecalho();
  QWidget* montaPesagem();
  QWidget* montaTransporte();
  QWidget* montaItens();
};

}  // namespace zelta::truck_receipt
