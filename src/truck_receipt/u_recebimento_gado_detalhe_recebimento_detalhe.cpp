#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.h"

namespace zelta::truck_receipt {

TF_RecebimentoGadoDetalheRecebimentoDetalhe::TF_RecebimentoGadoDetalheRecebimentoDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimentoDetalhe"));
  setWindowTitle(QStringLiteral("Itens do Recebimento Gado"));
}

}  // namespace zelta::truck_receipt
