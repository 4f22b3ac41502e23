/*
 * Lays out the cattle receiving screen: a strip with production line and slaughter date, a
 * read-only grid of purchase orders, and a footer with a colour legend and a table of totals. The
 * constructor loads the SQL of the list and its companion queries, then builds the three parts,
 * each of which appends itself to the same client layout, so the order of those calls is the order
 * on the screen. It opens no query and leaves the total cells empty; running the queries and
 * writing the totals is up to the code that uses the layout.
 */
#include "receiving/c_recebimento_gado.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/speed_button.h"

namespace zelta::receiving {
using zelta::framework::rotulo;

namespace {

// Creates a total cell with no text. The minimum width keeps the column from collapsing until a
// number is written into it.
QLabel* numberCell(QWidget* parent, const QString& name) {
  QLabel* l = rotulo(parent, {}, name);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(80);
  return l;
}

}  // namespace

TCF_RecebimentoGado::TCF_RecebimentoGado(QWidget* parent)
    : TF_EntryGrid5(parent),
      Q_Empresa(zelta::framework::appDatabase(), QStringLiteral("Q_Empresa"), this),
      DS_Empresa(&Q_Empresa, this, QStringLiteral("DS_Empresa")),
      Q_TotalAReceber(zelta::framework::appDatabase(), QStringLiteral("Q_TotalAReceber"), this),
      Q_TotalRecebidas(zelta::framework::appDatabase(), QStringLiteral("Q_TotalRecebidas"), this),
      Q_BalancaPec(zelta::framework::appDatabase(), QStringLiteral("Q_BalancaPec"), this) {
  setObjectName(QStringLiteral("F_RecebimentoGado"));
  setWindowTitle(tr("Recebimento do Gado"));

  // The list only reads: no cached changes, nothing to write back.
  MainTable.cachedUpdates = false;
  MainTable.updateObject = nullptr;
  MainTable.loadSql(QStringLiteral(":/receiving/recebimento_gado_main.sql"));
  Q_Empresa.loadSql(QStringLiteral(":/receiving/recebimento_gado_empresa.sql"));
  // Q_Empresa only supplies the choices of the production line combo, so its data source should
  // not start an edit.
  DS_Empresa.autoEdit = false;
  Q_TotalAReceber.loadSql(QStringLiteral(":/receiving/recebimento_gado_total_a_receber.sql"));
  Q_TotalRecebidas.loadSql(QStringLiteral(":/receiving/recebimento_gado_total_recebidas.sql"));
  Q_BalancaPec.loadSql(QStringLiteral(":/receiving/recebimento_gado_balanca_pec.sql"));

  // The list is read-only: new and delete are not offered; "change" opens the order's detail.
  B_Novo->hide();
  B_Exclui->hide();
  B_Altera->setText(tr("&Detalhe"));
  // The menu entry copies the button's caption, so the two cannot drift apart when the text
  // changes or is translated.
  Altera1->setText(B_Altera->text());

  montaTopo();
  montaGrade();
  montaRodape();
  resize(1100, 680);
}

void TCF_RecebimentoGado::montaTopo() {
  Panel_Topo = new QWidget(Panel_Client);
  Panel_Topo->setObjectName(QStringLiteral("Panel_Topo"));
  auto* row = new QHBoxLayout(Panel_Topo);
  row->setContentsMargins(4, 4, 4, 4);
  Label_LinhaProducao = rotulo(Panel_Topo, tr("Linha Produção"), QStringLiteral("Label_LinhaProducao"));
  DBLookupComboBox1 = new zelta::ui::DBLookupComboBox(Panel_Topo, QStringLiteral("DBLookupComboBox1"));
  // The list is keyed by ID_LINHA_PRODUCAO while the user sees DESCRICAO, so both columns must
  // stay in the SQL of Q_Empresa.
  DBLookupComboBox1->setListSource(&DS_Empresa, QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));
  DBLookupComboBox1->setMinimumWidth(320);
  Label_DataAbate = rotulo(Panel_Topo, tr("Data do Abate"), QStringLiteral("Label_DataAbate"));
  DateAbate = new zelta::ui::DateEdit(Panel_Topo, QStringLiteral("DateAbate"));
  DateAbate->setFixedWidth(110);
  row->addWidget(Label_LinhaProducao);
  row->addWidget(DBLookupComboBox1);
  row->addSpacing(16);
  row->addWidget(Label_DataAbate);
  row->addWidget(DateAbate);
  row->addStretch();
  clientLayout()->addWidget(Panel_Topo);
}

void TCF_RecebimentoGado::montaGrade() {
  DBGridOrdens = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("DBGridOrdens"));
  DBGridOrdens->setDataSource(&DS_MainTable);
  DBGridOrdens->setReadOnly(true);
  DBGridOrdens->setRowSelect(true);
  // campo has to match a column name of the list's SQL, accents and spaces included; titulo is
  // only the heading and may change freely.
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  const Coluna colunas[] = {
      {"Número Ordem Compra", QT_TR_NOOP("Ordem Compra"), 100},
      {"Data", QT_TR_NOOP("Data"), 85},
      {"Assessor", QT_TR_NOOP("Assessor Pecuário"), 180},
      {"Pecuarista", QT_TR_NOOP("Pecuarista"), 220},
      {"Observação", QT_TR_NOOP("Observação"), 200},
      {"Quantidade a Receber", QT_TR_NOOP("Qtde Receber"), 95},
      {"Quantidade Recebida", QT_TR_NOOP("Qtde Recebida"), 95},
      {"Sequencia", QT_TR_NOOP("Seq Abate"), 80},
  };
  // QT_TR_NOOP only marks the headings for translation, so the table holds the source texts and
  // tr() translates them here. The names contain accented letters, hence fromUtf8.
  for (const auto& c : colunas) {
    auto& col = DBGridOrdens->addColumn(QString::fromUtf8(c.campo), tr(c.titulo), c.largura);
    col.TitleAlignment = Qt::AlignCenter;
  }
  // The result is dereferenced without a test, so the Sequencia entry must stay in the table
  // above, spelled the same way.
  auto& sequencia = *DBGridOrdens->columnByField(QStringLiteral("Sequencia"));
  sequencia.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  sequencia.Color = corSequencia();
  // Called after the alignment and colour are set, so that the refresh works on the finished
  // columns.
  DBGridOrdens->refreshColumns();
  // The stretch of 1 gives the grid the spare height, while the top strip and the footer keep
  // their own.
  clientLayout()->addWidget(DBGridOrdens, 1);
  Grid = DBGridOrdens;
}

void TCF_RecebimentoGado::montaRodape() {
  Panel_Rodape = new QWidget(Panel_Client);
  Panel_Rodape->setObjectName(QStringLiteral("Panel_Rodape"));
  auto* row = new QHBoxLayout(Panel_Rodape);

  auto* legenda = new QVBoxLayout();
  Label_Legenda = rotulo(Panel_Rodape, tr("Legenda"), QStringLiteral("Label_Legenda"));
  QFont sublinhado = Label_Legenda->font();
  sublinhado.setUnderline(true);
  sublinhado.setBold(true);
  Label_Legenda->setFont(sublinhado);
  Label_Legenda->setStyleSheet(QStringLiteral("color: navy;"));
  // Blue for received and black for not received are fixed in these labels alone and colour no
  // grid row, so a change to the row colours has to be repeated here.
  Label_Recebidas = rotulo(Panel_Rodape, tr("Ordens de Compra Recebidas"), QStringLiteral("Label_Recebidas"));
  Label_Recebidas->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  Label_NaoRecebidas = rotulo(Panel_Rodape, tr("Ordens de Compra não Recebidas"), QStringLiteral("Label_NaoRecebidas"));
  Label_NaoRecebidas->setStyleSheet(QStringLiteral("color: black;"));
  legenda->addWidget(Label_Legenda);
  legenda->addWidget(Label_Recebidas);
  legenda->addWidget(Label_NaoRecebidas);
  legenda->addStretch();
  row->addLayout(legenda);
  row->addStretch();

  auto* box = new QFrame(Panel_Rodape);
  box->setObjectName(QStringLiteral("Panel_Totais"));
  box->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(box);
  const QStringList cabecalhos = {tr("A Receber"), tr("Recebidas"), tr("Diferença")};
  // Headings go into grid row 0 from column 1 on, since column 0 is kept for the line captions.
  // The object names count from 1, so c = 0 gives Label_Cabecalho1 in column 1.
  for (int c = 0; c < 3; ++c) {
    QLabel* h = rotulo(box, cabecalhos[c], QStringLiteral("Label_Cabecalho%1").arg(c + 1));
    h->setAlignment(Qt::AlignCenter);
    grid->addWidget(h, 0, c + 1);
  }
  const QStringList linhas = {tr("Machos"), tr("Fêmeas"), tr("Total Geral")};
  for (int r = 0; r < 3; ++r) grid->addWidget(rotulo(box, linhas[r], QStringLiteral("Label_Linha%1").arg(r + 1)), r + 1, 0);
  DBText_BoiAReceber = numberCell(box, QStringLiteral("DBText_BoiAReceber"));
  DBText_VacaAReceber = numberCell(box, QStringLiteral("DBText_VacaAReceber"));
  DBText_GeralAReceber = numberCell(box, QStringLiteral("DBText_GeralAReceber"));
  DBText_BoiRecebido = numberCell(box, QStringLiteral("DBText_BoiRecebido"));
  DBText_VacaRecebido = numberCell(box, QStringLiteral("DBText_VacaRecebido"));
  DBText_GeralRecebido = numberCell(box, QStringLiteral("DBText_GeralRecebido"));
  DBText_BoiDiferenca = numberCell(box, QStringLiteral("DBText_BoiDiferenca"));
  DBText_VacaDiferenca = numberCell(box, QStringLiteral("DBText_VacaDiferenca"));
  DBText_GeralDiferenca = numberCell(box, QStringLiteral("DBText_GeralDiferenca"));
  // Rows are males, females and grand total; columns are to receive, received and difference. This
  // order must match linhas and cabecalhos, or the numbers would stand under the wrong captions.
  const QLabel* const celulas[3][3] = {
      {DBText_BoiAReceber, DBText_BoiRecebido, DBText_BoiDiferenca},
      {DBText_VacaAReceber, DBText_VacaRecebido, DBText_VacaDiferenca},
      {DBText_GeralAReceber, DBText_GeralRecebido, DBText_GeralDiferenca},
  };
  // The offset of one skips the captions: celulas[1][2], the females' difference, lands in grid
  // row 2, column 3. The cast is legal because the labels were created non-const and only the
  // array adds const, which addWidget does not accept.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid->addWidget(const_cast<QLabel*>(celulas[r][c]), r + 1, c + 1);
  row->addWidget(box);
  clientLayout()->addWidget(Panel_Rodape);
}

}  // namespace zelta::receiving
