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
  zelta::ui::DBEdit* DBEdit1;                      // "Número Nota Fiscal"
  zelta::ui::DBEdit* DBEdit8;                      // "Serie Nota Fiscal"
  zelta::ui::DBEdit* DBEdit10ChaveAcesso;
  zelta::ui::DBDateEdit* DBDateEditEmissao;
  zelta::ui::DBDateEdit* DBDateEditEntrada;
  zelta::ui::DBEdit* DBEdit4;                      // "Valor Total"
  zelta::ui::DBEdit* DBEdtValorIcmsFrete;
  // Producer, property, nature and ICMS.
  QGroupBox* Panel_Pecuarista;
  zelta::ui::DBEdit* DBEdit2;                      // "Código Pecuarista"
  zelta::ui::SpeedButton* SpeedButton3;
  zelta::ui::DBText* DBText_Pecuarista;
  zelta::ui::DBEdit* DBEdit3;                      // ID_PROPRIEDADE_RURAL
  zelta::ui::SpeedButton* SpeedButton12;
  zelta::ui::DBText* DBText_Propriedade;
  zelta::ui::DBEdit* DBEdit7;                      // "Código Natureza Operação"
  zelta::ui::SpeedButton* SpeedButton1;
  zelta::ui::DBText* DBText_Natureza;
  zelta::ui::DBEdit* DBEdit9;                      // BASE_CALCULO_ICMS
  zelta::ui::DBEdit* DBEdit5;                      // "Alíquota ICMS"
  zelta::ui::DBEdit* DBEdit10;                     // "Valor Icms"
  // Printed-invoice authorisation (companies in Paraguay).
  QGroupBox* PnlControleTimbrado;
  zelta::ui::DBEdit* DBETimbrado;
  zelta::ui::DBDateEdit* DBDateEditValidade;
  zelta::ui::DBComboBox* DBComboBox2;              // FORMA_PAGAMENTO
  // Items and certificates.
  QTabWidget* PageControl1;
  QWidget* TabItens;
  QWidget* TabAtestados;
  zelta::ui::DBGrid* DBGrid1;
  zelta::ui::SpeedButton *SpeedButton14, *SpeedButton15, *SpeedButton16, *SpeedButton7;
  zelta::ui::DBGrid* DBGrid2;
  zelta::ui::SpeedButton *SpeedButton2, *SpeedButton4, *SpeedButton5, *SpeedButton6;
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
