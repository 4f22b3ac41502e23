/*
 * Builds the order detail window: it prepares the queries, then creates a header over three tabs.
 * The constructor sets up SQL, update statements and field formats first, then calls
 * montaCabecalho and the three tab builders, which fill the member pointers that other code uses.
 * The tabs share small helpers that lay out an action row, a read-only grid and, on two of them, a
 * row of totals. Data reaches the controls by field name through the data sources, so field names
 * here must match the SQL. No button or menu action is connected to a handler here.
 */
#include "receiving/c_recebimento_gado_detalhe.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_text.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/speed_button.h"
#include "receiving/q_pesagem.h"

namespace zelta::receiving {
using zelta::framework::botao;
using zelta::framework::rotulo;
using zelta::framework::valor;

namespace {

// The captions of this screen stand right beside the values they name.
const Qt::Alignment kADireita = Qt::AlignRight | Qt::AlignVCenter;

// A grid's pop-up menu with the three record actions and their keys (while the grid has focus).
QMenu* menuGrade(QWidget* owner, const QString& name, QAction** adiciona = nullptr, QAction** modifica = nullptr,
                 QAction** exclui = nullptr) {
  // The menu belongs to the owner and the actions belong to the menu, so deleting the owner frees
  // them all.
  auto* menu = new QMenu(owner);
  menu->setObjectName(name);
  auto item = [&](const QString& texto, const QKeySequence& tecla) {
    auto* a = new QAction(texto, menu);
    a->setShortcut(tecla);
    // WidgetShortcut limits a key to the focused widget that holds the action. The three tab menus
    // use the same Insert, Return and Ctrl+Delete keys, and a window-wide context would make them
    // ambiguous.
    a->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(a);
    return a;
  };
  // This is a free function with no tr() of its own, so the translation context is spelled out. It
  // has to equal the full class name, or the captions stop finding their translations.
  QAction* a =
      item(QCoreApplication::translate("zelta::receiving::TCF_RecebimentoGadoDetalhe", "Adiciona"), QKeySequence(Qt::Key_Insert));
  QAction* m =
      item(QCoreApplication::translate("zelta::receiving::TCF_RecebimentoGadoDetalhe", "Modifica"), QKeySequence(Qt::Key_Return));
  QAction* e = item(QCoreApplication::translate("zelta::receiving::TCF_RecebimentoGadoDetalhe", "Exclui"),
                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
  // The output pointers are optional. A caller that passes none, as for PopupMenu4 and PopupMenu5,
  // can still reach the actions through the menu, in the order Adiciona, Modifica, Exclui.
  if (adiciona) *adiciona = a;
  if (modifica) *modifica = m;
  if (exclui) *exclui = e;
  return menu;
}

// A tab of the detail: its record actions in a row above a read-only grid of whole rows, and a
// row of totals below it.
QWidget* novaAba(QWidget* parent, const QString& nome, QVBoxLayout*& v) {
  auto* aba = new QWidget(parent);
  aba->setObjectName(nome);
  // The layout goes back through v because the caller adds the parts itself: the order of its
  // calls decides what stands above what.
  v = new QVBoxLayout(aba);
  return aba;
}

// One button of an action row. botao is the address of the window's member pointer, which
// linhaDeAcoes fills in; nome becomes the object name, and dica is the untranslated hint, marked
// with QT_TR_NOOP where the table is written.
struct Acao {
  zelta::ui::SpeedButton** botao;
  const char* nome;
  const char* dica;
  QStyle::StandardPixmap icone;
};

// Creates the buttons in the order of the list and stores each through its botao address. Until
// this has run for a tab, that tab's button members hold no valid pointer.
void linhaDeAcoes(QWidget* aba, QVBoxLayout* v, std::initializer_list<Acao> acoes) {
  auto* botoes = new QHBoxLayout();
  for (const Acao& a : acoes) {
    *a.botao = botao(aba, QString::fromLatin1(a.nome), a.icone,
                     QCoreApplication::translate("zelta::receiving::TCF_RecebimentoGadoDetalhe", a.dica));
    botoes->addWidget(*a.botao);
  }
  // The stretch takes the spare width, so the buttons stay together at the left.
  botoes->addStretch();
  v->addLayout(botoes);
}

// Makes a grid that shows records without editing them in place and selects whole rows. It adds
// neither columns nor the grid's place in the layout; both are left to the caller.
zelta::ui::DBGrid* gradeDeLinhas(QWidget* aba, const char* nome, zelta::ui::DataSource* ds) {
  auto* g = new zelta::ui::DBGrid(aba, QString::fromLatin1(nome));
  g->setDataSource(ds);
  g->setReadOnly(true);
  g->setRowSelect(true);
  return g;
}

// One caption and value pair of a totals row. campo is the field read from the totals query, nome
// the object name of the value label, and alvo the address of the member that receives the label.
struct Total {
  const char* rotulo;
  const char* campo;
  QString nome;
  zelta::ui::DBText** alvo;
};

// Lays caption and value pairs side by side, each value with the same width largura and aligned
// right. The figures come ready from the totals data source; nothing is added up here from the
// rows of the grid.
void linhaDeTotais(QWidget* aba, QVBoxLayout* v, zelta::ui::DataSource* ds, int largura, std::initializer_list<Total> totais) {
  auto* linha = new QHBoxLayout();
  for (const Total& t : totais) {
    linha->addWidget(
        rotulo(aba, QCoreApplication::translate("zelta::receiving::TCF_RecebimentoGadoDetalhe", t.rotulo), {}, kADireita));
    *t.alvo = valor(aba, t.nome, ds, QString::fromUtf8(t.campo), largura);
    (*t.alvo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linha->addWidget(*t.alvo);
  }
  // Without this stretch the spare width would be shared among the captions and values, pulling
  // them apart.
  linha->addStretch();
  v->addLayout(linha);
}

}  // namespace

// Members are built before the body runs, so the data sources can take the addresses of their
// queries here. DS_OrdemCompra is the exception: it starts with no dataset, because the order it
// shows belongs to the list, and it has to be given one before the header can show anything.
TCF_RecebimentoGadoDetalhe::TCF_RecebimentoGadoDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent),
      DS_OrdemCompra(this, QStringLiteral("DS_OrdemCompra")),
      Q_Recebimento(zelta::framework::appDatabase(), QStringLiteral("Q_Recebimento"), this),
      DS_Recebimento(&Q_Recebimento, this, QStringLiteral("DS_Recebimento")),
      Q_Total_Recebimento(zelta::framework::appDatabase(), QStringLiteral("Q_Total_Recebimento"), this),
      DS_Total_Recebimento(&Q_Total_Recebimento, this, QStringLiteral("DS_Total_Recebimento")),
      Q_Consulta_Acerto(zelta::framework::appDatabase(), QStringLiteral("Q_Consulta_Acerto"), this),
      Q_Parametro(zelta::framework::appDatabase(), QStringLiteral("Q_Parametro"), this),
      Q_VerificaSituacao(zelta::framework::appDatabase(), QStringLiteral("Q_VerificaSituacao"), this),
      Q_Pesagem(zelta::framework::appDatabase(), QStringLiteral("Q_Pesagem"), this),
      DS_Pesagem(&Q_Pesagem, this, QStringLiteral("DS_Pesagem")),
      Q_NotaFiscal(zelta::framework::appDatabase(), QStringLiteral("Q_NotaFiscal"), this),
      DS_NotaFiscal(&Q_NotaFiscal, this, QStringLiteral("DS_NotaFiscal")),
      Q_TotalNota(zelta::framework::appDatabase(), QStringLiteral("Q_TotalNota"), this),
      DS_TotalNota(&Q_TotalNota, this, QStringLiteral("DS_TotalNota")) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalhe"));
  setWindowTitle(tr("Detalhes do Recebimento do Gado"));
  // autoEdit is turned off for all six sources, this one and the five in the loop, in keeping with
  // a window that only displays records.
  DS_OrdemCompra.autoEdit = false;
  for (zelta::ui::DataSource* ds : {&DS_Recebimento, &DS_Total_Recebimento, &DS_Pesagem, &DS_NotaFiscal, &DS_TotalNota})
    ds->autoEdit = false;

  Q_Recebimento.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento.sql"));
  Upd_Recebimento.insertSql =
      zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento_insert.sql"));
  Upd_Recebimento.modifySql =
      zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento_update.sql"));
  Upd_Recebimento.deleteSql =
      zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento_delete.sql"));
  // Changes to receipts are held in the query and applied through the three statements of
  // Upd_Recebimento. The query keeps only the address of that object, so it must stay a member
  // beside the query and not become a local.
  Q_Recebimento.cachedUpdates = true;
  Q_Recebimento.updateObject = &Upd_Recebimento;
  Q_Total_Recebimento.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_total_recebimento.sql"));
  // The format is set on the field and not on the label, so linhaDeTotais needs no formatting
  // code. The average in MEDIA is given the same format without decimals as the head counts.
  for (const char* campo : {"TOTAL_BOI", "TOTAL_VACA", "TOTAL_GERAL", "PESO_TOTAL", "MEDIA"})
    Q_Total_Recebimento.fieldDef(QString::fromLatin1(campo)).displayFormat = QStringLiteral("###,##0");
  Q_Consulta_Acerto.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_consulta_acerto.sql"));
  Q_Parametro.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_parametro.sql"));
  Q_VerificaSituacao.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_verifica_situacao.sql"));
  // Weighings are set up by the shared function, so this tab and a query made on its own use the
  // same SQL, update statements and formats. Change them there and not here.
  criarQPesagem(Q_Pesagem, UpdPesagem);
  Q_NotaFiscal.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_nota_fiscal.sql"));
  // Unlike receipts and weighings, invoices have no update object and no cached changes; this
  // query serves the grid.
  Q_NotaFiscal.cachedUpdates = false;
  Q_TotalNota.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_total_nota.sql"));
  // Money fields get two decimals, while the head counts further down get none.
  for (const char* campo : {"Valor Total", "Valor Icms"})
    Q_NotaFiscal.fieldDef(QString::fromUtf8(campo)).displayFormat = QStringLiteral("###,###,##0.00");
  Q_TotalNota.fieldDef(QStringLiteral("Valor Total Geral")).displayFormat = QStringLiteral("###,###,##0.00");
  for (const char* campo : {"Total Boi", "Total Vaca"})
    Q_TotalNota.fieldDef(QString::fromLatin1(campo)).displayFormat = QStringLiteral("###,##0");

  // The detail saves nothing of its own: receipts, weighings and invoices are saved by the
  // windows it opens.
  B_Novo->hide();
  // Disabled as well as hidden, so that showing the button again would not be enough to make it
  // usable.
  B_Novo->setEnabled(false);
  B_Grava->hide();
  B_Grava->setEnabled(false);
  // Tool items are added in call order, so the divider has to come before the button it sets
  // apart.
  addToolDivider(QStringLiteral("Divider_Fechar"));
  B_FecharRecebimento = addToolButton(QStringLiteral("B_FecharRecebimento"), QStyle::SP_DialogApplyButton);
  B_FecharRecebimento->setText(tr("&Fechar"));
  B_FecharRecebimento->setToolTip(tr("Fechar Recebimento Gado"));

  // The header goes into the client layout before the tabs do, which is what puts it on top.
  montaCabecalho();
  PageControlPrincipal = new QTabWidget(Panel_Client);
  PageControlPrincipal->setObjectName(QStringLiteral("PageControlPrincipal"));
  // The order of these calls fixes the tab positions: Pesagem 0, Recebimento 1, Notas Fiscais 2.
  // Each builder also sets its TabSheet member, and addTab then makes the tab control the parent
  // of the page.
  PageControlPrincipal->addTab(montaPesagem(), tr("Pesagem"));
  PageControlPrincipal->addTab(montaRecebimento(), tr("Recebimento"));
  PageControlPrincipal->addTab(montaNotaFiscal(), tr("Notas Fiscais"));
  // The stretch factor of 1 gives the tabs the height left over when the window grows, while the
  // header keeps its own.
  clientLayout()->addWidget(PageControlPrincipal, 1);
  resize(1000, 640);
}

// Looks the page up instead of returning a fixed number, so moving the tabs needs no change here.
// It is valid only once the constructor has added the page; with the present order the result is
// 0.
int TCF_RecebimentoGadoDetalhe::indicePesagem() const { return PageControlPrincipal->indexOf(TabSheet_Pesagem); }

// Fills two grids from tables: order, producer and distances at the left, and a framed box with
// dates, status and buyer beside them. All values are bound to DS_OrdemCompra, so they follow the
// record it points at.
void TCF_RecebimentoGadoDetalhe::montaCabecalho() {
  Panel_Cabecalho = new QWidget(Panel_Client);
  Panel_Cabecalho->setObjectName(QStringLiteral("Panel_Cabecalho"));
  auto* linha = new QHBoxLayout(Panel_Cabecalho);
  auto* g = new QGridLayout();
  // One caption and value pair, used by both tables. coluna is where the caption stands and the
  // value goes one column to the right, so entries of one row must be at least two columns apart.
  // "KM Total" with coluna 4 has its caption in column 4 and its value in column 5.
  struct Campo {
    const char* rotulo;
    const char* campo;
    int linha, coluna, largura;
  };
  // Captions are only marked here and translated in the loop by tr(). The second string is the
  // field name, which must stay as the query spells it, accents included.
  const Campo campos[] = {
      {QT_TR_NOOP("Número"), "Número Ordem Compra", 0, 0, 90},
      {QT_TR_NOOP("Assessor Pecuário"), "Assessor Pecuário", 0, 2, 220},
      {QT_TR_NOOP("Pecuarista"), "Pecuarista", 1, 0, 260},
      {QT_TR_NOOP("Propriedade Rural"), "Propriedade Rural", 1, 2, 220},
      {QT_TR_NOOP("Cidade"), "Cidade", 2, 0, 160},
      {QT_TR_NOOP("UF"), "UF", 2, 2, 40},
      {QT_TR_NOOP("KM Asfalto"), "Distância Asfalto", 3, 0, 70},
      {QT_TR_NOOP("KM Terra"), "Distância Terra", 3, 2, 70},
      {QT_TR_NOOP("KM Total"), "Distância Total", 3, 4, 70},
  };
  // Numbers the value labels across both tables: the nine fields here become DBText_OC1 to
  // DBText_OC9 and the seven of the box DBText_OC10 to DBText_OC16. Inserting a row shifts the
  // object names of all that follow.
  int n = 0;
  // Each value keeps its own width beside its caption: a number stretched to the column's width
  // would sit at its far right, where the windows opened from this screen cover it.
  for (const Campo& c : campos) {
    // Field names are decoded as UTF-8 because many carry accents. Read as Latin-1, the "ú" of
    // "Número" would become two characters and the name would no longer match.
    g->addWidget(rotulo(Panel_Cabecalho, tr(c.rotulo), {}, kADireita), c.linha, c.coluna);
    zelta::ui::DBText* t =
        valor(Panel_Cabecalho, QStringLiteral("DBText_OC%1").arg(++n), &DS_OrdemCompra, QString::fromUtf8(c.campo), c.largura);
    g->addWidget(t, c.linha, c.coluna + 1, Qt::AlignLeft);
  }
  linha->addLayout(g);

  auto* caixa = new QFrame(Panel_Cabecalho);
  caixa->setObjectName(QStringLiteral("Panel_Situacao"));
  caixa->setFrameShape(QFrame::StyledPanel);
  auto* s = new QGridLayout(caixa);
  const Campo situacao[] = {
      {QT_TR_NOOP("Abertura"), "Data", 0, 0, 90},
      {QT_TR_NOOP("Fechamento"), "Data Fechamento", 1, 0, 90},
      {"", "Usuário Fechamento", 1, 2, 100},
      {QT_TR_NOOP("Situação"), "Descrição Situação", 2, 0, 120},
      {QT_TR_NOOP("Aprovação"), "Data Aprovação", 3, 0, 90},
      {"", "Usuário Aprovação", 3, 2, 100},
      {QT_TR_NOOP("Comprador"), "Comprador", 4, 0, 120},
  };
  for (const Campo& c : situacao) {
    // An entry without a caption gets only its value. "Usuário Fechamento" thus stands in column 3
    // of the row whose date is in column 1, and column 2 stays empty.
    if (*c.rotulo) s->addWidget(rotulo(caixa, tr(c.rotulo), {}, kADireita), c.linha, c.coluna);
    s->addWidget(valor(caixa, QStringLiteral("DBText_OC%1").arg(++n), &DS_OrdemCompra, QString::fromUtf8(c.campo), c.largura),
                 c.linha, c.coluna + 1);
  }
  linha->addWidget(caixa);
  // Keeps the fields and the box together at the left when the window is widened.
  linha->addStretch();
  clientLayout()->addWidget(Panel_Cabecalho);
}

// Stacks the action row and the weighings grid and returns the page for addTab. This tab has no
// totals row.
QWidget* TCF_RecebimentoGadoDetalhe::montaPesagem() {
  QVBoxLayout* v = nullptr;
  TabSheet_Pesagem = novaAba(Panel_Client, QStringLiteral("TabSheet_Pesagem"), v);
  linhaDeAcoes(
      TabSheet_Pesagem, v,
      {{&b_IncluiPesagem, "b_IncluiPesagem", QT_TR_NOOP("Inclui Recebimento do Gado"), QStyle::SP_FileIcon},
       {&b_AlteraPesagem, "b_AlteraPesagem", QT_TR_NOOP("Altera Recebimento do Gado"), QStyle::SP_FileDialogContentsView},
       {&b_ExcluiPesagem, "b_ExcluiPesagem", QT_TR_NOOP("Exclui Recebimento do Gado"), QStyle::SP_TrashIcon},
       {&b_ImprimeTicket, "b_ImprimeTicket", QT_TR_NOOP("Imprimir Ticket da Pesagem"), QStyle::SP_DialogSaveButton}});
  // Has to follow linhaDeAcoes, which creates the button. The ampersand marks T as its access key.
  b_ImprimeTicket->setText(tr("Imprimir &Ticket"));
  b_ImprimeTicket->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  DBGridPesagens = gradeDeLinhas(TabSheet_Pesagem, "DBGridPesagens", &DS_Pesagem);
  // One string serves twice here: untranslated it is the field name, and through tr() it is the
  // column title. Rewording a title in this list would therefore break the binding; a different
  // title needs its own addColumn call, as OBSERVACAO_MOSTRA has.
  for (const char* c : {QT_TR_NOOP("Placa"), QT_TR_NOOP("Km Rodado"), QT_TR_NOOP("Data Embarque"), QT_TR_NOOP("Data Chegada"),
                        QT_TR_NOOP("Motorista"), QT_TR_NOOP("Quantidade Bovino")})
    DBGridPesagens->addColumn(QString::fromUtf8(c), tr(c));
  // The weights, with the ones typed instead of read marked: plants audit typed truck weights.
  for (const char* c : {QT_TR_NOOP("Peso Bruto"), QT_TR_NOOP("Tara"), QT_TR_NOOP("Peso Líquido"), QT_TR_NOOP("Peso Digitado")})
    DBGridPesagens->addColumn(QString::fromUtf8(c), tr(c));
  DBGridPesagens->addColumn(QStringLiteral("OBSERVACAO_MOSTRA"), tr("Observação"), 200);
  // Called once the last column has been added, as in the other two tabs; a new column belongs
  // above this line.
  DBGridPesagens->refreshColumns();
  PopupMenu4 = menuGrade(this, QStringLiteral("PopupMenu4"));
  zelta::ui::bindPopupMenu(DBGridPesagens, PopupMenu4);
  v->addWidget(DBGridPesagens, 1);
  return TabSheet_Pesagem;
}

// Builds the receipts tab from the top down: actions, grid, totals. The grid reads Q_Recebimento
// and the totals read Q_Total_Recebimento, so after a receipt changes both queries have to be read
// again for the two to agree.
QWidget* TCF_RecebimentoGadoDetalhe::montaRecebimento() {
  QVBoxLayout* v = nullptr;
  TabSheet_Recebimento = novaAba(Panel_Client, QStringLiteral("TabSheet_Recebimento"), v);
  linhaDeAcoes(
      TabSheet_Recebimento, v,
      {{&b_IncluiRecebimento, "b_IncluiRecebimento", QT_TR_NOOP("Inclui Recebimento do Gado"), QStyle::SP_FileIcon},
       {&b_AlteraRecebimento, "b_AlteraRecebimento", QT_TR_NOOP("Altera Recebimento do Gado"), QStyle::SP_FileDialogContentsView},
       {&b_ExcluiRecebimento, "b_ExcluiRecebimento", QT_TR_NOOP("Exclui Recebimento do Gado"), QStyle::SP_TrashIcon}});
  DBGridRecebimentos = gradeDeLinhas(TabSheet_Recebimento, "DBGridRecebimentos", &DS_Recebimento);
  // Field, title and width are kept apart because several titles differ from their fields, such as
  // "Número" for "Número Recebimento".
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  const Coluna colunas[] = {
      {"Número Recebimento", QT_TR_NOOP("Número"), 70},
      {"Pecuarista", QT_TR_NOOP("Pecuarista"), 200},
      {"Propriedade Rural", QT_TR_NOOP("Propriedade Rural"), 180},
      {"Cidade", QT_TR_NOOP("Cidade"), 120},
      {"UF", QT_TR_NOOP("UF"), 30},
      {"Conferente", QT_TR_NOOP("Conferente"), 90},
      {"Transportadora", QT_TR_NOOP("Transportadora"), 90},
      {"Razão Social", QT_TR_NOOP("Razão Social"), 160},
      {"Placa", QT_TR_NOOP("Placa"), 80},
      {"Cabeças", QT_TR_NOOP("Cabeças"), 60},
      {"OBSERVACAO_MOSTRA", QT_TR_NOOP("Observação"), 200},
  };
  for (const Coluna& c : colunas) DBGridRecebimentos->addColumn(QString::fromUtf8(c.campo), tr(c.titulo), c.largura);
  DBGridRecebimentos->refreshColumns();
  // The only one of the three menus whose actions are kept in members, so code can reach
  // Adiciona3, Modifica3 and Exclui3 directly.
  PopupMenu3 = menuGrade(this, QStringLiteral("PopupMenu3"), &Adiciona3, &Modifica3, &Exclui3);
  zelta::ui::bindPopupMenu(DBGridRecebimentos, PopupMenu3);
  v->addWidget(DBGridRecebimentos, 1);

  // Object names follow the fields while the members follow the captions: the label named
  // DBText_TOTAL_BOI is held in DBText_Machos.
  linhaDeTotais(TabSheet_Recebimento, v, &DS_Total_Recebimento, 80,
                {{QT_TR_NOOP("Machos"), "TOTAL_BOI", QStringLiteral("DBText_TOTAL_BOI"), &DBText_Machos},
                 {QT_TR_NOOP("Fêmeas"), "TOTAL_VACA", QStringLiteral("DBText_TOTAL_VACA"), &DBText_Femeas},
                 {QT_TR_NOOP("Total do Gado"), "TOTAL_GERAL", QStringLiteral("DBText_TOTAL_GERAL"), &DBText_TotalGado},
                 {QT_TR_NOOP("Peso Total"), "PESO_TOTAL", QStringLiteral("DBText_PESO_TOTAL"), &DBText_PesoTotal},
                 {QT_TR_NOOP("Média(Peso)"), "MEDIA", QStringLiteral("DBText_MEDIA"), &DBText_Media}});
  return TabSheet_Recebimento;
}

// Builds the invoices tab in the same order as the receipts tab, with the totals row fed by the
// separate query Q_TotalNota.
QWidget* TCF_RecebimentoGadoDetalhe::montaNotaFiscal() {
  QVBoxLayout* v = nullptr;
  TabSheet_NotaFiscal = novaAba(Panel_Client, QStringLiteral("TabSheet_NotaFiscal"), v);
  linhaDeAcoes(TabSheet_NotaFiscal, v,
               {{&b_IncluiNota, "b_IncluiNota", QT_TR_NOOP("Inclui Nota Fiscal "), QStyle::SP_FileIcon},
                {&b_AlteraNota, "b_AlteraNota", QT_TR_NOOP("Altera Nota Fiscal"), QStyle::SP_FileDialogContentsView},
                {&b_ExcluiNota, "b_ExcluiNota", QT_TR_NOOP("Exclui Nota Fiscal"), QStyle::SP_TrashIcon}});
  DBGridNotas = gradeDeLinhas(TabSheet_NotaFiscal, "DBGridNotas", &DS_NotaFiscal);
  DBGridNotas->addColumn(QStringLiteral("Número Nota Fiscal"), tr("Número"), 90);
  for (const char* c :
       {QT_TR_NOOP("Data Emissão"), QT_TR_NOOP("Pecuarista"), QT_TR_NOOP("Propriedade Rural"), QT_TR_NOOP("Valor Total")})
    DBGridNotas->addColumn(QString::fromUtf8(c), tr(c));
  // Added outside the loop because its title is written differently from the field name: "Valor
  // ICMS" over "Valor Icms".
  DBGridNotas->addColumn(QStringLiteral("Valor Icms"), tr("Valor ICMS"));
  DBGridNotas->refreshColumns();
  PopupMenu5 = menuGrade(this, QStringLiteral("PopupMenu5"));
  zelta::ui::bindPopupMenu(DBGridNotas, PopupMenu5);
  v->addWidget(DBGridNotas, 1);
  // The object names are numbered by position and the members are not: DBText_Nota2 is
  // DBText_NotaMachos and DBText_Nota4 is DBText_ValorTotal.
  linhaDeTotais(TabSheet_NotaFiscal, v, &DS_TotalNota, 90,
                {{QT_TR_NOOP("Notas Fiscais"), "Total Nota", QStringLiteral("DBText_Nota1"), &DBText_TotalNota},
                 {QT_TR_NOOP("Machos"), "Total Boi", QStringLiteral("DBText_Nota2"), &DBText_NotaMachos},
                 {QT_TR_NOOP("Fêmeas"), "Total Vaca", QStringLiteral("DBText_Nota3"), &DBText_NotaFemeas},
                 {QT_TR_NOOP("Valor Total"), "Valor Total Geral", QStringLiteral("DBText_Nota4"), &DBText_ValorTotal}});
  return TabSheet_NotaFiscal;
}

}  // namespace zelta::receiving
