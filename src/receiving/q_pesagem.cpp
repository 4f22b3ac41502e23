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
  QPesagem(zelta::db::Database* db, QObject* parent) : Query(db, QStringLiteral("Q_Pesagem"), parent) {
    UpdPesagem.insertSql = recurso(QStringLiteral("recebimento_gado_detalhe_pesagem_insert.sql"));
    UpdPesagem.modifySql = recurso(QStringLiteral("recebimento_gado_detalhe_pesagem_update.sql"));
    UpdPesagem.deleteSql = recurso(QStringLiteral("recebimento_gado_detalhe_pesagem_delete.sql"));
    updateObject = &UpdPesagem;
    cachedUpdates = true;
  }
  zelta::db::UpdateSql UpdPesagem;
};

}  // namespace

std::unique_ptr<zelta::db::Query> criarQPesagem(zelta::db::Database* db) {
  auto q = std::make_unique<QPesagem>(db, nullptr);
  q->loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem.sql"));
  for (const QString& peso : {QStringLiteral("Peso Bruto"), QStringLiteral("Peso Líquido"), QStringLiteral("Tara")})
    q->fieldDef(peso).displayFormat = QStringLiteral("#,0");
  q->fieldDef(QStringLiteral("Placa")).editMask = QStringLiteral("LLL 0A00");
  return q;
}

}  // namespace zelta::receiving
