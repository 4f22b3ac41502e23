#pragma once
// TF_RecebimentoGadoDetalheRecebimentoDetalhe: one item of a truck receipt (species, breed, head
// count) and how its heads were put into the stockyard's pens (alive, dead, rejected, emergency).
#include "framework/detail_grid5.h"
#include "truck_receipt/contexto_recebimento.h"

namespace zelta::truck_receipt {

class TF_RecebimentoGadoDetalheRecebimentoDetalhe : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalheRecebimentoDetalhe(QWidget* parent = nullptr);

  // Set by the truck receipt before each record operation.
  const ContextoRecebimento* contexto = nullptr;
};

}  // namespace zelta::truck_receipt
