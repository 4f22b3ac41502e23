#pragma once
// TF_OrdemCompraDetalheNFPItem: one line of a producer invoice — the species of cattle, the heads,
// the line's value and its unit price, and, when the invoice's operation is taxed, the ICMS base,
// rate and value. Opened by the invoice form's item actions on that form's Q_ItemNotaFiscal; the
// unit price is rounded half to even to the cent, the ICMS truncated by the database.
#include <optional>

#include "framework/detail_grid5.h"
#include "platform/core/decimal.h"
#include "platform/ui/data_source.h"

namespace zelta::ui {
class DBEdit;
class DBText;
class SpeedButton;
}  // namespace zelta::ui

namespace zelta::producer_invoice {

class TF_OrdemCompraDetalheNFP;

class TF_OrdemCompraDetalheNFPItem : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TF_OrdemCompraDetalheNFPItem(TF_OrdemCompraDetalheNFP* nota);

  zelta::ui::DataSource DS_Item;
  zelta::ui::DBEdit* DBEdit1;        // "Código" (species)
  zelta::ui::SpeedButton* SpeedButton12;
  zelta::ui::DBText* DBText_Especie;
  zelta::ui::DBEdit* DBEdit2;        // "Quantidade"
  zelta::ui::DBEdit* DBEdit3;        // "Valor Total"
  zelta::ui::DBText* DBText_Unitario;
  zelta::ui::DBEdit* DBEdit9;        // BASE_CALCULO_ICMS
  zelta::ui::DBEdit* DBEdit5;        // ALIQUOTA_ICMS
  zelta::ui::DBEdit* DBEdit6;        // VALOR_ICMS
  zelta::ui::DBEdit* DBEdit4;        // OBSERVACAO

  zelta::Decimal v_ValorTotalNew, v_ValorTotalOld, v_BaseICMSNew, v_BaseICMSOld;

  // valor ÷ quantidade to the nearest cent, an exact half to the even cent; none for no heads.
  static std::optional<zelta::Decimal> unitario(const zelta::Decimal& valor, const zelta::Decimal& quantidade);

protected:
  void FormShow() override;

private:
  void DBEdit1Exit();
  void DBEdit3Exit();
  void DBEdit9Exit();
  void DBEdit5Exit();
  void SpeedButton12Click();
  void habilitaIcms(bool habilitar);
  bool editando() const;

  TF_OrdemCompraDetalheNFP* nota_;
};

}  // namespace zelta::producer_invoice
