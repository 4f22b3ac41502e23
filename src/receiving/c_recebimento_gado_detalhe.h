#pragma once
// TCF_RecebimentoGadoDetalhe: the layout and datasets of the receiving detail — the order's header
// (bound to the receiving list's current order), and the tabs "Pesagem" (truck weighings),
// "Recebimento" (the receipts, one per truck, with their totals) and "Notas Fiscais" (producer
// invoices with their totals).
#include <QLabel>

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

class QTabWidget;

namespace zelta::ui {
class DBGrid;
class DBText;
}  // namespace zelta::ui

namespace zelta::receiving {

class TCF_RecebimentoGadoDetalhe : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TCF_RecebimentoGadoDetalhe(QWidget* parent = nullptr);

  // The list's order, shown in the header.
  zelta::ui::DataSource DS_OrdemCompra;

  zelta::db::Query Q_Recebimento;
  zelta::db::UpdateSql Upd_Recebimento;
  zelta::ui::DataSource DS_Recebimento;
  zelta::db::Query Q_Total_Recebimento;
  zelta::ui::DataSource DS_Total_Recebimento;
  zelta::db::Query Q_Consulta_Acerto;
  zelta::db::Query Q_Parametro;
  zelta::db::Query Q_VerificaSituacao;
  zelta::db::Query Q_Pesagem;
  zelta::db::UpdateSql UpdPesagem;
  zelta::ui::DataSource DS_Pesagem;
  zelta::db::Query Q_NotaFiscal;
  zelta::ui::DataSource DS_NotaFiscal;
  zelta::db::Query Q_TotalNota;
  zelta::ui::DataSource DS_TotalNota;

  zelta::ui::SpeedButton* B_FecharRecebimento;

  QWidget* Panel_Cabecalho;
  QTabWidget* PageControlPrincipal;
  QWidget *TabSheet_Pesagem, *TabSheet_Recebimento, *TabSheet_NotaFiscal;

  // "Pesagem"
  zelta::ui::DBGrid* DBGridPesagens;
  zelta::ui::SpeedButton *b_IncluiPesagem, *b_AlteraPesagem, *b_ExcluiPesagem, *b_ImprimeTicket;
  QMenu* PopupMenu4;
  // "Recebimento"
  zelta::ui::DBGrid* DBGridRecebimentos;
  zelta::ui::SpeedButton *b_IncluiRecebimento, *b_AlteraRecebimento, *b_ExcluiRecebimento;
  QMenu* PopupMenu3;
  QAction *Adiciona3, *Modifica3, *Exclui3;
  zelta::ui::DBText *DBText_Machos, *DBText_Femeas, *DBText_TotalGado, *DBText_PesoTotal, *DBText_Media;
  // "Notas Fiscais"
  zelta::ui::DBGrid* DBGridNotas;
  zelta::ui::SpeedButton *b_IncluiNota, *b_AlteraNota, *b_ExcluiNota;
  QMenu* PopupMenu5;
  zelta::ui::DBText *DBText_TotalNota, *DBText_NotaMachos, *DBText_NotaFemeas, *DBText_ValorTotal;

  // The tab positions, in the order the screen shows them.
  int indicePesagem() const;

private:
  void montaCabecalho();
  QWidget* montaPesagem();
  QWidget* montaRecebimento();
  QWidget* montaNotaFiscal();
};

}  // namespace zelta::receiving
