// The truck receipt's fields: the look-ups run on leaving a code, the searches behind the "..."
// buttons (and F3), the vehicle's reception stamp and the travel time.
#include <memory>

#include "data/u_zelta.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/abort.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/masks.h"
#include "platform/ui/num_edit.h"
#include "truck_receipt/recebimento_interno.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

namespace zelta::truck_receipt {

using zelta::db::Query;

namespace interno {

// Builds the resource path from the bare name:
// "recebimento_gado_detalhe_recebimento_pesquisa_frota" becomes
// ":/truck_receipt/recebimento_gado_detalhe_recebimento_pesquisa_frota.sql". The searches here put
// kPrefixo in front of the name themselves.
QString instrucao(const QString& nome) {
  return zelta::db::sqlResource(QStringLiteral(":/truck_receipt/") + nome + QStringLiteral(".sql"));
}

// A numeric company parameter, read from the query the opener put in the context. No query, no row
// or no such column all give 0, so a caller that compares with 1 treats a missing parameter as
// switched off.
double parametroEmpresa(const ContextoRecebimento& c, const char* nome) {
  Query* p = c.parametro;
  if (!p || !p->hasRows()) return 0;
  zelta::db::Field* f = p->findField(QString::fromLatin1(nome));
  return f ? f->asFloat() : 0;
}

}  // namespace interno

namespace {

// Text of blanks only counts as empty, just like null.
bool vazio(const zelta::db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// For numeric codes 0 also means "none chosen". The farm, weighing and fleet look-ups do not use
// this test, so there a 0 is searched for like another code.
bool codigoVazio(const zelta::db::Field& f) { return vazio(f) || f.asFloat() == 0; }

// Loads one of this window's statements on the same database as the base query; "veiculo" loads
// recebimento_gado_detalhe_recebimento_veiculo.sql. It comes back unopened: the caller sets the
// parameters, then opens it. The caller owns it, so Field references taken from it must not
// outlive the returned pointer.
std::unique_ptr<Query> consulta(Query& base, const char* nome) {
  auto q = std::make_unique<Query>(base.database());
  q->loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_") + QString::fromLatin1(nome) +
             QStringLiteral(".sql"));
  return q;
}

// A disabled control, or one on a tab not on show, is left alone, so the cursor stays where it
// was; a null pointer is accepted.
void foca(QWidget* w) {
  if (w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

const QString kPrefixo = QStringLiteral("recebimento_gado_detalhe_recebimento_");

}  // namespace

// --- producer and farm ---------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::PesquisaPecuarista() {
  // The cursor goes to the code's field before the search opens, so the clerk is on that field
  // again whether or not something is chosen.
  foca(DBEditPecuarista);
  const QVariant codigo =
      zelta::framework::pesquisaGlobal(interno::instrucao(kPrefixo + QStringLiteral("pesquisa_pecuarista")), 1, 2, 3,
                                       [](Query& q) { q.paramByName(QStringLiteral("CODIGO_TIPO_ENTIDADE")).setAsFloat(5); });
  // A null result means nothing was chosen. Edit state is entered only after this test, so a
  // cancelled search leaves the receipt as it was.
  if (codigo.isNull() || !MainTable) return;
  if (!MainTable->editing()) MainTable->edit();
  campo(QStringLiteral("Código Pecuarista")).setValue(codigo);
  // The value was set by code, not typed, so the exit look-up is called here to fill in the name
  // and the entity. It has to come after edit(), because outside edit state it writes nothing.
  DBEditPecuaristaExit();
}

// Checks the producer's code and brings his name and entity id. Unlike the other exits it also
// runs when the receipt is only open, not being edited: the checks and messages still happen, but
// the fields are left untouched.
void TF_RecebimentoGadoDetalheRecebimento::DBEditPecuaristaExit() {
  if (!MainTable || !MainTable->active()) return;
  const zelta::db::Field& codigo = campo(QStringLiteral("Código Pecuarista"));
  const bool editando = MainTable->editing();
  if (codigoVazio(codigo)) {
    if (editando) campo(QStringLiteral("Pecuarista")).clear();
    return;
  }
  auto q = consulta(*MainTable, "pecuarista");
  q->paramByName(QStringLiteral("codigo_entidade")).setAsFloat(codigo.asFloat());
  q->open();
  if (q->isEmpty()) {
    zelta::ui::dialogs().information(tr("O Código selecionado não é um pecuarista válido! "));
    foca(DBEditPecuarista);
    if (editando) campo(QStringLiteral("Pecuarista")).clear();
    return;
  }
  // The entity id is kept apart from the typed code: the farm search filters by it and the active
  // check below needs it.
  const zelta::Id entidade = q->fieldByName(QStringLiteral("id_entidade")).asId();
  if (editando) {
    campo(QStringLiteral("Pecuarista")).setValue(q->fieldByName(QStringLiteral("nome")).value());
    campo(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).setAsId(entidade);
  }
  // Tested after the fields are filled, and also outside edit state, so an inactive producer is
  // reported on a receipt that is only being viewed.
  if (zelta::data::EntidadeAtiva(entidade) == 0) {
    zelta::ui::dialogs().error(
        tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalheRecebimento::PesquisaPropriedade() {
  if (!MainTable) return;
  foca(DBEditPropriedade);
  // The search lists farms by the owner's entity, which DBEditPecuaristaExit writes. The producer
  // therefore has to be looked up before the farm.
  const zelta::Id entidade = campo(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).asId();
  const QVariant id = zelta::framework::pesquisaGlobal(
      interno::instrucao(kPrefixo + QStringLiteral("pesquisa_propriedade")), 1, 2, 3,
      [entidade](Query& q) { q.paramByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).setAsId(entidade); });
  if (id.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  campo(QStringLiteral("Código Propriedade Rural")).setValue(id);
  DBEditPropriedadeExit();
}

// Brings the farm's name, after checking for a block when the receipt has a different supplier. A
// blocked farm ends the method before the name look-up, so the name stays empty.
void TF_RecebimentoGadoDetalheRecebimento::DBEditPropriedadeExit() {
  if (!MainTable || !MainTable->editing()) return;
  const zelta::Id propriedade = campo(QStringLiteral("Código Propriedade Rural")).asId();
  // The block is checked only with the different-supplier box ticked and a query handed over in
  // the context; otherwise the method goes straight to the name.
  if (DBCheckBoxFornecedor->isChecked() && contexto.verificaSituacao) {
    Query& s = *contexto.verificaSituacao;
    // This query belongs to the context and is used again on each exit, so it is closed first: the
    // new farm id must take effect on a fresh open, not on the rows of the farm checked before.
    s.close();
    s.paramByName(QStringLiteral("id_propriedade_rural")).setAsId(propriedade);
    s.open();
    if (!s.isEmpty() && s.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B")) {
      zelta::ui::dialogs().warning(tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: ") +
                                   s.fieldByName(QStringLiteral("MOTIVO")).asString());
      campo(QStringLiteral("Propriedade Rural")).clear();
      foca(DBEditPropriedade);
      return;
    }
  }
  auto q = consulta(*MainTable, "propriedade");
  q->paramByName(QStringLiteral("id_propriedade_rural")).setAsId(propriedade);
  q->open();
  // The name is the statement's first column, so the order of columns in the SQL matters. A farm
  // not found sets the name to null without a message.
  campo(QStringLiteral("Propriedade Rural")).setValue(q->isEmpty() ? QVariant() : q->field(0).value());
}

// --- link to a truck weighing --------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::PesquisaPesagemGado() {
  if (!MainTable) return;
  foca(DBEditPesagemGado);
  // The order is read before the search and captured by value, so the list is limited to weighings
  // for this receipt's purchase order.
  const zelta::Id oc = ordem();
  const QVariant id =
      zelta::framework::pesquisaGlobal(interno::instrucao(kPrefixo + QStringLiteral("pesquisa_pesagem_gado")), 1, 1, 2,
                                       [oc](Query& q) { q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(oc); });
  if (id.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  campo(QStringLiteral("Código Pesagem Gado")).setValue(id);
  DBEditPesagemGadoExit();
}

// Copies the journey data of the linked truck weighing into the receipt, over whatever was typed
// there. An empty link or a weighing that is not found changes nothing, so removing the link keeps
// the values copied earlier.
void TF_RecebimentoGadoDetalheRecebimento::DBEditPesagemGadoExit() {
  if (!MainTable || !MainTable->editing() || vazio(campo(QStringLiteral("Código Pesagem Gado")))) return;
  auto q = consulta(*MainTable, "pesagem_gado");
  q->paramByName(QStringLiteral("id_pesagem_gado")).setAsId(campo(QStringLiteral("Código Pesagem Gado")).asId());
  q->open();
  if (q->isEmpty()) return;
  auto f = [&q](const char* nome) { return q->fieldByName(QString::fromLatin1(nome)).value(); };
  campo(QStringLiteral("KM Recebimento")).setValue(f("KM_RODADO"));
  campo(QStringLiteral("Data Embarque")).setValue(f("DATA_EMBARQUE"));
  campo(QStringLiteral("Chegada")).setValue(f("DATA_CHEGADA"));
  campo(QStringLiteral("Motorista")).setValue(f("MOTORISTA"));
  campo(QStringLiteral("Placa")).setValue(f("PLACA_CAMINHAO"));
  campo(QStringLiteral("UF Placa")).setValue(f("UF_PLACA"));
  // The time is copied only while its edit is on show and the weighing has hours. Both parts are
  // padded to two digits: 7 hours and 5 minutes give "07:05".
  if (cxDBMaskEdit2->isVisible() && !q->fieldByName(QStringLiteral("HORAS")).isNull()) {
    const QString tempo = QStringLiteral("%1:%2")
                              .arg(q->fieldByName(QStringLiteral("HORAS")).asInteger(), 2, 10, QLatin1Char('0'))
                              .arg(q->fieldByName(QStringLiteral("MINUTOS")).asInteger(), 2, 10, QLatin1Char('0'));
    campo(QStringLiteral("TEMPO")).setAsString(tempo);
    campo(QStringLiteral("TEMPO_VIAGEM")).setAsString(tempo);
  }
}

// --- carrier, driver, fleet type ----------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::PesquisaTransportadora() {
  if (!MainTable) return;
  foca(DBEditTransportadora);
  const QVariant codigo =
      zelta::framework::pesquisaGlobal(interno::instrucao(kPrefixo + QStringLiteral("pesquisa_transportadora")), 1, 2, 3);
  if (codigo.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  campo(QStringLiteral("Transportadora")).setValue(codigo);
  DBEditTransportadoraExit();
}

// Brings the carrier's name, then checks that its entity is active. An empty or zero code skips
// the database and blanks the name.
void TF_RecebimentoGadoDetalheRecebimento::DBEditTransportadoraExit() {
  if (!MainTable || !MainTable->editing()) return;
  const QVariant codigo = campo(QStringLiteral("Transportadora")).value();
  const QVariant razao = codigoVazio(campo(QStringLiteral("Transportadora")))
      ? QVariant()
      : zelta::data::BuscaValor(QStringLiteral("ZELTA_VEN.TRANSPORTADORA"), QStringLiteral("razao_social"),
                                QStringLiteral("sequencial_transportadora"), QString(), codigo);
  campo(QStringLiteral("Razão Social")).setAsString(razao.isNull() ? QString() : razao.toString());
  // Without a name there is no carrier to check, so an unknown code ends here with the name blank
  // and no message.
  if (vazio(campo(QStringLiteral("Transportadora"))) || vazio(campo(QStringLiteral("Razão Social")))) return;
  const QVariant entidade = zelta::data::BuscaValor(QStringLiteral("ZELTA_VEN.TRANSPORTADORA"), QStringLiteral("id_entidade"),
                                                    QStringLiteral("sequencial_transportadora"), QString(), codigo);
  if (entidade.isNull()) {
    zelta::ui::dialogs().warning(tr("Atenção! Transportadora não localizada com o código informado!"));
  } else if (zelta::data::EntidadeAtiva(zelta::db::toId(entidade, QStringLiteral("id_entidade"))) == 0) {
    zelta::ui::dialogs().error(
        tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalheRecebimento::PesquisaMotorista() {
  if (!MainTable) return;
  const QVariant codigo =
      zelta::framework::pesquisaGlobal(interno::instrucao(kPrefixo + QStringLiteral("pesquisa_motorista")), 1, 2, 3);
  if (codigo.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  campo(QStringLiteral("CODIGO_MOTORISTA")).setValue(codigo);
  edtMotoristaExit();
}

// Takes the driver's name from the employee register. Without a code the name is left as typed and
// open to editing; with a valid code it comes from the register and is locked on the last line.
void TF_RecebimentoGadoDetalheRecebimento::edtMotoristaExit() {
  if (!MainTable || !MainTable->editing()) return;
  const zelta::db::Field& codigo = campo(QStringLiteral("CODIGO_MOTORISTA"));
  if (codigoVazio(codigo)) {
    motoristaEditavel(true);
    return;
  }
  const QVariant nome = zelta::data::BuscaValor(QStringLiteral("ZELTA_RH.FUNCIONARIO"), QStringLiteral("nome"),
                                                QStringLiteral("codigo_funcionario"), QString(), codigo.value());
  if (nome.isNull()) {
    campo(QStringLiteral("Motorista")).clear();
    zelta::ui::dialogs().warning(tr("Motorista não cadastrado no Sistema, verifique o cadastro de Funcionário!"));
    motoristaEditavel(true);
    // The lines below count on Abort not returning: the null name would otherwise be written and
    // the field locked.
    zelta::Abort();
  }
  campo(QStringLiteral("Motorista")).setValue(nome);
  const QVariant entidade = zelta::data::BuscaValor(QStringLiteral("ZELTA_RH.FUNCIONARIO"), QStringLiteral("id_entidade"),
                                                    QStringLiteral("codigo_funcionario"), QString(), codigo.value());
  // An employee without an entity cannot be checked as active: he is not refused for it (the
  // receipt's save checks the driver again).
  if (!entidade.isNull() && zelta::data::EntidadeAtiva(zelta::db::toId(entidade, QStringLiteral("id_entidade"))) == 0) {
    zelta::ui::dialogs().error(
        tr("Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
  // Reached only when the employee was found and not refused as inactive; the earlier exits leave
  // the name unlocked or as it was.
  motoristaEditavel(false);
}

void TF_RecebimentoGadoDetalheRecebimento::PesquisaFrota() {
  if (!MainTable) return;
  foca(DBNumEdit4);
  const QVariant codigo =
      zelta::framework::pesquisaGlobal(interno::instrucao(kPrefixo + QStringLiteral("pesquisa_frota")), 1, 1, 2);
  if (codigo.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  campo(QStringLiteral("Codigo Frota")).setValue(codigo);
  DBNumEdit4Exit();
}

// The look-up accepts only fleet types with visibilidade_compras = 1. Another code stays in its
// field but gets an empty description.
void TF_RecebimentoGadoDetalheRecebimento::DBNumEdit4Exit() {
  if (!MainTable || !MainTable->editing()) return;
  const zelta::db::Field& codigo = campo(QStringLiteral("Codigo Frota"));
  const QVariant descricao = vazio(codigo)
      ? QVariant()
      : zelta::data::BuscaValor(QStringLiteral("ZELTA_FRO.TIPO_FROTA"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_tipo"), QStringLiteral("visibilidade_compras = 1"), codigo.value());
  campo(QStringLiteral("Descrição Frota")).setAsString(descricao.isNull() ? QString() : descricao.toString());
}

// --- vehicle stamp -------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::VerificarCarimboVeiculo() {
  pnlCarimbo->setVisible(false);
  if (!MainTable || !MainTable->active()) return;
  zelta::db::Field& placa = campo(QStringLiteral("Placa"));
  zelta::db::Field& uf = campo(QStringLiteral("UF Placa"));
  // One of the two is enough to go on; only when both are empty is there nothing to look up and
  // the panel stays hidden.
  if (vazio(placa) && vazio(uf)) return;
  // The look-up writes to the receipt, so outside edit state it stops here, with the panel hidden.
  if (!MainTable->editing()) return;
  // The parameter decides only whether the panel is seen. The stamp, equipment and fleet fields
  // below are filled either way.
  pnlCarimbo->setVisible(interno::parametroEmpresa(contexto, "informar_veiculo_ponto1") == 1);
  auto q = consulta(*MainTable, "veiculo");
  q->paramByName(QStringLiteral("numero_placa")).setAsString(placa.asString());
  q->paramByName(QStringLiteral("uf_placa")).setAsString(uf.asString());
  q->open();
  bool verde = false;
  if (!q->isEmpty()) {
    const zelta::db::Field& carimbo = q->fieldByName(QStringLiteral("carimbo_recepcao"));
    campo(QStringLiteral("CARIMBO_RECEPCAO")).setValue(carimbo.value());
    campo(QStringLiteral("EQUIPAMENTO_CODIGO")).setValue(q->fieldByName(QStringLiteral("codigo_equipamento")).value());
    // A fleet type already chosen is the user's: the vehicle's does not replace it.
    if (campo(QStringLiteral("Codigo Frota")).isNull() &&
        q->fieldByName(QStringLiteral("visibilidade_compras")).asInteger() == 1) {
      campo(QStringLiteral("Codigo Frota")).setValue(q->fieldByName(QStringLiteral("codigo_tipo")).value());
      campo(QStringLiteral("Descrição Frota")).setValue(q->fieldByName(QStringLiteral("descricao")).value());
    }
    if (carimbo.isNull()) campo(QStringLiteral("CARIMBO_RECEPCAO")).clear();
    verde = !carimbo.isNull();
  } else {
    // For an unknown vehicle the data of the plate looked up before must not remain. The fleet
    // type is kept, since the clerk may have chosen it.
    campo(QStringLiteral("EQUIPAMENTO_CODIGO")).clear();
    campo(QStringLiteral("CARIMBO_RECEPCAO")).clear();
  }
  QPalette p = pnlCarimbo->palette();
  p.setColor(QPalette::Window, verde ? QColor(0, 185, 0) : QColor(Qt::red));
  pnlCarimbo->setPalette(p);
}

// --- travel time ---------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::CalcularTempoViagem() {
  if (!MainTable || !MainTable->editing()) return;
  if (DBDateEmbarque->isEmpty()) {
    zelta::ui::dialogs().information(tr("O Campo Embarque deve ser preenchido! "));
    foca(DBDateEmbarque);
    return;
  }
  if (DBDateChegada->isEmpty()) {
    zelta::ui::dialogs().information(tr("O Campo Chegada deve ser preenchido! "));
    foca(DBDateChegada);
    return;
  }
  // The database computes the span (days count as 24 hours); the edits' texts are its input.
  auto q = consulta(*MainTable, "tempo_viagem");
  q->paramByName(QStringLiteral("chegada")).setAsString(DBDateChegada->dateText());
  q->paramByName(QStringLiteral("embarque")).setAsString(DBDateEmbarque->dateText());
  q->open();
  // No result leaves the travel time already in the receipt unchanged.
  if (q->isEmpty() || q->field(0).isNull()) return;
  // The number holds hours before the decimal point and minutes as its two decimals, not as a
  // fraction of an hour: 26.05 is 26 hours and 5 minutes, written "26:05".
  const double x = q->field(0).asFloat();
  // The sign is taken off first and put back in front of the text, so an arrival before the
  // departure shows as such: -1.15 gives "-01:15".
  const bool negativo = x < 0;
  const double a = negativo ? -x : x;
  const int horas = static_cast<int>(a);
  // Rounded because the decimals are not exact in binary: for 5.3 the product comes out just under
  // 30, and cutting it off would give 29 minutes.
  const int minutos = static_cast<int>(std::lround((a - horas) * 100));
  campo(QStringLiteral("TEMPO_VIAGEM"))
      .setAsString(QStringLiteral("%1%2:%3")
                       .arg(negativo ? QStringLiteral("-") : QString())
                       .arg(horas, 2, 10, QLatin1Char('0'))
                       .arg(minutos, 2, 10, QLatin1Char('0')));
}

}  // namespace zelta::truck_receipt
