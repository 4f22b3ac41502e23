#pragma once
// What the truck receipt's source files share: its statements and the company parameters it reads.
#include <functional>
#include <QString>
#include <QVariant>

#include "truck_receipt/contexto_recebimento.h"

namespace zelta::db {
class Query;
}

namespace zelta::truck_receipt::interno {

// A statement kept beside the window (":/truck_receipt/<nome>.sql").
QString instrucao(const QString& nome);
// A column of the company's livestock parameters (0 when there are none).
double parametroEmpresa(const ContextoRecebimento& c, const char* nome);

}  // namespace zelta::truck_receipt::interno
