#pragma once
// TRecebimentoAnimais (Webhooks.API.RecebimentoAnimais): announces the producer invoices of a
// purchase order to the webhook receiver when its receipt is closed ("I") or reopened ("D"), one
// JSON document per invoice, through TConexao. The receiver is the API "TervantaWebhooks" with the
// resource "RecebimentoAnimais"; without it nothing is sent.
#include <QList>
#include <QSslCertificate>
#include <QString>

#include "integration/json_values.h"

namespace zelta::db {
class Database;
class Query;
}  // namespace zelta::db

namespace zelta::integration {

class TRecebimentoAnimais {
public:
  explicit TRecebimentoAnimais(db::Database& shared);

  // AId_Recebimento_Gado: the purchase order number as text (it selects the invoices and is the
  // log key); AOperacao: "I" closing, "D" reopening (always sent by POST); AJsonRetorno: "N" for
  // "OK" on success. Returns "OK" when nothing is configured or every invoice was accepted,
  // otherwise the text of the first failure; never raises for a failure of the invoices or of
  // their sending.
  QString Post_RecebimentoAnimais(const QString& AId_Recebimento_Gado, const QString& AOperacao,
                                  const QString& AJsonRetorno);

  // Certificates trusted, besides the system's roots, by the connections this object creates.
  void confiarCertificados(const QList<QSslCertificate>& certificados) { certificados_ = certificados; }

  // Longest silence of the receiver before one invoice's sending is given up (0: the connection's
  // default).
  void setTempoLimiteLeitura(int ms) { tempoLimiteLeituraMs_ = ms; }

  static const QString kNomeApi;      // "TervantaWebhooks"
  static const QString kNomeRecurso;  // "RecebimentoAnimais"

  // The document of the current invoice row with its items.
  static Json documentoDaNota(const QString& AOperacao, db::Query& nota, db::Query& itens);

private:
  db::Database& shared_;
  QList<QSslCertificate> certificados_;
  int tempoLimiteLeituraMs_ = 0;
};

}  // namespace zelta::integration
