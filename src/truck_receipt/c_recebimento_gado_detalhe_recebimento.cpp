/*
 * Builds the detail window of a cattle receipt: a header above three tabs for weighing, transport
 * and received items. The constructor prepares the queries first, then calls one building method
 * per area, and each of these creates its widgets, binds them to a data source by field name and
 * places them in layouts. Header and transport fields share DS_Recebimento, the weights use
 * DS_Pesagem and the item grid uses DS_Item, which is fed by Q_Item. The field names are plain
 * strings, so a renamed column has to be changed here as well.
 */
#include "truck_receipt/c_recebimento_gado_detalhe_recebimento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/report/matrix_report.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_text.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/weight_display.h"
#include "truck_receipt/q_item.h"

namespace zelta::truck_receipt {
using zelta::framework::botao;
using zelta::framework::ligado;
using zelta::framework::rotulo;
using zelta::framework::valor;

namespace {

// Creates a date field and binds it in one step. The kind goes in through the constructor, so it
// is settled before the data source is attached.
zelta::ui::DBDateEdit* campoData(QWidget* parent, const char* nome, zelta::ui::DataSource* ds, const QString& campo,
                                 zelta::ui::DateEdit::Kind tipo) {
  auto* d = new zelta::ui::DBDateEdit(parent, QString::fromLatin1(nome), tipo);
  d->bind(ds, campo);
  return d;
}

// Makes the "..." button that stands beside a code field. It takes no focus: the Tab key passes it
// by, and clicking it leaves the focus in the field being edited.
zelta::ui::SpeedButton* pesquisa(QWidget* parent, const char* nome, const QString& dica = {}) {
  auto* b = botao(parent, nome, QStyle::SP_CustomBase, dica, QStringLiteral("..."));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Plates, plate states and transport modes are written in capitals, whatever the keyboard says.
void maiusculas(zelta::ui::DBEdit* e) {
  // textEdited is emitted for the user's edits and not for setText, so the correction below does
  // not call this handler again. The field is also the connection's context, which ends the
  // connection together with the field.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    if (t == t.toUpper()) return;
    // setText moves the cursor to the end, so its place is kept and put back. Typing "b" between
    // "A" and "C" gives "AbC" with the cursor at 2; after the change to "ABC" it would stand at 3,
    // and the next letter would land in the wrong place.
    const int cursor = e->cursorPosition();
    e->setText(t.toUpper());
    e->setCursorPosition(cursor);
  });
}

}  // namespace

// The data sources and queries are members, built before the body runs, so the widgets created in
// the body can bind to them at once.
TCF_RecebimentoGadoDetalheRecebimento::TCF_RecebimentoGadoDetalheRecebimento(QWidget* parent)
    : TF_DetailGrid5(parent),
      DS_Recebimento(this, QStringLiteral("DS_Recebimento")),
      DS_Pesagem(this, QStringLiteral("DS_Pesagem")),
      Q_Item(zelta::framework::appDatabase(), QStringLiteral("Q_Item"), this),
      DS_Item(this, QStringLiteral("DS_Item")),
      Q_Funcionario(zelta::framework::appDatabase(), QStringLiteral("Q_Funcionario"), this) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimento"));
  setWindowTitle(tr("Controle Recebimento Gado"));
  // Q_Item is set up together with Upd_Item before DS_Item is pointed at it, so the grid made
  // later in montaItens is given a source that already has its data set.
  criarQItem(Q_Item, Upd_Item);
  DS_Item.setDataSet(&Q_Item);
  // The ":/" prefix marks a Qt resource: the statement comes from the resources registered with
  // the program, and the path has to match the name listed there.
  Q_Funcionario.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_funcionario.sql"));

  b_Configuracao = addToolButton(QStringLiteral("b_Configuracao"), QStyle::SP_ComputerIcon);
  b_Configuracao->setText(tr("Configurar"));
  // The button is visible but starts disabled; it reacts to clicks only after something enables
  // it.
  b_Configuracao->setEnabled(false);
  RDprint1 = new zelta::report::MatrixReport(QStringLiteral("RDprint1"), this);

  // The header adds itself to the client layout here, ahead of the tabs added further down, and
  // this order is what puts it on top.
  montaCabecalho();
  // The tab control has to exist before the three calls below, because each of them creates its
  // page as a child of PageControlPrincipal.
  PageControlPrincipal = new QTabWidget(Panel_Client);
  PageControlPrincipal->setObjectName(QStringLiteral("PageControlPrincipal"));
  TabSheet_Pesagem = montaPesagem();
  TabSheet_Transporte = montaTransporte();
  TabSheet_Itens = montaItens();
  // The order of these calls fixes the tab indexes: weighing 0, transport 1, items 2. QTabWidget
  // makes the first page added the current one, so the window opens on the weighing.
  PageControlPrincipal->addTab(TabSheet_Pesagem, tr("Pesagem"));
  PageControlPrincipal->addTab(TabSheet_Transporte, tr("Transporte"));
  PageControlPrincipal->addTab(TabSheet_Itens, tr("Itens"));
  // The stretch of 1 gives spare height to the tabs, while the header, added without a stretch,
  // keeps to the height it needs.
  clientLayout()->addWidget(PageControlPrincipal, 1);
  // Can only be set after montaCabecalho, which creates DBDateEmissao; earlier it would copy a
  // pointer that names no widget yet.
  FirstTabField = DBDateEmissao;
  // Wide enough for the two supplier boxes side by side with their codes and names whole.
  resize(1000, 680);
}

// Lays the header out on a grid of four columns: the issue date in row 0, the two supplier boxes
// in row 1, and the weighing reference beside the checker and travel time in row 2. From row 1
// down each block spans two columns, 0-1 on the left and 2-3 on the right.
void TCF_RecebimentoGadoDetalheRecebimento::montaCabecalho() {
  auto* ds = &DS_Recebimento;
  QWidget* topo = new QWidget(Panel_Client);
  auto* g = new QGridLayout(topo);
  g->setContentsMargins(0, 0, 0, 0);
  DBDateEmissao = campoData(topo, "DBDateEmissao", ds, QStringLiteral("Data Emissão"), zelta::ui::DateEdit::Kind::Date);
  g->addWidget(rotulo(topo, tr("Data")), 0, 0);
  g->addWidget(DBDateEmissao, 0, 1);

  GroupBox_FornecedorOC = new QGroupBox(tr("Fornecedor Ordem de Compra (Faturamento)"), topo);
  GroupBox_FornecedorOC->setObjectName(QStringLiteral("GroupBox_FornecedorOC"));
  auto* oc = new QGridLayout(GroupBox_FornecedorOC);
  DBEditPecuaristaOC =
      ligado<zelta::ui::DBEdit>(GroupBox_FornecedorOC, "DBEditPecuaristaOC", ds, QStringLiteral("CODIGO_PECUARISTA_OC"));
  DBTextPecuaristaOC = valor(GroupBox_FornecedorOC, "DBTextPecuaristaOC", ds, QStringLiteral("NOME_PECURAISTA_OC"), 80);
  DBEditPropriedadeOC =
      ligado<zelta::ui::DBEdit>(GroupBox_FornecedorOC, "DBEditPropriedadeOC", ds, QStringLiteral("ID_PROPRIEDADE_RURAL_OC"));
  DBTextPropriedadeOC = valor(GroupBox_FornecedorOC, "DBTextPropriedadeOC", ds, QStringLiteral("DESCRICAO_PROPRIEDADE_OC"), 80);
  // The order's supplier is shown for comparison only: its two codes can't be typed over in this
  // window, and unlike the truck's own supplier it gets no search buttons.
  DBEditPecuaristaOC->setEnabled(false);
  DBEditPropriedadeOC->setEnabled(false);
  oc->addWidget(rotulo(GroupBox_FornecedorOC, tr("Pecuarista")), 0, 0);
  oc->addWidget(DBEditPecuaristaOC, 0, 1);
  oc->addWidget(DBTextPecuaristaOC, 0, 2);
  oc->addWidget(rotulo(GroupBox_FornecedorOC, tr("Propriedade Rural")), 1, 0);
  oc->addWidget(DBEditPropriedadeOC, 1, 1);
  oc->addWidget(DBTextPropriedadeOC, 1, 2);
  oc->setColumnStretch(2, 1);
  // The order's supplier and the truck's own side by side: the receipt's header stays short
  // enough for the weighing tab below it on a 768-line screen.
  g->addWidget(GroupBox_FornecedorOC, 1, 0, 1, 2);

  pnlPecuarista = new QWidget(topo);
  pnlPecuarista->setObjectName(QStringLiteral("pnlPecuarista"));
  auto* p = new QGridLayout(pnlPecuarista);
  p->setContentsMargins(0, 0, 0, 0);
  DBCheckBoxFornecedor = new zelta::ui::DBCheckBox(tr("Fornecedor Diferente da Ordem de Compra"), pnlPecuarista,
                                                   QStringLiteral("DBCheckBoxFornecedor"));
  DBCheckBoxFornecedor->bind(ds, QStringLiteral("PECUARISTA_PRINCIPAL"));
  // The check box stands outside this inner box but in the same panel. Disabling the inner box
  // therefore leaves the check box usable, while hiding or disabling pnlPecuarista takes both. No
  // member holds the inner box, so other code has to reach it by its object name or through its
  // children.
  auto* grupo = new QGroupBox(pnlPecuarista);
  grupo->setObjectName(QStringLiteral("GroupBox_Pecuarista"));
  auto* gp = new QGridLayout(grupo);
  DBEditPecuarista = ligado<zelta::ui::DBEdit>(grupo, "DBEditPecuarista", ds, QStringLiteral("Código Pecuarista"));
  SpeedButton_Pecuarista = pesquisa(grupo, "SpeedButton_Pecuarista");
  DBTextPecuarista = valor(grupo, "DBTextPecuarista", ds, QStringLiteral("Pecuarista"), 80);
  DBEditPropriedade = ligado<zelta::ui::DBEdit>(grupo, "DBEditPropriedade", ds, QStringLiteral("Código Propriedade Rural"));
  SpeedButton_Propriedade = pesquisa(grupo, "SpeedButton_Propriedade");
  DBTextPropriedade = valor(grupo, "DBTextPropriedade", ds, QStringLiteral("Propriedade Rural"), 80);
  gp->addWidget(rotulo(grupo, tr("Pecuarista")), 0, 0);
  gp->addWidget(DBEditPecuarista, 0, 1);
  gp->addWidget(SpeedButton_Pecuarista, 0, 2);
  gp->addWidget(DBTextPecuarista, 0, 3);
  gp->addWidget(rotulo(grupo, tr("Propriedade Rural")), 1, 0);
  gp->addWidget(DBEditPropriedade, 1, 1);
  gp->addWidget(SpeedButton_Propriedade, 1, 2);
  gp->addWidget(DBTextPropriedade, 1, 3);
  gp->setColumnStretch(3, 1);
  p->addWidget(DBCheckBoxFornecedor, 0, 0);
  p->addWidget(grupo, 1, 0);
  g->addWidget(pnlPecuarista, 1, 2, 1, 2);

  // The label, code, search button and plate share one panel, so the whole weighing reference can
  // be hidden or disabled through a single widget.
  Panel_PesagemGado = new QWidget(topo);
  Panel_PesagemGado->setObjectName(QStringLiteral("Panel_PesagemGado"));
  auto* p2 = new QHBoxLayout(Panel_PesagemGado);
  p2->setContentsMargins(0, 0, 0, 0);
  DBEditPesagemGado =
      ligado<zelta::ui::DBEdit>(Panel_PesagemGado, "DBEditPesagemGado", ds, QStringLiteral("Código Pesagem Gado"));
  SpeedButton_PesagemGado = pesquisa(Panel_PesagemGado, "SpeedButton_PesagemGado");
  DBTextPlacaPesagem = valor(Panel_PesagemGado, "DBTextPlacaPesagem", ds, QStringLiteral("Placa"), 80);
  p2->addWidget(rotulo(Panel_PesagemGado, tr("Pesagem")));
  p2->addWidget(DBEditPesagemGado);
  p2->addWidget(SpeedButton_PesagemGado);
  p2->addWidget(DBTextPlacaPesagem, 1);
  g->addWidget(Panel_PesagemGado, 2, 0, 1, 2);

  QWidget* conferente = new QWidget(topo);
  auto* c = new QHBoxLayout(conferente);
  c->setContentsMargins(0, 0, 0, 0);
  DBTextConferente = valor(conferente, "DBTextConferente", ds, QStringLiteral("Conferente"), 80);
  lblTempoViagem = rotulo(conferente, tr("Tempo Viagem"));
  lblTempoViagem->setObjectName(QStringLiteral("lblTempoViagem"));
  cxDBMaskEdit2 = ligado<zelta::ui::DBEdit>(conferente, "cxDBMaskEdit2", ds, QStringLiteral("TEMPO"));
  // The same mask as on cxDBMaskEdit1 in montaTransporte. The two fields are bound to different
  // columns, TEMPO here and TEMPO_VIAGEM there, so a change of the time format has to be made in
  // both places.
  cxDBMaskEdit2->setEditMask(QStringLiteral("!90:00;1;_"));
  c->addWidget(rotulo(conferente, tr("Conferente")));
  c->addWidget(DBTextConferente, 1);
  c->addWidget(lblTempoViagem);
  c->addWidget(cxDBMaskEdit2);
  g->addWidget(conferente, 2, 2, 1, 2);
  // Column 3 is the only one with a stretch factor, so the spare width of a wider window goes to
  // the truck's supplier box and the checker's block.
  g->setColumnStretch(3, 1);
  clientLayout()->addWidget(topo);
}

// Builds the weighing page and returns it; the constructor stores it and adds it as a tab. From
// top to bottom it holds the weight display, the rows of readings and the remarks.
QWidget* TCF_RecebimentoGadoDetalheRecebimento::montaPesagem() {
  auto* tab = new QWidget(PageControlPrincipal);
  tab->setObjectName(QStringLiteral("TabSheet_Pesagem"));
  auto* v = new QVBoxLayout(tab);
  auto* ds = &DS_Pesagem;

  pnlVisorPesagem = new zelta::ui::WeightDisplay(tab, QStringLiteral("pnlVisorPesagem"));
  // Works on a copy of the display's palette and changes just the Window role, to the form's own
  // text colour. The background thus contrasts with the form under light and dark themes alike.
  // The colour is read once, while the window is being built.
  QPalette fundo = pnlVisorPesagem->palette();
  fundo.setColor(QPalette::Window, palette().color(QPalette::WindowText));
  pnlVisorPesagem->setPalette(fundo);
  pnlVisorPesagem->captionLabel()->setObjectName(QStringLiteral("Label_VisorPesoBruto"));
  pnlVisorPesagem->setCaption(tr("Peso Bruto"));
  // This is the display's own label and not a new one. lblPesoBruto is a shortcut into
  // pnlVisorPesagem: it must not be deleted separately, and it is valid only while the display
  // exists.
  lblPesoBruto = pnlVisorPesagem->weightLabel();
  lblPesoBruto->setObjectName(QStringLiteral("lblPesoBruto"));
  // A placeholder that stands in the display until a weight is written to it.
  lblPesoBruto->setText(tr("Peso"));
  v->addWidget(pnlVisorPesagem);

  auto* pesos = new QWidget(tab);
  auto* g = new QGridLayout(pesos);
  b_PesoBruto = botao(pesos, "b_PesoBruto", QStyle::SP_CustomBase, tr("Ler o peso bruto"), tr("Peso &Bruto"));
  DBNumEdit1 = new zelta::ui::DBNumEdit(pesos, QStringLiteral("DBNumEdit1"));
  // Decimals and separator are set before bind, so the field is already configured when the data
  // source is attached. DBNumEdit2 and DBNumEdit4 follow the same order.
  DBNumEdit1->setDecimals(0);
  DBNumEdit1->setShowSeparator(false);
  DBNumEdit1->bind(ds, QStringLiteral("Peso Bruto"));
  DBDatePesoBruto = campoData(pesos, "DBDatePesoBruto", ds, QStringLiteral("Data Peso Bruto"), zelta::ui::DateEdit::Kind::Date);
  // The leading blanks are part of the text tr() looks up. Changing their number here without
  // changing the translation files would lose the translation of this caption.
  b_Tara = botao(pesos, "b_Tara", QStyle::SP_CustomBase, tr("Ler a tara"), tr("         &Tara"));
  DBNumEdit2 = new zelta::ui::DBNumEdit(pesos, QStringLiteral("DBNumEdit2"));
  DBNumEdit2->setDecimals(0);
  DBNumEdit2->setShowSeparator(false);
  DBNumEdit2->bind(ds, QStringLiteral("Tara"));
  DBDateTara = campoData(pesos, "DBDateTara", ds, QStringLiteral("Data Tara"), zelta::ui::DateEdit::Kind::Date);
  // The net weight is read from its own field; nothing in this window's layout code subtracts the
  // tare from the gross weight.
  DBTextLiquido = valor(pesos, "DBTextLiquido", ds, QStringLiteral("Peso Líquido"), 80);
  DBTextBalanceiro = valor(pesos, "DBTextBalanceiro", ds, QStringLiteral("Balanceiro"), 80);
  b_Pesagem = botao(pesos, "b_Pesagem", QStyle::SP_CustomBase, {}, tr(" Pesagem"));
  b_ImprimeTicket = botao(pesos, "b_ImprimeTicket", QStyle::SP_CustomBase, tr("Imprimir Ticket da Pesagem"), tr("Ticket"));
  // Each reading has its button, weight and date on one row, gross weight in row 0 and tare in row
  // 1, so a button stands beside the fields it belongs to.
  g->addWidget(b_PesoBruto, 0, 0);
  g->addWidget(DBNumEdit1, 0, 1);
  g->addWidget(DBDatePesoBruto, 0, 2);
  g->addWidget(b_Tara, 1, 0);
  g->addWidget(DBNumEdit2, 1, 1);
  g->addWidget(DBDateTara, 1, 2);
  g->addWidget(rotulo(pesos, tr("Líquido")), 2, 0);
  g->addWidget(DBTextLiquido, 2, 1);
  g->addWidget(b_Pesagem, 2, 2);
  g->addWidget(rotulo(pesos, tr("Balanceiro")), 3, 0);
  g->addWidget(DBTextBalanceiro, 3, 1);
  g->addWidget(b_ImprimeTicket, 3, 2);
  v->addWidget(pesos);

  auto* obs = new QGroupBox(tr("Observação"), tab);
  auto* o = new QVBoxLayout(obs);
  DBMemo1 = new zelta::ui::DBMemo(obs, QStringLiteral("DBMemo1"));
  // The one field on this page bound to DS_Recebimento instead of DS_Pesagem: the remark belongs
  // to the receipt, and editing it touches the receipt's record and not the weighing's.
  DBMemo1->bind(&DS_Recebimento, QStringLiteral("Observação"));
  DBMemo1->setMaximumHeight(70);
  o->addWidget(DBMemo1);
  v->addWidget(obs);
  // With the remarks limited to a height of 70, this stretch takes the remaining space and keeps
  // the blocks together at the top of the page.
  v->addStretch();
  return tab;
}

// Builds the transport page: the carrier in one panel and the trip in another, each of which can
// be hidden or disabled as a whole. All its bound fields use DS_Recebimento.
QWidget* TCF_RecebimentoGadoDetalheRecebimento::montaTransporte() {
  auto* tab = new QWidget(PageControlPrincipal);
  tab->setObjectName(QStringLiteral("TabSheet_Transporte"));
  auto* v = new QVBoxLayout(tab);
  auto* ds = &DS_Recebimento;

  Panel_Transportadora = new QWidget(tab);
  Panel_Transportadora->setObjectName(QStringLiteral("Panel_Transportadora"));
  auto* p6 = new QHBoxLayout(Panel_Transportadora);
  p6->setContentsMargins(0, 0, 0, 0);
  DBEditTransportadora =
      ligado<zelta::ui::DBEdit>(Panel_Transportadora, "DBEditTransportadora", ds, QStringLiteral("Transportadora"));
  SpeedButton_Transportadora = pesquisa(Panel_Transportadora, "SpeedButton_Transportadora", tr("Pesquisa Transportadora"));
  DBTextRazaoSocial = valor(Panel_Transportadora, "DBTextRazaoSocial", ds, QStringLiteral("Razão Social"), 80);
  p6->addWidget(rotulo(Panel_Transportadora, tr("Transportadora")));
  p6->addWidget(DBEditTransportadora);
  p6->addWidget(SpeedButton_Transportadora);
  p6->addWidget(DBTextRazaoSocial, 1);
  v->addWidget(Panel_Transportadora);

  Panel_Viagem = new QWidget(tab);
  Panel_Viagem->setObjectName(QStringLiteral("Panel_Viagem"));
  auto* g = new QGridLayout(Panel_Viagem);
  g->setContentsMargins(0, 0, 0, 0);
  // The widgets are created first and placed in the grid further down. Unless told otherwise, Qt
  // moves the focus in the order of creation, so reordering these lines can change what the Tab
  // key does even when the picture stays the same.
  edtMotorista = ligado<zelta::ui::DBEdit>(Panel_Viagem, "edtMotorista", ds, QStringLiteral("CODIGO_MOTORISTA"));
  SpeedButton_Motorista = pesquisa(Panel_Viagem, "SpeedButton_Motorista");
  edtNomeMotorista = ligado<zelta::ui::DBEdit>(Panel_Viagem, "edtNomeMotorista", ds, QStringLiteral("Motorista"));
  AdrockDBMaskEdit1 = ligado<zelta::ui::DBEdit>(Panel_Viagem, "AdrockDBMaskEdit1", ds, QStringLiteral("Placa"));
  maiusculas(AdrockDBMaskEdit1);
  DBEditUFPlaca = ligado<zelta::ui::DBEdit>(Panel_Viagem, "DBEditUFPlaca", ds, QStringLiteral("UF Placa"));
  maiusculas(DBEditUFPlaca);
  DBNumEdit4 = new zelta::ui::DBNumEdit(Panel_Viagem, QStringLiteral("DBNumEdit4"));
  DBNumEdit4->setDecimals(0);
  DBNumEdit4->setShowSeparator(false);
  DBNumEdit4->bind(ds, QStringLiteral("Codigo Frota"));
  SpeedButton_Frota = pesquisa(Panel_Viagem, "SpeedButton_Frota");
  DBTextFrota = valor(Panel_Viagem, "DBTextFrota", ds, QStringLiteral("Descrição Frota"), 80);
  DBEditMeioTransporte = ligado<zelta::ui::DBEdit>(Panel_Viagem, "DBEditMeioTransporte", ds, QStringLiteral("MEIO_TRANSPORTE"));
  maiusculas(DBEditMeioTransporte);
  DBTextKm = valor(Panel_Viagem, "DBTextKm", ds, QStringLiteral("KM Recebimento"), 80);
  // Loading and arrival use the DateTime kind, while the issue date and the two weighing dates in
  // this window use Date.
  DBDateEmbarque =
      campoData(Panel_Viagem, "DBDateEmbarque", ds, QStringLiteral("Data Embarque"), zelta::ui::DateEdit::Kind::DateTime);
  DBDateChegada = campoData(Panel_Viagem, "DBDateChegada", ds, QStringLiteral("Chegada"), zelta::ui::DateEdit::Kind::DateTime);
  cxDBMaskEdit1 = ligado<zelta::ui::DBEdit>(Panel_Viagem, "cxDBMaskEdit1", ds, QStringLiteral("TEMPO_VIAGEM"));
  cxDBMaskEdit1->setEditMask(QStringLiteral("!90:00;1;_"));
  DBEditMinuta = ligado<zelta::ui::DBEdit>(Panel_Viagem, "DBEditMinuta", ds, QStringLiteral("Minuta"));

  pnlCarimbo = new QFrame(Panel_Viagem);
  pnlCarimbo->setObjectName(QStringLiteral("pnlCarimbo"));
  pnlCarimbo->setFrameShape(QFrame::Panel);
  // A plain frame lets its parent's background show through. With the fill on, the panel paints
  // its own Window colour behind the two white labels.
  pnlCarimbo->setAutoFillBackground(true);
  auto* carimbo = new QHBoxLayout(pnlCarimbo);
  auto* tituloCarimbo = rotulo(pnlCarimbo, tr("Carimbo"));
  DBTextCarimbo = new zelta::ui::DBText(pnlCarimbo, QStringLiteral("DBTextCarimbo"));
  DBTextCarimbo->bind(ds, QStringLiteral("CARIMBO_RECEPCAO"));
  // The font is copied from the label and only made bold, so the family and size in use are kept.
  QFont negrito = DBTextCarimbo->font();
  negrito.setBold(true);
  DBTextCarimbo->setFont(negrito);
  // The cast gives both list entries the type QLabel*; a braced list with two different pointer
  // types would not compile in this loop.
  for (QLabel* l : {tituloCarimbo, static_cast<QLabel*>(DBTextCarimbo)}) {
    // Each label starts from its own palette and changes only the text colour, so its other
    // colours stay as they were.
    QPalette branco = l->palette();
    branco.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(branco);
  }
  carimbo->addWidget(tituloCarimbo);
  carimbo->addWidget(DBTextCarimbo, 1);

  // The row counter moves on in the last call of each row, where r++ still places that widget in
  // the current row. The driver is row 0, the plate row 1, the fleet row 2, and so on to the
  // travel time in row 6. A widget added after an r++ falls into the next row, so new cells go
  // before it.
  int r = 0;
  g->addWidget(rotulo(Panel_Viagem, tr("Motorista")), r, 0);
  g->addWidget(edtMotorista, r, 1);
  g->addWidget(SpeedButton_Motorista, r, 2);
  g->addWidget(edtNomeMotorista, r++, 3, 1, 3);
  g->addWidget(rotulo(Panel_Viagem, tr("Placa / UF")), r, 0);
  g->addWidget(AdrockDBMaskEdit1, r, 1);
  g->addWidget(DBEditUFPlaca, r, 3);
  g->addWidget(pnlCarimbo, r++, 4, 1, 2);
  g->addWidget(rotulo(Panel_Viagem, tr("Tipo Frota")), r, 0);
  g->addWidget(DBNumEdit4, r, 1);
  g->addWidget(SpeedButton_Frota, r, 2);
  g->addWidget(DBTextFrota, r++, 3, 1, 3);
  g->addWidget(rotulo(Panel_Viagem, tr("Meio de Transporte")), r, 0);
  g->addWidget(DBEditMeioTransporte, r++, 1);
  g->addWidget(rotulo(Panel_Viagem, tr("Distância Percorrida")), r, 0);
  g->addWidget(DBTextKm, r, 1);
  g->addWidget(rotulo(Panel_Viagem, tr("Km")), r++, 2);
  g->addWidget(rotulo(Panel_Viagem, tr("Embarque")), r, 0);
  g->addWidget(DBDateEmbarque, r, 1);
  g->addWidget(rotulo(Panel_Viagem, tr("Chegada")), r, 3);
  g->addWidget(DBDateChegada, r++, 4);
  g->addWidget(rotulo(Panel_Viagem, tr("Tempo de Viagem")), r, 0);
  g->addWidget(cxDBMaskEdit1, r, 1);
  g->addWidget(rotulo(Panel_Viagem, tr("Minuta")), r, 3);
  g->addWidget(DBEditMinuta, r++, 4);
  // Column 5 holds no widget of its own, only the ends of the driver's name, the stamp and the
  // fleet description. Spare width goes to those three, and the short code fields don't grow with
  // the window.
  g->setColumnStretch(5, 1);
  v->addWidget(Panel_Viagem);
  v->addStretch();
  return tab;
}

// Builds the items page: the three action buttons above a grid of the received items, and a menu
// with the same three actions.
QWidget* TCF_RecebimentoGadoDetalheRecebimento::montaItens() {
  auto* tab = new QWidget(PageControlPrincipal);
  tab->setObjectName(QStringLiteral("TabSheet_Itens"));
  auto* v = new QVBoxLayout(tab);
  auto* grupo = new QGroupBox(tr("Itens Recebidos"), tab);
  auto* g = new QVBoxLayout(grupo);
  auto* botoes = new QHBoxLayout();
  b_IncluiItem =
      botao(grupo, "b_IncluiItem", QStyle::SP_CustomBase, tr("Inclui Item no Controle de Recebimento do Gado"), tr("Incluir"));
  b_AlteraItem =
      botao(grupo, "b_AlteraItem", QStyle::SP_CustomBase, tr("Altera Item no Controle de Recebimento do Gado"), tr("Alterar"));
  b_ExcluiItem =
      botao(grupo, "b_ExcluiItem", QStyle::SP_CustomBase, tr("Exclui Item no Controle de Recebimento do Gado"), tr("Excluir"));
  for (auto* b : {b_IncluiItem, b_AlteraItem, b_ExcluiItem}) botoes->addWidget(b);
  botoes->addStretch();
  DBGridItens = new zelta::ui::DBGrid(grupo, QStringLiteral("DBGridItens"));
  DBGridItens->setDataSource(&DS_Item);
  // Cells can't be typed in; the page offers adding, changing and deleting through the buttons and
  // the menu instead.
  DBGridItens->setReadOnly(true);
  // The first text is the field's name in the data set and must stay untranslated; the second is
  // the heading the user sees, which goes through tr().
  DBGridItens->addColumn(QStringLiteral("Código Espécie"), tr("Código"));
  DBGridItens->addColumn(QStringLiteral("Espécie"), tr("Espécie"));
  DBGridItens->addColumn(QStringLiteral("Quantidade"), tr("Quantidade"));
  // The menu's parent is the window and not the grid, so it lives as long as the window does.
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  // The menu owns the actions it returns, and the members only point to them. The "&" marks the
  // access keys A, M and E, which have to stay different from each other within this menu.
  Adiciona = PopupMenu3->addAction(tr("&Adiciona"));
  Adiciona->setObjectName(QStringLiteral("Adiciona"));
  Modifica = PopupMenu3->addAction(tr("&Modifica"));
  Modifica->setObjectName(QStringLiteral("Modifica"));
  Exclui = PopupMenu3->addAction(tr("&Exclui"));
  Exclui->setObjectName(QStringLiteral("Exclui"));
  g->addLayout(botoes);
  // The grid takes the spare height inside the box, and the box takes that of the page, so a
  // taller window shows more rows.
  g->addWidget(DBGridItens, 1);
  v->addWidget(grupo, 1);
  return tab;
}

}  // namespace zelta::truck_receipt
