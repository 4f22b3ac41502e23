#pragma once
// How the webhook connection's log classifies the status of an attempt: what the log row says
// ("situacao"), what the resource shows as its last outcome, and whether the attempt is still
// pending (1) or done (0).
#include <QString>

namespace zelta::integration {

// A refused connection, as the network layer numbers it.
constexpr int kStatusConexaoRecusada = 10061;
// Any other failure without an HTTP status.
constexpr int kStatusFalhaGenerica = 404;

struct ClassificacaoLog {
  QString situacao;
  QString ultimaMensagem;
  int resolveIntegracao = 1;
};

ClassificacaoLog classificarStatus(int status);

}  // namespace zelta::integration
