#pragma once
// The truck receipt's weighing ticket on the scale house's matrix printer: the receipt's truck
// weighing (gross, tare, net, plate) in the layout the plant configured ("LAYOUT_TICKET_BALANCAO_RECEB":
// "LAYOUT_A", "LAYOUT_B" with the pen weighings of the receipt's items, anything else the
// standard one). The user confirms the printer set-up first; without it nothing is printed.
namespace zelta::report {
class MatrixReport;
}

namespace zelta::truck_receipt {

// Prints the ticket of weighing `idPesagemGado` of receipt `idRecebimentoGado` on the report
// (its destination and set-up are the caller's component's). The report is closed in any case.
void ImprimirTicketRecebimento(zelta::report::MatrixReport& RDprint1, double idPesagemGado, double idRecebimentoGado);

}  // namespace zelta::truck_receipt
