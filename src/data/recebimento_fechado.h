#pragma once
// Whether the receipt of a purchase order may still change. The server holds the rule: while the
// order's receipt is closed (or its producer settlement is), every write under it is refused with
// the sentences below, whoever writes. The windows ask the same question of the server when they
// are shown and before an action that writes, so that they open read-only and word the refusal
// before the user types anything — and a window opened before another workstation closed the
// order learns it then.
#include <QString>

#include "platform/core/id.h"

namespace zelta::db {
class Database;
}

namespace zelta::data {

enum class SituacaoRecebimento { Aberto, Fechado, AcertoEncerrado };

extern const QString kMensagemRecebimentoFechado;  // the server's refusal while the receipt is closed
extern const QString kMensagemAcertoEncerrado;     // the server's refusal while the settlement is closed

// The order's state as the server has it now (an order that does not exist is open: nothing
// under it can be written anyway).
SituacaoRecebimento situacaoRecebimento(zelta::db::Database& db, zelta::Id idOrdemCompraGado);
// The refusal's sentence for a state; empty for an open receipt.
QString mensagemSituacao(SituacaoRecebimento situacao);

}  // namespace zelta::data
