#pragma once
// The truck receipt's weighing ticket on the scale house's matrix printer: the receipt's truck
// weighing (gross, tare, net, plate) in the layout the plant configured ("LAYOUT_TICKET_BALANCAO_RECEB":
// "LAYOUT_A" in the compressed pitch with the weighing's moments and the receipt's remark,
// "LAYOUT_B" a 40-column ticket with the pen weighings of the receipt's items, anything else the
// standard 40-column ticket). The user confirms the printer set-up first; without it nothing is
// printed.
#include "platform/core/id.h"

namespace zelta::report {
class MatrixReport;
}

namespace zelta::truck_receipt {

// Prints the ticket of weighing `idPesagemGado` of receipt `idRecebimentoGado` on the report
// (its destination is the caller's component's; page size, pitch, accents and copies are the
// ticket's own). The weighing is read from the database on the shared connection: one not saved
// yet is refused with a warning and nothing is printed. The report is closed in any case: a
// ticket whose printing fails is discarded, never sent half-way, and the error goes on.
void ImprimirTicketRecebimento(zelta::report::MatrixReport& RDprint1, zelta::Id idPesagemGado, zelta::Id idRecebimentoGado);

}  // namespace zelta::truck_receipt
