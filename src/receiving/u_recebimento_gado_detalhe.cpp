/*
 * Runs the window of one purchase order in cattle receiving: it loads the order's weighings,
 * receipts, invoices, totals and settlement, and offers only the buttons the order's state allows.
 * The order is MainTable's current row, so that row must not move while the window works. Receipt
 * actions open a truck-receipt form on the shared Q_Recebimento; the dataset events here fill a
 * new receipt and check it before it is posted. The three aberto… flags remember the state the
 * buttons were set for, and a save or delete is refused when the state read under lock differs
 * from them. After a receipt action the queries are reread, so the screen falls back to what the
 * database holds.
 */
#include "receiving/u_recebimento_gado_detalhe.h"

#include <algorithm>
#include <cmath>
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>

#include "data/ordem_em_uso.h"
#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "framework/releitura.h"
#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/core/journal.h"
#include "platform/db/database.h"
#include "platform/ui/actions.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"
#include "receiving/u_recebimento_conferencia_documentacao.h"
#include "receiving/u_recebimento_gado.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

namespace zelta::receiving {

// The destructor of the window it points to sets it back to null, so test it before use.
TF_RecebimentoGadoDetalhe* F_RecebimentoGadoDetalhe = nullptr;

using zelta::db::Query;
using zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento;

namespace {

// Builds a one-off query on the same database object as the given query, with its SQL loaded from
// the receiving resources. The caller owns it, sets the parameters and opens it; it goes away with
// the caller's scope.
std::unique_ptr<Query> consulta(Query& base, const char* recurso) {
  auto q = std::make_unique<Query>(base.database());
  q->loadSql(QStringLiteral(":/receiving/") + QString::fromLatin1(recurso));
  return q;
}

// Blanks count as empty: a field holding "  " is treated like a null one.
bool vazio(const zelta::db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// Hours and minutes between two moments as the screens show a travel time ("05:30", "26:05",
// "-02:30"): whole hours with at least two digits, a colon, the minutes; seconds dropped.
QString tempoEntre(const QDateTime& embarque, const QDateTime& chegada) {
  // A missing moment gives an empty string, not "00:00"; preencheTempoViagem stores that as null.
  if (!embarque.isValid() || !chegada.isValid()) return {};
  const qint64 s = embarque.secsTo(chegada);
  // The sign is taken off before dividing, so the minus appears once and not in both parts. For
  // -9000 s: a = 9000, 9000 / 3600 = 2 hours, the remaining 1800 / 60 = 30 minutes, shown as
  // "-02:30".
  const qint64 a = s < 0 ? -s : s;
  // Hours are not wrapped at a day: 94500 s gives 26 hours and 900 s over, so "26:15". The 2 is a
  // minimum width, and 100 hours or more simply take more digits.
  return QStringLiteral("%1%2:%3")
      .arg(s < 0 ? QStringLiteral("-") : QString())
      .arg(a / 3600, 2, 10, QLatin1Char('0'))
      .arg((a % 3600) / 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TF_RecebimentoGadoDetalhe::TF_RecebimentoGadoDetalhe(QWidget* owner) : TCF_RecebimentoGadoDetalhe(owner) {
  setWindowTitle(tr("Detalhes do Recebimento de Gado"));
  // The rules hang on the queries and not on the buttons, so they also run when the truck-receipt
  // form inserts or posts, as it works on this same Q_Recebimento.
  Q_Recebimento.afterOpen = [this](Query& q) { Q_RecebimentoAfterOpen(q); };
  Q_Recebimento.afterInsert = [this](Query& q) { Q_RecebimentoAfterInsert(q); };
  Q_Recebimento.beforePost = [this](Query& q) { Q_RecebimentoBeforePost(q); };
  Q_Recebimento.beforeDelete = [this](Query& q) { Q_RecebimentoBeforeDelete(q); };
  Q_Pesagem.afterInsert = [this](Query& q) { Q_PesagemAfterInsert(q); };

  zelta::ui::onClicked(b_IncluiRecebimento, [this] { b_IncluiRecebimentoClick(); });
  zelta::ui::onClicked(b_AlteraRecebimento, [this] { b_AlteraRecebimentoClick(); });
  zelta::ui::onClicked(b_ExcluiRecebimento, [this] { b_ExcluiRecebimentoClick(); });
  zelta::ui::onClicked(B_FecharRecebimento, [this] { B_FecharRecebimentoClick(); });
  // The menu items call the same handlers as the buttons, and followButton ties each item to its
  // button, so enabling is decided in one place, on the buttons.
  zelta::ui::onTriggered(Adiciona3, [this] { b_IncluiRecebimentoClick(); });
  zelta::ui::onTriggered(Modifica3, [this] { b_AlteraRecebimentoClick(); });
  zelta::ui::onTriggered(Exclui3, [this] { b_ExcluiRecebimentoClick(); });
  zelta::ui::followButton(Adiciona3, b_IncluiRecebimento);
  zelta::ui::followButton(Modifica3, b_AlteraRecebimento);
  zelta::ui::followButton(Exclui3, b_ExcluiRecebimento);
  DBGridRecebimentos->OnDblClick = [this] { DBGridRecebimentosDblClick(); };
  // The three weighing buttons share one handler; the control passed to it tells which action was
  // asked for.
  for (zelta::ui::SpeedButton* b : {b_IncluiPesagem, b_AlteraPesagem, b_ExcluiPesagem})
    zelta::ui::onClicked(b, [this, b] { b_IncluiPesagemClick(b); });
  // The weighing grid's menu (Adiciona, Modifica, Exclui and their keys) runs the weighing actions.
  {
    // Items and buttons are paired by position, so the menu's first three items must stay in the
    // order include, change, delete. Further items are left alone, and a shorter menu ends the
    // loop early.
    const QList<QAction*> itens = PopupMenu4->actions();
    zelta::ui::SpeedButton* botoes[] = {b_IncluiPesagem, b_AlteraPesagem, b_ExcluiPesagem};
    for (int i = 0; i < itens.size() && i < 3; ++i) {
      // The button pointer is captured by value because the botoes array ends with this block,
      // long before the item is triggered.
      zelta::ui::onTriggered(itens[i], [this, b = botoes[i]] { b_IncluiPesagemClick(b); });
      zelta::ui::followButton(itens[i], botoes[i]);
    }
  }
  // A double-click passes the grid itself, which the shared handler can tell apart from the three
  // buttons.
  DBGridPesagens->OnDblClick = [this] { b_IncluiPesagemClick(DBGridPesagens); };
  DBGridRecebimentos->OnTitleClick = [this](zelta::ui::DBGridColumn& c) { CliqueTitulo(c); };
  DBGridNotas->OnTitleClick = [this](zelta::ui::DBGridColumn& c) { CliqueTitulo(c); };
  // Wrapped in guarded because Qt does not support exceptions leaving a slot, and the handler
  // reopens a query.
  connect(PageControlPrincipal, &QTabWidget::currentChanged, this,
          [this](int i) { zelta::guarded([&] { PageControlPrincipalChange(i); }); });
  ligaNotasETicket();
}

TF_RecebimentoGadoDetalhe::~TF_RecebimentoGadoDetalhe() {
  // Cleared only when it still points here, so destroying one window does not drop the pointer to
  // another that has taken its place.
  if (F_RecebimentoGadoDetalhe == this) F_RecebimentoGadoDetalhe = nullptr;
}

// The id the order's queries are bound to, read from the list's current row at each call; 0 when
// no list is attached.
zelta::Id TF_RecebimentoGadoDetalhe::ordem() const {
  return MainTable ? MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).asId() : 0;
}

// A column the list does not have gives an invalid QVariant instead of an error, so a default
// copied from it is simply left without a value.
QVariant TF_RecebimentoGadoDetalhe::campoOrdem(const QString& nome) const {
  zelta::db::Field* f = MainTable ? MainTable->findField(nome) : nullptr;
  return f ? f->value() : QVariant();
}

// Says whether trucks are weighed on this screen; with no parameter row the answer is no. Besides
// showing the tab, it decides which record draws the weighing number: the weighing itself when
// true, the receipt when false.
bool TF_RecebimentoGadoDetalhe::pesagemNaTela() const {
  return Q_Parametro.hasRows() && Q_Parametro.fieldByName(QStringLiteral("pesagem_recebimento")).asFloat() != 0;
}

// Asks the database at every call, so the answer can change while the window is open.
// abertoLoteFechado_ keeps the answer the buttons were set with.
bool TF_RecebimentoGadoDetalhe::VerificaExisteEscalaAbate() {
  auto q = consulta(Q_Recebimento, "recebimento_gado_detalhe_existe_escala_abate.sql");
  q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ordem());
  q->open();
  return !q->isEmpty() && q->fieldByName(QStringLiteral("EXISTE")).asInteger() == 1;
}

// Sets the close/reopen button and the edit buttons from the receipt's closing state alone.
// b_AlteraRecebimento is not touched, and aplicaEstadoDaOrdem afterwards refines the result with
// settlement and lot.
void TF_RecebimentoGadoDetalhe::AtualizaEstadoFechamento(bool aberto) {
  recebimentoAberto_ = aberto;
  B_FecharRecebimento->setText(aberto ? tr("&Fechar") : tr("&Reabrir"));
  B_FecharRecebimento->setToolTip(aberto ? tr("Fechar Recebimento Gado") : tr("Reabrir Recebimento Gado"));
  for (QWidget* b : {b_IncluiPesagem, b_AlteraPesagem, b_ExcluiPesagem}) b->setEnabled(aberto);
  // The && skips the query when the receipt is closed, since the button is off then whatever the
  // lots say.
  const bool semLoteFechado = aberto && !VerificaExisteEscalaAbate();
  b_IncluiRecebimento->setEnabled(semLoteFechado);
  b_ExcluiRecebimento->setEnabled(aberto && !VerificaExisteEscalaAbate());
  for (QWidget* b : {b_IncluiNota, b_AlteraNota, b_ExcluiNota}) b->setEnabled(aberto);
}

void TF_RecebimentoGadoDetalhe::Q_RecebimentoAfterOpen(Query& q) {
  if (zelta::db::Field* km = q.findField(QStringLiteral("KM Recebimento"))) km->displayFormat = QStringLiteral("#,0");
  // An order without receipts counts as open, otherwise the first receipt could never be added.
  // With rows, the closing date of the current one decides for the whole order.
  const bool aberto = q.isEmpty() || q.fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull();
  AtualizaEstadoFechamento(aberto);
}

void TF_RecebimentoGadoDetalhe::habilitaMenus(bool habilitar) {
  // The grids' menus (PopupMenu3 to PopupMenu5) follow the buttons whose actions they run.
  for (QAction* a : PopupMenu2->actions()) a->setEnabled(habilitar);
}

void TF_RecebimentoGadoDetalhe::FormClose() {
  // Entries written after the window closes must not carry this order's number.
  zelta::log::setOrder(QString());
  TCF_RecebimentoGadoDetalhe::FormClose();
}

// Loads everything for the current order and then sets the buttons. The queries must be open
// before aplicaEstadoDaOrdem, which works out the state from their rows.
void TF_RecebimentoGadoDetalhe::FormShow() {
  TCF_RecebimentoGadoDetalhe::FormShow();
  DS_OrdemCompra.setDataSet(MainTable);
  if (!MainTable || !MainTable->hasRows()) return;
  const zelta::Id oc = ordem();
  // What reaches the journal while this order is open names it.
  zelta::log::setOrder(QString::number(oc));

  // 1. The order's weighings (all of them).
  Q_Pesagem.close();
  Q_Pesagem.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(oc);
  // Zero goes with the list of the whole order, as in RelerAposAcao and reabrePesagem.
  Q_Pesagem.paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsId(0);
  Q_Pesagem.open();

  // 2. Receipts, invoices, totals, settlement and the company's parameters.
  Q_Parametro.close();
  // With no receiving list or no current company the parameters are asked for company 0; if that
  // finds no row, pesagemNaTela answers no.
  const zelta::Id empresa = F_RecebimentoGado && F_RecebimentoGado->Q_Empresa.hasRows()
      ? F_RecebimentoGado->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asId()
      : 0;
  Q_Parametro.paramByName(QStringLiteral("codigo_empresa")).setAsId(empresa);
  Q_Parametro.open();
  Q_Recebimento.close();
  Q_Recebimento.paramByName(QStringLiteral("ID_ORDEM_COMPRA")).setAsId(oc);
  // Opening runs Q_RecebimentoAfterOpen, which already sets the buttons by the closing date; the
  // full rules come later, once the settlement is read too.
  Q_Recebimento.open();
  Q_NotaFiscal.close();
  Q_NotaFiscal.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(oc);
  Q_NotaFiscal.open();
  Q_TotalNota.close();
  Q_TotalNota.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(oc);
  Q_TotalNota.open();
  reabreTotais();
  Q_Consulta_Acerto.close();
  Q_Consulta_Acerto.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(oc);
  // Any row here means the order is settled, so this has to be open before the state is worked
  // out.
  Q_Consulta_Acerto.open();

  // 3. The weighing tab only where trucks are weighed on this screen.
  PageControlPrincipal->setTabVisible(indicePesagem(), pesagemNaTela());
  // Landing on the weighing tab can run PageControlPrincipalChange, which reads the weighings once
  // more with the same parameters.
  PageControlPrincipal->setCurrentWidget(pesagemNaTela() ? TabSheet_Pesagem : TabSheet_Recebimento);

  // 4 – 8.
  aplicaEstadoDaOrdem();
  // The ticket needs a weighing (and is locked with the rest of a settled order).
  b_ImprimeTicket->setEnabled(!abertoAcertoEncerrado_ && !Q_Pesagem.isEmpty());
}

// Works out the order's state from the open queries, remembers it for travaOrdem and sets the
// buttons. Later steps override earlier ones, so their order matters. Call it after the queries
// have been reread, never before.
void TF_RecebimentoGadoDetalhe::aplicaEstadoDaOrdem() {
  // The destructor takes away the buttons that have no row to act on at every way out, including
  // the early return for a closed receipt.
  struct Fim {
    TF_RecebimentoGadoDetalhe* self;
    ~Fim() { self->ofereceSoComLinhas(); }
  } fim{this};
  // The read-only mode of an earlier state is undone first, so the buttons below start from
  // their own rules; the receipt's closing state is then set again from its rows.
  zelta::data::HabilitaControles(this, true);
  // Switched off again right after the general switch-on above, as this screen uses neither in any
  // state.
  B_Novo->setEnabled(false);
  B_Grava->setEnabled(false);
  // The same rule as in Q_RecebimentoAfterOpen, repeated because the general switch-on has just
  // overwritten what that event had set.
  AtualizaEstadoFechamento(Q_Recebimento.isEmpty() || Q_Recebimento.fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull());

  // These three flags are the state the user sees. travaOrdem compares them with the database at
  // each save or delete, so changing the buttons without refreshing them would cause wrong
  // refusals.
  abertoRecebimentoFechado_ = !recebimentoAberto_;
  abertoAcertoEncerrado_ = !Q_Consulta_Acerto.isEmpty();
  abertoLoteFechado_ = VerificaExisteEscalaAbate();

  // 4. A closed settlement: everything read-only but the exit.
  if (abertoAcertoEncerrado_) {
    zelta::data::HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    habilitaMenus(false);
  } else {
    habilitaMenus(true);
  }
  // 5. A closed receipt already set its buttons.
  if (abertoRecebimentoFechado_) return;
  if (abertoAcertoEncerrado_) {
    // 6.
    B_Sair->setEnabled(true);
    // b_AlteraNota is not in this list: the last step enables it, so an invoice of a settled order
    // can still be opened while the receipt is open.
    for (QWidget* b : {b_IncluiPesagem, b_AlteraPesagem, b_ExcluiPesagem, b_IncluiRecebimento, b_AlteraRecebimento,
                       b_ExcluiRecebimento, b_IncluiNota, b_ExcluiNota})
      b->setEnabled(false);
  } else {
    // 7.
    B_Novo->setEnabled(false);  // hidden on this screen whatever the lot says
    // A closed slaughter lot blocks only adding and deleting receipts; changing one stays
    // possible. travaOrdem keeps the same distinction.
    b_IncluiRecebimento->setEnabled(!abertoLoteFechado_);
    b_ExcluiRecebimento->setEnabled(!abertoLoteFechado_);
    for (QWidget* b :
         {b_IncluiPesagem, b_AlteraPesagem, b_ExcluiPesagem, b_AlteraRecebimento, b_IncluiNota, b_AlteraNota, b_ExcluiNota})
      b->setEnabled(true);
  }
  // 8. Invoices can always be looked at while the receipt is open.
  b_AlteraNota->setEnabled(true);
}

// Only ever disables, so it must run after every rule that enables. With no invoices, for example,
// "change" and "delete" go off although the open order allowed them.
void TF_RecebimentoGadoDetalhe::ofereceSoComLinhas() {
  const auto semLinhas = [](const Query& q) { return !q.hasRows(); };
  const struct {
    const Query& linhas;
    std::initializer_list<QWidget*> botoes;
  } regras[] = {{Q_Recebimento, {b_AlteraRecebimento, b_ExcluiRecebimento}},
                {Q_Pesagem, {b_AlteraPesagem, b_ExcluiPesagem}},
                {Q_NotaFiscal, {b_AlteraNota, b_ExcluiNota}}};
  for (const auto& r : regras)
    if (semLinhas(r.linhas))
      for (QWidget* b : r.botoes) b->setEnabled(false);
}

// Places a child window just below the order's header, centred on this window, and keeps it inside
// the screen's usable area.
void TF_RecebimentoGadoDetalhe::posicionaAbaixoDoCabecalho(QWidget* janela) const {
  QScreen* tela = screen();
  // Before this window is visible its position on the screen is not settled, so the child keeps
  // its own placement.
  if (!janela || !tela || !isVisible()) return;
  const QRect area = tela->availableGeometry();
  // The frame is not there before the window shows: its title bar is reckoned on.
  const QSize tamanho = janela->size() + QSize(0, 32);
  const int abaixo = Panel_Cabecalho->mapToGlobal(QPoint(0, Panel_Cabecalho->height())).y();
  // QRect::bottom() is the last row inside, hence the + 1. With an area of 0 to 1039 and a window
  // of 600 + 32 = 632, y is at most 1040 - 632 = 408: a header ending at 300 gives 300, one ending
  // at 500 gives 408. For a window taller than the area the outer max wins, so its title bar stays
  // reachable.
  const int y = std::max(area.top(), std::min(abaixo, area.bottom() + 1 - tamanho.height()));
  // The same limits sideways: centred first, then held by the right edge, and last by the left
  // one.
  const int x =
      std::max(area.left(), std::min(frameGeometry().center().x() - tamanho.width() / 2, area.right() + 1 - tamanho.width()));
  janela->move(x, y);
}

// Rereads the parts named by the rl… bits and then sets the buttons again. Several bits can be
// joined with |, and each part is reread at most once. Without a current order it does nothing.
void TF_RecebimentoGadoDetalhe::RelerAposAcao(int releituras) {
  if (!MainTable || !MainTable->hasRows()) return;
  const zelta::Id oc = ordem();
  // The order's row as the list reads it now (closing date and user, situation).
  if (releituras & rlOrdem) zelta::framework::RelerRegistroAtual(*MainTable, QStringLiteral("Número Ordem Compra"));
  if (releituras & rlRecebimentos) {
    // Changes not yet applied are dropped before the reopening, so a row left over from an
    // abandoned or refused save is not shown as if it were stored.
    if (Q_Recebimento.updatesPending()) Q_Recebimento.cancelUpdates();
    Q_Recebimento.paramByName(QStringLiteral("ID_ORDEM_COMPRA")).setAsId(oc);
    zelta::framework::ReabrirNoRegistro(Q_Recebimento, QStringLiteral("Número Recebimento"));
  }
  if (releituras & rlPesagens) {
    if (Q_Pesagem.updatesPending()) Q_Pesagem.cancelUpdates();
    Q_Pesagem.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(oc);
    Q_Pesagem.paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsId(0);
    zelta::framework::ReabrirNoRegistro(Q_Pesagem, QStringLiteral("ID_PESAGEM_GADO"));
    Q_PesagemAfterScroll(Q_Pesagem);
  }
  if (releituras & rlTotais) reabreTotais();
  if (releituras & rlNotas) {
    Q_NotaFiscal.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(oc);
    zelta::framework::ReabrirNoRegistro(Q_NotaFiscal, QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"));
    // The invoice totals belong to the invoices' bit; rlTotais covers only the receipt totals.
    Q_TotalNota.close();
    Q_TotalNota.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(oc);
    Q_TotalNota.open();
  }
  if (releituras & rlOrdem) {
    // Reopened with the parameter FormShow gave it, which holds because the window stays on one
    // order.
    Q_Consulta_Acerto.close();
    Q_Consulta_Acerto.open();
  }
  // The buttons follow the state and the rows now on the screen: the first invoice or weighing
  // gives "Altera"/"Exclui" something to act on, the last one deleted takes it away.
  if (releituras & (rlOrdem | rlNotas | rlPesagens)) {
    // Comes after all the rereads, since it reads the new rows and also renews the flags
    // travaOrdem compares with.
    aplicaEstadoDaOrdem();
    // A settled order keeps the ticket locked whatever weighings it has; only otherwise does the
    // current weighing have a say.
    if (abertoAcertoEncerrado_) b_ImprimeTicket->setEnabled(false);
    else if (Q_Pesagem.active()) Q_PesagemAfterScroll(Q_Pesagem);
  }
}

void TF_RecebimentoGadoDetalhe::PageControlPrincipalChange(int index) {
  // Only entering the weighing tab rereads anything; the other tabs show what is already loaded.
  if (index != indicePesagem() || !MainTable) return;
  reabrePesagem();
}

// Reads the order's weighings afresh. Q_RecebimentoAfterInsert also uses it to get rid of pending
// changes that are already stored.
void TF_RecebimentoGadoDetalhe::reabrePesagem() {
  Q_Pesagem.close();
  Q_Pesagem.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(ordem());
  Q_Pesagem.paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsId(0);
  Q_Pesagem.open();
}

void TF_RecebimentoGadoDetalhe::reabreTotais() {
  Q_Total_Recebimento.close();
  Q_Total_Recebimento.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(ordem());
  Q_Total_Recebimento.open();
}

// --- receipt actions -------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalhe::prepara(TF_RecebimentoGadoDetalheRecebimento& form) {
  // The form only borrows these: the queries belong to this window or to the list and must outlive
  // it, which they do because the callers keep the form on the stack.
  zelta::truck_receipt::ContextoRecebimento& c = form.contexto;
  c.recebimento = &Q_Recebimento;
  c.pesagem = &Q_Pesagem;
  c.parametro = &Q_Parametro;
  c.verificaSituacao = &Q_VerificaSituacao;
  c.ordem = MainTable;
  TF_RecebimentoGado* lista = F_RecebimentoGado;
  // Both are null when there is no receiving list.
  c.empresa = lista ? &lista->Q_Empresa : nullptr;
  c.periferico = lista ? &lista->parametroPeriferico : nullptr;
  // Looked up when called, not now, so the form gets the list's slaughter date of that moment, or
  // an invalid date if the list has gone.
  c.dataAbate = [] { return F_RecebimentoGado ? F_RecebimentoGado->DateAbate->date() : QDate(); };
  c.existeEscalaAbate = [this] { return VerificaExisteEscalaAbate(); };
}

void TF_RecebimentoGadoDetalhe::b_IncluiRecebimentoClick() {
  // The button is tested again because menu items reach this handler too. Its state may also be
  // out of date, so the database is asked before the user starts typing.
  if (!b_IncluiRecebimento->isEnabled() || !recebimentoAbertoAgora()) return;
  TF_RecebimentoConferenciaDocumentacao conferencia(this);
  posicionaAbaixoDoCabecalho(&conferencia);
  // Declared after the document check and before the form, so the form is destroyed first and the
  // reread runs after it, also when the check is declined or something throws. guarded is needed
  // there: an exception leaving a destructor while another is under way ends the program.
  struct Fim {
    TF_RecebimentoGadoDetalhe* self;
    ~Fim() {
      self->recebimentoForm_ = nullptr;
      self->conferenciaAtual_ = QVariant();
      // What was not saved with a receipt is dropped: the lists show what the database holds
      // (the truck receipt stores the receipt before its items, also when it is left unsaved),
      // and so does the order's state, which a save refused for another workstation's change
      // has just found different.
      zelta::guarded([s = self] { s->RelerAposAcao(rlOrdem | rlRecebimentos | rlPesagens | rlTotais); });
    }
  } fim{this};
  // The documents are checked before any receipt exists; if the check does not allow one, no
  // receipt form is opened.
  conferencia.ConferirAssinatura(ordem());
  if (!conferencia.inserir_recebimento) return;
  // Must be set before NovoRegistro, because Q_RecebimentoAfterInsert links the new receipt to
  // this check.
  conferenciaAtual_ = conferencia.id_recebimento_gado_assinatura;
  TF_RecebimentoGadoDetalheRecebimento form(this);
  prepara(form);
  posicionaAbaixoDoCabecalho(&form);
  // Lets the checks before posting read the dates as typed and move the focus to a refused field.
  recebimentoForm_ = &form;
  form.NovoRegistro(Q_Recebimento);
}

void TF_RecebimentoGadoDetalhe::b_AlteraRecebimentoClick() {
  // Only a row is needed here: the order's state is checked under lock when the receipt is posted.
  if (!Q_Recebimento.hasRows()) return;
  struct Fim {
    TF_RecebimentoGadoDetalhe* self;
    ~Fim() {
      self->recebimentoForm_ = nullptr;
      zelta::guarded([s = self] { s->RelerAposAcao(rlOrdem | rlRecebimentos | rlPesagens | rlTotais); });
    }
  } fim{this};
  TF_RecebimentoGadoDetalheRecebimento form(this);
  prepara(form);
  posicionaAbaixoDoCabecalho(&form);
  recebimentoForm_ = &form;
  form.AlteraRegistro(Q_Recebimento);
}

void TF_RecebimentoGadoDetalhe::b_ExcluiRecebimentoClick() {
  // The quick check comes before anything is asked; the binding one is travaOrdem, run by the
  // delete event with the order locked.
  if (!b_ExcluiRecebimento->isEnabled() || !Q_Recebimento.hasRows() || !recebimentoAbertoAgora()) return;
  struct Fim {
    TF_RecebimentoGadoDetalhe* self;
    ~Fim() {
      zelta::guarded([s = self] { s->RelerAposAcao(rlOrdem | rlRecebimentos | rlPesagens | rlTotais); });
    }
  } fim{this};
  TF_RecebimentoGadoDetalheRecebimento form(this);
  // The form is used here without prepara and without recebimentoForm_, so nothing on the delete
  // path may count on its context.
  form.ExcluiRegistro(Q_Recebimento, true);
}

void TF_RecebimentoGadoDetalhe::DBGridRecebimentosDblClick() {
  if (b_IncluiRecebimento->isEnabled()) b_AlteraRecebimentoClick();
}

// --- defaults of a new receipt ---------------------------------------------------------------------

void TF_RecebimentoGadoDetalhe::Q_RecebimentoAfterInsert(Query& q) {
  // A weighing stored with an earlier receipt of this window is no longer pending.
  if (Q_Pesagem.active() && Q_Pesagem.updatesPending() && !Q_Pesagem.editing() && !q.database()->inTransaction()) reabrePesagem();
  // Column names carry accents and are written as UTF-8 here; reading them as Latin-1 would turn
  // "Código" into a name that does not exist.
  auto f = [&q](const char* nome) -> zelta::db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
  // Without weighing on this screen, receipt and weighing share one number: it is drawn here and
  // Q_PesagemAfterInsert copies it. Otherwise the weighing draws its own and this field stays
  // unset here.
  if (!pesagemNaTela())
    f("Código Pesagem Gado").setAsId(zelta::data::ProximoSequencial(QStringLiteral("ZELTA_PEC.SQ_PESAGEM_GADO")));
  f("Número Recebimento").setAsId(zelta::data::ProximoSequencial(QStringLiteral("zelta_pec.sq_recebimento_gado")));
  f("Número Ordem").setAsId(ordem());
  f("Conferente").setAsString(zelta::data::UsuarioAtual());
  f("Data Emissão").setValue(campoOrdem(QStringLiteral("Data Abate")));
  // The _OC fields keep the order's own supplier and property beside those of the receipt, which
  // the user may change. confereOutroFornecedor compares the two.
  f("CODIGO_PECUARISTA_OC").setValue(campoOrdem(QStringLiteral("Codigo Pecuarista")));
  f("nome_pecuraista_oc").setValue(campoOrdem(QStringLiteral("Pecuarista")));
  f("ID_PROPRIEDADE_RURAL_OC").setValue(campoOrdem(QStringLiteral("ID_PROPRIEDADE_RURAL")));
  f("descricao_propriedade_oc").setValue(campoOrdem(QStringLiteral("Propriedade Rural")));
  f("MEIO_TRANSPORTE").setAsString(QStringLiteral("CA"));

  // The order's receiving supplier as the database has it now: an earlier receipt of this or
  // another workstation may have fixed it after the list was read.
  auto fornecedor = consulta(q, "recebimento_gado_detalhe_fornecedor_ordem.sql");
  fornecedor->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ordem());
  fornecedor->open();
  // Zero means no receiving property is fixed on the order yet; the receipt then starts with the
  // order's own supplier.
  const zelta::Id receb =
      fornecedor->isEmpty() ? 0 : fornecedor->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB")).asId();
  if (receb != 0) {
    f("Código Propriedade Rural").setAsId(receb);
    f("Propriedade Rural").setValue(fornecedor->fieldByName(QStringLiteral("DESCRICAO_PROPRIEDADE_RECEB")).value());
    f("Código Pecuarista").setValue(fornecedor->fieldByName(QStringLiteral("CODIGO_ENTIDADE_RECEB")).value());
    f("Pecuarista").setValue(fornecedor->fieldByName(QStringLiteral("NOME_PECUARISTA_RECEB")).value());
    f("ID_ENTIDADE_PROPRIETARIO").setValue(fornecedor->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO_RECEB")).value());
    // Marks a supplier other than the order's. confereOutroFornecedor runs its checks only for
    // this value.
    f("PECUARISTA_PRINCIPAL").setAsFloat(1);
  } else {
    f("Código Propriedade Rural").setValue(campoOrdem(QStringLiteral("ID_PROPRIEDADE_RURAL")));
    f("Propriedade Rural").setValue(campoOrdem(QStringLiteral("Propriedade Rural")));
    f("Código Pecuarista").setValue(campoOrdem(QStringLiteral("Codigo Pecuarista")));
    f("Pecuarista").setValue(campoOrdem(QStringLiteral("Pecuarista")));
    // The owner is taken from the fresh query and not from the list, and is null when the query
    // finds no order.
    f("ID_ENTIDADE_PROPRIETARIO")
        .setValue(fornecedor->isEmpty() ? QVariant()
                                        : fornecedor->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value());
    f("PECUARISTA_PRINCIPAL").setAsFloat(0);
  }
  f("KM Negociado").setAsFloat(0);
  // The server's clock, so receipts from workstations with different clocks stay comparable.
  f("Chegada").setAsDateTime(zelta::data::DataHoraServidor());
  const QVariant transportadora = campoOrdem(QStringLiteral("Transportadora"));
  // A blank carrier is stored as null instead of as spaces.
  f("Transportadora")
      .setValue(transportadora.isNull() || transportadora.toString().trimmed().isEmpty() ? QVariant() : transportadora);
  // If the order has no distance this stays empty or zero, and confereDistancia refuses the save
  // until one is given.
  f("KM Recebimento").setValue(campoOrdem(QStringLiteral("Distância Total")));

  // The check this workstation has just committed; never another workstation's.
  if (conferenciaAtual_.isValid() && !conferenciaAtual_.isNull()) {
    f("ID_RECEBIMENTO_GADO_ASSINATURA").setValue(conferenciaAtual_);
  } else {
    // Without a check from this window the receipt takes the one this query finds for the order,
    // or null when there is none.
    auto ultima = consulta(q, "recebimento_gado_detalhe_ultima_conferencia.sql");
    ultima->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ordem());
    ultima->open();
    f("ID_RECEBIMENTO_GADO_ASSINATURA").setValue(ultima->isEmpty() ? QVariant() : ultima->field(0).value());
  }
}

void TF_RecebimentoGadoDetalhe::Q_PesagemAfterInsert(Query& q) {
  auto f = [&q](const char* nome) -> zelta::db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
  // The mirror of the receipt's rule: a number is drawn here only where trucks are weighed on this
  // screen. Otherwise the receipt's number is copied, so the receipt has to be inserted before its
  // weighing.
  if (pesagemNaTela()) f("ID_PESAGEM_GADO").setAsId(zelta::data::ProximoSequencial(QStringLiteral("ZELTA_PEC.SQ_PESAGEM_GADO")));
  else
    f("ID_PESAGEM_GADO")
        .setValue(Q_Recebimento.active() ? Q_Recebimento.fieldByName(QStringLiteral("Código Pesagem Gado")).value() : QVariant());
  f("ID_ORDEM_COMPRA_GADO").setAsId(ordem());
  f("Balanceiro").setAsString(zelta::data::UsuarioAtual());
  // The weights start at 0 and not null, so they can be used in sums before the truck has been
  // weighed.
  f("Peso Líquido").setAsFloat(0);
  f("Peso Bruto").setAsFloat(0);
  f("Tara").setAsFloat(0);
  f("Data Chegada").setAsDateTime(zelta::data::DataHoraServidor());
  f("Km Rodado").setValue(campoOrdem(QStringLiteral("Distância Total")));
}

// --- checks before a receipt is saved --------------------------------------------------------------

TF_RecebimentoGadoDetalhe::EstadoOrdem TF_RecebimentoGadoDetalhe::travaOrdem(bool inserindo, bool excluindo) {
  // Locks the order for the running save or delete and compares its state with the one the buttons
  // were set for. It returns the fresh state, or aborts the operation after telling the user why.
  auto q = consulta(Q_Recebimento, "recebimento_gado_detalhe_estado_ordem.sql");
  q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ordem());
  // Another workstation closing the order holds it only for a moment: a save waits for it, but
  // not for ever behind a station that went away with the order locked.
  Q_Recebimento.database()->limitLockWait();
  zelta::data::esperandoOrdem([&] { q->open(); });
  // When another workstation held the order (closing it, say), the statement waited for it, but its
  // subqueries still read the receipts, settlement and lots as they were before that wait. Read them
  // again now that this transaction holds the order: nobody can change its state any more.
  q->close();
  q->open();
  EstadoOrdem e;
  // The order may have been removed since the list was read. Without this test the fields below
  // would be read from no row.
  if (q->isEmpty()) {
    zelta::ui::dialogs().warning(tr("Operação não permitida! A Ordem de Compra não foi encontrada."));
    zelta::Abort();
  }
  e.recebimentoFechado = q->fieldByName(QStringLiteral("RECEBIMENTO_FECHADO")).asInteger() == 1;
  e.acertoEncerrado = q->fieldByName(QStringLiteral("ACERTO_ENCERRADO")).asInteger() == 1;
  e.loteFechado = q->fieldByName(QStringLiteral("LOTE_FECHADO")).asInteger() == 1;
  // Not part of the comparison: it goes back to Q_RecebimentoBeforePost, which writes the supplier
  // to the order only when this is 0.
  e.propriedadeReceb = q->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB")).asId();
  // The test is for a difference, not for "closed": a receipt closed when shown and reopened since
  // is refused as well, because the screen no longer matches. The lot counts only for inserting
  // and deleting, so a lot closed meanwhile does not stop a change to an existing receipt.
  const bool mudou = e.recebimentoFechado != abertoRecebimentoFechado_ || e.acertoEncerrado != abertoAcertoEncerrado_ ||
      ((inserindo || excluindo) && e.loteFechado != abertoLoteFechado_);
  if (mudou) {
    zelta::ui::dialogs().warning(
        QStringLiteral("Operação não permitida! O recebimento desta Ordem de Compra foi fechado, acertado ou teve lote de abate "
                       "fechado em outra estação depois que esta tela foi aberta. Feche a tela e abra a ordem novamente."));
    zelta::Abort();
  }
  return e;
}

bool TF_RecebimentoGadoDetalhe::recebimentoAbertoAgora() {
  // An early answer that spares the user from filling in a receipt that would be refused. It does
  // not replace travaOrdem, as the state can still change before the save.
  const zelta::data::SituacaoRecebimento situacao = zelta::data::situacaoRecebimento(*Q_Recebimento.database(), ordem());
  if (situacao == zelta::data::SituacaoRecebimento::Aberto) return true;
  zelta::ui::dialogs().warning(zelta::data::mensagemSituacao(situacao));
  // The screen shows the order as the database has it now (an invoice can still be opened to look at).
  RelerAposAcao(rlOrdem | rlRecebimentos);
  return false;
}

void TF_RecebimentoGadoDetalhe::focaControle(CampoRecebimento campo) const {
  // Without an open truck-receipt form there is nothing to focus, and the refusal message alone
  // remains.
  if (recebimentoForm_) recebimentoForm_->focaCampo(campo);
}

// Takes the date as typed in the form when one is open, otherwise the value in the record.
QDateTime TF_RecebimentoGadoDetalhe::dataDoControle(CampoRecebimento campo, Query& q, const QString& nome) const {
  if (recebimentoForm_) return recebimentoForm_->dataDigitada(campo);
  return q.fieldByName(nome).asDateTime();
}

void TF_RecebimentoGadoDetalhe::Q_RecebimentoBeforePost(Query& q) {
  // The lock comes first, so the order cannot change between the checks and the writes at the end.
  // Later steps rely on earlier ones: confereMotorista may clear the driver, which ValidaVeiculo
  // then looks for.
  const EstadoOrdem estado = travaOrdem(q.inserting(), false);
  confereFazendaDoPecuarista(q);
  confereDistancia(q);
  preencheCidade(q);
  preencheTempoViagem(q);
  conferePecuaristaAtivo(q);
  confereTransportadora(q);
  confereMotorista(q);
  // Only remembered here; the order is not written until the vehicle and the dates have passed as
  // well.
  const bool outroFornecedor = confereOutroFornecedor(q);
  if (!ValidaVeiculo(q)) zelta::Abort();
  confereDatas(q);
  // Every check passed: what the receipt changes besides itself is written now, in the receipt's
  // own transaction, so a refused save leaves nothing behind and a corrected save writes it again.
  if (outroFornecedor && estado.propriedadeReceb == 0) gravaFornecedorDaOrdem(q);
  gravaPesagemDoRecebimento(q);
}

namespace {
zelta::db::Field& campoDe(Query& q, const char* nome) { return q.fieldByName(QString::fromUtf8(nome)); }
}  // namespace

void TF_RecebimentoGadoDetalhe::confereFazendaDoPecuarista(Query& q) {
  auto p = consulta(q, "recebimento_gado_detalhe_propriedade_pecuarista.sql");
  p->paramByName(QStringLiteral("codigo_pecuarista")).setAsFloat(campoDe(q, "Código Pecuarista").asFloat());
  p->paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(campoDe(q, "Código Propriedade Rural").asFloat());
  p->open();
  // No row for the pair means the property is not this producer's. Either code being wrong or
  // missing ends here too.
  if (p->isEmpty()) {
    zelta::ui::dialogs().warning(tr("A Propriedade Rural não é do Pecuarista Informado!"));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalhe::confereDistancia(Query& q) {
  // A whole number of kilometres.
  const zelta::db::Field& km = campoDe(q, "KM Recebimento");
  if (km.isNull() || km.asInteger() == 0) {
    zelta::ui::dialogs().warning(
        tr("Atenção! Distância \"KM\" não informada no Cadastro de Propriedade Rural! Por favor, verifique."));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalhe::preencheCidade(Query& q) {
  auto c = consulta(q, "recebimento_gado_detalhe_cidade_propriedade.sql");
  c->paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(campoDe(q, "Código Propriedade Rural").asFloat());
  c->open();
  // Set to null when the property has no city, so the city of a property chosen earlier does not
  // stay on the receipt.
  campoDe(q, "Cidade").setValue(c->isEmpty() ? QVariant() : c->field(0).value());
}

void TF_RecebimentoGadoDetalhe::preencheTempoViagem(Query& q) {
  // From the weighing's boarding and arrival moments.
  const zelta::Id idPesagem = campoDe(q, "Código Pesagem Gado").asId();
  bool existe = false;
  QDateTime embarque, chegada;
  // The weighing on the screen is preferred, as its times may not be stored yet, but only if it is
  // the receipt's own. Number 0 never matches, so two unset numbers are not taken for the same
  // weighing.
  if (Q_Pesagem.hasRows() && idPesagem != 0 && Q_Pesagem.fieldByName(QStringLiteral("ID_PESAGEM_GADO")).asId() == idPesagem) {
    existe = true;
    embarque = Q_Pesagem.fieldByName(QStringLiteral("Data Embarque")).asDateTime();
    chegada = Q_Pesagem.fieldByName(QStringLiteral("Data Chegada")).asDateTime();
  } else {
    auto t = consulta(q, "recebimento_gado_detalhe_tempo_viagem.sql");
    t->paramByName(QStringLiteral("id_pesagem_gado")).setAsId(idPesagem);
    t->open();
    existe = !t->isEmpty();
    if (existe) {
      embarque = t->field(0).asDateTime();
      chegada = t->field(1).asDateTime();
    }
  }
  // When the form does not show the travel time, or no weighing was found, the field keeps the
  // value it had.
  if (existe && recebimentoForm_ && recebimentoForm_->mostraTempoViagem()) {
    const QString tempo = tempoEntre(embarque, chegada);
    campoDe(q, "TEMPO_VIAGEM").setValue(tempo.isEmpty() ? QVariant() : QVariant(tempo));
  }
}

void TF_RecebimentoGadoDetalhe::conferePecuaristaAtivo(Query& q) {
  const zelta::db::Field& entidade = campoDe(q, "ID_ENTIDADE_PROPRIETARIO");
  // A receipt without an owner passes this check; only an owner known to be inactive is refused.
  if (!entidade.isNull() && zelta::data::EntidadeAtiva(entidade.asId()) == 0) {
    zelta::ui::dialogs().error(
        tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalhe::confereTransportadora(Query& q) {
  // An unknown code is dropped, an inactive one refused.
  if (vazio(campoDe(q, "Razão Social")) || vazio(campoDe(q, "Transportadora"))) return;
  auto t = consulta(q, "recebimento_gado_detalhe_transportadora.sql");
  t->paramByName(QStringLiteral("sequencial_transportadora")).setAsFloat(campoDe(q, "Transportadora").asFloat());
  t->open();
  // The first column is the carrier's entity id. With no id there is nothing to ask EntidadeAtiva,
  // so the code is removed and the save goes on.
  if (t->isEmpty() || t->field(0).isNull()) {
    campoDe(q, "Transportadora").clear();
  } else if (zelta::data::EntidadeAtiva(t->field(0).asId()) == 0) {
    zelta::ui::dialogs().error(
        tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalhe::confereMotorista(Query& q) {
  // As the carrier: an unknown code is dropped, an inactive one refused.
  if (vazio(campoDe(q, "CODIGO_MOTORISTA"))) return;
  auto m = consulta(q, "recebimento_gado_detalhe_motorista.sql");
  m->paramByName(QStringLiteral("codigo_funcionario")).setAsFloat(campoDe(q, "CODIGO_MOTORISTA").asFloat());
  m->open();
  // A driver cleared here still stops the save in ValidaVeiculo where the company requires vehicle
  // data.
  if (m->isEmpty() || m->field(0).isNull()) {
    campoDe(q, "CODIGO_MOTORISTA").clear();
  } else if (zelta::data::EntidadeAtiva(m->field(0).asId()) == 0) {
    zelta::ui::dialogs().error(
        tr("Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
}

// Returns false at once for the order's own supplier. For a different one it checks that it really
// differs and is not blocked, and true then allows it to be written to the order.
bool TF_RecebimentoGadoDetalhe::confereOutroFornecedor(Query& q) {
  if (campoDe(q, "PECUARISTA_PRINCIPAL").asInteger() != 1) return false;
  auto& dialogs = zelta::ui::dialogs();
  if (campoDe(q, "Código Pecuarista").asString() == campoDe(q, "CODIGO_PECUARISTA_OC").asString()) {
    dialogs.warning(tr("Flag de Fornecedor diferente da OC foi marcada! O Pecuarista não pode ser o mesmo informado na OC!"));
    // Producer and property go together: keeping either would leave half of the refused choice on
    // the receipt.
    for (const char* campo : {"Código Pecuarista", "Pecuarista", "Código Propriedade Rural", "Propriedade Rural"})
      campoDe(q, campo).clear();
    focaControle(CampoRecebimento::Pecuarista);
    zelta::Abort();
  }
  // The form has this same query through its context, so its rows change under the form here.
  Q_VerificaSituacao.close();
  Q_VerificaSituacao.paramByName(QStringLiteral("id_propriedade_rural"))
      .setAsFloat(campoDe(q, "Código Propriedade Rural").asFloat());
  Q_VerificaSituacao.open();
  if (!Q_VerificaSituacao.isEmpty() && Q_VerificaSituacao.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B")) {
    dialogs.warning(tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: ") +
                    Q_VerificaSituacao.fieldByName(QStringLiteral("MOTIVO")).asString());
    // Only the name is cleared; the code stays in the record, unlike in the refusal above.
    campoDe(q, "Propriedade Rural").clear();
    focaControle(CampoRecebimento::Propriedade);
    zelta::Abort();
  }
  return true;
}

void TF_RecebimentoGadoDetalhe::confereDatas(Query& q) {
  // As typed on the truck-receipt window; 30 days either way of the issue date is the limit.
  auto& dialogs = zelta::ui::dialogs();
  // The other two dates are measured from this one, so without it nothing can be checked and the
  // save is refused.
  const QDateTime emissao = dataDoControle(CampoRecebimento::Emissao, q, QStringLiteral("Data Emissão"));
  if (!emissao.isValid()) {
    dialogs.warning(tr("Operação não permitida! Data de Emissão Inválida, Verifique!"));
    focaControle(CampoRecebimento::Emissao);
    zelta::Abort();
  }
  // In seconds: 30 × 86400 = 2592000. The comparison is strict, so exactly 30 days passes and one
  // second more is refused, before the issue date as well as after it.
  const qint64 limite = 30LL * 86400;
  const QDateTime embarque = dataDoControle(CampoRecebimento::Embarque, q, QStringLiteral("Data Embarque"));
  // A boarding date left empty is accepted; only one that is present has to lie within the limit.
  // The same goes for the arrival.
  if (embarque.isValid() && std::llabs(emissao.secsTo(embarque)) > limite) {
    dialogs.warning(tr("Operação não permitida! Data de Embarque Inválida, Verifique!"));
    focaControle(CampoRecebimento::Embarque);
    zelta::Abort();
  }
  const QDateTime chegada = dataDoControle(CampoRecebimento::Chegada, q, QStringLiteral("Chegada"));
  if (chegada.isValid() && std::llabs(emissao.secsTo(chegada)) > limite) {
    dialogs.warning(tr("Operação não permitida! Data de Chegada Inválida, Verifique!"));
    focaControle(CampoRecebimento::Chegada);
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalhe::gravaFornecedorDaOrdem(Query& q) {
  // Only an empty value is filled: what an earlier receipt fixed on the order stays.
  auto u = consulta(q, "recebimento_gado_detalhe_grava_fornecedor_ordem.sql");
  u->paramByName(QStringLiteral("id_propriedade_rural_receb")).setAsFloat(campoDe(q, "Código Propriedade Rural").asFloat());
  u->paramByName(QStringLiteral("id_entidade_proprietario_receb")).setValue(campoDe(q, "ID_ENTIDADE_PROPRIETARIO").value());
  u->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(campoDe(q, "Número Ordem").asId());
  u->execSql();
  // Exactly one row must change. None means the order's supplier was filled in the meantime, and
  // the save stops so that receipt and order do not disagree.
  if (u->rowsAffected() != 1) {
    zelta::ui::dialogs().warning(
        tr("Operação não permitida! O fornecedor do recebimento desta Ordem de Compra foi "
           "informado em outra estação. Feche a tela e abra a ordem novamente."));
    zelta::Abort();
  }
}

// Where trucks are not weighed on this screen, copies the truck data to the receipt's weighing and
// sends it to the database with the receipt.
void TF_RecebimentoGadoDetalhe::gravaPesagemDoRecebimento(Query& q) {
  if (pesagemNaTela() || !Q_Pesagem.active()) return;
  // Only the receipt's own weighing takes the receipt's truck data; another truck's is never
  // written from here.
  const zelta::Id codigo = q.fieldByName(QStringLiteral("Código Pesagem Gado")).asId();
  // A receipt without a weighing number is refused too, since the edited weighing could not be
  // shown to be its own.
  if (Q_Pesagem.editing() && (codigo == 0 || Q_Pesagem.fieldByName(QStringLiteral("ID_PESAGEM_GADO")).asId() != codigo)) {
    zelta::ui::dialogs().warning(tr("Operação não permitida! A pesagem em edição não é a deste recebimento."));
    zelta::Abort();
  }
  if (Q_Pesagem.editing()) {
    // The two records name some columns differently: the receipt's "KM Recebimento" becomes the
    // weighing's "Km Rodado".
    Q_Pesagem.fieldByName(QStringLiteral("Placa")).setValue(q.fieldByName(QStringLiteral("Placa")).value());
    Q_Pesagem.fieldByName(QStringLiteral("UF Placa")).setValue(q.fieldByName(QStringLiteral("UF Placa")).value());
    Q_Pesagem.fieldByName(QStringLiteral("Motorista")).setValue(q.fieldByName(QStringLiteral("Motorista")).value());
    Q_Pesagem.fieldByName(QStringLiteral("Observação")).setValue(q.fieldByName(QStringLiteral("Observação")).value());
    Q_Pesagem.fieldByName(QStringLiteral("Km Rodado")).setValue(q.fieldByName(QStringLiteral("KM Recebimento")).value());
    // Posting only puts the row among the pending changes; applyUpdates below is what sends it.
    Q_Pesagem.post();
  }
  // Applied, not marked done: after a rollback the next save writes it again; the list is reread
  // from the database once the truck-receipt window closes.
  if (Q_Pesagem.updatesPending()) Q_Pesagem.applyUpdates();
}

// As a delete the closed lot counts too, so a receipt cannot be removed once a lot was closed
// after the screen was set up.
void TF_RecebimentoGadoDetalhe::Q_RecebimentoBeforeDelete(Query&) { travaOrdem(false, true); }

// First copies the vehicle's data to the receipt, then, if the company requires it, checks that
// data. It shows the message itself and returns false; the caller does the aborting.
bool TF_RecebimentoGadoDetalhe::ValidaVeiculo(Query& r) {
  auto f = [&r](const char* nome) -> zelta::db::Field& { return r.fieldByName(QString::fromUtf8(nome)); };
  auto& dialogs = zelta::ui::dialogs();
  bool ativo = false;
  const QString placa = f("Placa").asString();
  const QString uf = f("UF Placa").asString();
  // Plate or state alone is enough to look the vehicle up. With both blank the receipt's vehicle
  // fields are left as they are.
  if (!(placa.trimmed().isEmpty() && uf.trimmed().isEmpty()) && r.editing()) {
    auto v = consulta(r, "recebimento_gado_detalhe_veiculo.sql");
    v->paramByName(QStringLiteral("placa")).setAsString(placa);
    v->paramByName(QStringLiteral("uf_placa")).setAsString(uf);
    v->open();
    // A plate that finds no vehicle leaves no vehicle of an earlier plate behind.
    ativo = !v->isEmpty() && v->fieldByName(QStringLiteral("ativo_inativo")).asString() == QLatin1String("A");
    f("CARIMBO_RECEPCAO").setValue(v->isEmpty() ? QVariant() : v->fieldByName(QStringLiteral("carimbo_recepcao")).value());
    f("EQUIPAMENTO_CODIGO").setValue(v->isEmpty() ? QVariant() : v->fieldByName(QStringLiteral("codigo_equipamento")).value());
  }
  // Where the company does not require vehicle data, or has no parameters, every vehicle passes,
  // but what was copied above stays on the receipt.
  if (Q_Parametro.isEmpty() || Q_Parametro.fieldByName(QStringLiteral("informar_veiculo_ponto1")).asInteger() == 0) return true;
  if (placa.trimmed().isEmpty() || uf.trimmed().isEmpty()) {
    dialogs.warning(tr("Atenção! Placa ou UF Placa do Veículo não informados"));
    return false;
  }
  // An empty code is how a failed lookup shows here, because the lookup sets it to null when no
  // vehicle is found.
  if (vazio(f("EQUIPAMENTO_CODIGO"))) {
    dialogs.warning(tr("Atenção! Veículo não Localizado com a Placa Informada: ") + placa + QStringLiteral(" - ") + uf);
    return false;
  }
  if (vazio(f("CARIMBO_RECEPCAO"))) {
    dialogs.warning(tr("Atenção! Veículo não Possui Carimbo Recepção Informado! Verifique o Veículo: ") + placa +
                    QStringLiteral(" - ") + uf);
    return false;
  }
  if (vazio(f("CODIGO_MOTORISTA"))) {
    dialogs.warning(tr("Atenção! Motorista não Informado!"));
    return false;
  }
  // Tested last because ativo is also false for a vehicle that was not found; the earlier test
  // gives that case its more exact message.
  if (!ativo) {
    dialogs.warning(tr("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
    return false;
  }
  return true;
}

}  // namespace zelta::receiving
