#pragma once
// How long one call to a peer (the slaughter-data API, the webhook receiver) may take as a whole:
// the plant's setting ZELTA.CONFIG_ZELTA.SEGUNDOS_LIMITE_INTEGRACAO, 60 seconds when it is not
// set. The call holds the order locked meanwhile, so a peer that answers slowly, or keeps the
// call alive byte by byte, must not hold it for longer than that.
namespace zelta::db {
class Database;
}

namespace zelta::integration {

constexpr int kPrazoIntegracaoPadraoMs = 60000;

// The setting, read on `db`, in milliseconds.
int prazoTotalIntegracaoMs(db::Database& db);

}  // namespace zelta::integration
