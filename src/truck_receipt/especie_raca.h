#pragma once
// The species and breed of a receipt's item, as both item windows (by pen and by weighing) offer
// them: a search of each, and the name written beside the code the user typed or chose.
//  - pesquisaEspecie offers the active species ("Espécie", "Código") and returns the code chosen;
//    pesquisaRaca offers the breeds ("Código", "Descrição"); both return null when cancelled.
//  - preencheEspecie writes the species' name to "Espécie" for the code in "Código Espécie"
//    (editing the row when needed); an empty code clears the name. An unknown or inactive species
//    is told ("Atenção! Esta espécie … está inativado no sistema!"), its name cleared, `campo`
//    focused, and refused with a silent abort.
//  - preencheRaca writes the breed's name to "DESCRICAO_RACA" for "CODIGO_RACA" (null when none).
#include <QVariant>

class QWidget;

namespace zelta::db {
class Query;
}

namespace zelta::truck_receipt {

QVariant pesquisaEspecie();
QVariant pesquisaRaca();
void preencheEspecie(zelta::db::Query& item, QWidget* campo);
void preencheRaca(zelta::db::Query& item);

}  // namespace zelta::truck_receipt
