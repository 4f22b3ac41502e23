#include "receiving/q_pesagem.h"

#include <QFile>

#include "platform/db/db_error.h"

namespace zelta::receiving {
namespace {

QString recurso(const QString& nome) {
  QFile f(QStringLiteral(":/receiving/") + nome);
  if (!f.open(QIODevice::ReadOnly))
    throw zelta::db::DatasetError(QStringLiteral("Instrução SQL não encontrada: %1").arg(nome));
  return QString::fromUtf8(f.readAll());
}

// The query keeps the update statements it applies: they live exactly as long as it does.
class QPesagem : public zelta::db::Query {
public:
  QPesagem(zelta::db::Database* db) : Query(db, QStringLiteral("Q_Pesagem"), nullptr) {
    criarQPesagem(*this, UpdPesagem);
  }
  zelta::db::UpdateSql UpdPesagem;
};

}  // namespace

void criarQPesagem(zelta::db::Query& Q_Pesagem, zelta::db::UpdateSql& UpdPesagem) {
  Q_Pesagem.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem.sql"));
  UpdPesagem.insertSql = recurso(QStringLiteral("recebimento_gado_detalhe_pesagem_insert.sql"));
  UpdPesagem.modifySql = recurso(QStringLiteral("recebimento_gado_detalhe_pesagem_update.sql"));
  UpdPesagem.deleteSql = recurso(QStringLiteral("recebimento_gado_detalhe_pesagem_delete.sql"));
  Q_Pesagem.cachedUpdates = true;
  Q_Pesagem.updateObject = &UpdPesagem;
  for (const QString& peso : {QStringLiteral("Peso Bruto"), QStringLiteral("Peso Líquido"), QStringLiteral("Tara")})
    Q_Pesagem.fieldDef(peso).displayFormat = QStringLiteral("#,0");
  Q_Pesagem.fieldDef(QStringLiteral("Placa")).editMask = QStringLiteral("LLL 0A00");
}

std::unique_ptr<zelta::db::Query> criarQPesagem(zelta::db::Database* db) { return std::make_unique<QPesagem>(db); }

}  // namespace zelta::receiving
