#pragma once
// Types of the slaughter-data API client (tTervantaApi).
#include <QString>

namespace zelta::integration {

enum tOperacao { tInsere, tDelete };
enum tModoOperacao { tonline, toffline };

// The outcome of one call: whether it succeeded, what was sent and received, the receiver's
// message, and the situation written to the log ("Executada", "Resolvido", "Falha na Execução",
// "Offline"). Empty when the call did nothing (integration not in use, API not configured).
struct TResultado {
  bool result = false;
  QString jsonEnvio;
  QString jsonRetorno;
  QString mensagemRetorno;
  QString situacaoIntegracao;
};

}  // namespace zelta::integration
