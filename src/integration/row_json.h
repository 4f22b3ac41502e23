#pragma once
// The current row of a query as a JSON object, member names being the column names in lower case,
// in column order. Two conventions are in use with the suite's receivers:
//  - the webhook's (documentoDaLinha): every column is a member; a null text is "", a null number
//    0, a null date-time null;
//  - the slaughter-data API's (objetoDaLinha, datasetParaLista): null columns are left out, and so
//    are columns that are neither text, number nor date.
#include "integration/json_values.h"

namespace zelta::db {
class Query;
}

namespace zelta::integration {

Json documentoDaLinha(const db::Query& query);

Json objetoDaLinha(const db::Query& query);
// Every row of the query, from the first, in row order; leaves the query on its last row.
Json datasetParaLista(db::Query& query);

}  // namespace zelta::integration
