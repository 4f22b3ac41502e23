#include "receiving/q_pesagem.h"

#include <QFile>

#include "platform/db/query.h"
#include "platform/db/update_sql.h"

namespace zelta::receiving {
namespace {

QString recurso(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace

void criarQPesagem(zelta::db::Query& Q_Pesagem, zelta::db::UpdateSql& UpdPesagem) {
  Q_Pesagem.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem.sql"));
  UpdPesagem.insertSql = recurso(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_insert.sql"));
  UpdPesagem.modifySql = recurso(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_update.sql"));
  UpdPesagem.deleteSql = recurso(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem_delete.sql"));
  Q_Pesagem.cachedUpdates = true;
  Q_Pesagem.updateObject = &UpdPesagem;
  for (const char* campo : {"Peso Bruto", "Peso Líquido", "Tara"})
    Q_Pesagem.fieldDef(QString::fromUtf8(campo)).displayFormat = QStringLiteral("#,0");
}

}  // namespace zelta::receiving
