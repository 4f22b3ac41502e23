#include "integration/prazo_integracao.h"

#include <algorithm>
#include <cmath>

#include "platform/db/query.h"

namespace zelta::integration {

int prazoTotalIntegracaoMs(db::Database& db) {
  db::Query q(&db);
  q.loadSql(QStringLiteral(":/integration/prazo_integracao.sql"));
  q.open();
  if (q.isEmpty() || q.field(0).isNull()) return kPrazoIntegracaoPadraoMs;
  const double segundos = q.field(0).asFloat();
  // The column refuses anything but a positive number; an hour is more than any peer is waited for.
  if (!(segundos > 0)) return kPrazoIntegracaoPadraoMs;
  return static_cast<int>(std::lround(std::min(segundos, 3600.0) * 1000));
}

}  // namespace zelta::integration
