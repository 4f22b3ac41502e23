/*
 * Builds the pen allocation form: the constructor loads the SQL texts, ties the datasets to the
 * controls and lays out the two blocks of the window. The upper panel reads and writes the item
 * through DS_Item, which starts without a dataset and has to be pointed at one before those
 * controls can show anything. The grid works through DS_Curral on Q_Curral, the form's own query,
 * whose edits wait in the cache until they are applied through Upd_Curral. The constructor opens
 * no query and connects no button, so whoever shows the form has to do both.
 */
#include "truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_text.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"

namespace zelta::truck_receipt {
using zelta::framework::botao;

namespace {

// Puts the name into the shared resource path, so "curral_insert" reads
// recebimento_gado_detalhe_recebimento_detalhe_curral_insert.sql.
QString texto(const char* name) {
  return zelta::db::sqlResource(
      QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_detalhe_%1.sql").arg(QLatin1String(name)));
}

}  // namespace

// Both colours are fixed values, so they do not follow the desktop theme.
QColor TCF_RecebimentoGadoDetalheRecebimentoDetalhe::corJanela() { return QColor(Qt::white); }
QColor TCF_RecebimentoGadoDetalheRecebimentoDetalhe::corBotao() { return QColor(240, 240, 240); }

// Changes only the Base role, the background of text entry, and leaves the rest of the palette as
// it was. It does not lock or unlock the control, so the caller must set the read-only state
// itself to keep colour and behaviour in step.
void TCF_RecebimentoGadoDetalheRecebimentoDetalhe::pinta(QWidget* control, const QColor& color) {
  QPalette p = control->palette();
  p.setColor(QPalette::Base, color);
  control->setPalette(p);
}

// Members are initialised in the order of the header, so Q_Curral exists before DS_Curral takes
// its address. Keep that order when adding members.
TCF_RecebimentoGadoDetalheRecebimentoDetalhe::TCF_RecebimentoGadoDetalheRecebimentoDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent),
      DS_Item(this, QStringLiteral("DS_Item")),
      Q_Curral(zelta::framework::appDatabase(), QStringLiteral("Q_Curral"), this),
      DS_Curral(&Q_Curral, this, QStringLiteral("DS_Curral")) {
  using namespace zelta::ui;
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimentoDetalhe"));
  setWindowTitle(tr("Itens do Recebimento Gado"));

  Q_Curral.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_detalhe_curral.sql"));
  Upd_Curral.insertSql = texto("curral_insert");
  Upd_Curral.modifySql = texto("curral_update");
  Upd_Curral.deleteSql = texto("curral_delete");
  // With cached updates an edit in the grid stays in memory, and the insert, update and delete
  // texts above run only when the cache is applied.
  Q_Curral.cachedUpdates = true;
  Q_Curral.updateObject = &Upd_Curral;
  // The lock sits on the fields themselves, so it also covers CARCACA_PESAGEM, which has no column
  // in the grid. The other three are locked again at their columns below.
  for (const char* f : {"CARCACA_PESAGEM", "DATA", "SEQUENCIA", "NUMERO_LOTE"})
    Q_Curral.fieldDef(QString::fromLatin1(f)).readOnly = true;
  Q_Curral.fieldDef(QStringLiteral("DATA")).displayFormat = QStringLiteral("dd/mm/yyyy");

  // Upper panel.
  PnlItemRecebimento = new QWidget(Panel_Client);
  PnlItemRecebimento->setObjectName(QStringLiteral("PnlItemRecebimento"));
  auto* g = new QGridLayout(PnlItemRecebimento);
  DBEditEspecie = new DBEdit(PnlItemRecebimento, QStringLiteral("DBEditEspecie"));
  // The bound names must match the columns of the item's query exactly, accents and spaces
  // included.
  DBEditEspecie->bind(&DS_Item, QStringLiteral("Código Espécie"));
  b_especie = botao(PnlItemRecebimento, "b_especie", QStyle::SP_FileDialogContentsView, tr("Pesquisa Espécie de Gado"));
  DBText1 = new DBText(PnlItemRecebimento, QStringLiteral("DBText1"));
  DBText1->bind(&DS_Item, QStringLiteral("Espécie"));
  DBEditQuantidade = new DBEdit(PnlItemRecebimento, QStringLiteral("DBEditQuantidade"));
  DBEditQuantidade->bind(&DS_Item, QStringLiteral("Quantidade"));
  DBEditRaca = new DBEdit(PnlItemRecebimento, QStringLiteral("DBEditRaca"));
  DBEditRaca->bind(&DS_Item, QStringLiteral("CODIGO_RACA"));
  b_raca = botao(PnlItemRecebimento, "b_raca", QStyle::SP_FileDialogContentsView, tr("Pesquisa Raça"));
  DBText2 = new DBText(PnlItemRecebimento, QStringLiteral("DBText2"));
  DBText2->bind(&DS_Item, QStringLiteral("DESCRICAO_RACA"));
  // Bound to no data source: the number has to be put in by code, and typing here changes no
  // dataset.
  edtNumeroLote = new NumEdit(PnlItemRecebimento, QStringLiteral("edtNumeroLote"));
  edtNumeroLote->setDecimals(0);
  edtNumeroLote->setShowSeparator(true);
  // The casts give the list a single element type, since the four edits are of different classes.
  for (QWidget* w : {static_cast<QWidget*>(DBEditEspecie), static_cast<QWidget*>(DBEditQuantidade),
                     static_cast<QWidget*>(DBEditRaca), static_cast<QWidget*>(edtNumeroLote)})
    w->setMaximumWidth(90);
  for (DBText* t : {DBText1, DBText2}) {
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumTextWidth(240);
  }
  // Two rows share six columns: caption, code, search button, description, caption, value. Column
  // 3, the description, takes the spare width.
  g->addWidget(new QLabel(tr("Espécie"), PnlItemRecebimento), 0, 0);
  g->addWidget(DBEditEspecie, 0, 1);
  g->addWidget(b_especie, 0, 2);
  g->addWidget(DBText1, 0, 3);
  g->addWidget(new QLabel(tr("Quantidade"), PnlItemRecebimento), 0, 4);
  g->addWidget(DBEditQuantidade, 0, 5);
  g->addWidget(new QLabel(tr("Raça"), PnlItemRecebimento), 1, 0);
  g->addWidget(DBEditRaca, 1, 1);
  g->addWidget(b_raca, 1, 2);
  g->addWidget(DBText2, 1, 3);
  g->addWidget(new QLabel(tr("Lote"), PnlItemRecebimento), 1, 4);
  g->addWidget(edtNumeroLote, 1, 5);
  g->setColumnStretch(3, 1);
  clientLayout()->addWidget(PnlItemRecebimento);

  // Group "Alocação".
  GroupBox_Alocacao = new QGroupBox(tr("Alocação"), Panel_Client);
  GroupBox_Alocacao->setObjectName(QStringLiteral("GroupBox_Alocacao"));
  auto* v = new QVBoxLayout(GroupBox_Alocacao);
  auto* botoes = new QHBoxLayout;
  b_incluiAlocacao =
      botao(GroupBox_Alocacao, "b_incluiAlocacao", QStyle::SP_FileIcon, tr("Inclui Alocação Curral"), tr("Incluir"));
  b_excluiAlocacao =
      botao(GroupBox_Alocacao, "b_excluiAlocacao", QStyle::SP_TrashIcon, tr("Exclui Alocação Curral"), tr("Excluir"));
  b_alteraAlocacao = botao(GroupBox_Alocacao, "b_alteraAlocacao", QStyle::SP_FileDialogDetailedView, tr("Altera Alocação Curral"),
                           tr("Alterar"));
  for (QWidget* b : {b_incluiAlocacao, b_excluiAlocacao, b_alteraAlocacao}) botoes->addWidget(b);
  botoes->addStretch();
  v->addLayout(botoes);
  cxGrid1 = new DBGrid(GroupBox_Alocacao, QStringLiteral("cxGrid1"));
  cxGrid1->setDataSource(&DS_Curral);
  cxGrid1->addColumn(QStringLiteral("Número Curral"), tr("Local"), 70);
  cxGrid1->addColumn(QStringLiteral("Quantidade"), tr("Vivos"), 60);
  cxGrid1->addColumn(QStringLiteral("QUANTIDADE_MORTO"), tr("Mortos"), 60);
  cxGrid1->addColumn(QStringLiteral("QUANTIDADE_REJEITADO"), tr("Rejeitados"), 70);
  cxGrid1->addColumn(QStringLiteral("QUANTIDADE_EMERGENCIA"), tr("Emergência"), 70);
  cxGrid1->addColumn(QStringLiteral("Observação"), tr("Observação"), 220);
  // Traced: 1 checked, 0 unchecked.
  cxGrid1->addColumn(QStringLiteral("RASTREADO"), tr("Rastreado"), 70).PickList = {QStringLiteral("1"), QStringLiteral("0")};
  // The reference is used only before the next addColumn call, so nothing here relies on it
  // staying valid while the grid gains columns.
  DBGridColumn& situacao = cxGrid1->addColumn(QStringLiteral("SITUACAO"), QStringLiteral("SITUACAO"), 40);
  situacao.Visible = false;
  situacao.PickList = {QStringLiteral("R"), QStringLiteral("C")};
  cxGrid1->addColumn(QStringLiteral("DATA"), tr("Data Abate"), 80).ReadOnly = true;
  cxGrid1->addColumn(QStringLiteral("SEQUENCIA"), tr("Sequência"), 70).ReadOnly = true;
  cxGrid1->addColumn(QStringLiteral("NUMERO_LOTE"), tr("Lote"), 70).ReadOnly = true;
  v->addWidget(cxGrid1);
  bindGridMenu(cxGrid1);
  // The stretch of 1 gives the extra height to the grid's group, while the item panel keeps its
  // natural height.
  clientLayout()->addWidget(GroupBox_Alocacao, 1);

  // The breed code is the form's first field.
  FirstTabField = DBEditRaca;
  resize(860, 520);
}

}  // namespace zelta::truck_receipt
