#include "framework/releitura.h"

#include "framework/sql_rewrite.h"
#include "platform/db/query.h"

namespace zelta::framework {

namespace {
// The key's parameter in the wrapping statement; a name no statement of the module uses.
const QString kParametroChave = QStringLiteral("ZELTA_RELEITURA_CHAVE");
}  // namespace

bool RelerRegistroAtual(zelta::db::Query& query, const QString& campoChave) {
  if (!query.hasRows() || query.editing()) return false;
  zelta::db::Field& chave = query.fieldByName(campoChave);
  if (chave.isNull()) return false;
  zelta::db::Query linha(query.database());
  // The statement as the query runs it, narrowed to the one record: the rows it yields, their
  // columns and their values are the query's own.
  linha.setSql(QStringLiteral("SELECT R.* FROM (\n") + query.sqlText() + QStringLiteral("\n) R WHERE R.") + quotedColumn(chave) +
               QStringLiteral(" = :") + kParametroChave);
  for (const QString& nome : query.paramNames()) linha.paramByName(nome) = query.paramByName(nome);
  linha.paramByName(kParametroChave).setValue(chave.value());
  linha.open();
  if (linha.isEmpty()) return false;
  for (int i = 0; i < linha.fieldCount(); ++i) {
    const zelta::db::Field& lido = linha.field(i);
    zelta::db::Field* campo = query.findField(lido.name());
    if (campo && !campo->isCalculated()) query.setStoredValue(campo->name(), lido.value());
  }
  return true;
}

void ReabrirNoRegistro(zelta::db::Query& query, const QString& campoChave) {
  zelta::db::Field* chave = query.hasRows() ? query.findField(campoChave) : nullptr;
  const QVariant valor = chave ? chave->value() : QVariant();
  query.close();
  query.open();
  if (!valor.isNull() && valor.isValid()) query.locate(campoChave, valor);
}

}  // namespace zelta::framework
