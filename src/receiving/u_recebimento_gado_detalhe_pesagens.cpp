// The receiving detail's weighing tab: inserting, changing and deleting the order's truck weighings
// through the truck-weighing window; afterwards the weighings and the order's totals are read again
// and the ticket button follows the current weighing.
#include "receiving/u_recebimento_gado_detalhe.h"

#include "platform/core/guard.h"
#include "receiving/u_recebimento_gado_detalhe_pesagem.h"

namespace zelta::receiving {

void TF_RecebimentoGadoDetalhe::b_IncluiPesagemClick(QObject* sender) {
  // The insert button's state governs all three actions (and the grid's double click).
  if (!b_IncluiPesagem->isEnabled() || !recebimentoAbertoAgora()) return;
  TF_RecebimentoGadoDetalhePesagem form(this);
  posicionaAbaixoDoCabecalho(&form);
  F_RecebimentoGadoDetalhePesagem = &form;
  struct Fim {
    TF_RecebimentoGadoDetalhe* self;
    ~Fim() {
      F_RecebimentoGadoDetalhePesagem = nullptr;
      // The weighing as stored (its date, its typed-weight marker) and the order's total weight;
      // the ticket then follows the weighing the action left current.
      zelta::guarded([s = self] { s->RelerAposAcao(rlPesagens | rlTotais); });
    }
  } fim{this};
  if (sender == b_IncluiPesagem) form.NovoRegistro(Q_Pesagem);
  else if (sender == b_ExcluiPesagem) form.ExcluiRegistro(Q_Pesagem, true);
  else if (Q_Pesagem.hasRows()) form.AlteraRegistro(Q_Pesagem);
}

}  // namespace zelta::receiving
