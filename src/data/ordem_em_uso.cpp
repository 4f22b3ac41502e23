/*
 * Runs a step that may wait for a locked order and rewords the server's lock time-out for the
 * user.
 */
#include "data/ordem_em_uso.h"

#include "platform/db/db_error.h"

namespace zelta::data {

QString textoOrdemEmUso() {
  return QStringLiteral(
      "A ordem está em uso em outra estação: outra estação está gravando, fechando ou reabrindo o recebimento "
      "desta ordem de compra e a mantém bloqueada. Aguarde alguns instantes e tente novamente.");
}

void esperandoOrdem(const std::function<void()>& passo) {
  try {
    passo();
  } catch (const zelta::db::DbError& e) {
    if (e.sqlState() != QLatin1String("55P03")) throw;
    // SQLSTATE, detail and statement are carried over, so a caller testing for 55P03 still
    // recognises the error.
    throw zelta::db::DbError(textoOrdemEmUso() + QStringLiteral("\n\n") + e.message(), e.sqlState(), e.detail(), e.statement());
  }
}

}  // namespace zelta::data
