#pragma once
// TCF_OrdemCompraDetalheNFP: the layout and datasets of the producer-invoice form — the document
// (model, kind, number, series, access key, dates, totals), the producer, rural property and
// nature of operation with their names, the ICMS figures, the printed-invoice authorisation panel
// (Paraguay), and two tabs: the invoice's items and its sanitary certificates.
#include <QGroupBox>
#include <QLabel>

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

class QTabWidget;

namespace zelta::ui {
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBText;
class SpeedButton;
}  // namespace zelta::ui

namespace zelta::producer_invoice {

class TCF_OrdemCompraDetalheNFP : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TCF_OrdemCompraDetalheNFP(QWidget* parent = nullptr);

  zelta::db::Query Q_NotaFiscal;
  zelta::db::UpdateSql UpdNotaFiscal;
  zelta::ui::DataSource DS_NotaFiscal;
  zelta::db::Query Q_modeloDocumentoFiscal;
  zelta::ui::DataSource DS_modeloDocumentoFiscal;
  zelta::db::Query Q_ItemNotaFiscal;
  zelta::db::UpdateSql Upd_ItemNotaFiscal;
  zelta::ui::DataSource DS_ItemNotaFiscal;
  zelta::db::Query Q_AtestadoSanitario;
  zelta::db::UpdateSql Upd_AtestadoSanitario;
  zelta::ui::DataSource Ds_AtestadoSanitario;
  zelta::db::Query Q_Consulta_Acerto;
  zelta::db::Query Q_Parametro;
  zelta::db::Query Q_NotaEntradaParametro;
  zelta::db::Query Q_Verifica_tributacao;

  // The document.
  QGroupBox* Panel_Documento;
  zelta::ui::DBLookupComboBox* DBLookupComboBox1;  // model
  zelta::ui::DBComboBox* DBComboBox1;              // ESPECIE, set by the program
  zelta::ui::DBEdit* DBEditNumeroNota;
  zelta::ui::DBEdit* DBEditSerie;
  zelta::ui::DBEdit* DBEditChaveAcesso;
  zelta::ui::DBDateEdit* DBDateEditEmissao;
  zelta::ui::DBDateEdit* DBDateEditEntrada;
  zelta::ui::DBEdit* DBEditValorTotal;
  zelta::ui::DBEdit* DBEdtValorIcmsFrete;
  // Producer, property, nature and ICMS.
  QGroupBox* Panel_Pecuarista;
  zelta::ui::DBEdit* DBEditPecuarista;
  zelta::ui::SpeedButton* SpeedButton_Pecuarista;
  zelta::ui::DBText* DBText_Pecuarista;
  zelta::ui::DBEdit* DBEditPropriedade;
  zelta::ui::SpeedButton* SpeedButton_Propriedade;
  zelta::ui::DBText* DBText_Propriedade;
  zelta::ui::DBEdit* DBEditNatureza;
  zelta::ui::SpeedButton* SpeedButton_Natureza;
  zelta::ui::DBText* DBText_Natureza;
  zelta::ui::DBEdit* DBEditBaseCalculoIcms;
  zelta::ui::DBEdit* DBEditAliquotaIcms;
  zelta::ui::DBEdit* DBEditValorIcms;
  // Printed-invoice authorisation (companies in Paraguay).
  QGroupBox* PnlControleTimbrado;
  zelta::ui::DBEdit* DBETimbrado;
  zelta::ui::DBDateEdit* DBDateEditValidade;
  zelta::ui::DBComboBox* DBComboBox2;  // FORMA_PAGAMENTO
  // Items and certificates.
  QTabWidget* PageControlPrincipal;
  QWidget* TabItens;
  QWidget* TabAtestados;
  zelta::ui::DBGrid* DBGridItens;
  zelta::ui::SpeedButton *b_IncluiItem, *b_AlteraItem, *b_ExcluiItem, *b_GeraItens;
  zelta::ui::DBGrid* DBGridAtestados;
  zelta::ui::SpeedButton *b_AdicionaAtestado, *b_ModificaAtestado, *b_GravaAtestado, *b_ExcluiAtestado;
  QMenu* PopupMenu3;
  QAction *Adiciona2, *Modifica2, *Grava2, *Exclui2;

  // The colours of an input that can (window) and cannot (menu) be typed in.
  static QColor corJanela() { return QColor(Qt::white); }
  static QColor corMenu() { return QColor(240, 240, 240); }
  static void pinta(QWidget* control, const QColor& color);

private:
  void montaDocumento();
  void montaPecuarista();
  void montaTimbrado();
  void montaAbas();
};

}  // namespace zelta::producer_invoice
