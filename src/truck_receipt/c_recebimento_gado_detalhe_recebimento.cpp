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

zelta::ui::DBDateEdit* campoData(QWidget* parent, const char* nome, zelta::ui::DataSource* ds, const QString& campo,
                            zelta::ui::DateEdit::Kind tipo) {
  auto* d = new zelta::ui::DBDateEdit(parent, QString::fromLatin1(nome), tipo);
  d->bind(ds, campo);
  return d;
}

zelta::ui::SpeedButton* pesquisa(QWidget* parent, const char* nome, const QString& dica = {}) {
  auto* b = botao(parent, nome, QStyle::SP_CustomBase, dica, QStringLiteral("..."));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Plates, plate states and transport modes are written in capitals, whatever the keyboard says.
void maiusculas(zelta::ui::DBEdit* e) {
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    if (t == t.toUpper()) return;
    const int cursor = e->cursorPosition();
    e->setText(t.toUpper());
    e->setCursorPosition(cursor);
  });
}

}  // namespace

TCF_RecebimentoGadoDetalheRecebimento::TCF_RecebimentoGadoDetalheRecebimento(QWidget* parent)
    : TF_DetailGrid5(parent),
      DS_Recebimento(this, QStringLiteral("DS_Recebimento")),
      DS_Pesagem(this, QStringLiteral("DS_Pesagem")),
      Q_Item(zelta::framework::appDatabase(), QStringLiteral("Q_Item"), this),
      DS_Item(this, QStringLiteral("DS_Item")),
      Q_Funcionario(zelta::framework::appDatabase(), QStringLiteral("Q_Funcionario"), this) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimento"));
  setWindowTitle(tr("Controle Recebimento Gado"));
  criarQItem(Q_Item, Upd_Item);
  DS_Item.setDataSet(&Q_Item);
  Q_Funcionario.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_funcionario.sql"));

  b_Configuracao = addToolButton(QStringLiteral("b_Configuracao"), QStyle::SP_ComputerIcon);
  b_Configuracao->setText(tr("Configurar"));
  b_Configuracao->setEnabled(false);
  RDprint1 = new zelta::report::MatrixReport(QStringLiteral("RDprint1"), this);

  montaCabecalho();
  PageControl1 = new QTabWidget(Panel_Client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet_Pesagem = montaPesagem();
  TabSheet_Transporte = montaTransporte();
  TabSheet_Itens = montaItens();
  PageControl1->addTab(TabSheet_Pesagem, tr("Pesagem"));
  PageControl1->addTab(TabSheet_Transporte, tr("Transporte"));
  PageControl1->addTab(TabSheet_Itens, tr("Itens"));
  clientLayout()->addWidget(PageControl1, 1);
  FirstTabField = AdrockDBDateTimeEdit1;
  // Wide enough for the two supplier boxes side by side with their codes and names whole.
  resize(1000, 680);
}

void TCF_RecebimentoGadoDetalheRecebimento::montaCabecalho() {
  auto* ds = &DS_Recebimento;
  QWidget* topo = new QWidget(Panel_Client);
  auto* g = new QGridLayout(topo);
  g->setContentsMargins(0, 0, 0, 0);
  AdrockDBDateTimeEdit1 = campoData(topo, "AdrockDBDateTimeEdit1", ds, QStringLiteral("Data Emissão"), zelta::ui::DateEdit::Kind::Date);
  g->addWidget(rotulo(topo, tr("Data")), 0, 0);
  g->addWidget(AdrockDBDateTimeEdit1, 0, 1);

  GroupBox_FornecedorOC = new QGroupBox(tr("Fornecedor Ordem de Compra (Faturamento)"), topo);
  GroupBox_FornecedorOC->setObjectName(QStringLiteral("GroupBox_FornecedorOC"));
  auto* oc = new QGridLayout(GroupBox_FornecedorOC);
  DBEditPecuaristaOC = ligado<zelta::ui::DBEdit>(GroupBox_FornecedorOC, "DBEditPecuaristaOC", ds, QStringLiteral("CODIGO_PECUARISTA_OC"));
  DBTextPecuaristaOC = valor(GroupBox_FornecedorOC, "DBTextPecuaristaOC", ds, QStringLiteral("NOME_PECURAISTA_OC"), 80);
  DBEditPropriedadeOC = ligado<zelta::ui::DBEdit>(GroupBox_FornecedorOC, "DBEditPropriedadeOC", ds, QStringLiteral("ID_PROPRIEDADE_RURAL_OC"));
  DBTextPropriedadeOC = valor(GroupBox_FornecedorOC, "DBTextPropriedadeOC", ds, QStringLiteral("DESCRICAO_PROPRIEDADE_OC"), 80);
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
  DBCheckBoxFornecedor =
      new zelta::ui::DBCheckBox(tr("Fornecedor Diferente da Ordem de Compra"), pnlPecuarista, QStringLiteral("DBCheckBoxFornecedor"));
  DBCheckBoxFornecedor->bind(ds, QStringLiteral("PECUARISTA_PRINCIPAL"));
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

  Panel2 = new QWidget(topo);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  DBEdit3 = ligado<zelta::ui::DBEdit>(Panel2, "DBEdit3", ds, QStringLiteral("Código Pesagem Gado"));
  SpeedButton_PesagemGado = pesquisa(Panel2, "SpeedButton_PesagemGado");
  DBTextPlacaPesagem = valor(Panel2, "DBTextPlacaPesagem", ds, QStringLiteral("Placa"), 80);
  p2->addWidget(rotulo(Panel2, tr("Pesagem")));
  p2->addWidget(DBEdit3);
  p2->addWidget(SpeedButton_PesagemGado);
  p2->addWidget(DBTextPlacaPesagem, 1);
  g->addWidget(Panel2, 2, 0, 1, 2);

  QWidget* conferente = new QWidget(topo);
  auto* c = new QHBoxLayout(conferente);
  c->setContentsMargins(0, 0, 0, 0);
  DBTextConferente = valor(conferente, "DBTextConferente", ds, QStringLiteral("Conferente"), 80);
  lblTempoViagem = rotulo(conferente, tr("Tempo Viagem"));
  lblTempoViagem->setObjectName(QStringLiteral("lblTempoViagem"));
  cxDBMaskEdit2 = ligado<zelta::ui::DBEdit>(conferente, "cxDBMaskEdit2", ds, QStringLiteral("TEMPO"));
  cxDBMaskEdit2->setEditMask(QStringLiteral("!90:00;1;_"));
  c->addWidget(rotulo(conferente, tr("Conferente")));
  c->addWidget(DBTextConferente, 1);
  c->addWidget(lblTempoViagem);
  c->addWidget(cxDBMaskEdit2);
  g->addWidget(conferente, 2, 2, 1, 2);
  g->setColumnStretch(3, 1);
  clientLayout()->addWidget(topo);
}

QWidget* TCF_RecebimentoGadoDetalheRecebimento::montaPesagem() {
  auto* tab = new QWidget(PageControl1);
  tab->setObjectName(QStringLiteral("TabSheet_Pesagem"));
  auto* v = new QVBoxLayout(tab);
  auto* ds = &DS_Pesagem;

  pnlVisorPesagem = new zelta::ui::WeightDisplay(tab, QStringLiteral("pnlVisorPesagem"));
  QPalette fundo = pnlVisorPesagem->palette();
  fundo.setColor(QPalette::Window, palette().color(QPalette::WindowText));
  pnlVisorPesagem->setPalette(fundo);
  pnlVisorPesagem->captionLabel()->setObjectName(QStringLiteral("Label_VisorPesoBruto"));
  pnlVisorPesagem->setCaption(tr("Peso Bruto"));
  lblPesoBruto = pnlVisorPesagem->weightLabel();
  lblPesoBruto->setObjectName(QStringLiteral("lblPesoBruto"));
  lblPesoBruto->setText(tr("Peso"));
  v->addWidget(pnlVisorPesagem);

  auto* pesos = new QWidget(tab);
  auto* g = new QGridLayout(pesos);
  b_PesoBruto = botao(pesos, "b_PesoBruto", QStyle::SP_CustomBase, tr("Ler o peso bruto"), tr("Peso &Bruto"));
  DBNumEdit1 = new zelta::ui::DBNumEdit(pesos, QStringLiteral("DBNumEdit1"));
  DBNumEdit1->setDecimals(0);
  DBNumEdit1->setShowSeparator(false);
  DBNumEdit1->bind(ds, QStringLiteral("Peso Bruto"));
  AdrockDBDateTimeEdit2 = campoData(pesos, "AdrockDBDateTimeEdit2", ds, QStringLiteral("Data Peso Bruto"), zelta::ui::DateEdit::Kind::Date);
  b_Tara = botao(pesos, "b_Tara", QStyle::SP_CustomBase, tr("Ler a tara"), tr("         &Tara"));
  DBNumEdit2 = new zelta::ui::DBNumEdit(pesos, QStringLiteral("DBNumEdit2"));
  DBNumEdit2->setDecimals(0);
  DBNumEdit2->setShowSeparator(false);
  DBNumEdit2->bind(ds, QStringLiteral("Tara"));
  AdrockDBDateTimeEdit3 = campoData(pesos, "AdrockDBDateTimeEdit3", ds, QStringLiteral("Data Tara"), zelta::ui::DateEdit::Kind::Date);
  DBTextLiquido = valor(pesos, "DBTextLiquido", ds, QStringLiteral("Peso Líquido"), 80);
  DBTextBalanceiro = valor(pesos, "DBTextBalanceiro", ds, QStringLiteral("Balanceiro"), 80);
  b_Pesagem = botao(pesos, "b_Pesagem", QStyle::SP_CustomBase, {}, tr(" Pesagem"));
  SpeedButton8 = botao(pesos, "SpeedButton8", QStyle::SP_CustomBase, tr("Imprimir Ticket da Pesagem"), tr("Ticket"));
  g->addWidget(b_PesoBruto, 0, 0);
  g->addWidget(DBNumEdit1, 0, 1);
  g->addWidget(AdrockDBDateTimeEdit2, 0, 2);
  g->addWidget(b_Tara, 1, 0);
  g->addWidget(DBNumEdit2, 1, 1);
  g->addWidget(AdrockDBDateTimeEdit3, 1, 2);
  g->addWidget(rotulo(pesos, tr("Líquido")), 2, 0);
  g->addWidget(DBTextLiquido, 2, 1);
  g->addWidget(b_Pesagem, 2, 2);
  g->addWidget(rotulo(pesos, tr("Balanceiro")), 3, 0);
  g->addWidget(DBTextBalanceiro, 3, 1);
  g->addWidget(SpeedButton8, 3, 2);
  v->addWidget(pesos);

  auto* obs = new QGroupBox(tr("Observação"), tab);
  auto* o = new QVBoxLayout(obs);
  DBMemo1 = new zelta::ui::DBMemo(obs, QStringLiteral("DBMemo1"));
  DBMemo1->bind(&DS_Recebimento, QStringLiteral("Observação"));
  DBMemo1->setMaximumHeight(70);
  o->addWidget(DBMemo1);
  v->addWidget(obs);
  v->addStretch();
  return tab;
}

QWidget* TCF_RecebimentoGadoDetalheRecebimento::montaTransporte() {
  auto* tab = new QWidget(PageControl1);
  tab->setObjectName(QStringLiteral("TabSheet_Transporte"));
  auto* v = new QVBoxLayout(tab);
  auto* ds = &DS_Recebimento;

  Panel6 = new QWidget(tab);
  Panel6->setObjectName(QStringLiteral("Panel6"));
  auto* p6 = new QHBoxLayout(Panel6);
  p6->setContentsMargins(0, 0, 0, 0);
  DBEdit8 = ligado<zelta::ui::DBEdit>(Panel6, "DBEdit8", ds, QStringLiteral("Transportadora"));
  SpeedButton_Transportadora = pesquisa(Panel6, "SpeedButton_Transportadora", tr("Pesquisa Transportadora"));
  DBTextRazaoSocial = valor(Panel6, "DBTextRazaoSocial", ds, QStringLiteral("Razão Social"), 80);
  p6->addWidget(rotulo(Panel6, tr("Transportadora")));
  p6->addWidget(DBEdit8);
  p6->addWidget(SpeedButton_Transportadora);
  p6->addWidget(DBTextRazaoSocial, 1);
  v->addWidget(Panel6);

  Panel7 = new QWidget(tab);
  Panel7->setObjectName(QStringLiteral("Panel7"));
  auto* g = new QGridLayout(Panel7);
  g->setContentsMargins(0, 0, 0, 0);
  edtMotorista = ligado<zelta::ui::DBEdit>(Panel7, "edtMotorista", ds, QStringLiteral("CODIGO_MOTORISTA"));
  SpeedButton_Motorista = pesquisa(Panel7, "SpeedButton_Motorista");
  edtNomeMotorista = ligado<zelta::ui::DBEdit>(Panel7, "edtNomeMotorista", ds, QStringLiteral("Motorista"));
  AdrockDBMaskEdit1 = ligado<zelta::ui::DBEdit>(Panel7, "AdrockDBMaskEdit1", ds, QStringLiteral("Placa"));
  maiusculas(AdrockDBMaskEdit1);
  DBEdit9 = ligado<zelta::ui::DBEdit>(Panel7, "DBEdit9", ds, QStringLiteral("UF Placa"));
  maiusculas(DBEdit9);
  DBNumEdit4 = new zelta::ui::DBNumEdit(Panel7, QStringLiteral("DBNumEdit4"));
  DBNumEdit4->setDecimals(0);
  DBNumEdit4->setShowSeparator(false);
  DBNumEdit4->bind(ds, QStringLiteral("Codigo Frota"));
  SpeedButton_Frota = pesquisa(Panel7, "SpeedButton_Frota");
  DBTextFrota = valor(Panel7, "DBTextFrota", ds, QStringLiteral("Descrição Frota"), 80);
  DBEdit4 = ligado<zelta::ui::DBEdit>(Panel7, "DBEdit4", ds, QStringLiteral("MEIO_TRANSPORTE"));
  maiusculas(DBEdit4);
  DBTextKm = valor(Panel7, "DBTextKm", ds, QStringLiteral("KM Recebimento"), 80);
  AdrockDBDateTimeEdit5 = campoData(Panel7, "AdrockDBDateTimeEdit5", ds, QStringLiteral("Data Embarque"), zelta::ui::DateEdit::Kind::DateTime);
  AdrockDBDateTimeEdit6 = campoData(Panel7, "AdrockDBDateTimeEdit6", ds, QStringLiteral("Chegada"), zelta::ui::DateEdit::Kind::DateTime);
  cxDBMaskEdit1 = ligado<zelta::ui::DBEdit>(Panel7, "cxDBMaskEdit1", ds, QStringLiteral("TEMPO_VIAGEM"));
  cxDBMaskEdit1->setEditMask(QStringLiteral("!90:00;1;_"));
  DBEdit7 = ligado<zelta::ui::DBEdit>(Panel7, "DBEdit7", ds, QStringLiteral("Minuta"));

  pnlCarimbo = new QFrame(Panel7);
  pnlCarimbo->setObjectName(QStringLiteral("pnlCarimbo"));
  pnlCarimbo->setFrameShape(QFrame::Panel);
  pnlCarimbo->setAutoFillBackground(true);
  auto* carimbo = new QHBoxLayout(pnlCarimbo);
  auto* tituloCarimbo = rotulo(pnlCarimbo, tr("Carimbo"));
  DBTextCarimbo = new zelta::ui::DBText(pnlCarimbo, QStringLiteral("DBTextCarimbo"));
  DBTextCarimbo->bind(ds, QStringLiteral("CARIMBO_RECEPCAO"));
  QFont negrito = DBTextCarimbo->font();
  negrito.setBold(true);
  DBTextCarimbo->setFont(negrito);
  for (QLabel* l : {tituloCarimbo, static_cast<QLabel*>(DBTextCarimbo)}) {
    QPalette branco = l->palette();
    branco.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(branco);
  }
  carimbo->addWidget(tituloCarimbo);
  carimbo->addWidget(DBTextCarimbo, 1);

  int r = 0;
  g->addWidget(rotulo(Panel7, tr("Motorista")), r, 0);
  g->addWidget(edtMotorista, r, 1);
  g->addWidget(SpeedButton_Motorista, r, 2);
  g->addWidget(edtNomeMotorista, r++, 3, 1, 3);
  g->addWidget(rotulo(Panel7, tr("Placa / UF")), r, 0);
  g->addWidget(AdrockDBMaskEdit1, r, 1);
  g->addWidget(DBEdit9, r, 3);
  g->addWidget(pnlCarimbo, r++, 4, 1, 2);
  g->addWidget(rotulo(Panel7, tr("Tipo Frota")), r, 0);
  g->addWidget(DBNumEdit4, r, 1);
  g->addWidget(SpeedButton_Frota, r, 2);
  g->addWidget(DBTextFrota, r++, 3, 1, 3);
  g->addWidget(rotulo(Panel7, tr("Meio de Transporte")), r, 0);
  g->addWidget(DBEdit4, r++, 1);
  g->addWidget(rotulo(Panel7, tr("Distância Percorrida")), r, 0);
  g->addWidget(DBTextKm, r, 1);
  g->addWidget(rotulo(Panel7, tr("Km")), r++, 2);
  g->addWidget(rotulo(Panel7, tr("Embarque")), r, 0);
  g->addWidget(AdrockDBDateTimeEdit5, r, 1);
  g->addWidget(rotulo(Panel7, tr("Chegada")), r, 3);
  g->addWidget(AdrockDBDateTimeEdit6, r++, 4);
  g->addWidget(rotulo(Panel7, tr("Tempo de Viagem")), r, 0);
  g->addWidget(cxDBMaskEdit1, r, 1);
  g->addWidget(rotulo(Panel7, tr("Minuta")), r, 3);
  g->addWidget(DBEdit7, r++, 4);
  g->setColumnStretch(5, 1);
  v->addWidget(Panel7);
  v->addStretch();
  return tab;
}

QWidget* TCF_RecebimentoGadoDetalheRecebimento::montaItens() {
  auto* tab = new QWidget(PageControl1);
  tab->setObjectName(QStringLiteral("TabSheet_Itens"));
  auto* v = new QVBoxLayout(tab);
  auto* grupo = new QGroupBox(tr("Itens Recebidos"), tab);
  auto* g = new QVBoxLayout(grupo);
  auto* botoes = new QHBoxLayout();
  b_IncluiItem = botao(grupo, "b_IncluiItem", QStyle::SP_CustomBase, tr("Inclui Item no Controle de Recebimento do Gado"), tr("Incluir"));
  b_AlteraItem = botao(grupo, "b_AlteraItem", QStyle::SP_CustomBase, tr("Altera Item no Controle de Recebimento do Gado"), tr("Alterar"));
  b_ExcluiItem = botao(grupo, "b_ExcluiItem", QStyle::SP_CustomBase, tr("Exclui Item no Controle de Recebimento do Gado"), tr("Excluir"));
  for (auto* b : {b_IncluiItem, b_AlteraItem, b_ExcluiItem}) botoes->addWidget(b);
  botoes->addStretch();
  DBGrid3 = new zelta::ui::DBGrid(grupo, QStringLiteral("DBGrid3"));
  DBGrid3->setDataSource(&DS_Item);
  DBGrid3->setReadOnly(true);
  DBGrid3->addColumn(QStringLiteral("Código Espécie"), tr("Código"));
  DBGrid3->addColumn(QStringLiteral("Espécie"), tr("Espécie"));
  DBGrid3->addColumn(QStringLiteral("Quantidade"), tr("Quantidade"));
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  Adiciona = PopupMenu3->addAction(tr("&Adiciona"));
  Adiciona->setObjectName(QStringLiteral("Adiciona"));
  Modifica = PopupMenu3->addAction(tr("&Modifica"));
  Modifica->setObjectName(QStringLiteral("Modifica"));
  Exclui = PopupMenu3->addAction(tr("&Exclui"));
  Exclui->setObjectName(QStringLiteral("Exclui"));
  g->addLayout(botoes);
  g->addWidget(DBGrid3, 1);
  v->addWidget(grupo, 1);
  return tab;
}

}  // namespace zelta::truck_receipt
