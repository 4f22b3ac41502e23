#pragma once
// What the day must have left behind, read after the windows are closed: the database (the order
// reopened, the document check, the receipt and invoice typed, the order's heads moved by exactly
// the truck's), the ticket printed for the day's own truck, the integration log (every call of the
// close and the reopen) and what each peer received (the receiver's printout).
#include <vector>
#include <QDateTime>
#include <QString>

#include "passos.h"

typedef struct pg_conn PGconn;

namespace demoday {

struct Marco {
  double ultimoLog = 0;         // the integration log's highest id before the day
  qint64 tamanhoReceptor = 0;   // the receiver's printout size before the day
  QDateTime inicio;             // the server's clock before the day
  double cabecasRecebidas = 0;  // the heads the order had received before the day
  double cabecasCompradas = 0;  // the heads the order bought
};

class Verificacao {
public:
  // `conn`: a connection of the checker's own (not the host's).
  Verificacao(PGconn* conn, QString receptorLog);

  Marco marca(const QString& ordem);
  // The checks for the steps that held; each one a result line.
  std::vector<Resultado> verifica(const Marco& m, const Dia& dia, const std::vector<Resultado>& passos);

  // One value of a query with bound text parameters ("" for NULL or no row); raises on an error.
  QString valor(const QString& sql, const QStringList& params = {});

private:
  PGconn* conn_;
  QString receptorLog_;
};

}  // namespace demoday
