/*
 * Turns the status of a webhook attempt into log texts and a pending flag, by fixed ranges tested
 * in order.
 */
#include "integration/log_classification.h"

namespace zelta::integration {

ClassificacaoLog classificarStatus(int status) {
  const QString pendencias = QStringLiteral("Integração com pendências");
  if (status >= 200 && status <= 299) return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
  if (status >= 300 && status <= 414) return {QStringLiteral("Integração Pendente (Cliente)"), pendencias, 1};
  if (status >= 500 && status <= 511) return {QStringLiteral("Integração Pendente (Servidor)"), pendencias, 1};
  // Not an HTTP status, so it needs its own test.
  if (status == kStatusConexaoRecusada)
    return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
  // Whatever no test matched, such as 422, stays pending.
  return {QStringLiteral("ERRO DESCONHECIDO"), pendencias, 1};
}

}  // namespace zelta::integration
