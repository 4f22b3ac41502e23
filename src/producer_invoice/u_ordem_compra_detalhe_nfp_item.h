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
  zelta::ui::DBEdit* DBEditEspecie;
  zelta::ui::SpeedButton* b_especie;
  zelta::ui::DBText* DBText_Especie;
  zelta::ui::DBEdit* DBEditQuantidade;
  zelta::ui::DBEdit* DBEditValorTotal;
  zelta::ui::DBText* DBText_Unitario;
  zelta::ui::DBEdit* DBEditBaseCalculoIcms;
  zelta::ui::DBEdit* DBEditAliquotaIcms;
  zelta::ui::DBEdit* DBEditValorIcms;
  zelta::ui::DBEdit* DBEditObservacao;

  zelta::Decimal v_ValorTotalNew, v_ValorTotalOld, v_BaseICMSNew, v_BaseICMSOld;

  // valor ÷ quantidade to the nearest cent, an exact half to the even cent; none for no heads.
  static std::optional<zelta::Decimal> unitario(const zelta::Decimal& valor, const zelta::Decimal& quantidade);

protected:
  void FormShow() override;

private:
  void DBEditEspecieExit();
  void DBEditValorTotalExit();
  void DBEditBaseCalculoIcmsExit();
  void DBEditAliquotaIcmsExit();
  void b_especieClick();
  void habilitaIcms(bool habilitar);
  bool editando() const;

  TF_OrdemCompraDetalheNFP* nota_;
};

}  // namespace zelta::producer_invoice
