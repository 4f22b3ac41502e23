#pragma once
// TF_RecebimentoGado: the receiving list, the module's main screen. For a production line and a
// slaughter date it lists the purchase orders to receive, with the heads to receive and received,
// coloured by status, and the totals for males, females and all. Its MainTable's current row is
// the order every later screen of the receiving chain works on; Q_Empresa's current row gives the
// company; parametroPeriferico holds this workstation's scale parameters for that company.
#include "platform/ui/db_grid.h"
#include "receiving/c_recebimento_gado.h"
#include "scale/parametrizacao_periferico.h"

namespace zelta::receiving {

class TF_RecebimentoGadoDetalhe;

class TF_RecebimentoGado : public TCF_RecebimentoGado {
  Q_OBJECT
public:
  explicit TF_RecebimentoGado(QWidget* owner = nullptr);
  ~TF_RecebimentoGado() override;

  // While true the two configuration refusals on showing are skipped; the module never sets it.
  bool vTelaRecebimentoNova = false;
  zelta::scale::TParametrizacaoPeriferico parametroPeriferico;

  void B_LocalizaClick() override;
  void B_AlteraClick() override;
  void B_PrintClick() override;

protected:
  void FormShow() override;
  void MainTableAfterOpen(zelta::db::Query& q) override;

private:
  void DateAbateChange();
  void DBGridOrdensDrawColumnCell(const zelta::ui::CellInfo& cell, zelta::ui::CellStyle& style);
  void carregaParametroPeriferico();
  bool recusaPorConfiguracao(const QString& coluna, const QString& mensagem);

  TF_RecebimentoGadoDetalhe* detalhe_;
};

// The current receiving list; the detail windows read the selected order through it.
extern TF_RecebimentoGado* F_RecebimentoGado;

}  // namespace zelta::receiving
