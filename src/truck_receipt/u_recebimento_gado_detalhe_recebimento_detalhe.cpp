#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.h"

#include <memory>
#include <QAbstractItemModel>
#include <QGroupBox>

#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"
#include "truck_receipt/especie_raca.h"

namespace zelta::truck_receipt {

using zelta::db::Field;
using zelta::db::Query;

namespace {

QString recurso(const char* name) {
  return QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_detalhe_%1.sql").arg(QLatin1String(name));
}

const char* const kExcedeRecebido =
    QT_TRANSLATE_NOOP("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoDetalhe",
                      "A quantidade de cabeças distribuídas nos currais não pode ultrapassar a quantidade recebida!");

bool podeFocar(QWidget* w) { return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

// A code edit the program locks (read-only, button-face colour) or opens (window colour). The lock
// goes on the data link too, which re-applies its own setting whenever the field changes.
void trava(zelta::ui::DBEdit* edit, bool travar) {
  edit->link->readOnly = travar;
  edit->setReadOnly(travar);
  TCF_RecebimentoGadoDetalheRecebimentoDetalhe::pinta(edit,
                                                      travar ? TCF_RecebimentoGadoDetalheRecebimentoDetalhe::corBotao()
                                                             : TCF_RecebimentoGadoDetalheRecebimentoDetalhe::corJanela());
}

}  // namespace

TF_RecebimentoGadoDetalheRecebimentoDetalhe::TF_RecebimentoGadoDetalheRecebimentoDetalhe(QWidget* parent)
    : TCF_RecebimentoGadoDetalheRecebimentoDetalhe(parent) {
  Q_Curral.onNewRecord = [this](Query& q) { Q_CurralNewRecord(q); };
  Q_Curral.afterScroll = [this](Query& q) { Q_CurralAfterScroll(q); };
  Q_Curral.afterOpen = [this](Query& q) { Q_CurralAfterScroll(q); };
  Q_Curral.beforeDelete = [this](Query& q) { Q_CurralBeforeDelete(q); };
  // Every posted or deleted pen row is stored at once.
  Q_Curral.afterPost = [this](Query&) { gravaCurral(0); };
  Q_Curral.afterDelete = [this](Query&) { gravaCurral(excluindo_); };
  // Saving the item: its head count may not fall below what its stored pens hold.
  OnCommit = [this](bool excluindo) {
    if (!excluindo && MainTable && MainTable->hasRows())
      verificaTotalGravado(MainTable->fieldByName(QStringLiteral("Quantidade")).asFloat());
  };

  DBEditEspecie->link->OnExit = [this](QWidget*) { DBEditEspecieExit(); };
  DBEditRaca->link->OnExit = [this](QWidget*) { DBEditRacaExit(); };
  zelta::ui::onClicked(b_especie, [this] { b_especieClick(); });
  zelta::ui::onClicked(b_raca, [this] { b_racaClick(); });
  zelta::ui::bindSearchKey(DBEditEspecie, b_especie);
  zelta::ui::bindSearchKey(DBEditRaca, b_raca);
  zelta::ui::onClicked(b_incluiAlocacao, [this] { b_incluiAlocacaoClick(); });
  zelta::ui::onClicked(b_excluiAlocacao, [this] { b_excluiAlocacaoClick(); });
  zelta::ui::onClicked(b_alteraAlocacao, [this] { b_alteraAlocacaoClick(); });
  zelta::ui::onTriggered(Adiciona1, [this] {
    if (b_incluiAlocacao->isEnabled()) b_incluiAlocacaoClick();
  });
  zelta::ui::onTriggered(Modifica1, [this] {
    if (b_alteraAlocacao->isEnabled()) b_alteraAlocacaoClick();
  });
  zelta::ui::onTriggered(Exclui1, [this] {
    if (b_excluiAlocacao->isEnabled()) b_excluiAlocacaoClick();
  });
  for (auto [item, botao] :
       {std::pair{Adiciona1, b_incluiAlocacao}, std::pair{Modifica1, b_alteraAlocacao}, std::pair{Exclui1, b_excluiAlocacao}})
    zelta::ui::followButton(item, botao);
  // A pen row put in edit or left (posted, cancelled) changes what "Alterar" can do.
  connect(&DS_Curral, &zelta::ui::DataSource::stateChanged, this, [this] { habilitaBotoesCurral(); });
}

// --- what the form reads ---------------------------------------------------------------------

zelta::db::Database& TF_RecebimentoGadoDetalheRecebimentoDetalhe::db() const {
  // The pens are written on the item's connection, in the item's transaction.
  return *(MainTable ? MainTable->database() : Q_Curral.database());
}

zelta::Id TF_RecebimentoGadoDetalheRecebimentoDetalhe::idOrdem() const {
  if (contexto && contexto->recebimento && contexto->recebimento->hasRows())
    return contexto->recebimento->fieldByName(QStringLiteral("Número Ordem")).asId();
  if (MainTable && MainTable->hasRows()) return MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asId();
  return 0;
}

zelta::Id TF_RecebimentoGadoDetalheRecebimentoDetalhe::idItem() const {
  if (!MainTable || !MainTable->hasRows()) return 0;
  return MainTable->fieldByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).asId();
}

QString TF_RecebimentoGadoDetalheRecebimentoDetalhe::tipoLoteAbate() const {
  if (!contexto || !contexto->parametro || !contexto->parametro->hasRows()) return {};
  return contexto->parametro->fieldByName(QStringLiteral("TIPO_LOTE_ABATE")).asString().trimmed();
}

bool TF_RecebimentoGadoDetalheRecebimentoDetalhe::existeEscalaAbate() {
  if (contexto && contexto->existeEscalaAbate) return contexto->existeEscalaAbate();
  Query q(&db());
  q.cachedUpdates = false;
  q.loadSql(recurso("existe_escala_abate"));
  q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
  q.open();
  return !q.isEmpty() && q.fieldByName(QStringLiteral("EXISTE")).asFloat() == 1;
}

namespace {
// A one-shot statement on the form's connection, inside whatever transaction is open.
std::unique_ptr<Query> consulta(zelta::db::Database& db, const char* name) {
  auto q = std::make_unique<Query>(&db);
  q->cachedUpdates = false;
  q->loadSql(recurso(name));
  return q;
}
}  // namespace

double TF_RecebimentoGadoDetalheRecebimentoDetalhe::ObterNumeroLote() {
  auto q = consulta(db(), "numero_lote");
  q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
  q->open();
  return q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("NUMERO_LOTE")).asFloat();
}

// --- showing ---------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::FormShow() {
  DS_Item.setDataSet(MainTable);
  if (Q_Curral.database() != &db()) {
    Q_Curral.close();
    Q_Curral.setDatabase(&db());
  }
  TCF_RecebimentoGadoDetalheRecebimentoDetalhe::FormShow();

  // 2. A closed receipt is only looked at.
  recebimentoFechado_ = false;
  if (contexto && contexto->recebimento && contexto->recebimento->hasRows()) {
    const Field& fechamento = contexto->recebimento->fieldByName(QStringLiteral("DATA_FECHAMENTO"));
    recebimentoFechado_ = !fechamento.isNull() && fechamento.asDateTime().date() > QDate(1899, 12, 30);
  }
  // As the server has it now: another workstation may have closed the order since.
  if (!recebimentoFechado_ && idOrdem() != 0)
    recebimentoFechado_ = zelta::data::situacaoRecebimento(db(), idOrdem()) != zelta::data::SituacaoRecebimento::Aberto;
  if (recebimentoFechado_) NO_Insert = NO_Update = NO_Delete = true;
  const bool editavel = !recebimentoFechado_;
  zelta::data::HabilitaControles(PnlItemRecebimento, editavel);
  zelta::data::HabilitaControles(GroupBox_Alocacao, editavel);

  // 3. The pens of this item. What another item left unsaved (answered No) is dropped, never
  // stored under this one.
  if (Q_Curral.active() && Q_Curral.updatesPending()) Q_Curral.cancelUpdates();
  Q_Curral.close();
  Q_Curral.paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  Q_Curral.open();

  // 4. The lot number is typed only for manually numbered lots whose carcasses are not weighed yet.
  auto carcaca = consulta(db(), "carcaca_ordem");
  carcaca->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
  carcaca->open();
  loteFechado_ = existeEscalaAbate();
  const bool numeroEditavel = editavel && carcaca->isEmpty() && tipoLoteAbate() == QLatin1String("M") && !loteFechado_;
  edtNumeroLote->setEnabled(numeroEditavel);
  pinta(edtNumeroLote, numeroEditavel ? corJanela() : corBotao());

  // 5. What the plant calls the place the animals go to.
  zelta::ui::DBGridColumn* local = cxGrid1->columnByField(QStringLiteral("Número Curral"));
  local->Title = QStringLiteral("Local");
  auto l = consulta(db(), "local_recebimento");
  l->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
  l->open();
  if (!l->isEmpty()) {
    const QString titulo = l->fieldByName(QStringLiteral("LOCAL_RECEBIMENTO_ANIMAIS")).asString();
    if (!titulo.trimmed().isEmpty()) local->Title = titulo;
  }
  cxGrid1->refreshColumns();

  // 6.
  edtNumeroLote->setValue(ObterNumeroLote());
  lote_old = edtNumeroLote->value();

  // 7. A closed slaughter lot freezes the item and its pens.
  const bool livre = editavel && !loteFechado_;
  for (zelta::ui::DBEdit* e : {DBEditRaca, DBEditEspecie, DBEditQuantidade}) trava(e, !livre);
  for (QWidget* b : {static_cast<QWidget*>(b_raca), static_cast<QWidget*>(b_especie), static_cast<QWidget*>(b_incluiAlocacao)})
    b->setEnabled(livre);
  cxGrid1->setReadOnly(!livre);
  if (!SaveObjectsNow && SavedObjects.empty()) {
    B_Novo->setEnabled(!loteFechado_);
    Novo1->setEnabled(!loteFechado_);
  }
  habilitaBotoesCurral();
}

// --- species and breed -----------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::b_especieClick() {
  if (podeFocar(DBEditEspecie)) DBEditEspecie->setFocus(Qt::OtherFocusReason);
  const QVariant codigo = pesquisaEspecie();
  if (codigo.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  MainTable->fieldByName(QStringLiteral("Código Espécie")).setAsId(zelta::db::toId(codigo, QStringLiteral("Código Espécie")));
  DBEditEspecieExit();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::DBEditEspecieExit() {
  if (!MainTable || !MainTable->editing()) return;
  preencheEspecie(*MainTable, DBEditEspecie);
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::b_racaClick() {
  if (podeFocar(DBEditRaca)) DBEditRaca->setFocus(Qt::OtherFocusReason);
  const QVariant codigo = pesquisaRaca();
  if (codigo.isNull()) return;
  if (!MainTable->editing()) MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_RACA")).setAsId(zelta::db::toId(codigo, QStringLiteral("CODIGO_RACA")));
  DBEditRacaExit();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::DBEditRacaExit() {
  if (!MainTable || !MainTable->hasRows()) return;
  preencheRaca(*MainTable);
}

// --- pens ------------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::Q_CurralNewRecord(Query& q) {
  q.fieldByName(QStringLiteral("ID_LOTE_ABATE_CURRAL"))
      .setAsId(zelta::data::ProximoSequencial(db(), QStringLiteral("zelta_pec.sq_lote_abate_curral")));
  q.fieldByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  q.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("C"));
  for (const char* f : {"QUANTIDADE_MORTO", "QUANTIDADE_REJEITADO", "QUANTIDADE_EMERGENCIA"})
    q.fieldByName(QString::fromLatin1(f)).setAsFloat(0);
  auto r = consulta(db(), "rastreado");
  r->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
  r->open();
  const bool rastreado = !r->isEmpty() && !r->fieldByName(QStringLiteral("RASTREADO")).isNull();
  q.fieldByName(QStringLiteral("RASTREADO")).setAsFloat(rastreado ? r->fieldByName(QStringLiteral("RASTREADO")).asFloat() : 0);
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::Q_CurralAfterScroll(Query&) { habilitaBotoesCurral(); }

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::habilitaBotoesCurral() {
  // A read-only session keeps the buttons as it disabled them.
  if (SaveObjectsNow || !SavedObjects.empty()) return;
  const bool temCurral = !recebimentoFechado_ && !loteFechado_ && Q_Curral.hasRows();
  b_excluiAlocacao->setEnabled(temCurral && Q_Curral.fieldByName(QStringLiteral("CARCACA_PESAGEM")).asFloat() <= 0);
  // Altering needs a pen row that is not being typed already.
  b_alteraAlocacao->setEnabled(temCurral && !Q_Curral.editing());
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::Q_CurralBeforeDelete(Query& q) {
  excluindo_ = q.fieldByName(QStringLiteral("ID_LOTE_ABATE_CURRAL")).asId();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::focaGrade(int coluna) {
  if (!podeFocar(cxGrid1)) return;
  cxGrid1->setFocus(Qt::OtherFocusReason);
  if (!cxGrid1->model() || Q_Curral.recNo() < 0) return;
  const QModelIndex i = cxGrid1->model()->index(Q_Curral.recNo(), coluna);
  cxGrid1->setCurrentIndex(i);
  if (cxGrid1->model()->flags(i) & Qt::ItemIsEditable) cxGrid1->edit(i);
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::b_incluiAlocacaoClick() {
  // The item is stored first, so that its pens can refer to it. A refusal inside the save has
  // shown its own message.
  try {
    Grava();
  } catch (const zelta::SilentAbort&) {
    return;
  }
  Altera();
  Q_Curral.append();
  focaGrade(0);
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::b_alteraAlocacaoClick() {
  Q_Curral.edit();
  focaGrade(std::max(cxGrid1->selectedIndex(), 0));
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::b_excluiAlocacaoClick() {
  if (!Q_Curral.hasRows()) return;
  if (MainTable->inserting()) {
    Grava();
    Altera();
  }
  if (!zelta::ui::dialogs().confirm(tr("Deseja excluir registro?"))) return;
  Q_Curral.deleteRecord();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::limitaEspera(zelta::db::Database& db) {
  // Another workstation holding the item or the lot is waited for, but not for ever. (Under a
  // savepoint the setting lasts until the caller's transaction ends: a bound all the same.)
  db.limitLockWait();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::verificaLoteFechado() {
  auto l = consulta(db(), "trava_lotes_ordem");
  l->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
  l->open();
  for (l->first(); !l->eof(); l->next()) {
    if (l->fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull()) continue;
    zelta::ui::dialogs().error(
        tr("O lote de abate desta ordem de compra foi fechado! A alocação de currais não pode mais ser alterada."));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::gravaCurral(zelta::Id excluido) {
  if (gravandoCurral_) return;
  gravandoCurral_ = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{gravandoCurral_};
  zelta::db::Database& d = db();
  const bool itemEditando = MainTable->editing();
  QVariant lote, situacao;
  if (!excluido && Q_Curral.hasRows()) {
    lote = Q_Curral.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    situacao = Q_Curral.fieldByName(QStringLiteral("SITUACAO")).value();
  }
  try {
    d.atomically([&] {
      limitaEspera(d);
      // The item first: every station writing pens of this item waits here for the others.
      auto item = consulta(d, "trava_item");
      item->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
      item->open();
      if (item->isEmpty() && !MainTable->inserting() && MainTable->updateStatus() != zelta::db::UpdateStatus::Inserted) {
        zelta::ui::dialogs().error(tr("Este item do recebimento foi excluído por outro usuário!"));
        zelta::Abort();
      }
      verificaLoteFechado();
      if (excluido != 0) {
        // The pen's lot as stored now, locked against new carcass weighings while it is deleted.
        auto c = consulta(d, "trava_curral");
        c->paramByName(QStringLiteral("ID_LOTE_ABATE_CURRAL")).setAsId(excluido);
        c->open();
        if (!c->isEmpty() && !c->fieldByName(QStringLiteral("ID_LOTE_ABATE")).isNull()) {
          const zelta::Id idLote = c->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asId();
          auto t = consulta(d, "trava_lote");
          t->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsId(idLote);
          t->open();
          // Counted by a statement of its own, after the lock: it sees what was committed meanwhile.
          auto n = consulta(d, "carcaca_lote");
          n->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsId(idLote);
          n->open();
          if (n->fieldByName(QStringLiteral("CARCACA_PESAGEM")).asFloat() > 0) {
            zelta::ui::dialogs().error(
                tr("Este curral já possui pesagens de carcaça no seu lote de abate e não pode ser excluído!"));
            zelta::Abort();
          }
        }
      }
      // The item's head count travels with its pens.
      if (MainTable->editing() || MainTable->cachePending()) MainTable->applyUpdates();
      Q_Curral.applyUpdates();
      if (!lote.isNull()) {
        auto s = consulta(d, "situacao_lote");
        s->paramByName(QStringLiteral("SITUACAO_LOTE")).setValue(situacao);
        s->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsId(zelta::db::toId(lote, QStringLiteral("ID_LOTE_ABATE")));
        s->execSql();
      }
    });
  } catch (...) {
    // Nothing of the unit stayed in the database. A refused delete gives the row back; a refused
    // post returns to the row as typed, so it can be corrected or cancelled.
    try {
      if (excluido != 0) Q_Curral.cancelUpdates();
      else if (Q_Curral.hasRows() && Q_Curral.updatesPending()) Q_Curral.edit();
      if (itemEditando && !MainTable->editing()) MainTable->edit();
    } catch (...) {
    }
    throw;
  }
  Q_Curral.commitUpdates();
  MainTable->commitUpdates();
  if (itemEditando && !MainTable->editing()) MainTable->edit();
  habilitaBotoesCurral();
}

// --- totals ----------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::verificaTotalGravado(double quantidade) {
  auto item = consulta(db(), "trava_item");
  item->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  item->open();
  auto t = consulta(db(), "total_curral");
  t->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  t->open();
  if (quantidade >= t->fieldByName(QStringLiteral("TOTAL")).asFloat()) return;
  zelta::ui::dialogs().error(tr(kExcedeRecebido));
  zelta::Abort();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::verificaTotalAoFechar() {
  if (!MainTable || !MainTable->hasRows()) return;
  auto t = consulta(db(), "total_curral");
  t->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  t->open();
  const double total = t->fieldByName(QStringLiteral("TOTAL")).asFloat();
  // Both the count on the screen (kept when the item is saved) and the stored one (kept when it
  // is not) must hold the pens.
  const Field& gravada = t->fieldByName(QStringLiteral("QUANTIDADE_ITEM"));
  const bool excede =
      MainTable->fieldByName(QStringLiteral("Quantidade")).asFloat() < total || (!gravada.isNull() && gravada.asFloat() < total);
  if (!excede) return;
  zelta::ui::dialogs().error(tr(kExcedeRecebido));
  if (MainTable->inserting()) {
    try {
      Grava();
      Altera();
    } catch (const zelta::SilentAbort&) {
    }
  }
  if (podeFocar(cxGrid1)) cxGrid1->setFocus(Qt::OtherFocusReason);
  zelta::Abort();
}

// --- lot number ------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::atualizarNumeroLote() {
  if (tipoLoteAbate() != QLatin1String("M")) return;
  const double numero = edtNumeroLote->value();
  db().atomically([&] {
    limitaEspera(db());
    verificaLoteFechado();
    auto c = consulta(db(), "carcaca_ordem");
    c->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
    c->open();
    if (!c->isEmpty()) {
      zelta::ui::dialogs().error(
          tr("O número do lote não pode mais ser alterado: já existem pesagens de carcaça desta ordem de compra!"));
      zelta::Abort();
    }
    auto u = consulta(db(), "atualiza_numero_lote");
    u->paramByName(QStringLiteral("NUMERO_LOTE")).setAsFloat(numero);
    u->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdem());
    u->execSql();
  });
  lote_old = numero;
}

// --- toolbar and closing ---------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::B_GravaClick() {
  if (podeFocar(DBEditRaca)) DBEditRaca->setFocus(Qt::OtherFocusReason);
  TCF_RecebimentoGadoDetalheRecebimentoDetalhe::B_GravaClick();
}

void TF_RecebimentoGadoDetalheRecebimentoDetalhe::B_NovoClick() {
  // A pen being typed is stored with its item, and a lot number typed for this order is stored
  // before the next item reloads it.
  if (Q_Curral.active() && Q_Curral.editing()) Q_Curral.post();
  if (edtNumeroLote->value() != lote_old) atualizarNumeroLote();
  TCF_RecebimentoGadoDetalheRecebimentoDetalhe::B_NovoClick();
  if (edtNumeroLote->value() != lote_old) atualizarNumeroLote();
  edtNumeroLote->setValue(ObterNumeroLote());
  lote_old = edtNumeroLote->value();
}

bool TF_RecebimentoGadoDetalheRecebimentoDetalhe::FormCloseQuery() {
  if (podeFocar(DBEditRaca)) DBEditRaca->setFocus(Qt::OtherFocusReason);
  // A session that could not change anything leaves as it is.
  const bool alteravel = MainTable && !NO_Update && !recebimentoFechado_ && SavedObjects.empty();
  if (alteravel) {
    // A row opened for editing and left as it was is no pending change.
    if (Q_Curral.active() && Q_Curral.state() == zelta::db::DataSetState::Edit && !zelta::data::RegistroAlterado(&Q_Curral))
      Q_Curral.cancel();
    if (Q_Curral.active() && (Q_Curral.editing() || Q_Curral.cachePending())) {
      if (zelta::ui::dialogs().confirm(tr("Existem alterações pendentes na Alocação de Currais! Deseja gravar? "))) {
        if (Q_Curral.editing()) Q_Curral.post();
        else gravaCurral(0);
      } else {
        // Not stored, so not kept: the next item shown must not inherit it.
        Q_Curral.cancelUpdates();
      }
    }
    verificaTotalAoFechar();
    if (edtNumeroLote->value() != lote_old) atualizarNumeroLote();
  } else if (Q_Curral.active() && Q_Curral.updatesPending()) {
    Q_Curral.cancelUpdates();
  }
  return TCF_RecebimentoGadoDetalheRecebimentoDetalhe::FormCloseQuery();
}

}  // namespace zelta::truck_receipt
