/*
 * Builds the window in which one truck weighing is entered: a live weight panel, a group with the
 * two weights, and a group with the trip and the load. The constructor calls the three builders
 * from top to bottom, and each adds its part to the client layout. The fields are bound by name to
 * DS_Pesagem, which starts without a dataset, so the window can be built first and given its
 * weighing query afterwards. The one behaviour wired here is the capital letters of the plate; the
 * weighing buttons are created without handlers.
 */
#include "receiving/c_recebimento_gado_detalhe_pesagem.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/layout.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_text.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/weight_display.h"

namespace zelta::receiving {
using zelta::framework::rotulo;
using zelta::framework::valor;

// DS_Pesagem gets no dataset here, while Q_Parametro belongs to the window and gets its own SQL at
// once.
TCF_RecebimentoGadoDetalhePesagem::TCF_RecebimentoGadoDetalhePesagem(QWidget* parent)
    : TF_DetailGrid5(parent),
      DS_Pesagem(this, QStringLiteral("DS_Pesagem")),
      Q_Parametro(zelta::framework::appDatabase(), QStringLiteral("Q_Parametro"), this) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalhePesagem"));
  setWindowTitle(tr("Recebimento Gado Detalhe Pesagem"));
  Q_Parametro.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_parametro.sql"));

  b_Configuracao = addToolButton(QStringLiteral("b_Configuracao"), QStyle::SP_ComputerIcon);
  b_Configuracao->setText(tr("Configurar"));
  // Starts disabled, so the set-up button stays unusable until other code enables it.
  b_Configuracao->setEnabled(false);

  montaVisor();
  montaPesagem();
  montaTransportadora();
  // Takes the height left below the groups, so they keep to the top instead of spreading out.
  clientLayout()->addStretch();
  // Must come after montaPesagem, which creates DBNumEdit1; set any earlier, it would copy a
  // pointer that has no value yet.
  FirstTabField = DBNumEdit1;
  resize(620, 560);
}

// The panel supplies both labels, and the members only point at them. They are valid as long as
// pnlVisorPesagem lives and must not be deleted separately.
void TCF_RecebimentoGadoDetalhePesagem::montaVisor() {
  pnlVisorPesagem = new zelta::ui::WeightDisplay(Panel_Client, QStringLiteral("pnlVisorPesagem"));
  Label_VisorPesoBruto = pnlVisorPesagem->captionLabel();
  Label_VisorPesoBruto->setObjectName(QStringLiteral("Label_VisorPesoBruto"));
  pnlVisorPesagem->setCaption(tr("Peso Bruto"));
  lblPesoBruto = pnlVisorPesagem->weightLabel();
  lblPesoBruto->setObjectName(QStringLiteral("lblPesoBruto"));
  // The weight label shows this word until a weight is written to it.
  lblPesoBruto->setText(tr("Peso"));
  clientLayout()->addWidget(pnlVisorPesagem);
}

// Creates all controls first and places them in the grid afterwards. Qt's default tab order is the
// order of creation, so gross weight comes before its date and before the tare; reordering the
// creation code changes how the keyboard moves through the group.
void TCF_RecebimentoGadoDetalhePesagem::montaPesagem() {
  GroupBox_Pesagem = new QGroupBox(tr("Pesagem"), Panel_Client);
  GroupBox_Pesagem->setObjectName(QStringLiteral("GroupBox_Pesagem"));
  auto* g = new QGridLayout(GroupBox_Pesagem);

  b_PesoBruto = new zelta::ui::SpeedButton(GroupBox_Pesagem, QStringLiteral("b_PesoBruto"));
  b_PesoBruto->setText(tr("Peso &Bruto"));
  b_PesoBruto->setToolTip(tr("Ler o peso bruto"));
  DBNumEdit1 = new zelta::ui::DBNumEdit(GroupBox_Pesagem, QStringLiteral("DBNumEdit1"));
  // Weights are entered as whole numbers without a thousands separator: 14500 stays 14500 in the
  // field. The format that criarQPesagem sets on the same field does use a separator.
  DBNumEdit1->setDecimals(0);
  DBNumEdit1->setShowSeparator(false);
  DBNumEdit1->bind(&DS_Pesagem, QStringLiteral("Peso Bruto"));
  DBDatePesoBruto = new zelta::ui::DBDateEdit(GroupBox_Pesagem, QStringLiteral("DBDatePesoBruto"));
  DBDatePesoBruto->bind(&DS_Pesagem, QStringLiteral("Data Peso Bruto"));

  b_Tara = new zelta::ui::SpeedButton(GroupBox_Pesagem, QStringLiteral("b_Tara"));
  // The leading spaces are part of the text that tr() looks up, so changing their number also
  // loses the caption's translation.
  b_Tara->setText(tr("         &Tara"));
  b_Tara->setToolTip(tr("Ler a tara"));
  DBNumEdit2 = new zelta::ui::DBNumEdit(GroupBox_Pesagem, QStringLiteral("DBNumEdit2"));
  DBNumEdit2->setDecimals(0);
  DBNumEdit2->setShowSeparator(false);
  DBNumEdit2->bind(&DS_Pesagem, QStringLiteral("Tara"));
  DBDateTara = new zelta::ui::DBDateEdit(GroupBox_Pesagem, QStringLiteral("DBDateTara"));
  DBDateTara->bind(&DS_Pesagem, QStringLiteral("Data Tara"));

  // Net weight and weigher are display labels and cannot be typed into. They are created without a
  // source and bound on the next line, just like the edit fields.
  DBText_Liquido = valor(GroupBox_Pesagem, QStringLiteral("DBText_Liquido"), nullptr, {}, 110);
  DBText_Liquido->bind(&DS_Pesagem, QStringLiteral("Peso Líquido"));
  DBText_Balanceiro = valor(GroupBox_Pesagem, QStringLiteral("DBText_Balanceiro"), nullptr, {}, 110);
  DBText_Balanceiro->bind(&DS_Pesagem, QStringLiteral("Balanceiro"));
  b_Pesagem = new zelta::ui::SpeedButton(GroupBox_Pesagem, QStringLiteral("b_Pesagem"));
  b_Pesagem->setText(tr(" Pesagem"));
  DBMemo_Observacao = new zelta::ui::DBMemo(GroupBox_Pesagem, QStringLiteral("DBMemo_Observacao"));
  DBMemo_Observacao->bind(&DS_Pesagem, QStringLiteral("Observação"));
  // The height limit keeps the memo from taking the space of the rows above it.
  DBMemo_Observacao->setMaximumHeight(70);

  g->addWidget(b_PesoBruto, 0, 0);
  g->addWidget(DBNumEdit1, 0, 1);
  g->addWidget(DBDatePesoBruto, 0, 2);
  g->addWidget(b_Tara, 1, 0);
  g->addWidget(DBNumEdit2, 1, 1);
  g->addWidget(DBDateTara, 1, 2);
  g->addWidget(rotulo(GroupBox_Pesagem, tr("Líquido"), QStringLiteral("Label_Liquido")), 2, 0);
  g->addWidget(DBText_Liquido, 2, 1);
  g->addWidget(b_Pesagem, 2, 2);
  g->addWidget(rotulo(GroupBox_Pesagem, tr("Balanceiro"), QStringLiteral("Label_Balanceiro")), 3, 0);
  // Spans columns 1 and 2, as the memo below does, to line up with the weight and date fields of
  // the first two rows.
  g->addWidget(DBText_Balanceiro, 3, 1, 1, 2);
  g->addWidget(rotulo(GroupBox_Pesagem, tr("Observação"), QStringLiteral("Label_Observacao")), 4, 0);
  g->addWidget(DBMemo_Observacao, 4, 1, 1, 2);
  clientLayout()->addWidget(GroupBox_Pesagem);
}

// Builds the trip and load group in four columns, two caption and field pairs to a row. The
// driver's name spans the last three columns.
void TCF_RecebimentoGadoDetalhePesagem::montaTransportadora() {
  GroupBox_Transportadora = new QGroupBox(tr("Transportadora"), Panel_Client);
  GroupBox_Transportadora->setObjectName(QStringLiteral("GroupBox_Transportadora"));
  auto* g = new QGridLayout(GroupBox_Transportadora);
  QWidget* w = GroupBox_Transportadora;

  DBEdit_KmRodado = new zelta::ui::DBEdit(w, QStringLiteral("DBEdit_KmRodado"));
  DBEdit_KmRodado->bind(&DS_Pesagem, QStringLiteral("Km Rodado"));
  // Boarding and arrival use the DateTime kind so that they carry a time of day; the two weighing
  // dates above are created without naming a kind.
  DBDateEdit_Embarque = new zelta::ui::DBDateEdit(w, QStringLiteral("DBDateEdit_Embarque"), zelta::ui::DateEdit::Kind::DateTime);
  DBDateEdit_Embarque->bind(&DS_Pesagem, QStringLiteral("Data Embarque"));
  DBDateEdit_Chegada = new zelta::ui::DBDateEdit(w, QStringLiteral("DBDateEdit_Chegada"), zelta::ui::DateEdit::Kind::DateTime);
  DBDateEdit_Chegada->bind(&DS_Pesagem, QStringLiteral("Data Chegada"));
  DBEdit_Motorista = new zelta::ui::DBEdit(w, QStringLiteral("DBEdit_Motorista"));
  DBEdit_Motorista->bind(&DS_Pesagem, QStringLiteral("Motorista"));
  DBEdit_Placa = new zelta::ui::DBEdit(w, QStringLiteral("DBEdit_Placa"));
  DBEdit_Placa->bind(&DS_Pesagem, QStringLiteral("Placa"));
  // Plates are written in capitals, whatever the keyboard is set to.
  connect(DBEdit_Placa, &QLineEdit::textEdited, DBEdit_Placa, [this](const QString& t) {
    // Leaves text that is already in capitals alone, so ordinary typing does not reset the field
    // at every key.
    if (t == t.toUpper()) return;
    // setText moves the cursor to the end, so its place is saved and put back. Typing d into
    // ABC123 after the 1 gives ABC1d23 with the cursor at 5; setText would leave it at 7, and the
    // next key would land in the wrong place. setText does not emit textEdited, so this handler
    // does not call itself.
    const int cursor = DBEdit_Placa->cursorPosition();
    DBEdit_Placa->setText(t.toUpper());
    DBEdit_Placa->setCursorPosition(cursor);
  });
  DBEdit_QtdeBovino = new zelta::ui::DBEdit(w, QStringLiteral("DBEdit_QtdeBovino"));
  DBEdit_QtdeBovino->bind(&DS_Pesagem, QStringLiteral("Quantidade Bovino"));

  g->addWidget(rotulo(w, tr("Distância Percorrida"), QStringLiteral("Label_Distancia")), 0, 0);
  g->addWidget(DBEdit_KmRodado, 0, 1);
  g->addWidget(rotulo(w, tr("Km"), QStringLiteral("Label_Km")), 0, 2);
  g->addWidget(rotulo(w, tr("Embarque"), QStringLiteral("Label_Embarque")), 1, 0);
  g->addWidget(DBDateEdit_Embarque, 1, 1);
  g->addWidget(rotulo(w, tr("Chegada"), QStringLiteral("Label_Chegada")), 1, 2);
  g->addWidget(DBDateEdit_Chegada, 1, 3);
  g->addWidget(rotulo(w, tr("Motorista"), QStringLiteral("Label_Motorista")), 2, 0);
  g->addWidget(DBEdit_Motorista, 2, 1, 1, 3);
  g->addWidget(rotulo(w, tr("Placa"), QStringLiteral("Label_Placa")), 3, 0);
  g->addWidget(DBEdit_Placa, 3, 1);
  g->addWidget(rotulo(w, tr("Qtde Bovino"), QStringLiteral("Label_QtdeBovino")), 3, 2);
  g->addWidget(DBEdit_QtdeBovino, 3, 3);
  clientLayout()->addWidget(GroupBox_Transportadora);
}

}  // namespace zelta::receiving
