#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "framework/app_database.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_text.h"
#include "platform/ui/field_data_link.h"

namespace zelta::truck_receipt {
namespace {

template <typename T>
T* controle(QWidget* parent, const QString& name, zelta::ui::DataSource* ds, const QString& campo) {
  auto* c = new T(parent, name);
  c->bind(ds, campo);
  return c;
}

zelta::ui::DBDateEdit* campoData(QWidget* parent, const QString& name, zelta::ui::DataSource* ds, const QString& campo) {
  auto* c = new zelta::ui::DBDateEdit(parent, name, zelta::ui::DateEdit::Kind::DateTime);
  c->bind(ds, campo);
  return c;
}

}  // namespace

TF_RecebimentoGadoDetalheRecebimento::TF_RecebimentoGadoDetalheRecebimento(QWidget* parent)
    : TF_DetailGrid5(parent), DS_Recebimento(this, QStringLiteral("DS_Recebimento")), DS_Pesagem(this, QStringLiteral("DS_Pesagem")) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimento"));
  setWindowTitle(QStringLiteral("Controle Recebimento Gado"));
  B_Novo->hide();
  B_Novo->setEnabled(false);

  auto* ds = &DS_Recebimento;
  auto* box = new QGroupBox(QStringLiteral("Recebimento"), Panel_Client);
  auto* f = new QFormLayout(box);
  DBTextNumero = controle<zelta::ui::DBText>(box, QStringLiteral("DBTextNumero"), ds, QStringLiteral("Número Recebimento"));
  DBTextConferente = controle<zelta::ui::DBText>(box, QStringLiteral("DBTextConferente"), ds, QStringLiteral("Conferente"));
  auto* numero = new QHBoxLayout();
  numero->addWidget(DBTextNumero);
  numero->addWidget(new QLabel(QStringLiteral("Conferente"), box));
  numero->addWidget(DBTextConferente, 1);
  f->addRow(QStringLiteral("Número"), numero);

  AdrockDBDateTimeEdit1 = campoData(box, QStringLiteral("AdrockDBDateTimeEdit1"), ds, QStringLiteral("Data Emissão"));
  AdrockDBDateTimeEdit5 = campoData(box, QStringLiteral("AdrockDBDateTimeEdit5"), ds, QStringLiteral("Data Embarque"));
  AdrockDBDateTimeEdit6 = campoData(box, QStringLiteral("AdrockDBDateTimeEdit6"), ds, QStringLiteral("Chegada"));
  auto* datas = new QHBoxLayout();
  datas->addWidget(AdrockDBDateTimeEdit1);
  datas->addWidget(new QLabel(QStringLiteral("Embarque"), box));
  datas->addWidget(AdrockDBDateTimeEdit5);
  datas->addWidget(new QLabel(QStringLiteral("Chegada"), box));
  datas->addWidget(AdrockDBDateTimeEdit6);
  f->addRow(QStringLiteral("Data Emissão"), datas);

  DBCheckBoxFornecedor = new zelta::ui::DBCheckBox(QStringLiteral("Fornecedor diferente da OC"), box, QStringLiteral("DBCheckBoxFornecedor"));
  DBCheckBoxFornecedor->bind(ds, QStringLiteral("PECUARISTA_PRINCIPAL"));
  f->addRow(QString(), DBCheckBoxFornecedor);
  DBEditPecuarista = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditPecuarista"), ds, QStringLiteral("Código Pecuarista"));
  DBTextPecuarista = controle<zelta::ui::DBText>(box, QStringLiteral("DBTextPecuarista"), ds, QStringLiteral("Pecuarista"));
  auto* pecuarista = new QHBoxLayout();
  pecuarista->addWidget(DBEditPecuarista);
  pecuarista->addWidget(DBTextPecuarista, 1);
  f->addRow(QStringLiteral("Pecuarista"), pecuarista);
  DBEditPropriedade = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditPropriedade"), ds, QStringLiteral("Código Propriedade Rural"));
  DBTextPropriedade = controle<zelta::ui::DBText>(box, QStringLiteral("DBTextPropriedade"), ds, QStringLiteral("Propriedade Rural"));
  auto* propriedade = new QHBoxLayout();
  propriedade->addWidget(DBEditPropriedade);
  propriedade->addWidget(DBTextPropriedade, 1);
  f->addRow(QStringLiteral("Propriedade Rural"), propriedade);

  DBEditTransportadora = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditTransportadora"), ds, QStringLiteral("Transportadora"));
  f->addRow(QStringLiteral("Transportadora"), DBEditTransportadora);
  DBEditCodigoMotorista = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditCodigoMotorista"), ds, QStringLiteral("CODIGO_MOTORISTA"));
  DBEditMotorista = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditMotorista"), ds, QStringLiteral("Motorista"));
  auto* motorista = new QHBoxLayout();
  motorista->addWidget(DBEditCodigoMotorista);
  motorista->addWidget(DBEditMotorista, 1);
  f->addRow(QStringLiteral("Motorista"), motorista);
  DBEditPlaca = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditPlaca"), ds, QStringLiteral("Placa"));
  DBEditUFPlaca = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditUFPlaca"), ds, QStringLiteral("UF Placa"));
  auto* placa = new QHBoxLayout();
  placa->addWidget(DBEditPlaca);
  placa->addWidget(new QLabel(QStringLiteral("UF"), box));
  placa->addWidget(DBEditUFPlaca);
  f->addRow(QStringLiteral("Placa"), placa);
  DBEditKM = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditKM"), ds, QStringLiteral("KM Recebimento"));
  DBEditMinuta = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditMinuta"), ds, QStringLiteral("Minuta"));
  auto* km = new QHBoxLayout();
  km->addWidget(DBEditKM);
  km->addWidget(new QLabel(QStringLiteral("Minuta"), box));
  km->addWidget(DBEditMinuta);
  f->addRow(QStringLiteral("KM"), km);
  cxDBMaskEdit1 = controle<zelta::ui::DBEdit>(box, QStringLiteral("cxDBMaskEdit1"), ds, QStringLiteral("TEMPO_VIAGEM"));
  cxDBMaskEdit2 = controle<zelta::ui::DBEdit>(box, QStringLiteral("cxDBMaskEdit2"), ds, QStringLiteral("TEMPO"));
  cxDBMaskEdit2->link->readOnly = true;
  auto* tempo = new QHBoxLayout();
  tempo->addWidget(cxDBMaskEdit1);
  tempo->addWidget(cxDBMaskEdit2);
  f->addRow(QStringLiteral("Tempo de Viagem"), tempo);
  DBEditObservacao = controle<zelta::ui::DBEdit>(box, QStringLiteral("DBEditObservacao"), ds, QStringLiteral("Observação"));
  f->addRow(QStringLiteral("Observação"), DBEditObservacao);
  clientLayout()->addWidget(box);

  Panel_Pesagem = new QGroupBox(QStringLiteral("Pesagem"), Panel_Client);
  Panel_Pesagem->setObjectName(QStringLiteral("Panel_Pesagem"));
  auto* p = new QFormLayout(Panel_Pesagem);
  DBEditPesoBruto = controle<zelta::ui::DBEdit>(Panel_Pesagem, QStringLiteral("DBEditPesoBruto"), &DS_Pesagem, QStringLiteral("Peso Bruto"));
  DBEditTara = controle<zelta::ui::DBEdit>(Panel_Pesagem, QStringLiteral("DBEditTara"), &DS_Pesagem, QStringLiteral("Tara"));
  p->addRow(QStringLiteral("Peso Bruto"), DBEditPesoBruto);
  p->addRow(QStringLiteral("Tara"), DBEditTara);
  clientLayout()->addWidget(Panel_Pesagem);
  clientLayout()->addStretch();

  DBEditPecuarista->link->OnExit = [this](QWidget*) { DBEditPecuaristaExit(); };
  DBEditPropriedade->link->OnExit = [this](QWidget*) {
    if (!MainTable || !MainTable->editing()) return;
    zelta::db::Query q(MainTable->database());
    q.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_propriedade.sql"));
    q.paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(MainTable->fieldByName(QStringLiteral("Código Propriedade Rural")).asFloat());
    q.open();
    MainTable->fieldByName(QStringLiteral("Propriedade Rural")).setValue(q.isEmpty() ? QVariant() : q.field(0).value());
  };
  // The net weight follows the gross weight and the tare as they are typed.
  connect(&DS_Pesagem, &zelta::ui::DataSource::recordChanged, this, [this](int campo) {
    zelta::db::Query* p = DS_Pesagem.dataSet();
    if (!p || !p->editing()) return;
    zelta::db::Field& bruto = p->fieldByName(QStringLiteral("Peso Bruto"));
    zelta::db::Field& tara = p->fieldByName(QStringLiteral("Tara"));
    if (campo != bruto.index() && campo != tara.index()) return;
    p->fieldByName(QStringLiteral("Peso Líquido")).setAsFloat(bruto.asFloat() - tara.asFloat());
  });
  FirstTabField = AdrockDBDateTimeEdit1;
  resize(720, 560);
}

void TF_RecebimentoGadoDetalheRecebimento::DBEditPecuaristaExit() {
  if (!MainTable || !MainTable->editing()) return;
  zelta::db::Query q(MainTable->database());
  q.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_pecuarista.sql"));
  q.paramByName(QStringLiteral("codigo_entidade")).setAsFloat(MainTable->fieldByName(QStringLiteral("Código Pecuarista")).asFloat());
  q.open();
  MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).setValue(q.isEmpty() ? QVariant() : q.field(0).value());
  MainTable->fieldByName(QStringLiteral("Pecuarista")).setValue(q.isEmpty() ? QVariant() : q.field(1).value());
}

void TF_RecebimentoGadoDetalheRecebimento::abrePesagem() {
  zelta::db::Query* pesagem = DS_Pesagem.dataSet();
  // The receipt's own weighing shares its id with the receipt's "Código Pesagem Gado"; a receipt
  // stored without one has none to edit.
  const double id = MainTable && MainTable->active() ? MainTable->fieldByName(QStringLiteral("Código Pesagem Gado")).asFloat() : 0;
  Panel_Pesagem->setVisible(pesagemNoRecebimento && pesagem && id != 0);
  if (!Panel_Pesagem->isVisibleTo(this) || !MainTable->editing()) return;
  if (pesagem->active() && pesagem->editing()) return;
  pesagem->close();
  pesagem->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable->fieldByName(QStringLiteral("Número Ordem")).asFloat());
  pesagem->paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsFloat(id);
  pesagem->open();
  if (pesagem->isEmpty()) pesagem->insert();
  else pesagem->edit();
}

void TF_RecebimentoGadoDetalheRecebimento::FormShow() {
  DS_Recebimento.setDataSet(MainTable);
  abrePesagem();
  TF_DetailGrid5::FormShow();
}

}  // namespace zelta::truck_receipt
