#pragma once
// TF_RecebimentoGadoDetalheRecebimento: the truck receipt — one arrival of cattle for a purchase
// order: who sent it (producer and farm), how it travelled (dates, carrier, driver, plate,
// distance, waybill) and the truck's weights when the company weighs each truck with its receipt.
// The receiving detail opens it on its own receipt dataset (NovoRegistro, AlteraRegistro,
// ExcluiRegistro); the defaults of a new receipt and the checks before it is saved are the
// detail's, and reach the controls named here.
//
// This is the receipt's basic form: the receipt's fields and the truck's weights; items, pens and
// the live scale come with the full truck-receipt screen.
#include "framework/detail_grid5.h"
#include "platform/ui/data_source.h"

class QLabel;

namespace zelta::ui {
class DBEdit;
class DBDateEdit;
class DBCheckBox;
class DBText;
}  // namespace zelta::ui

namespace zelta::truck_receipt {

class TF_RecebimentoGadoDetalheRecebimento : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalheRecebimento(QWidget* parent = nullptr);

  // The receipt being edited (the caller's query, bound when a record operation starts).
  zelta::ui::DataSource DS_Recebimento;
  // The truck weighing of the receipt, when the caller lets the receipt carry its own weighing.
  zelta::ui::DataSource DS_Pesagem;
  bool pesagemNoRecebimento = false;

  zelta::ui::DBDateEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit5, *AdrockDBDateTimeEdit6;
  zelta::ui::DBEdit *DBEditPecuarista, *DBEditPropriedade;
  zelta::ui::DBText *DBTextPecuarista, *DBTextPropriedade, *DBTextNumero, *DBTextConferente;
  zelta::ui::DBCheckBox* DBCheckBoxFornecedor;
  zelta::ui::DBEdit *DBEditTransportadora, *DBEditCodigoMotorista, *DBEditMotorista, *DBEditPlaca, *DBEditUFPlaca;
  zelta::ui::DBEdit *DBEditKM, *DBEditMinuta, *DBEditObservacao;
  zelta::ui::DBEdit *cxDBMaskEdit1, *cxDBMaskEdit2;
  QWidget* Panel_Pesagem;
  zelta::ui::DBEdit *DBEditPesoBruto, *DBEditTara;

protected:
  void FormShow() override;

private:
  void abrePesagem();
  void DBEditPecuaristaExit();
};

}  // namespace zelta::truck_receipt
