// The truck receipt's "Itens" tab: the heads received per species, the automatic items of the
// order, the species check against the order and the breed, and the item windows (pens or
// weighing, as the production line works).
#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/core/abort.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "scale/porta_balanca.h"
#include "platform/serial/serial_port.h"
#include "truck_receipt/recebimento_interno.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.h"

#include <QTabWidget>

namespace zelta::truck_receipt {

using zelta::db::Query;

namespace {

// The production line weighs the heads per item (else they are put into pens).
bool pesagemPorItem(const ContextoRecebimento& c) {
  Query* e = c.empresa;
  // Pens are the fallback: a missing company dataset, one without rows or one lacking the column
  // all answer false, so abreItem opens the pen allocation. Only a stored 1 selects the weighing.
  if (!e || !e->hasRows()) return false;
  zelta::db::Field* f = e->findField(QStringLiteral("PESAGEM_ITEM_RECEBIMENTO"));
  return f && f->asFloat() == 1;
}

}  // namespace

// Entering the tab first saves a receipt still being edited, so the statement below works on its
// stored row. It then runs only when the parameter is 1 and Q_Item is open with no rows; coming
// back to a tab that already has items creates nothing twice.
void TF_RecebimentoGadoDetalheRecebimento::PageControlPrincipalChange(int index) {
  if (PageControlPrincipal->widget(index) != TabSheet_Itens || !MainTable || somenteLeitura_) return;
  if (editandoRecebimento()) gravaRecebimento();
  if (interno::parametroEmpresa(contexto, "itens_compra_automatico") != 1 || !Q_Item.active() || !Q_Item.isEmpty()) return;
  Query q(MainTable->database());
  q.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_itens_automatico.sql"));
  q.paramByName(QStringLiteral("p_id_ordem_compra_gado")).setAsId(campo(QStringLiteral("Número Ordem")).asId());
  q.paramByName(QStringLiteral("p_id_recebimento_gado")).setAsId(campo(QStringLiteral("Número Recebimento")).asId());
  // The rows of q are not read: the statement runs for what it does in the database, and the tab
  // shows the outcome through reabreItens.
  q.open();
  reabreItens();
}

void TF_RecebimentoGadoDetalheRecebimento::b_IncluiItemClick() {
  // The button's enabled state doubles as the permission, so a call arriving by another route is
  // refused as well.
  if (!b_IncluiItem->isEnabled() || !MainTable) return;
  // A weighing typed while the receipt is not being edited is stored on its own first.
  Query* p = contexto.pesagem;
  // All of these must hold: parameter 0, the weighing dataset in edit and bound to DS_Pesagem, and
  // the receipt itself not in edit. A receipt in edit is left to gravaRecebimento below.
  if (interno::parametroEmpresa(contexto, "pesagem_recebimento") == 0 && p && p->active() && p->editing() &&
      DS_Pesagem.dataSet() == p && !editandoRecebimento()) {
    p->database()->atomically([&] {
      p->post();
      p->applyUpdates();
    });
    // Reached only when the unit above ended without an exception, so a failed write never marks
    // the cached weighing as stored. The row then goes back into edit for the clerk to carry on
    // typing.
    p->commitUpdates();
    p->edit();
  }
  if (editandoRecebimento()) gravaRecebimento();
  abreItem(true);
}

// The item's window by the production line: the pen allocation (one instance, kept) or the item
// weighing (one per use), which takes this screen's scale port while it is open.
void TF_RecebimentoGadoDetalheRecebimento::abreItem(bool novo) {
  if (!pesagemPorItem(contexto)) {
    // Must precede the call: the pen window reads the order, the parameters and the receipt's
    // closing date through this pointer when it shows.
    F_Detalhe->contexto = &contexto;
    novo ? F_Detalhe->NovoRegistro(Q_Item) : F_Detalhe->AlteraRegistro(Q_Item);
  } else {
    TF_RecebimentoGadoDetalheRecebimentoPesagem pesagem(this);
    pesagem.contexto = &contexto;
    // The destructor gives the scale port back to this screen on every way out of the block,
    // including an exception thrown by the item window.
    struct Reabre {
      TF_RecebimentoGadoDetalheRecebimento* f;
      ~Reabre() { f->reabreBalanca(); }
    } reabre{this};
    novo ? pesagem.NovoRegistro(Q_Item) : pesagem.AlteraRegistro(Q_Item);
  }
  avisaCabecasAcimaDaCompra();
}

// Only warns and blocks nothing, since the item window has already finished. With 120 heads
// bought, 120 received passes silently and 121 brings up the message.
void TF_RecebimentoGadoDetalheRecebimento::avisaCabecasAcimaDaCompra() {
  if (!MainTable) return;
  Query q(MainTable->database());
  q.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_cabecas_ordem.sql"));
  q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(campo(QStringLiteral("Número Ordem")).asId());
  q.open();
  const double compradas = q.fieldByName(QStringLiteral("Cabeças Compradas")).asFloat();
  const double recebidas = q.fieldByName(QStringLiteral("Cabeças Recebidas")).asFloat();
  if (recebidas <= compradas) return;
  const QString cabecas = QStringLiteral("#,##0");
  zelta::ui::dialogs().warning(tr("Atenção! A Ordem de Compra %1 já tem %2 cabeças recebidas, mais que as %3 "
                                  "compradas. Verifique as quantidades dos itens.")
                                   .arg(campo(QStringLiteral("Número Ordem")).asString(), zelta::formatFloat(cabecas, recebidas),
                                        zelta::formatFloat(cabecas, compradas)));
}

void TF_RecebimentoGadoDetalheRecebimento::b_AlteraItemClick() {
  if (!b_AlteraItem->isEnabled() || !Q_Item.hasRows()) return;
  abreItem(false);
}

void TF_RecebimentoGadoDetalheRecebimento::b_ExcluiItemClick() {
  if (!b_ExcluiItem->isEnabled() || !Q_Item.hasRows()) return;
  // Deleting uses the pen window on both production lines, so the context is set here too: where
  // items are weighed, abreItem never sets it.
  F_Detalhe->contexto = &contexto;
  F_Detalhe->ExcluiRegistro(Q_Item, true);
}

// The key is drawn on insert rather than on save, because the pen window copies it into each new
// pen row and needs it beforehand.
void TF_RecebimentoGadoDetalheRecebimento::Q_ItemAfterInsert(Query& q) {
  q.fieldByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO"))
      .setAsId(zelta::data::ProximoSequencial(QStringLiteral("zelta_pec.sq_item_recebimento_gado")));
  if (MainTable)
    q.fieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).setValue(campo(QStringLiteral("Número Recebimento")).value());
}

void TF_RecebimentoGadoDetalheRecebimento::Q_ItemBeforePost(Query& q) {
  if (q.inserting()) {
    const zelta::Id oc = ordem();
    Query n(q.database());
    n.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_especie_negociada.sql"));
    n.paramByName(QStringLiteral("id_especie_gado")).setAsId(q.fieldByName(QStringLiteral("Código Espécie")).asId());
    n.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(oc);
    n.open();
    // No row, or a first column other than 1, counts as a species not negotiated in the order.
    // What follows depends on the employee's right: refuse outright, or ask.
    if (n.isEmpty() || n.field(0).asInteger() != 1) {
      // Without an employee row the user has no right to receive it.
      const bool permite =
          Q_Funcionario.hasRows() && Q_Funcionario.fieldByName(QStringLiteral("permite_recepcionar_especie")).asInteger() != 0;
      const QString texto = tr("A espécie informada no recebimento não foi negociada na Ordem de Compra.\r"
                               "Ordem de Compra: ") +
          QString::number(oc) + QStringLiteral("\r");
      if (!permite) {
        zelta::ui::dialogs().warning(
            texto + tr("Será necessário incluir esta espécie na Ordem de Compra para que o Recebimento seja efetuado!"));
        // Abort leaves by exception, so the post does not go through.
        zelta::Abort();
      }
      // No is the default button, and any answer but Yes aborts the post.
      const zelta::ui::Button resposta =
          zelta::ui::dialogs().message(zelta::ui::MessageKind::Warning, tr("Atenção"), texto + tr("Deseja continuar ?"),
                                       zelta::ui::Buttons(zelta::ui::Button::Yes) | zelta::ui::Button::No, zelta::ui::Button::No);
      if (resposta != zelta::ui::Button::Yes) zelta::Abort();
    }
  }
  // The breed by its code; a code that names no breed leaves none.
  const zelta::db::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_RACA"));
  const QVariant raca = codigo.isNull() || codigo.asString().trimmed().isEmpty()
      ? QVariant()
      : zelta::data::BuscaValor(QStringLiteral("ZELTA_PEC.RACA"), QStringLiteral("id_raca"), QStringLiteral("codigo_raca"),
                                QString(), codigo.value());
  // Written on every post, so an old breed never outlives its code: if a code of 3 is cleared to
  // blanks, the trimmed text is empty, raca stays a null QVariant and ID_RACA is cleared.
  q.fieldByName(QStringLiteral("ID_RACA")).setValue(raca);
}

}  // namespace zelta::truck_receipt
