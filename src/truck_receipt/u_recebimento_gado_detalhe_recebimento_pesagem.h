#pragma once
// TF_RecebimentoGadoDetalheRecebimentoPesagem: one item of a truck receipt recorded by weighing
// its heads in groups on the stockyard scale.
#include "framework/detail_grid5.h"
#include "truck_receipt/contexto_recebimento.h"

namespace zelta::truck_receipt {

class TF_RecebimentoGadoDetalheRecebimentoPesagem : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalheRecebimentoPesagem(QWidget* parent = nullptr);

  // Set by the truck receipt before each record operation.
  const ContextoRecebimento* contexto = nullptr;
};

}  // namespace zelta::truck_receipt
