#include "receiving/u_recebimento_gado_detalhe.h"

#include <QVBoxLayout>

namespace zelta::receiving {

TF_RecebimentoGadoDetalhe* F_RecebimentoGadoDetalhe = nullptr;

TF_RecebimentoGadoDetalhe::TF_RecebimentoGadoDetalhe(QWidget* owner) : TF_Global_Form5(owner) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalhe"));
  setWindowTitle(QStringLiteral("Recebimento do Gado - Detalhe"));
  Label_Ordem = new QLabel(Panel_Client);
  Label_Ordem->setObjectName(QStringLiteral("Label_Ordem"));
  clientLayout()->addWidget(Label_Ordem);
  clientLayout()->addStretch();
  resize(900, 600);
}

TF_RecebimentoGadoDetalhe::~TF_RecebimentoGadoDetalhe() {
  if (F_RecebimentoGadoDetalhe == this) F_RecebimentoGadoDetalhe = nullptr;
}

void TF_RecebimentoGadoDetalhe::FormShow() {
  if (!MainTable || !MainTable->active() || MainTable->isEmpty()) {
    Label_Ordem->clear();
    return;
  }
  Label_Ordem->setText(QStringLiteral("Ordem de Compra %1 - %2")
                           .arg(MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).displayText(),
                                MainTable->fieldByName(QStringLiteral("Pecuarista")).asString()));
}

}  // namespace zelta::receiving
