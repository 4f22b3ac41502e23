#pragma once
// What the truck receipt's source files share: its statements, the company parameters it reads
// and its searches.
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
// The shared search dialog (word search) on a statement whose parameters `vincular` binds;
// returns the chosen row's result column, or null.
QVariant pesquisar(const QString& instrucao, int colunaResultado, int colunaPesquisa, int operador,
                   const std::function<void(zelta::db::Query&)>& vincular = {});

}  // namespace zelta::truck_receipt::interno
