/*
 * Looks up species and breeds for the item windows and writes the name beside the code held in the
 * caller's item row. The two searches only return a value, so the caller stores the chosen code in
 * the row before it calls the matching fill function. Writes to the row go through editando first,
 * which leaves a row already in edit state as it is.
 */
#include "truck_receipt/especie_raca.h"

#include <QCoreApplication>
#include <QWidget>

#include "data/u_zelta.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/abort.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"

namespace zelta::truck_receipt {

namespace {

const QString kPrefixo = QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_");

void editando(zelta::db::Query& q) {
  if (!q.editing()) q.edit();
}

}  // namespace

QVariant pesquisaEspecie() {
  return zelta::framework::pesquisaGlobal(zelta::db::sqlResource(kPrefixo + QStringLiteral("pesquisa_especie.sql")), 2, 1);
}

QVariant pesquisaRaca() {
  return zelta::framework::pesquisaGlobal(zelta::db::sqlResource(kPrefixo + QStringLiteral("pesquisa_raca.sql")), 1, 2);
}

void preencheEspecie(zelta::db::Query& item, QWidget* campo) {
  const zelta::db::Field& codigo = item.fieldByName(QStringLiteral("Código Espécie"));
  zelta::db::Field& nome = item.fieldByName(QStringLiteral("Espécie"));
  auto limpaNome = [&] {
    editando(item);
    nome.clear();
  };
  // Null and 0 both mean no code. A name that is already null is not cleared again, so passing
  // through an empty field does not put the row into edit state.
  if (codigo.isNull() || codigo.asFloat() == 0) {
    if (!nome.isNull()) limpaNome();
    return;
  }
  zelta::db::Query especie(item.database());
  especie.loadSql(kPrefixo + QStringLiteral("especie.sql"));
  especie.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(codigo.asFloat());
  especie.open();
  const QString descricao = especie.isEmpty() ? QString() : especie.fieldByName(QStringLiteral("DESCRICAO")).asString();
  // A code without a species row takes the same path as an inactive one; descricao is then empty
  // and the message carries no name.
  if (especie.isEmpty() || especie.fieldByName(QStringLiteral("ATIVO")).asInteger() != 1) {
    zelta::ui::dialogs().information(
        QCoreApplication::translate("zelta::truck_receipt::EspecieRaca", "Atenção! Esta espécie ") + descricao +
        QCoreApplication::translate("zelta::truck_receipt::EspecieRaca", " está inativado no sistema!"));
    // Clear and focus come before the abort, because the abort leaves the function by exception.
    limpaNome();
    if (campo && campo->isEnabled() && campo->isVisible()) campo->setFocus(Qt::OtherFocusReason);
    zelta::Abort();
  }
  editando(item);
  nome.setAsString(descricao);
}

void preencheRaca(zelta::db::Query& item) {
  editando(item);
  const QVariant codigo = item.fieldByName(QStringLiteral("CODIGO_RACA")).value();
  const QVariant descricao = codigo.isNull()
      ? QVariant()
      : zelta::data::BuscaValor(QStringLiteral("ZELTA_PEC.RACA"), QStringLiteral("descricao"), QStringLiteral("codigo_raca"),
                                QString(), codigo);
  item.fieldByName(QStringLiteral("DESCRICAO_RACA")).setValue(descricao);
}

}  // namespace zelta::truck_receipt
