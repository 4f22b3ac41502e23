#pragma once
// TRecebimentoAnimais (Webhooks.API.RecebimentoAnimais): announces the producer invoices of a
// purchase order to the webhook receiver when its receipt is closed ("I") or reopened ("D"), one
// JSON document per invoice, through TConexao. The receiver is the API "TervantaWebhooks" with the
// resource "RecebimentoAnimais"; without it nothing is sent.
#include <QList>
#include <QSslCertificate>
#include <QString>

#include "integration/json_values.h"
#include "platform/core/id.h"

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
  QString Post_RecebimentoAnimais(const QString& AId_Recebimento_Gado, const QString& AOperacao, const QString& AJsonRetorno);

  // The invoices (id_nota_fiscal_produtor) the receiver accepted in the last
  // Post_RecebimentoAnimais, in sending order: those it holds even when that call failed later.
  const QList<Id>& notasAceitas() const { return notasAceitas_; }
  // The invoices of the last Post_RecebimentoAnimais whose sending got no answer after the document
  // had gone out (timed out, connection lost): the receiver may hold them.
  const QList<Id>& notasTalvezAceitas() const { return notasTalvezAceitas_; }

  // Undoes at the receiver what an accepted "I" or "D" did, for these invoices only, when the close
  // or reopen it announced was rolled back afterwards: after "I" each is sent again as "D"
  // (its withdrawal), after "D" as "I" (sent again). Every invoice is tried even when one is
  // refused, and each call is logged like any other. Returns "OK" when every one was accepted,
  // otherwise the text of the first refusal; never raises.
  QString Desfaz_RecebimentoAnimais(const QString& AId_Recebimento_Gado, const QString& AOperacaoAceita, const QList<Id>& notas);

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
  // Sends the invoices of the order (only those listed in `somente`, when given); the first
  // failure ends the sending unless `todas`.
  QString enviar(const QString& AId_Recebimento_Gado, const QString& AOperacao, const QString& AJsonRetorno,
                 const QList<Id>* somente, bool todas);

  db::Database& shared_;
  QList<Id> notasAceitas_;
  QList<Id> notasTalvezAceitas_;
  QList<QSslCertificate> certificados_;
  int tempoLimiteLeituraMs_ = 0;
};

}  // namespace zelta::integration
