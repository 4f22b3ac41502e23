/*
 * Builds the producer-invoice screen without giving it behaviour. The constructor loads each
 * query's SQL from the resources and gives the three editable datasets their insert, update and
 * delete statements; then four builder methods create the panels and add them to the client layout
 * in turn. Controls never touch a query directly: they are bound to a field through a data source,
 * so a value set in the dataset by code reaches the same control the clerk types in. No query is
 * opened here, and the buttons get their click handlers in the derived TF_OrdemCompraDetalheNFP.
 */
#include "producer_invoice/c_ordem_compra_detalhe_nfp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_text.h"
#include "platform/ui/speed_button.h"

namespace zelta::producer_invoice {
using zelta::framework::botao;
using zelta::framework::ligado;
using zelta::framework::rotulo;
using zelta::framework::valor;

namespace {

// Turns a short name into a resource path: sql("item") gives
// ":/producer_invoice/ordem_compra_detalhe_nfp_item.sql". A misspelt name still compiles and shows
// up only at run time, when the resource is looked for.
QString sql(const char* name) {
  return QStringLiteral(":/producer_invoice/ordem_compra_detalhe_nfp_%1.sql").arg(QLatin1String(name));
}

}  // namespace

// Works on a copy of the control's palette and replaces only the Base role, the background Qt uses
// for text entry, so the other colours stay as they were. It changes the look alone; whether the
// control can be typed in is set separately by its callers.
void TCF_OrdemCompraDetalheNFP::pinta(QWidget* control, const QColor& color) {
  QPalette p = control->palette();
  p.setColor(QPalette::Base, color);
  control->setPalette(p);
}

// Members are initialised in the order the header declares them, and each query is declared before
// the data source that takes its address; keep that order when adding a pair. All the queries
// share the application's one connection, so they see and join the transaction that is open on it.
TCF_OrdemCompraDetalheNFP::TCF_OrdemCompraDetalheNFP(QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_NotaFiscal(zelta::framework::appDatabase(), QStringLiteral("Q_NotaFiscal"), this),
      DS_NotaFiscal(&Q_NotaFiscal, this, QStringLiteral("DS_NotaFiscal")),
      Q_modeloDocumentoFiscal(zelta::framework::appDatabase(), QStringLiteral("Q_modeloDocumentoFiscal"), this),
      DS_modeloDocumentoFiscal(&Q_modeloDocumentoFiscal, this, QStringLiteral("DS_modeloDocumentoFiscal")),
      Q_ItemNotaFiscal(zelta::framework::appDatabase(), QStringLiteral("Q_ItemNotaFiscal"), this),
      DS_ItemNotaFiscal(&Q_ItemNotaFiscal, this, QStringLiteral("DS_ItemNotaFiscal")),
      Q_AtestadoSanitario(zelta::framework::appDatabase(), QStringLiteral("Q_AtestadoSanitario"), this),
      Ds_AtestadoSanitario(&Q_AtestadoSanitario, this, QStringLiteral("Ds_AtestadoSanitario")),
      Q_Consulta_Acerto(zelta::framework::appDatabase(), QStringLiteral("Q_Consulta_Acerto"), this),
      Q_Parametro(zelta::framework::appDatabase(), QStringLiteral("Q_Parametro"), this),
      Q_NotaEntradaParametro(zelta::framework::appDatabase(), QStringLiteral("Q_NotaEntradaParametro"), this),
      Q_Verifica_tributacao(zelta::framework::appDatabase(), QStringLiteral("Q_Verifica_tributacao"), this) {
  setObjectName(QStringLiteral("F_OrdemCompraDetalheNFP"));
  setWindowTitle(tr("Notas Fiscais dos Produtores"));

  Q_NotaFiscal.loadSql(sql("nota_fiscal"));
  // loadSql() takes a resource path, while the fields of an UpdateSql take the statement itself;
  // this helper reads the text for the latter.
  auto text = [](const char* name) { return zelta::db::sqlResource(sql(name)); };
  UpdNotaFiscal.insertSql = text("nota_fiscal_insert");
  UpdNotaFiscal.modifySql = text("nota_fiscal_update");
  UpdNotaFiscal.deleteSql = text("nota_fiscal_delete");
  // The query is given only the address of the statements, which are a member of the same form and
  // so live alongside it. The items and the certificates below follow the same pattern.
  Q_NotaFiscal.updateObject = &UpdNotaFiscal;
  Q_modeloDocumentoFiscal.loadSql(sql("modelo_documento"));
  // The list of models is only read, has no update statements, and therefore has no changes to
  // cache.
  Q_modeloDocumentoFiscal.cachedUpdates = false;
  Q_ItemNotaFiscal.loadSql(sql("item"));
  Upd_ItemNotaFiscal.insertSql = text("item_insert");
  Upd_ItemNotaFiscal.modifySql = text("item_update");
  Upd_ItemNotaFiscal.deleteSql = text("item_delete");
  Q_ItemNotaFiscal.updateObject = &Upd_ItemNotaFiscal;
  Q_AtestadoSanitario.loadSql(sql("atestado"));
  Upd_AtestadoSanitario.insertSql = text("atestado_insert");
  Upd_AtestadoSanitario.modifySql = text("atestado_update");
  Upd_AtestadoSanitario.deleteSql = text("atestado_delete");
  Q_AtestadoSanitario.updateObject = &Upd_AtestadoSanitario;
  // The certificate number's column holds 30 characters: the grid takes no more.
  Q_AtestadoSanitario.fieldDef(QStringLiteral("NUMERO_ATESTADO")).size = 30;
  // Typing in the certificates grid must not start an edit by itself. The Adiciona and Modifica
  // handlers switch autoEdit on for one certificate, and saving or deleting switches it off again.
  Ds_AtestadoSanitario.autoEdit = false;
  // These four hold settings and check results that the form reads and never writes, so they too
  // go without a cache. Their parameters are filled in just before each opening, not here.
  for (zelta::db::Query* q : {&Q_Consulta_Acerto, &Q_Parametro, &Q_NotaEntradaParametro, &Q_Verifica_tributacao})
    q->cachedUpdates = false;
  Q_Consulta_Acerto.loadSql(sql("consulta_acerto"));
  Q_Parametro.loadSql(sql("parametro"));
  Q_NotaEntradaParametro.loadSql(sql("nota_entrada_parametro"));
  Q_Verifica_tributacao.loadSql(sql("verifica_tributacao"));

  // The calls are in the order the panels take on the form, since each method ends by adding its
  // own panel to clientLayout(). Swapping two calls swaps the panels.
  montaDocumento();
  montaPecuarista();
  montaTimbrado();
  montaAbas();
  resize(980, 700);
}

// Lays the document's fields out on a six-column grid, captions in rows 0 and 2 with their inputs
// directly beneath in rows 1 and 3.
void TCF_OrdemCompraDetalheNFP::montaDocumento() {
  using namespace zelta::ui;
  Panel_Documento = new QGroupBox(tr("Documento Fiscal"), Panel_Client);
  Panel_Documento->setObjectName(QStringLiteral("Panel_Documento"));
  auto* g = new QGridLayout(Panel_Documento);
  DBLookupComboBox1 = new DBLookupComboBox(Panel_Documento, QStringLiteral("DBLookupComboBox1"));
  // Two datasets meet in this box: the chosen key is written to the invoice's
  // MODELO_DOCUMENTO_FISCAL, while the entries come from the model table, matched by the same key
  // and shown by their description.
  DBLookupComboBox1->bind(&DS_NotaFiscal, QStringLiteral("MODELO_DOCUMENTO_FISCAL"));
  DBLookupComboBox1->setListSource(&DS_modeloDocumentoFiscal, QStringLiteral("MODELO_DOCUMENTO_FISCAL"),
                                   QStringLiteral("DESCRICAO_DOCUMENTO_FISCAL"));
  DBLookupComboBox1->setMinimumWidth(230);
  DBComboBox1 = ligado<DBComboBox>(Panel_Documento, "DBComboBox1", &DS_NotaFiscal, QStringLiteral("ESPECIE"));
  DBComboBox1->addItems({QStringLiteral("NF"), QStringLiteral("NFe"), QStringLiteral("NFP")});
  // The clerk never picks the kind: DBLookupComboBox1Exit() derives it from the model. bloqueia()
  // disables this box again after it has enabled the whole panel.
  DBComboBox1->setEnabled(false);
  DBEditNumeroNota = ligado<DBEdit>(Panel_Documento, "DBEditNumeroNota", &DS_NotaFiscal, QStringLiteral("Número Nota Fiscal"));
  // Nine digits is also the width of the invoice number inside the access key.
  DBEditNumeroNota->setMaxLength(9);
  DBEditSerie = ligado<DBEdit>(Panel_Documento, "DBEditSerie", &DS_NotaFiscal, QStringLiteral("Serie Nota Fiscal"));
  DBEditChaveAcesso = ligado<DBEdit>(Panel_Documento, "DBEditChaveAcesso", &DS_NotaFiscal, QStringLiteral("CHAVE_ACESSO"));
  DBEditChaveAcesso->setMinimumWidth(380);
  DBDateEditEmissao = ligado<DBDateEdit>(Panel_Documento, "DBDateEditEmissao", &DS_NotaFiscal, QStringLiteral("Data Emissão"));
  DBDateEditEntrada = ligado<DBDateEdit>(Panel_Documento, "DBDateEditEntrada", &DS_NotaFiscal, QStringLiteral("Data Entrada"));
  DBEditValorTotal = ligado<DBEdit>(Panel_Documento, "DBEditValorTotal", &DS_NotaFiscal, QStringLiteral("Valor Total"));
  DBEdtValorIcmsFrete =
      ligado<DBEdit>(Panel_Documento, "DBEdtValorIcmsFrete", &DS_NotaFiscal, QStringLiteral("VALOR_ICMS_FRETE_REC_ORIGEM"));
  for (DBEdit* e : {DBEditValorTotal, DBEdtValorIcmsFrete}) e->setAlignment(Qt::AlignRight);

  g->addWidget(rotulo(Panel_Documento, tr("Modelo Documento")), 0, 0);
  g->addWidget(DBLookupComboBox1, 1, 0);
  g->addWidget(rotulo(Panel_Documento, tr("Espécie")), 0, 1);
  g->addWidget(DBComboBox1, 1, 1);
  g->addWidget(rotulo(Panel_Documento, tr("Número")), 0, 2);
  g->addWidget(DBEditNumeroNota, 1, 2);
  g->addWidget(rotulo(Panel_Documento, tr("Série")), 0, 3);
  g->addWidget(DBEditSerie, 1, 3);
  g->addWidget(rotulo(Panel_Documento, tr("Data Emissão")), 0, 4);
  g->addWidget(DBDateEditEmissao, 1, 4);
  g->addWidget(rotulo(Panel_Documento, tr("Data Entrada")), 0, 5);
  g->addWidget(DBDateEditEntrada, 1, 5);
  // The second pair of rows fills the same six columns with three fields: the long key spans
  // columns 0 to 2, the total spans 3 and 4, and the freight ICMS takes column 5.
  g->addWidget(rotulo(Panel_Documento, tr("Chave de Acesso")), 2, 0, 1, 3);
  g->addWidget(DBEditChaveAcesso, 3, 0, 1, 3);
  g->addWidget(rotulo(Panel_Documento, tr("Valor Total")), 2, 3, 1, 2);
  g->addWidget(DBEditValorTotal, 3, 3, 1, 2);
  g->addWidget(rotulo(Panel_Documento, tr("Valor ICMS Frete")), 2, 5);
  g->addWidget(DBEdtValorIcmsFrete, 3, 5);
  clientLayout()->addWidget(Panel_Documento);
}

// Places three lines of code, search button and name on the left, and the three ICMS figures on
// the right of the same grid rows.
void TCF_OrdemCompraDetalheNFP::montaPecuarista() {
  using namespace zelta::ui;
  Panel_Pecuarista = new QGroupBox(tr("Pecuarista"), Panel_Client);
  Panel_Pecuarista->setObjectName(QStringLiteral("Panel_Pecuarista"));
  auto* g = new QGridLayout(Panel_Pecuarista);
  DBEditPecuarista = ligado<DBEdit>(Panel_Pecuarista, "DBEditPecuarista", &DS_NotaFiscal, QStringLiteral("Código Pecuarista"));
  SpeedButton_Pecuarista =
      botao(Panel_Pecuarista, "SpeedButton_Pecuarista", QStyle::SP_FileDialogContentsView, tr("Pesquisa Pecuarista"));
  // The name beside each code is display only. It is a field of the invoice dataset that the exit
  // handler of the code fills in after looking the code up, so it goes stale if a code is changed
  // without running that handler.
  DBText_Pecuarista = valor(Panel_Pecuarista, "DBText_Pecuarista", &DS_NotaFiscal, QStringLiteral("Pecuarista"), 260);
  DBEditPropriedade =
      ligado<DBEdit>(Panel_Pecuarista, "DBEditPropriedade", &DS_NotaFiscal, QStringLiteral("ID_PROPRIEDADE_RURAL"));
  SpeedButton_Propriedade =
      botao(Panel_Pecuarista, "SpeedButton_Propriedade", QStyle::SP_FileDialogContentsView, tr("Pesquisa Propriedade Rural"));
  DBText_Propriedade = valor(Panel_Pecuarista, "DBText_Propriedade", &DS_NotaFiscal, QStringLiteral("Propriedade Rural"), 260);
  DBEditNatureza = ligado<DBEdit>(Panel_Pecuarista, "DBEditNatureza", &DS_NotaFiscal, QStringLiteral("Código Natureza Operação"));
  SpeedButton_Natureza =
      botao(Panel_Pecuarista, "SpeedButton_Natureza", QStyle::SP_FileDialogContentsView, tr("Pesquisa Natureza Operação"));
  DBText_Natureza =
      valor(Panel_Pecuarista, "DBText_Natureza", &DS_NotaFiscal, QStringLiteral("Descrição Natureza Operação"), 260);
  DBEditBaseCalculoIcms =
      ligado<DBEdit>(Panel_Pecuarista, "DBEditBaseCalculoIcms", &DS_NotaFiscal, QStringLiteral("BASE_CALCULO_ICMS"));
  DBEditAliquotaIcms = ligado<DBEdit>(Panel_Pecuarista, "DBEditAliquotaIcms", &DS_NotaFiscal, QStringLiteral("Alíquota ICMS"));
  DBEditValorIcms = ligado<DBEdit>(Panel_Pecuarista, "DBEditValorIcms", &DS_NotaFiscal, QStringLiteral("Valor Icms"));
  // These figures are sums of the items, written by escreveTotais(), and are never typed. Both
  // flags are needed because the edit takes its read-only state from the link again whenever the
  // field changes. bloqueia() repeats this list in its own condition, so a further calculated
  // field has to be added in both places.
  for (DBEdit* e : {DBEditBaseCalculoIcms, DBEditAliquotaIcms, DBEditValorIcms}) {
    e->link->readOnly = true;
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
  }
  for (DBEdit* e : {DBEditPecuarista, DBEditPropriedade, DBEditNatureza}) e->setMaximumWidth(90);

  // The lambda captures row by reference and moves it on by one at each call, so the three calls
  // below land on rows 0, 1 and 2. Another line is added by another call, with no number to
  // adjust.
  int row = 0;
  auto line = [&](const QString& caption, QWidget* code, QWidget* button, QWidget* name) {
    g->addWidget(rotulo(Panel_Pecuarista, caption), row, 0);
    g->addWidget(code, row, 1);
    g->addWidget(button, row, 2);
    g->addWidget(name, row, 3);
    ++row;
  };
  line(tr("Pecuarista"), DBEditPecuarista, SpeedButton_Pecuarista, DBText_Pecuarista);
  line(tr("Propriedade Rural"), DBEditPropriedade, SpeedButton_Propriedade, DBText_Propriedade);
  line(tr("Natureza Operação"), DBEditNatureza, SpeedButton_Natureza, DBText_Natureza);
  // The ICMS cells use fixed row numbers and columns 4 and 5, beside the lines placed above; they
  // do not depend on row.
  g->addWidget(rotulo(Panel_Pecuarista, tr("Base Cálculo ICMS")), 0, 4);
  g->addWidget(DBEditBaseCalculoIcms, 0, 5);
  g->addWidget(rotulo(Panel_Pecuarista, tr("Alíquota ICMS")), 1, 4);
  g->addWidget(DBEditAliquotaIcms, 1, 5);
  g->addWidget(rotulo(Panel_Pecuarista, tr("Valor ICMS")), 2, 4);
  g->addWidget(DBEditValorIcms, 2, 5);
  // Only the name column stretches, so spare width goes to the long names and not to the codes or
  // figures.
  g->setColumnStretch(3, 1);
  clientLayout()->addWidget(Panel_Pecuarista);
}

// The panel is always built, so its pointers are valid in every country; FormShow() decides
// whether it is seen.
void TCF_OrdemCompraDetalheNFP::montaTimbrado() {
  using namespace zelta::ui;
  PnlControleTimbrado = new QGroupBox(tr("Timbrado"), Panel_Client);
  PnlControleTimbrado->setObjectName(QStringLiteral("PnlControleTimbrado"));
  auto* row = new QHBoxLayout(PnlControleTimbrado);
  DBETimbrado = ligado<DBEdit>(PnlControleTimbrado, "DBETimbrado", &DS_NotaFiscal, QStringLiteral("NUMERO_TIMBRADO"));
  DBDateEditValidade =
      ligado<DBDateEdit>(PnlControleTimbrado, "DBDateEditValidade", &DS_NotaFiscal, QStringLiteral("DATA_VALIDADE"));
  // The validity date comes from the authorisation found by DBETimbradoExit(). As with the ICMS
  // figures, the link is locked as well as the edit, and bloqueia() keeps it locked when the rest
  // is released.
  DBDateEditValidade->link->readOnly = true;
  DBDateEditValidade->setReadOnly(true);
  DBComboBox2 = ligado<DBComboBox>(PnlControleTimbrado, "DBComboBox2", &DS_NotaFiscal, QStringLiteral("FORMA_PAGAMENTO"));
  // These words are the values kept in FORMA_PAGAMENTO, not captions, so they are not passed
  // through tr().
  DBComboBox2->addItems({QStringLiteral("CONTADO"), QStringLiteral("CREDITO")});
  row->addWidget(rotulo(PnlControleTimbrado, tr("Número Timbrado")));
  row->addWidget(DBETimbrado);
  row->addWidget(rotulo(PnlControleTimbrado, tr("Validade")));
  row->addWidget(DBDateEditValidade);
  row->addWidget(rotulo(PnlControleTimbrado, tr("Forma Pagamento")));
  row->addWidget(DBComboBox2);
  row->addStretch();
  clientLayout()->addWidget(PnlControleTimbrado);
}

// Builds both tabs the same way, a row of buttons over a grid, but the grids work differently:
// items are changed in a window of their own, certificates are typed in place.
void TCF_OrdemCompraDetalheNFP::montaAbas() {
  using namespace zelta::ui;
  PageControlPrincipal = new QTabWidget(Panel_Client);
  PageControlPrincipal->setObjectName(QStringLiteral("PageControlPrincipal"));
  TabItens = new QWidget(PageControlPrincipal);
  TabItens->setObjectName(QStringLiteral("TabItens"));
  TabAtestados = new QWidget(PageControlPrincipal);
  TabAtestados->setObjectName(QStringLiteral("TabAtestados"));
  PageControlPrincipal->addTab(TabItens, tr("Itens"));
  PageControlPrincipal->addTab(TabAtestados, tr("Atestados Sanitários"));

  auto* itens = new QVBoxLayout(TabItens);
  auto* botoes = new QHBoxLayout;
  b_IncluiItem = botao(TabItens, "b_IncluiItem", QStyle::SP_FileIcon, tr("Inclui Itens na NFP"), tr("Incluir"));
  b_AlteraItem = botao(TabItens, "b_AlteraItem", QStyle::SP_FileDialogDetailedView, tr("Altera Itens na NFP"), tr("Alterar"));
  b_ExcluiItem = botao(TabItens, "b_ExcluiItem", QStyle::SP_TrashIcon, tr("Exclui Itens na NFP"), tr("Excluir"));
  b_GeraItens =
      botao(TabItens, "b_GeraItens", QStyle::SP_BrowserReload, tr("Gera os itens pelos animais recebidos"), tr("&Gerar Itens "));
  for (QWidget* b : {b_IncluiItem, b_AlteraItem, b_ExcluiItem, b_GeraItens}) botoes->addWidget(b);
  botoes->addStretch();
  itens->addLayout(botoes);
  DBGridItens = new DBGrid(TabItens, QStringLiteral("DBGridItens"));
  DBGridItens->setDataSource(&DS_ItemNotaFiscal);
  // Read-only with whole-row selection, because a row here only tells b_IncluiItemClick() which
  // item to change or delete.
  DBGridItens->setReadOnly(true);
  DBGridItens->setRowSelect(true);
  // The first argument is the field's name in the dataset and must match the SQL column exactly,
  // accents included; only the second is the translated caption.
  DBGridItens->addColumn(QStringLiteral("Código"), tr("Código"), 60);
  DBGridItens->addColumn(QStringLiteral("Espécie"), tr("Espécie"), 180);
  DBGridItens->addColumn(QStringLiteral("Quantidade"), tr("Quantidade"), 80);
  DBGridItens->addColumn(QStringLiteral("Unitário"), tr("Unitário"), 100);
  DBGridItens->addColumn(QStringLiteral("Valor Total"), tr("Valor Total"), 110);
  DBGridItens->addColumn(QStringLiteral("BASE_CALCULO_ICMS"), tr("Base Cálculo"), 110);
  DBGridItens->addColumn(QStringLiteral("ALIQUOTA_ICMS"), tr("ICMS"), 60);
  DBGridItens->addColumn(QStringLiteral("VALOR_ICMS"), tr("Valor ICMS"), 100);
  itens->addWidget(DBGridItens);
  bindGridMenu(DBGridItens);

  auto* atestados = new QVBoxLayout(TabAtestados);
  auto* botoes2 = new QHBoxLayout;
  b_AdicionaAtestado =
      botao(TabAtestados, "b_AdicionaAtestado", QStyle::SP_FileIcon, tr("Adiciona Atestado Sanitário"), tr("&Adiciona"));
  b_ModificaAtestado = botao(TabAtestados, "b_ModificaAtestado", QStyle::SP_FileDialogDetailedView,
                             tr("Modifica Atestado Sanitário"), tr("&Modifica"));
  b_GravaAtestado =
      botao(TabAtestados, "b_GravaAtestado", QStyle::SP_DialogSaveButton, tr("Grava Atestado Sanitário"), tr("Grava"));
  b_ExcluiAtestado =
      botao(TabAtestados, "b_ExcluiAtestado", QStyle::SP_TrashIcon, tr("Exclui Atestado Sanitário"), tr("&Exclui"));
  for (QWidget* b : {b_AdicionaAtestado, b_ModificaAtestado, b_GravaAtestado, b_ExcluiAtestado}) botoes2->addWidget(b);
  botoes2->addStretch();
  atestados->addLayout(botoes2);
  DBGridAtestados = new DBGrid(TabAtestados, QStringLiteral("DBGridAtestados"));
  DBGridAtestados->setDataSource(&Ds_AtestadoSanitario);
  DBGridColumn& codigo =
      DBGridAtestados->addColumn(QStringLiteral("ID_ATESTADO_SANITARIO"), tr("Código"), 80, Qt::AlignRight | Qt::AlignVCenter);
  // The code is drawn from a sequence when the row is created, so it is shown but not typed.
  codigo.ReadOnly = true;
  // The number has to stay the second column: the Adiciona and Modifica handlers put the cursor on
  // column index 1.
  DBGridAtestados->addColumn(QStringLiteral("NUMERO_ATESTADO"), tr("Atestados Sanitários"), 300);
  atestados->addWidget(DBGridAtestados);
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  // Each menu entry is created with the button it stands for. The derived class connects handlers
  // to the buttons only, so a new entry without a button would have nothing behind it.
  Adiciona2 = addMenuItem(PopupMenu3, QStringLiteral("Adiciona2"), {}, b_AdicionaAtestado);
  Adiciona2->setText(tr("&Adiciona"));
  Modifica2 = addMenuItem(PopupMenu3, QStringLiteral("Modifica2"), {}, b_ModificaAtestado);
  Modifica2->setText(tr("&Modifica"));
  Grava2 = addMenuItem(PopupMenu3, QStringLiteral("Grava2"), {}, b_GravaAtestado);
  Grava2->setText(tr("Grava"));
  Exclui2 = addMenuItem(PopupMenu3, QStringLiteral("Exclui2"), {}, b_ExcluiAtestado);
  Exclui2->setText(tr("&Exclui"));
  // Without this policy Qt does not emit customContextMenuRequested, and the menu below would
  // never open.
  DBGridAtestados->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scrolling view Qt gives the position relative to the viewport, so it is mapped through
  // the viewport; mapping through the grid would shift the menu by the size of the headers.
  // popup() returns at once and does not block.
  connect(DBGridAtestados, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu3->popup(DBGridAtestados->viewport()->mapToGlobal(p)); });

  // The tabs alone have a stretch factor, so they take the height left over by the panels above.
  clientLayout()->addWidget(PageControlPrincipal, 1);
}

}  // namespace zelta::producer_invoice
