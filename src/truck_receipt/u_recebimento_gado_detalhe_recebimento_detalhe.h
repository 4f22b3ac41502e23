#pragma once
// TF_RecebimentoGadoDetalheRecebimentoDetalhe ("Itens do Recebimento Gado"): at the stockyard, as
// a truck is unloaded, the receiving clerk records one item of the truck receipt (species or
// category, breed, head count) and where its heads went: for each pen, how many arrived alive,
// dead, rejected or for emergency slaughter, whether they are traced, and a remark. For orders
// whose slaughter lot is numbered by hand the clerk also sets the lot number here. It leaves the
// item's ZELTA_PEC.LOTE_ABATE_CURRAL rows, never more heads in the pens than the item received.
//
// The truck receipt creates one instance and runs it on its item dataset Q_Item:
//
//   F->contexto = &contexto;          // receipt, company parameters, closed-lot check
//   F->NovoRegistro(Q_Item) | F->AlteraRegistro(Q_Item) | F->ExcluiRegistro(Q_Item, true);
//
// Each pen row is stored as soon as it is posted or deleted, as one unit with the item's own
// row (so the item's head count always travels with its pens): a transaction of its own, or a
// savepoint when the connection already has a transaction open. Inside that unit the item and the
// order's slaughter lots are locked, and the guards are checked again against what is stored: no
// pen is written once the order's slaughter lot is closed, and no pen whose lot has carcass
// weighings is deleted. Any failure undoes the whole unit before the connection is used again.
#include "platform/core/id.h"
#include "truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.h"
#include "truck_receipt/contexto_recebimento.h"

namespace zelta::db {
class Database;
}

namespace zelta::truck_receipt {

class TF_RecebimentoGadoDetalheRecebimentoDetalhe : public TCF_RecebimentoGadoDetalheRecebimentoDetalhe {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalheRecebimentoDetalhe(QWidget* parent = nullptr);

  // Set by the truck receipt before each record operation.
  const ContextoRecebimento* contexto = nullptr;

  // The slaughter lot number as last loaded or stored (to see whether the edit changed it).
  double lote_old = 0;

  // Writes the lot-number edit to every slaughter lot of the order (manually numbered lots only).
  void atualizarNumeroLote();
  // The order's slaughter lot number (0 when it has no lot).
  double ObterNumeroLote();

  // Species and breed: search buttons (F3 in their code edits) and exit checks.
  void b_especieClick();
  void DBEditEspecieExit();
  void b_racaClick();
  void DBEditRacaExit();
  // Pens: add, alter, delete.
  void b_incluiAlocacaoClick();
  void b_alteraAlocacaoClick();
  void b_excluiAlocacaoClick();

  void B_NovoClick() override;
  void B_GravaClick() override;

  // Whether the receipt is closed and whether the order's slaughter lot is closed, as last shown.
  bool recebimentoFechado() const { return recebimentoFechado_; }
  bool loteFechado() const { return loteFechado_; }

protected:
  void FormShow() override;
  bool FormCloseQuery() override;

private:
  zelta::db::Database& db() const;
  zelta::Id idOrdem() const;
  zelta::Id idItem() const;
  QString tipoLoteAbate() const;
  bool existeEscalaAbate();
  void Q_CurralNewRecord(zelta::db::Query& q);
  void Q_CurralAfterScroll(zelta::db::Query& q);
  void Q_CurralBeforeDelete(zelta::db::Query& q);
  // Stores the pen dataset's cached change (with the item) as one unit; excluido: the pen deleted.
  void gravaCurral(zelta::Id excluido);
  // Inside a writing unit: locks the order's slaughter lots and refuses when one is closed.
  void verificaLoteFechado();
  // Inside a writing unit: refuses the item's head count when its stored pens hold more heads.
  void verificaTotalGravado(double quantidade);
  void verificaTotalAoFechar();
  void habilitaBotoesCurral();
  void focaGrade(int coluna);
  static void limitaEspera(zelta::db::Database& db);

  bool recebimentoFechado_ = false;
  bool loteFechado_ = false;
  bool gravandoCurral_ = false;
  zelta::Id excluindo_ = 0;
};

}  // namespace zelta::truck_receipt
