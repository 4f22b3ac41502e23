/*
 * Builds the window that weighs an item group by group. The constructor prepares two cached
 * queries, one for the weighings and one for the pen allocation, sets up the scale connection and
 * then calls four methods that stack the panels from top to bottom. The item panel follows
 * DS_Item, which starts without a dataset, and the two grids follow the window's own queries. The
 * entry fields for pen, tare, heads and weight are bound to no dataset, so what is typed or
 * weighed there becomes a row only when other code writes it to Q_Pesagem. No query or port is
 * opened and no signal is connected here.
 */
#include "truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/db/db_error.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_text.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/weight_display.h"
#include "scale/pesagem_bruto_tara.h"

namespace zelta::truck_receipt {
using zelta::framework::rotulo;

namespace {

// Shared start of the resource paths of this window's SQL texts.
const QString kPrefixo = QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_pesagem_");

// Adds the name and the extension to the prefix: "pesagem_insert" reads the resource that ends in
// recebimento_pesagem_pesagem_insert.sql.
QString instrucao(const QString& nome) { return zelta::db::sqlResource(kPrefixo + nome + QStringLiteral(".sql")); }

// Numeric entry with digit grouping. The caller picks the decimals: 0 for pen and heads, 4 for
// tare and weight.
zelta::ui::NumEdit* numero(QWidget* parent, const QString& name, int casas) {
  auto* e = new zelta::ui::NumEdit(parent, name);
  e->setDecimals(casas);
  e->setShowSeparator(true);
  return e;
}

// A weight on the display, as the item scale shows it.
void estiloPeso(QLabel* l) {
  // Start text until code sets a weight, so the display is never blank.
  l->setText(QStringLiteral("0.000"));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Works on a copy of the label's font, so the family stays and only size and weight change.
  QFont grande = l->font();
  grande.setPointSize(22);
  grande.setBold(true);
  l->setFont(grande);
  // The fixed minimum width and the right alignment keep the digits in place when a weight grows
  // or shrinks.
  l->setMinimumWidth(150);
  TCF_RecebimentoGadoDetalheRecebimentoPesagem::pintaVisor(l, QColor(255, 255, 0));
}

// Creates the label without text, because estiloPeso fills in the zero weight along with font and
// colour.
QLabel* peso(QWidget* parent, const QString& name) {
  auto* l = rotulo(parent, QString(), name);
  estiloPeso(l);
  return l;
}

}  // namespace

// Switches the read-only state and the background together, so the colour tells the user whether
// typing works. A widget that is not a QLineEdit gets a null cast, and then only its background
// changes. The edit is not disabled, so a locked one can still take the focus.
void TCF_RecebimentoGadoDetalheRecebimentoPesagem::editavel(QWidget* edit, bool sim) {
  if (auto* e = qobject_cast<QLineEdit*>(edit)) e->setReadOnly(!sim);
  QPalette p = edit->palette();
  p.setColor(QPalette::Base, sim ? corJanela() : corBotao());
  edit->setPalette(p);
}

// QLabel draws its text with the WindowText role. This works on the weights because they carry no
// style sheet of their own; on the captions and the notice, a style sheet sets the colour and
// would win over the palette.
void TCF_RecebimentoGadoDetalheRecebimentoPesagem::pintaVisor(QLabel* label, const QColor& cor) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, cor);
  label->setPalette(p);
}

// The last three members are shortcuts to objects held by leitura, so leitura must stay declared
// before them in the header: initialisation follows that order, and reversing it would read an
// unset pointer. Do not delete anything through these shortcuts.
TCF_RecebimentoGadoDetalheRecebimentoPesagem::TCF_RecebimentoGadoDetalheRecebimentoPesagem(QWidget* parent)
    : TF_DetailGrid5(parent),
      DS_Item(this, QStringLiteral("DS_Item")),
      Q_Pesagem(zelta::framework::appDatabase(), QStringLiteral("Q_Pesagem"), this),
      DS_Pesagem(&Q_Pesagem, this, QStringLiteral("DS_Pesagem")),
      Q_LoteAbateCurral(zelta::framework::appDatabase(), QStringLiteral("Q_LoteAbateCurral"), this),
      DS_LoteAbateCurral(&Q_LoteAbateCurral, this, QStringLiteral("DS_LoteAbateCurral")),
      leitura(new zelta::scale::LeituraBalanca(this)),
      ComPortBalanca(leitura->ComPort),
      ComDataPacket(leitura->ComDataPacketBalanca),
      ssClientBalanca(leitura->ssClientBalanca) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimentoPesagem"));
  setWindowTitle(tr("Itens do Recebimento de Matéria Prima"));

  Q_Pesagem.setSql(instrucao(QStringLiteral("pesagem")));
  UpdateSQLPesagem.insertSql = instrucao(QStringLiteral("pesagem_insert"));
  UpdateSQLPesagem.modifySql = instrucao(QStringLiteral("pesagem_update"));
  UpdateSQLPesagem.deleteSql = instrucao(QStringLiteral("pesagem_delete"));
  // Weighings are held in memory until the cache is applied, and only then written with the three
  // texts above.
  Q_Pesagem.cachedUpdates = true;
  Q_Pesagem.updateObject = &UpdateSQLPesagem;
  // The format touches only the shown text. An entry of 12.3456, which the four-decimal edits
  // accept, appears in the grid as 12.35.
  Q_Pesagem.fieldDef(QStringLiteral("PESO")).displayFormat = QStringLiteral("#,##0.00");
  Q_Pesagem.fieldDef(QStringLiteral("PESO_VIVO")).displayFormat = QStringLiteral("#,##0.00");

  Q_LoteAbateCurral.setSql(instrucao(QStringLiteral("curral")));
  Upd_Curral.insertSql = instrucao(QStringLiteral("curral_insert"));
  Upd_Curral.modifySql = instrucao(QStringLiteral("curral_update"));
  Upd_Curral.deleteSql = instrucao(QStringLiteral("curral_delete"));
  // The allocation has its own cache and its own update object, apart from those of the weighings,
  // so applying one query does not write the other's pending changes.
  Q_LoteAbateCurral.cachedUpdates = true;
  Q_LoteAbateCurral.updateObject = &Upd_Curral;

  // The port as the plant's item scales are wired; the opening routine sets the real values.
  zelta::serial::PortSettings porta;
  porta.portName = QStringLiteral("COM2");
  porta.baudRate = 9600;
  porta.flowControl = zelta::serial::FlowControl::Hardware;
  // This only hands over the settings; the constructor does not open the port.
  ComPortBalanca->setSettings(porta);

  b_Configuracao = addToolButton(QStringLiteral("b_Configuracao"), QStyle::SP_ComputerIcon);
  b_Configuracao->setText(tr("Configurar"));

  // The order of these calls is the order on screen, since each one appends its block to the
  // client layout. montaPesagem must also run before FirstTabField is set, because it creates
  // NumEditLocal.
  montaItem();
  montaPesagem();
  montaPesagens();
  montaAlocacao();
  FirstTabField = NumEditLocal;
  resize(760, 700);
}

// Each code edit and the description beside it are bound to different fields of the same item
// record, so the description follows whatever that record holds, not the text being typed.
void TCF_RecebimentoGadoDetalheRecebimentoPesagem::montaItem() {
  PnlItemRecebimento = new QWidget(Panel_Client);
  PnlItemRecebimento->setObjectName(QStringLiteral("PnlItemRecebimento"));
  auto* g = new QGridLayout(PnlItemRecebimento);
  QWidget* w = PnlItemRecebimento;
  DBEditEspecie = new zelta::ui::DBEdit(w, QStringLiteral("DBEditEspecie"));
  DBEditEspecie->bind(&DS_Item, QStringLiteral("Código Espécie"));
  b_especie = new zelta::ui::SpeedButton(w, QStringLiteral("b_especie"), QStyle::SP_FileDialogContentsView);
  b_especie->setToolTip(tr("Pesquisa Espécie de Gado"));
  // Only the icon is shown, so the tooltip is the button's only explanation.
  b_especie->setToolButtonStyle(Qt::ToolButtonIconOnly);
  DBText_Especie = new zelta::ui::DBText(w, QStringLiteral("DBText_Especie"));
  DBText_Especie->bind(&DS_Item, QStringLiteral("Espécie"));
  DBText_Especie->setFrameShape(QFrame::StyledPanel);
  DBText_Especie->setMinimumTextWidth(220);
  DBEditRaca = new zelta::ui::DBEdit(w, QStringLiteral("DBEditRaca"));
  DBEditRaca->bind(&DS_Item, QStringLiteral("CODIGO_RACA"));
  b_raca = new zelta::ui::SpeedButton(w, QStringLiteral("b_raca"), QStyle::SP_FileDialogContentsView);
  b_raca->setToolTip(tr("Pesquisa Raça"));
  b_raca->setToolButtonStyle(Qt::ToolButtonIconOnly);
  DBText_Raca = new zelta::ui::DBText(w, QStringLiteral("DBText_Raca"));
  DBText_Raca->bind(&DS_Item, QStringLiteral("DESCRICAO_RACA"));
  DBText_Raca->setFrameShape(QFrame::StyledPanel);
  DBText_Raca->setMinimumTextWidth(220);
  g->addWidget(rotulo(w, tr("Espécie"), QStringLiteral("Label_Especie")), 0, 0);
  g->addWidget(DBEditEspecie, 0, 1);
  g->addWidget(b_especie, 0, 2);
  g->addWidget(DBText_Especie, 0, 3);
  g->addWidget(rotulo(w, tr("Raça"), QStringLiteral("Label_Raca")), 1, 0);
  g->addWidget(DBEditRaca, 1, 1);
  g->addWidget(b_raca, 1, 2);
  g->addWidget(DBText_Raca, 1, 3);
  g->setColumnStretch(3, 1);
  clientLayout()->addWidget(PnlItemRecebimento);
}

// Puts the scale's display above the entry row. The group is added without stretch, so it keeps
// its height while the two grids below share what is left.
void TCF_RecebimentoGadoDetalheRecebimentoPesagem::montaPesagem() {
  GroupBox_Pesagem = new QGroupBox(tr("Pesagem"), Panel_Client);
  GroupBox_Pesagem->setObjectName(QStringLiteral("GroupBox_Pesagem"));
  auto* v = new QVBoxLayout(GroupBox_Pesagem);

  pnlVisorPesagem = new zelta::ui::WeightDisplay(GroupBox_Pesagem, QStringLiteral("pnlVisorPesagem"));
  // Only the stable state gets a colour here; the others keep what the display gives them.
  pnlVisorPesagem->setStateColor(zelta::ui::WeightDisplay::State::Stable, QColor(0, 255, 0));  // lime
  pnlVisorPesagem->setCaption(tr("Peso Bruto"));
  // The gross label is the display's own, merely borrowed, renamed and styled, whereas the tare
  // and net labels are created here. Text written to LblPesoBruto therefore appears directly on
  // the display.
  LblPesoBruto = pnlVisorPesagem->weightLabel();
  LblPesoBruto->setObjectName(QStringLiteral("LblPesoBruto"));
  estiloPeso(LblPesoBruto);
  LblTara = peso(pnlVisorPesagem, QStringLiteral("LblTara"));
  LblPesoLiquido = peso(pnlVisorPesagem, QStringLiteral("LblPesoLiquido"));
  for (auto [titulo, label] : {std::pair{tr("Tara"), LblTara}, std::pair{tr("Líquido"), LblPesoLiquido}}) {
    auto* t = rotulo(pnlVisorPesagem, titulo, QString());
    // The captions get their yellow from a style sheet, so recolouring a weight with pintaVisor
    // leaves its caption alone.
    t->setStyleSheet(QStringLiteral("color: yellow;"));
    pnlVisorPesagem->addReadout(t, label);
  }
  // Starts empty, so the notice line shows no message until code gives it a text.
  Label_pesagem_desativada = rotulo(pnlVisorPesagem, QString(), QStringLiteral("Label_pesagem_desativada"));
  Label_pesagem_desativada->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  pnlVisorPesagem->addNotice(Label_pesagem_desativada);
  v->addWidget(pnlVisorPesagem);

  auto* entrada = new QWidget(GroupBox_Pesagem);
  entrada->setObjectName(QStringLiteral("PnlEntradaPesagem"));
  auto* g = new QGridLayout(entrada);
  // The function keys appear here only as caption text and are not assigned in this method.
  // Changing a key means changing both the caption and the code that handles it.
  Label_Local = rotulo(entrada, tr("Local (F9)"), QStringLiteral("Label_Local"));
  NumEditLocal = numero(entrada, QStringLiteral("NumEditLocal"), 0);
  NumEditTara = numero(entrada, QStringLiteral("NumEditTara"), 4);
  NumEditQuantidade = numero(entrada, QStringLiteral("NumEditQuantidade"), 0);
  NumEditPeso = numero(entrada, QStringLiteral("NumEditPeso"), 4);
  g->addWidget(Label_Local, 0, 0);
  g->addWidget(NumEditLocal, 1, 0);
  g->addWidget(rotulo(entrada, tr("Tara (F8)"), QStringLiteral("Label_Tara")), 0, 1);
  g->addWidget(NumEditTara, 1, 1);
  g->addWidget(rotulo(entrada, tr("Quantidade(F7)"), QStringLiteral("Label_Quantidade")), 0, 2);
  g->addWidget(NumEditQuantidade, 1, 2);
  g->addWidget(rotulo(entrada, tr("Peso (F6)"), QStringLiteral("Label_Peso")), 0, 3);
  g->addWidget(NumEditPeso, 1, 3);

  // The four radio buttons get a parent of their own because Qt makes radio buttons exclusive
  // among siblings: checking one clears the others, and nothing outside this row is affected.
  auto* tipos = new QWidget(entrada);
  auto* linha = new QHBoxLayout(tipos);
  linha->setContentsMargins(0, 0, 0, 0);
  auto radio = [&](const char* name, const QString& text) {
    auto* r = new QRadioButton(text, tipos);
    r->setObjectName(QString::fromLatin1(name));
    linha->addWidget(r);
    return r;
  };
  RadioButtonVivos = radio("RadioButtonVivos", tr("Vivos"));
  RadioButtonMortos = radio("RadioButtonMortos", tr("Mortos"));
  RadioButtonRejeitados = radio("RadioButtonRejeitados", tr("Rejeitados"));
  RadioButtonEmergencia = radio("RadioButtonEmergencia", tr("Emergência"));
  // One kind is chosen from the start, and a click cannot clear an exclusive button, so the user
  // cannot leave the row without a choice.
  RadioButtonVivos->setChecked(true);
  g->addWidget(tipos, 2, 0, 1, 4);

  LedConfirma = new QCheckBox(tr("Estável"), entrada);
  LedConfirma->setObjectName(QStringLiteral("LedConfirma"));
  // A lamp: the scale switches it, never the user.
  LedConfirma->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Ignoring the mouse is not enough: without the focus the space key cannot toggle the box
  // either, and Tab skips it. Code can still switch it with setChecked.
  LedConfirma->setFocusPolicy(Qt::NoFocus);
  CheckBoxManual = new QCheckBox(tr("Manual"), entrada);
  CheckBoxManual->setObjectName(QStringLiteral("CheckBoxManual"));
  b_confirma = new QPushButton(tr("(F5) Confirma"), entrada);
  b_confirma->setObjectName(QStringLiteral("b_confirma"));
  // In a Qt dialog an auto-default button can answer the Enter key. Turning this off keeps Enter
  // in an entry field from confirming a weighing by accident.
  b_confirma->setAutoDefault(false);
  g->addWidget(LedConfirma, 3, 0);
  g->addWidget(CheckBoxManual, 3, 1);
  g->addWidget(b_confirma, 3, 3);
  v->addWidget(entrada);
  clientLayout()->addWidget(GroupBox_Pesagem);
}

// Sets the grid of weighings on the left, taking the free width, with a narrow column of buttons
// on the right. The pen and the live weight are locked at their columns, while heads and net
// weight are not.
void TCF_RecebimentoGadoDetalheRecebimentoPesagem::montaPesagens() {
  GroupBox_Pesagens = new QGroupBox(tr("Pesagens"), Panel_Client);
  GroupBox_Pesagens->setObjectName(QStringLiteral("GroupBox_Pesagens"));
  auto* h = new QHBoxLayout(GroupBox_Pesagens);
  GridPesagens = new zelta::ui::DBGrid(GroupBox_Pesagens, QStringLiteral("GridPesagens"));
  GridPesagens->setDataSource(&DS_Pesagem);
  GridPesagens->addColumn(QStringLiteral("NUMERO_CURRAL"), tr("Local"), 90).ReadOnly = true;
  auto& quantidade = GridPesagens->addColumn(QStringLiteral("QUANTIDADE"), tr("Quantidade"), 90);
  // The footer adds up the column, so groups of 10 and 12 heads show 22.
  quantidade.Footer = zelta::ui::FooterKind::Sum;
  quantidade.FooterFormat = QStringLiteral("#,##");
  auto& pesoLiquido = GridPesagens->addColumn(QStringLiteral("PESO"), tr("Peso Líquido"), 120);
  pesoLiquido.Footer = zelta::ui::FooterKind::Sum;
  pesoLiquido.FooterFormat = QStringLiteral("#,##0.00");
  // The live weight's sum: dead, rejected and emergency groups do not count.
  auto& vivo = GridPesagens->addColumn(QStringLiteral("PESO_VIVO"), tr("Peso Vivo"), 120);
  vivo.ReadOnly = true;
  vivo.Footer = zelta::ui::FooterKind::Sum;
  vivo.FooterFormat = QStringLiteral("#,##0.00");
  // The footers and locks were set through the returned references, after each addColumn call had
  // finished, so the grid is refreshed once they are all in place.
  GridPesagens->refreshColumns();
  GridPesagens->setFooterVisible(true);
  h->addWidget(GridPesagens, 1);
  auto* botoes = new QVBoxLayout;
  SpeedButtonEstornaUltimaPesagem =
      new zelta::ui::SpeedButton(GroupBox_Pesagens, QStringLiteral("SpeedButtonEstornaUltimaPesagem"), QStyle::SP_ArrowBack);
  SpeedButtonEstornaUltimaPesagem->setToolTip(tr("Estorna última pesagem"));
  btnAlterar = new zelta::ui::SpeedButton(GroupBox_Pesagens, QStringLiteral("btnAlterar"), QStyle::SP_FileDialogDetailedView);
  btnAlterar->setToolTip(tr("Altera Item da Pesagem"));
  botoes->addWidget(SpeedButtonEstornaUltimaPesagem);
  botoes->addWidget(btnAlterar);
  // The stretch pushes both buttons to the top of their column.
  botoes->addStretch();
  h->addLayout(botoes);
  // Same stretch as the allocation group below, so the two grids divide the spare height equally.
  clientLayout()->addWidget(GroupBox_Pesagens, 1);
}

// Shows the heads per pen, split by kind, from Q_LoteAbateCurral. The pen and the four head counts
// are locked, while the remark, the traced mark and the situation are left open to editing.
void TCF_RecebimentoGadoDetalheRecebimentoPesagem::montaAlocacao() {
  GroupBox_Alocacao = new QGroupBox(tr("Alocação"), Panel_Client);
  GroupBox_Alocacao->setObjectName(QStringLiteral("GroupBox_Alocacao"));
  auto* h = new QHBoxLayout(GroupBox_Alocacao);
  GridAlocacao = new zelta::ui::DBGrid(GroupBox_Alocacao, QStringLiteral("GridAlocacao"));
  GridAlocacao->setDataSource(&DS_LoteAbateCurral);
  GridAlocacao->addColumn(QStringLiteral("NUMERO_CURRAL"), tr("Local"), 80).ReadOnly = true;
  // QT_TR_NOOP only marks the titles for the translation tools; the tr call inside the loop does
  // the actual lookup. A new title needs the mark, or the tools will not find it.
  for (auto [campo, titulo] : {std::pair{"QUANTIDADE", QT_TR_NOOP("Vivos")}, std::pair{"QUANTIDADE_MORTO", QT_TR_NOOP("Mortos")},
                               std::pair{"QUANTIDADE_REJEITADO", QT_TR_NOOP("Rejeitados")},
                               std::pair{"QUANTIDADE_EMERGENCIA", QT_TR_NOOP("Emergência")}}) {
    auto& c = GridAlocacao->addColumn(QString::fromLatin1(campo), tr(titulo), 80);
    c.ReadOnly = true;
    c.Footer = zelta::ui::FooterKind::Sum;
    c.FooterFormat = QStringLiteral("#,##");
  }
  GridAlocacao->addColumn(QStringLiteral("OBSERVACAO"), tr("Observação"), 200);
  // Traced: 1 checked, 0 not; situation: "R" released, "C" not.
  GridAlocacao->addColumn(QStringLiteral("RASTREADO"), tr("Rastreado"), 80).PickList =
      QStringList{QStringLiteral("1"), QStringLiteral("0")};
  // Visible in this grid, whereas the pen allocation form keeps the same column hidden.
  GridAlocacao->addColumn(QStringLiteral("SITUACAO"), tr("Situação"), 80).PickList =
      QStringList{QStringLiteral("R"), QStringLiteral("C")};
  // Needed after the loop for the same reason as in the weighings grid: the column settings were
  // changed after the columns had been added.
  GridAlocacao->refreshColumns();
  GridAlocacao->setFooterVisible(true);
  h->addWidget(GridAlocacao);
  clientLayout()->addWidget(GroupBox_Alocacao, 1);
}

}  // namespace zelta::truck_receipt
