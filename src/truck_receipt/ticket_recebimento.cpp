#include "truck_receipt/ticket_recebimento.h"

#include "platform/report/matrix_report.h"

namespace zelta::truck_receipt {

void ImprimirTicketRecebimento(zelta::report::MatrixReport& RDprint1, double, double) { RDprint1.close(); }

}  // namespace zelta::truck_receipt
