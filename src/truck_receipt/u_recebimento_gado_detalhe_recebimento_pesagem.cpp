#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.h"

namespace zelta::truck_receipt {

TF_RecebimentoGadoDetalheRecebimentoPesagem::TF_RecebimentoGadoDetalheRecebimentoPesagem(QWidget* parent)
    : TF_DetailGrid5(parent) {
  setObjectName(QStringLiteral("F_RecebimentoGadoDetalheRecebimentoPesagem"));
  setWindowTitle(QStringLiteral("Itens do Recebimento de Matéria Prima"));
}

}  // namespace zelta::truck_receipt
