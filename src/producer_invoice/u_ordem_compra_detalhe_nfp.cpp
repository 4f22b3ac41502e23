/*
 * Gives the producer-invoice screen its behaviour: it opens a document, fills in names and
 * defaults, checks it before saving, and keeps its items, certificates and totals in step with the
 * database. Q_NotaFiscal holds the current document, and its id drives the item and certificate
 * queries. Before an item or certificate is added the document itself is saved, and after items
 * change its totals are written again from their sums. FormShow() decides once whether the
 * document is view-only, and bloqueia() and habilitaBotoesDasGrades() carry that into the
 * controls. A failed check shows its message and calls Abort(), which leaves by exception, so the
 * code after it relies on the check having passed.
 */
#include "producer_invoice/u_ordem_compra_detalhe_nfp.h"

#include <memory>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QValidator>

#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "framework/app_database.h"
#include "framework/erro.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/abort.h"
#include "platform/core/decimal.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/actions.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/speed_button.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp_item.h"

namespace zelta::producer_invoice {

using zelta::Decimal;
using zelta::db::Field;
using zelta::db::Query;

namespace {

// Two fixed decimals with thousands grouping; it affects only how amounts are shown, not the value
// kept in the field.
const QString kMoney = QStringLiteral("###,###,##0.00");
// Compared in FormShow() with the CODIGO_PAIS_EMPRESA setting. A match sets paraguai_, which shows
// the authorisation panel, applies the company's number mask and turns on check 8 before a save.
const int kPaisTimbrado = 5860;

// Returns the text of a statement, as pesquisaGlobal() takes it; consulta() below uses the same
// naming but gives back a query ready for its parameters.
QString statement(const char* name) {
  return zelta::db::sqlResource(QStringLiteral(":/producer_invoice/ordem_compra_detalhe_nfp_%1.sql").arg(QLatin1String(name)));
}

// A one-shot statement on the shared connection, inside whatever transaction is open.
std::unique_ptr<Query> consulta(const char* name) {
  // The query is returned closed so that the caller can set its parameters before open(). The
  // caller owns it, and any Field reference taken from it is good only while the pointer lives.
  auto q = std::make_unique<Query>(zelta::framework::appDatabase());
  q->cachedUpdates = false;
  q->loadSql(QStringLiteral(":/producer_invoice/ordem_compra_detalhe_nfp_%1.sql").arg(QLatin1String(name)));
  return q;
}

// Amounts are added and compared as Decimal, and setDec() goes through double only at the last
// step, when the field is written. Do sums before calling it, not on the fields.
Decimal dec(const Field& f) { return Decimal::fromVariant(f.value()); }
void setDec(Field& f, const Decimal& d) { f.setAsFloat(d.toDouble()); }

// The series is typed in upper case.
class UpperCase : public QValidator {
public:
  using QValidator::QValidator;
  // Rewrites the text in place and accepts everything, so "a1" simply becomes "A1" as it is typed
  // and nothing is refused.
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

// A number typed with more decimal places than its column keeps is refused: the database would
// round it (0,005 stored as 0,01) while the screen showed something else.
void limitaCasasDecimais(zelta::db::Field& campo, int casas, const QString& rotulo) {
  // The lambda is kept on the field and runs long after this function has returned, so it must
  // hold its own copies of casas and rotulo; a reference would dangle.
  campo.onValidate = [casas, rotulo](zelta::db::Field& f) {
    if (f.isNull()) return;
    const zelta::Decimal valor = zelta::Decimal::fromVariant(f.value());
    // An empty field passes, and so does a value with as many places as allowed or fewer. With
    // casas = 2, 0.005 has scale 3 and is refused; with casas = 0, so is 2.5.
    if (valor.scale() <= casas) return;
    // Decimal writes a point; the message shows the number with a comma, the way the clerk typed
    // it.
    const QString digitado = valor.toString().replace(QLatin1Char('.'), QLatin1Char(','));
    zelta::ui::dialogs().warning(
        casas == 0 ? QCoreApplication::translate("zelta::producer_invoice::TF_OrdemCompraDetalheNFP",
                                                 "O campo \"%1\" aceita apenas números inteiros: %2 não pode ser gravado.")
                         .arg(rotulo, digitado)
                   : QCoreApplication::translate("zelta::producer_invoice::TF_OrdemCompraDetalheNFP",
                                                 "O campo \"%1\" aceita no máximo %2 casas decimais: %3 não pode ser gravado.")
                         .arg(rotulo)
                         .arg(casas)
                         .arg(digitado));
    // Leaving by exception is what refuses the value; a plain return would let it into the record.
    zelta::Abort();
  };
}

}  // namespace

// Sets formats and limits on the field definitions first, then connects dataset events, field
// exits and buttons, and opens the main query last, so that the handlers are already in place when
// the first events come.
TF_OrdemCompraDetalheNFP::TF_OrdemCompraDetalheNFP(QWidget* owner) : TCF_OrdemCompraDetalheNFP(owner) {
  MainTable = &Q_NotaFiscal;
  FirstTabField = DBLookupComboBox1;

  // The names go through fromUtf8() because several of them carry accents; read as Latin-1,
  // "Alíquota ICMS" or "Unitário" would not match its column.
  for (const char* name : {"Valor Total", "Valor Icms", "BASE_CALCULO_ICMS", "VALOR_ICMS_FRETE_REC_ORIGEM"})
    Q_NotaFiscal.fieldDef(QString::fromUtf8(name)).displayFormat = kMoney;
  // The groups follow the 44 digits of an NF-e key: state 2, year and month 4, issuer 14, model 2,
  // series 3, number 9, code 9, check digit 1. Q_NotaFiscalBeforePost() cuts the issuer out by
  // position, which works only on the bare digits, so the mask's punctuation must not end up in
  // the field.
  Q_NotaFiscal.fieldDef(QStringLiteral("CHAVE_ACESSO")).editMask =
      QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
  Q_NotaFiscal.fieldDef(QStringLiteral("Serie Nota Fiscal")).size = 5;
  for (const char* name : {"Valor Total", "Unitário", "BASE_CALCULO_ICMS", "VALOR_ICMS"})
    Q_ItemNotaFiscal.fieldDef(QString::fromUtf8(name)).displayFormat = kMoney;
  // What the item's columns keep: whole heads, money in cents, the rate in four places.
  const struct {
    const char* campo;
    int casas;
    const char* rotulo;
  } casasDoItem[] = {
      {"Quantidade", 0, "Quantidade"},       {"Valor Total", 2, "Valor Total"}, {"BASE_CALCULO_ICMS", 2, "Base Cálculo ICMS"},
      {"ALIQUOTA_ICMS", 4, "Alíquota ICMS"}, {"VALOR_ICMS", 2, "Valor ICMS"},
  };
  // The limits sit on the dataset's fields and not on an edit, so they hold for whatever writes
  // the item through this query.
  for (const auto& c : casasDoItem)
    limitaCasasDecimais(Q_ItemNotaFiscal.fieldDef(QString::fromUtf8(c.campo)), c.casas, QString::fromUtf8(c.rotulo));

  // The dataset calls these at its own moments, whoever triggers them: a check in beforePost
  // applies to the save button, to gravaNotaAntes() and to the totals written after an item alike.
  Q_NotaFiscal.afterOpen = [this](Query& q) { Q_NotaFiscalAfterOpen(q); };
  Q_NotaFiscal.onNewRecord = [this](Query& q) { Q_NotaFiscalNewRecord(q); };
  Q_NotaFiscal.beforePost = [this](Query& q) { Q_NotaFiscalBeforePost(q); };
  Q_NotaFiscal.beforeDelete = [this](Query& q) { Q_NotaFiscalBeforeDelete(q); };
  Q_ItemNotaFiscal.onNewRecord = [this](Query& q) { Q_ItemNotaFiscalNewRecord(q); };
  Q_AtestadoSanitario.onNewRecord = [this](Query& q) { Q_AtestadoSanitarioNewRecord(q); };
  // Stops a blank number from being stored, silently, when the grid posts a row by leaving it.
  // b_GravaAtestadoClick() tests for the blank beforehand and cancels the row, so the button does
  // not run into this.
  Q_AtestadoSanitario.beforePost = [](Query& q) {
    if (q.fieldByName(QStringLiteral("NUMERO_ATESTADO")).asString().trimmed().isEmpty()) zelta::Abort();
  };
  // A posted certificate goes to the database straight away instead of waiting for the document to
  // be saved.
  Q_AtestadoSanitario.afterPost = [this](Query& q) { Q_AtestadoSanitarioAfterPost(q); };

  // setValidator() does not take ownership; passing the edit as parent is what gets the validator
  // deleted with it.
  DBEditSerie->setValidator(new UpperCase(DBEditSerie));
  // Remembers the code as it was on entry, so that DBEditPecuaristaExit() can tell a changed
  // producer from a field that was merely passed through.
  DBEditPecuarista->link->OnEnter = [this](QWidget*) {
    vPecuaristaOld = Q_NotaFiscal.fieldByName(QStringLiteral("Código Pecuarista")).asId();
  };
  DBEditPecuarista->link->OnExit = [this](QWidget*) { DBEditPecuaristaExit(); };
  DBEditPropriedade->link->OnExit = [this](QWidget*) { DBEditPropriedadeExit(); };
  DBEditNatureza->link->OnExit = [this](QWidget*) { DBEditNaturezaExit(); };
  DBETimbrado->link->OnExit = [this](QWidget*) { DBETimbradoExit(); };
  DBLookupComboBox1->link->OnExit = [this](QWidget*) { DBLookupComboBox1Exit(); };
  // Runs the same handler as leaving the box, so the kind and the access key follow a choice at
  // once and not only when the focus moves on.
  DBLookupComboBox1->OnClick = [this] { zelta::guarded([this] { DBLookupComboBox1Exit(); }); };
  zelta::ui::onClicked(SpeedButton_Pecuarista, [this] { SpeedButton_PecuaristaClick(); });
  zelta::ui::onClicked(SpeedButton_Propriedade, [this] { SpeedButton_PropriedadeClick(); });
  zelta::ui::onClicked(SpeedButton_Natureza, [this] { SpeedButton_NaturezaClick(); });
  zelta::ui::bindSearchKey(DBEditPecuarista, SpeedButton_Pecuarista);
  zelta::ui::bindSearchKey(DBEditPropriedade, SpeedButton_Propriedade);
  zelta::ui::bindSearchKey(DBEditNatureza, SpeedButton_Natureza);

  // b is captured by value because it is a loop variable, and it is passed on as the sender:
  // b_IncluiItemClick() works out which of the three actions is wanted by comparing that pointer.
  for (zelta::ui::SpeedButton* b : {b_IncluiItem, b_AlteraItem, b_ExcluiItem})
    zelta::ui::onClicked(b, [this, b] { b_IncluiItemClick(b); });
  zelta::ui::onTriggered(Adiciona1, [this] { b_IncluiItemClick(Adiciona1); });
  zelta::ui::onTriggered(Modifica1, [this] { b_IncluiItemClick(Modifica1); });
  zelta::ui::onTriggered(Exclui1, [this] { b_IncluiItemClick(Exclui1); });
  // A double click is a shortcut for the change button and obeys its state, so nothing opens on a
  // locked document or an empty grid.
  DBGridItens->OnDblClick = [this] {
    if (b_AlteraItem->isEnabled()) zelta::guarded([this] { b_IncluiItemClick(b_AlteraItem); });
  };
  zelta::ui::onClicked(b_GeraItens, [this] { b_GeraItensClick(); });
  for (zelta::ui::DataSource* ds : {&DS_ItemNotaFiscal, &Ds_AtestadoSanitario}) {
    // Two signals are needed: rows coming and going arrive as dataSetChanged, while starting or
    // ending an edit changes only the state, and the buttons depend on both.
    connect(ds, &zelta::ui::DataSource::dataSetChanged, this, [this] { habilitaBotoesDasGrades(); });
    connect(ds, &zelta::ui::DataSource::stateChanged, this, [this] { habilitaBotoesDasGrades(); });
  }
  zelta::ui::onClicked(b_AdicionaAtestado, [this] { b_AdicionaAtestadoClick(); });
  zelta::ui::onClicked(b_ModificaAtestado, [this] { b_ModificaAtestadoClick(); });
  zelta::ui::onClicked(b_GravaAtestado, [this] { b_GravaAtestadoClick(); });
  zelta::ui::onClicked(b_ExcluiAtestado, [this] { b_ExcluiAtestadoClick(); });
  // A certificate being typed is stored when the clerk turns to another tab, as leaving its row
  // would store it: what the grid showed is not left behind unsaved.
  connect(PageControlPrincipal, &QTabWidget::currentChanged, this, [this] {
    // currentChanged is emitted after the switch, so currentWidget() is already the tab turned to.
    // Coming back to the certificates therefore saves nothing.
    if (PageControlPrincipal->currentWidget() != TabAtestados && Q_AtestadoSanitario.editing())
      zelta::guarded([this] { b_GravaAtestadoClick(); });
  });

  // The caller's copy: closed and opened again, on no document until an id is given.
  if (Q_NotaFiscal.database()) {
    // With no database the form can still be built; it just stays closed.
    Q_NotaFiscal.paramByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setAsId(0);
    Q_NotaFiscal.open();
  }
}

TF_OrdemCompraDetalheNFP::~TF_OrdemCompraDetalheNFP() = default;

// Gives 0 when there is no current row. Callers use that as "no document": it goes into the detail
// queries as an id and differs from any real id asked for in FormShow().
zelta::Id TF_OrdemCompraDetalheNFP::idNotaFiscal() const {
  return Q_NotaFiscal.hasRows() ? Q_NotaFiscal.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).asId() : 0;
}

void TF_OrdemCompraDetalheNFP::SetId_Nota_Fiscal_Produtor(zelta::Id value) {
  // The document to change or delete becomes the current row of the caller's query.
  Q_NotaFiscal.close();
  // A parameter takes effect only at the next open(), hence the close, set, open order, which
  // recurs throughout this code. Reopening also runs Q_NotaFiscalAfterOpen().
  Q_NotaFiscal.paramByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setAsId(value);
  Q_NotaFiscal.open();
}

// Codes count as missing both when null and when 0, so callers need a single test before looking
// something up.
bool TF_OrdemCompraDetalheNFP::codigoVazio(const QString& field) const {
  const Field& f = Q_NotaFiscal.fieldByName(field);
  return f.isNull() || f.asFloat() == 0;
}

// --- opening ---------------------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::Q_NotaFiscalAfterOpen(Query&) {
  // Applies the company's own mask to the document number, for display and for typing alike. It is
  // set again after each opening of the document.
  if (!paraguai_) return;
  Q_NotaEntradaParametro.close();
  Q_NotaEntradaParametro.paramByName(QStringLiteral("codigo_empresa")).setAsId(CODIGO_EMPRESA);
  Q_NotaEntradaParametro.open();
  const QString mascara = Q_NotaEntradaParametro.fieldByName(QStringLiteral("mascara_numero_documento")).asString();
  Field& numero = Q_NotaFiscal.fieldByName(QStringLiteral("Número Nota Fiscal"));
  numero.displayFormat = mascara;
  numero.editMask = mascara;
}

// Prepares the screen in a fixed order: country, lists, the document and its details, the
// view-only decision, defaults for a new document, and last the locks and names, which depend on
// all of these.
void TF_OrdemCompraDetalheNFP::FormShow() {
  TCF_OrdemCompraDetalheNFP::FormShow();
  // The setting is compared as a number; a blank or non-numeric text converts to 0 and so leaves
  // the Paraguayan rules off.
  paraguai_ = zelta::data::BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == kPaisTimbrado;
  PnlControleTimbrado->setVisible(paraguai_);
  // The document was opened before the country was known, so its afterOpen did nothing then; it is
  // run by hand now to apply the mask.
  if (paraguai_) Q_NotaFiscalAfterOpen(Q_NotaFiscal);
  if (!Q_modeloDocumentoFiscal.active()) Q_modeloDocumentoFiscal.open();

  // A document being inserted exists only in this dataset so far. Reopening the query by id would
  // throw it away, so only an existing one is fetched again.
  if (!Q_NotaFiscal.inserting()) {
    // The document the caller asked for (the query's parameter), should the query have left it.
    const zelta::Id pedida = Q_NotaFiscal.paramByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).asId();
    if (pedida != 0 && idNotaFiscal() != pedida) SetId_Nota_Fiscal_Produtor(pedida);
  }
  // Comes after the document is settled, since the detail queries take their id from its current
  // row.
  abreItensEAtestados();
  Q_Consulta_Acerto.close();
  Q_Consulta_Acerto.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ID_ORDEM_COMPRA_GADO);
  Q_Consulta_Acerto.open();
  Q_Parametro.close();
  Q_Parametro.paramByName(QStringLiteral("codigo_empresa")).setAsId(CODIGO_EMPRESA);
  Q_Parametro.open();

  // View-only with a closed settlement, and with a closed receipt (as the server has it now: another
  // workstation may have closed the order after the receiving detail read it). Nothing is saved on
  // the way out.
  somenteLeitura_ = !Q_Consulta_Acerto.isEmpty() ||
      zelta::data::situacaoRecebimento(*Q_NotaFiscal.database(), ID_ORDEM_COMPRA_GADO) !=
          zelta::data::SituacaoRecebimento::Aberto;
  // Either condition alone makes the screen view-only: a settlement found for the order, or a
  // receipt that is not open. The flags are only ever raised here, never lowered, so a restriction
  // set by the caller survives.
  if (somenteLeitura_) NO_Insert = NO_Update = NO_Delete = true;

  // Replaces some of what Q_NotaFiscalNewRecord() put in: the kind goes from "NF" to "NFP" and
  // both dates from DATA_EMISSAO to today. Today is asked of the server, so a wrong workstation
  // clock does not date the document, and the time is cut to midnight.
  if (Q_NotaFiscal.inserting()) {
    const QDate hoje = zelta::data::DataHoraServidor().date();
    Q_NotaFiscal.fieldByName(QStringLiteral("Data Emissão")).setAsDateTime(QDateTime(hoje, QTime(0, 0)));
    Q_NotaFiscal.fieldByName(QStringLiteral("Data Entrada")).setAsDateTime(QDateTime(hoje, QTime(0, 0)));
    // Model and kind have to agree: 4 falls in the group that DBLookupComboBox1Exit() maps to
    // "NFP", which has no access key, so the key is switched off as well.
    Q_NotaFiscal.fieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).setAsFloat(4);
    Q_NotaFiscal.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NFP"));
    habilitaChave(false, false);
  } else if (Q_NotaFiscal.hasRows()) {
    // An existing document has a usable key field only when it is an NFe. The second argument is
    // false so that opening the screen does not pull the focus there.
    habilitaChave(Q_NotaFiscal.fieldByName(QStringLiteral("ESPECIE")).asString() == QLatin1String("NFe"), false);
    if (!Q_NotaFiscal.editing()) Q_NotaFiscal.edit();
  }
  bloqueia(somenteLeitura_);
  // Starting from the order's producer keeps the lookup below from treating it as a change. With
  // 120 on the order and on the new document nothing is replaced, and the rural property handed in
  // by the caller stays.
  vPecuaristaOld = CODIGO_PECUARISTA_ORDEM;
  // The names of the producer, property and nature.
  zelta::guarded([this] { DBEditPecuaristaExit(); });
  // Has to follow the producer's lookup, which sets the ID_ENTIDADE that the property is searched
  // with.
  zelta::guarded([this] { DBEditPropriedadeExit(); });
  zelta::guarded([this] { DBEditNaturezaExit(); });
}

// Points both detail queries at the current document. With no document the id is 0.
void TF_OrdemCompraDetalheNFP::abreItensEAtestados() {
  for (Query* q : {&Q_ItemNotaFiscal, &Q_AtestadoSanitario}) {
    // Unsaved changes belong to the document shown before; they are dropped so that they cannot be
    // applied while another one is on screen.
    if (q->updatesPending()) q->cancelUpdates();
    q->close();
    q->paramByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setAsId(idNotaFiscal());
    q->open();
  }
  Ds_AtestadoSanitario.autoEdit = false;
}

// Sets the whole screen to locked or free. It works from the general to the particular: whole
// panels first, then the controls that follow a rule of their own, so new exceptions belong after
// the panel loop.
void TF_OrdemCompraDetalheNFP::bloqueia(bool bloquear) {
  for (QWidget* w : {static_cast<QWidget*>(Panel_Documento), static_cast<QWidget*>(Panel_Pecuarista), TabItens, TabAtestados})
    zelta::data::HabilitaControles(w, !bloquear);
  // isVisibleTo(this) asks whether the panel would show once the form does. isVisible() would be
  // false for as long as the form itself is hidden.
  if (PnlControleTimbrado->isVisibleTo(this)) zelta::data::HabilitaControles(PnlControleTimbrado, !bloquear);
  // A data-aware edit shows its link's read-only setting each time its field changes, so the
  // lock is kept on the link too; what the program always keeps read-only stays so.
  for (QWidget* container : {static_cast<QWidget*>(Panel_Documento), static_cast<QWidget*>(Panel_Pecuarista),
                             static_cast<QWidget*>(PnlControleTimbrado), TabItens, TabAtestados})
    for (QLineEdit* e : container->findChildren<QLineEdit*>())
      if (zelta::ui::FieldDataLink* link = zelta::ui::FieldDataLink::of(e)) {
        // Three ICMS figures and the validity date are filled by the program. With bloquear false
        // the result for them is false || true, so they stay read-only while the rest opens up.
        const bool sempre =
            e == DBEditBaseCalculoIcms || e == DBEditAliquotaIcms || e == DBEditValorIcms || e == DBDateEditValidade;
        link->readOnly = bloquear || sempre;
        e->setReadOnly(link->readOnly);
      }
  // The panel loop may just have enabled this box; the kind is derived from the model, so it is
  // switched off again in either mode.
  DBComboBox1->setEnabled(false);
  // Leaving must remain possible on a locked document.
  B_Sair->setEnabled(true);
  B_Novo->setEnabled(!bloquear);
  B_Grava->setEnabled(!bloquear);
  Novo1->setEnabled(!bloquear);
  Grava1->setEnabled(!bloquear);
  DBLookupComboBox1->setEnabled(!bloquear);
  // Only inputs that follow the lock are coloured here. The access key is left out because
  // habilitaChave() colours it by the document's kind.
  for (QWidget* w :
       {static_cast<QWidget*>(DBEditNumeroNota), static_cast<QWidget*>(DBEditSerie), static_cast<QWidget*>(DBEditPecuarista),
        static_cast<QWidget*>(DBEditPropriedade), static_cast<QWidget*>(DBEditNatureza), static_cast<QWidget*>(DBEditValorTotal),
        static_cast<QWidget*>(DBEdtValorIcmsFrete)})
    pinta(w, bloquear ? corMenu() : corJanela());
  Adiciona1->setEnabled(!bloquear);
  DBGridAtestados->setReadOnly(bloquear);
  // Must be set before the call below, which reads it, and is kept because later dataset signals
  // run that method again without passing through here.
  bloqueado_ = bloquear;
  habilitaBotoesDasGrades();
}

// Works every button out afresh from the lock, the rows and the edit state, and remembers nothing
// between calls, so it can be called at any moment and in any order.
void TF_OrdemCompraDetalheNFP::habilitaBotoesDasGrades() {
  const bool livre = !bloqueado_;
  const bool itens = Q_ItemNotaFiscal.hasRows();
  for (QWidget* b : {static_cast<QWidget*>(b_AlteraItem), static_cast<QWidget*>(b_ExcluiItem)}) b->setEnabled(livre && itens);
  for (QAction* a : {Modifica1, Exclui1}) a->setEnabled(livre && itens);
  // The package generates a document's items once, for a company that has it do so.
  const bool geraItens =
      !Q_Parametro.hasRows() ? false : Q_Parametro.fieldByName(QStringLiteral("itens_recebido_automatico")).asFloat() == 1;
  // Offered only while the item list is open and empty; the first item turns it off.
  // b_GeraItensClick() tests the same things again, since this state may be out of date by the
  // time of the click.
  b_GeraItens->setEnabled(livre && geraItens && Q_ItemNotaFiscal.active() && Q_ItemNotaFiscal.isEmpty());
  const bool atestados = Q_AtestadoSanitario.hasRows();
  // A certificate being typed is already open for change.
  b_ModificaAtestado->setEnabled(livre && atestados && !Q_AtestadoSanitario.editing());
  // Stays available while a certificate is being typed, because b_ExcluiAtestadoClick() cancels
  // the typing before it deletes. Saving, below, makes sense only while something is being typed.
  b_ExcluiAtestado->setEnabled(livre && atestados);
  b_GravaAtestado->setEnabled(livre && Q_AtestadoSanitario.editing());
}

void TF_OrdemCompraDetalheNFP::habilitaChave(bool habilitar, bool foco) {
  DBEditChaveAcesso->setEnabled(habilitar);
  pinta(DBEditChaveAcesso, habilitar ? corJanela() : corMenu());
  // Focus moves only when the caller asks for it, which DBLookupComboBox1Exit() does when the
  // clerk picks the electronic model.
  if (habilitar && foco && DBEditChaveAcesso->isVisible()) DBEditChaveAcesso->setFocus(Qt::OtherFocusReason);
}

// --- a new document --------------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::Q_NotaFiscalNewRecord(Query& q) {
  // The id is drawn when the record is created and not when it is saved, so idNotaFiscal() already
  // has a value for the new document.
  q.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))
      .setAsId(zelta::data::ProximoSequencial(QStringLiteral("zelta_pec.sq_nota_fiscal_produtor")));
  q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(ID_ORDEM_COMPRA_GADO);
  q.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NF"));
  q.fieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).setAsId(ID_RECEBIMENTO_GADO);
  Field& pecuarista = q.fieldByName(QStringLiteral("Código Pecuarista"));
  // The caller's 0 means that no producer is known and becomes null, so the number 0 is not stored
  // as if it were a code. The property below is treated the same way.
  if (CODIGO_PECUARISTA_ORDEM != 0) pecuarista.setAsId(CODIGO_PECUARISTA_ORDEM);
  else pecuarista.clear();
  Field& propriedade = q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
  if (ID_PROPRIDADE_RURAL != 0) propriedade.setAsId(ID_PROPRIDADE_RURAL);
  else propriedade.clear();
  q.fieldByName(QStringLiteral("Data Emissão")).setAsDateTime(DATA_EMISSAO);
  q.fieldByName(QStringLiteral("Data Entrada")).setAsDateTime(DATA_EMISSAO);

  // The nature of operation: within the company's state or from outside it.
  auto n = consulta("natureza_estado");
  n->paramByName(QStringLiteral("codigo_empresa")).setAsId(CODIGO_EMPRESA);
  n->open();
  const QString ufEmpresa = n->fieldByName(QStringLiteral("UF")).asString();
  const QString nota =
      tr(" Verifique em parâmetros Compra Gado Aba \"Faturamento\" - \"Natureza da Operação / Categoria\" - "
         "\"Faturamento Entrada\" - \"Natureza Operação\".");
  // This will point at a field inside n, so n has to stay alive until the value is copied at the
  // end.
  Field* natureza = nullptr;
  QString falta;
  // With the company in "MS" and the property in "SP" the states differ and the out-of-state
  // nature is used. An empty UF_PROPRIEDADE also differs from a filled-in company state and so
  // counts as outside.
  if (ufEmpresa != UF_PROPRIEDADE) {
    natureza = &n->fieldByName(QStringLiteral("NATUREZA_FORA_ESTADO"));
    falta = tr("Natureza Operação Fora do Estado não esta parametrizada!") + nota;
  } else {
    natureza = &n->fieldByName(QStringLiteral("NATUREZA_DENTRO_ESTADO"));
    falta = tr("Natureza Operação Dentro do Estado não parametrizada!") + nota;
  }
  // A missing settings row and an unset nature are handled alike: the message names the setting to
  // fill in, and the abort gives up the new document, since it cannot go on without a nature.
  if (n->isEmpty() || natureza->isNull()) {
    zelta::ui::dialogs().warning(falta);
    zelta::Abort();
  }
  q.fieldByName(QStringLiteral("Código Natureza Operação")).setAsFloat(natureza->asFloat());
  for (const char* f : {"BASE_CALCULO_ICMS", "Alíquota ICMS", "Valor Icms"}) q.fieldByName(QString::fromUtf8(f)).setAsFloat(0);
}

// --- fields ----------------------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::DBEditPecuaristaExit() {
  // Turns the producer's code into a name and an entity id. Other steps lean on that id: the
  // property's name, the property search and the authorisation lookup all use it.
  if (!Q_NotaFiscal.hasRows()) return;
  Field& codigo = Q_NotaFiscal.fieldByName(QStringLiteral("Código Pecuarista"));
  Field& nome = Q_NotaFiscal.fieldByName(QStringLiteral("Pecuarista"));
  if (codigo.isNull() || codigo.asFloat() == 0) {
    nome.clear();
    return;
  }
  auto p = consulta("pecuarista");
  p->paramByName(QStringLiteral("codigo_entidade")).setAsId(codigo.asId());
  p->open();
  if (!p->isEmpty()) {
    // Name and entity are written before the active check, so a refused producer is still shown by
    // name while the error is read.
    nome.setAsString(p->fieldByName(QStringLiteral("NOME")).asString());
    const zelta::Id idEntidade = p->fieldByName(QStringLiteral("ID_ENTIDADE")).asId();
    Q_NotaFiscal.fieldByName(QStringLiteral("ID_ENTIDADE")).setAsId(idEntidade);
    if (zelta::data::EntidadeAtiva(idEntidade) != 1) {
      zelta::ui::dialogs().error(
          tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
      zelta::Abort();
    }
  } else {
    zelta::ui::dialogs().information(tr("O Código selecionado não é um pecuarista válido! "));
    // An unknown code is reported but does not abort: the clerk is put back in the field, if it is
    // on screen, and can correct it.
    if (DBEditPecuarista->isVisible()) DBEditPecuarista->setFocus(Qt::OtherFocusReason);
    nome.clear();
    // The producer is unknown: the entity of another code must not stay behind.
    Q_NotaFiscal.fieldByName(QStringLiteral("ID_ENTIDADE")).clear();
    return;
  }
  // Only a new document whose producer really changed gets another property. If 120 was in the
  // field on entry and 340 on leaving, the property is replaced; on a document already saved the
  // chosen property is left alone.
  if (Q_NotaFiscal.inserting() && codigo.asId() != vPecuaristaOld) {
    auto pr = consulta("propriedade_pecuarista");
    pr->paramByName(QStringLiteral("codigo_entidade")).setAsId(codigo.asId());
    // The property is left null, with its type given because a null value carries none.
    // Q_NotaFiscalBeforePost() uses the same statement with a real id, to check one particular
    // pair. Here the first row found is taken.
    pr->paramByName(QStringLiteral("id_propriedade_rural")).clear(zelta::db::ParamType::Float);
    pr->open();
    if (!pr->isEmpty()) {
      Q_NotaFiscal.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
          .setAsId(pr->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asId());
      Q_NotaFiscal.fieldByName(QStringLiteral("Propriedade Rural"))
          .setAsString(pr->fieldByName(QStringLiteral("DESCRICAO")).asString());
    } else {
      zelta::ui::dialogs().information(tr("Não existe Propriedade Rural cadastrada para o Pecuarista! "));
      if (DBEditPecuarista->isVisible()) DBEditPecuarista->setFocus(Qt::OtherFocusReason);
      // With no property to offer, the producer's name is blanked along with the property, and the
      // clerk is sent back to choose another code.
      nome.clear();
      Q_NotaFiscal.fieldByName(QStringLiteral("Propriedade Rural")).clear();
      Q_NotaFiscal.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).clear();
    }
  }
}

void TF_OrdemCompraDetalheNFP::DBEditPropriedadeExit() {
  if (!Q_NotaFiscal.hasRows()) return;
  if (codigoVazio(QStringLiteral("ID_PROPRIEDADE_RURAL"))) return;
  Field& nome = Q_NotaFiscal.fieldByName(QStringLiteral("Propriedade Rural"));
  // Only a property of the document's producer has a name here; none while the producer is unknown.
  if (codigoVazio(QStringLiteral("ID_ENTIDADE"))) {
    nome.clear();
    return;
  }
  // The search asks for the property and the entity together, so a property of another producer
  // finds nothing and its name is blanked. The code itself stays in the field; the refusal comes
  // at saving, in check 1.
  auto p = consulta("propriedade");
  p->paramByName(QStringLiteral("id_propriedade_rural"))
      .setAsId(Q_NotaFiscal.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asId());
  p->paramByName(QStringLiteral("id_entidade")).setAsId(Q_NotaFiscal.fieldByName(QStringLiteral("ID_ENTIDADE")).asId());
  p->open();
  if (p->isEmpty()) nome.clear();
  else nome.setAsString(p->fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Shows the name of the nature typed. An unknown code gives an empty name and no message; whether
// the nature can be used is judged at saving, by the ICMS group check.
void TF_OrdemCompraDetalheNFP::DBEditNaturezaExit() {
  if (!Q_NotaFiscal.hasRows()) return;
  Field& nome = Q_NotaFiscal.fieldByName(QStringLiteral("Descrição Natureza Operação"));
  if (codigoVazio(QStringLiteral("Código Natureza Operação"))) {
    nome.clear();
    return;
  }
  auto n = consulta("natureza");
  n->paramByName(QStringLiteral("codigo_natureza_operacao"))
      .setAsFloat(Q_NotaFiscal.fieldByName(QStringLiteral("Código Natureza Operação")).asFloat());
  n->open();
  if (n->isEmpty()) nome.clear();
  else nome.setAsString(n->fieldByName(QStringLiteral("NOME")).asString());
}

void TF_OrdemCompraDetalheNFP::DBLookupComboBox1Exit() {
  // Also protects a view-only document: merely leaving the box must not write to a record that is
  // not open for change.
  if (!Q_NotaFiscal.editing()) return;
  const Field& modelo = Q_NotaFiscal.fieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL"));
  // No model chosen becomes 0, which falls through to "NFP" below.
  const int m = modelo.isNull() ? 0 : static_cast<int>(modelo.asInteger());
  Field& especie = Q_NotaFiscal.fieldByName(QStringLiteral("ESPECIE"));
  // Of the models, 5 alone carries an access key, so the field is opened and the cursor sent to
  // it. The method returns here and so skips the clearing below, which keeps a key already typed.
  if (m == 5) {
    especie.setAsString(QStringLiteral("NFe"));
    habilitaChave(true, true);
    return;
  }
  // Model 6 gives "NF", 7 gives "GTA" and everything else "NFP". None of these has an access key,
  // so one left from an earlier choice is cleared before the field is closed.
  especie.setAsString(m == 6 ? QStringLiteral("NF") : m == 7 ? QStringLiteral("GTA") : QStringLiteral("NFP"));
  Q_NotaFiscal.fieldByName(QStringLiteral("CHAVE_ACESSO")).clear();
  habilitaChave(false, false);
}

// Finds the printed-invoice authorisation by producer and number, and copies its id and validity
// date to the document. It also runs during a save, from check 8.
void TF_OrdemCompraDetalheNFP::DBETimbradoExit() {
  if (!Q_NotaFiscal.editing()) return;
  Field& numero = Q_NotaFiscal.fieldByName(QStringLiteral("NUMERO_TIMBRADO"));
  if (numero.asString().trimmed().isEmpty()) {
    // Id and date belong to the number, so they go with it when it is erased.
    Q_NotaFiscal.fieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO")).clear();
    Q_NotaFiscal.fieldByName(QStringLiteral("DATA_VALIDADE")).clear();
    return;
  }
  auto t = consulta("timbrado");
  t->paramByName(QStringLiteral("id_entidade")).setAsId(Q_NotaFiscal.fieldByName(QStringLiteral("ID_ENTIDADE")).asId());
  t->paramByName(QStringLiteral("numero_timbrado")).setAsString(numero.asString());
  // Without a producer the query is never opened, so hasRows() is false and the clerk gets the
  // same message as for an unknown number.
  if (!codigoVazio(QStringLiteral("ID_ENTIDADE"))) t->open();
  if (!t->hasRows()) {
    zelta::ui::dialogs().error(tr("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"));
    zelta::Abort();
  }
  Q_NotaFiscal.fieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO"))
      .setAsId(t->fieldByName(QStringLiteral("id_controle_timbrado")).asId());
  Q_NotaFiscal.fieldByName(QStringLiteral("DATA_VALIDADE"))
      .setAsDateTime(t->fieldByName(QStringLiteral("data_validade")).asDateTime());
}

// Offers a search and treats the result as if it had been typed.
void TF_OrdemCompraDetalheNFP::SpeedButton_PecuaristaClick() {
  const QVariant codigo = zelta::framework::pesquisaGlobal(statement("pesquisa_pecuarista"), 1, 2);
  // A null result means that nothing was chosen, and the document is left untouched. The other two
  // searches do the same.
  if (codigo.isNull()) return;
  if (!Q_NotaFiscal.editing()) Q_NotaFiscal.edit();
  Q_NotaFiscal.fieldByName(QStringLiteral("Código Pecuarista")).setValue(codigo);
  // Setting the field from code does not count as leaving the edit, so the lookup that fills in
  // name, entity and property is called directly.
  DBEditPecuaristaExit();
}

void TF_OrdemCompraDetalheNFP::SpeedButton_PropriedadeClick() {
  if (codigoVazio(QStringLiteral("ID_ENTIDADE"))) return;  // no producer, no properties to offer
  // The producer's entity is bound, and stays bound through the user's searches in the dialog.
  const qint64 entidade = Q_NotaFiscal.fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
  const QVariant id = zelta::framework::pesquisaGlobal(statement("pesquisa_propriedade"), 1, 1, 3, [entidade](Query& q) {
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade);
  });
  if (id.isNull()) return;
  // The record may not be open for change yet, and it has to be before a field is written; this
  // comes after the null test so that a dismissed search does not start an edit.
  if (!Q_NotaFiscal.editing()) Q_NotaFiscal.edit();
  Q_NotaFiscal.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
  DBEditPropriedadeExit();
}

void TF_OrdemCompraDetalheNFP::SpeedButton_NaturezaClick() {
  const QVariant codigo = zelta::framework::pesquisaGlobal(statement("pesquisa_natureza"), 1, 2);
  if (codigo.isNull()) return;
  if (!Q_NotaFiscal.editing()) Q_NotaFiscal.edit();
  Q_NotaFiscal.fieldByName(QStringLiteral("Código Natureza Operação")).setValue(codigo);
  DBEditNaturezaExit();
}

// --- tax -------------------------------------------------------------------------------------

bool TF_OrdemCompraDetalheNFP::VerificaTributacao() {
  // Answers whether the operation is taxed: true only when a row is found and its
  // codigo_tipo_tributacao is 1. Without a property or a nature there is nothing to look up, and
  // the answer is no.
  if (codigoVazio(QStringLiteral("ID_PROPRIEDADE_RURAL")) || codigoVazio(QStringLiteral("Código Natureza Operação")))
    return false;
  Q_Verifica_tributacao.close();
  Q_Verifica_tributacao.paramByName(QStringLiteral("id_propriedade_rural"))
      .setAsId(Q_NotaFiscal.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asId());
  Q_Verifica_tributacao.paramByName(QStringLiteral("codigo_empresa")).setAsId(CODIGO_EMPRESA);
  Q_Verifica_tributacao.paramByName(QStringLiteral("codigo_natureza_operacao"))
      .setAsString(QString::number(Q_NotaFiscal.fieldByName(QStringLiteral("Código Natureza Operação")).asInteger()));
  Q_Verifica_tributacao.open();
  return !Q_Verifica_tributacao.isEmpty() &&
      Q_Verifica_tributacao.fieldByName(QStringLiteral("codigo_tipo_tributacao")).asFloat() == 1;
}

// Leaves the arithmetic to the database. Both operands travel as decimal text, so neither passes
// through a double on the way, and no row gives a default Decimal.
Decimal TF_OrdemCompraDetalheNFP::Valor_ICMS(const Decimal& valorTotal, const Decimal& aliquota) {
  auto q = consulta("valor_icms");
  q->paramByName(QStringLiteral("valor_total")).setAsString(valorTotal.toString());
  q->paramByName(QStringLiteral("aliquota")).setAsString(aliquota.toString());
  q->open();
  if (q->isEmpty()) return {};
  return dec(q->fieldByName(QStringLiteral("valor")));
}

// --- saving and deleting ---------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::Q_NotaFiscalBeforePost(Query& q) {
  // The checks run in order and the first failure aborts the save, so the clerk sees one message
  // at a time. Later checks build on earlier ones: the ICMS group and the access key are looked up
  // with the property that check 1 has confirmed.
  auto& d = zelta::ui::dialogs();
  // 1. The property belongs to the producer.
  auto pr = consulta("propriedade_pecuarista");
  pr->paramByName(QStringLiteral("codigo_entidade")).setAsFloat(q.fieldByName(QStringLiteral("Código Pecuarista")).asFloat());
  pr->paramByName(QStringLiteral("id_propriedade_rural")).setAsId(q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asId());
  // Opened only when both codes are present; otherwise hasRows() is false and a missing code ends
  // in the same message as a wrong pair.
  if (!codigoVazio(QStringLiteral("Código Pecuarista")) && !codigoVazio(QStringLiteral("ID_PROPRIEDADE_RURAL"))) pr->open();
  if (!pr->hasRows()) {
    d.information(tr("Propriedade Rural inválida para o Pecuarista informado ! "));
    q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).clear();
    zelta::Abort();
  }
  // 2-4. Model, number and value.
  if (q.fieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).isNull()) {
    d.information(tr("O modelo do documento fiscal deve ser informado ! "));
    zelta::Abort();
  }
  if (q.fieldByName(QStringLiteral("Número Nota Fiscal")).isNull()) {
    d.information(tr("O número do documento fiscal deve ser informado ! "));
    zelta::Abort();
  }
  if (q.fieldByName(QStringLiteral("Valor Total")).isNull()) {
    d.information(tr("O valor do documento fiscal deve ser informado ! "));
    zelta::Abort();
  }
  // 5. An ICMS group for the nature and the property's region.
  const QString natureza = QString::number(q.fieldByName(QStringLiteral("Código Natureza Operação")).asInteger());
  auto g = consulta("grupo_icms");
  g->paramByName(QStringLiteral("id_propriedade_rural")).setAsId(q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asId());
  g->paramByName(QStringLiteral("codigo_natureza_operacao"))
      .setAsFloat(q.fieldByName(QStringLiteral("Código Natureza Operação")).asFloat());
  g->paramByName(QStringLiteral("codigo_empresa")).setAsId(CODIGO_EMPRESA);
  g->open();
  // Looked up by property, nature and company. The nature's code is repeated in the message so
  // that the clerk knows which registration to complete.
  if (g->isEmpty()) {
    d.information(tr("Grupo de ICMS não cadastrado para Natureza Operação ") + natureza +
                  tr(" e região da propriedade rural! Verifique o cadastro de Grupo de ICMS. "));
    zelta::Abort();
  }
  // 6. An operation that is not taxed carries no ICMS.
  if (!VerificaTributacao() && !DBEditNatureza->isReadOnly())
    for (const char* f : {"BASE_CALCULO_ICMS", "Alíquota ICMS", "Valor Icms"}) q.fieldByName(QString::fromUtf8(f)).setAsFloat(0);
  // 7. The electronic invoice's access key against the registry and the typed document.
  if (q.fieldByName(QStringLiteral("ESPECIE")).asString() == QLatin1String("NFe")) {
    const QString chave = q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString().trimmed();
    if (chave.isEmpty()) {
      d.information(tr("A chave de acesso deve ser informada quando espécie for NFe! "));
      zelta::Abort();
    }
    auto c = consulta("chave_documentos");
    c->paramByName(QStringLiteral("id_propriedade_rural")).setAsId(q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asId());
    c->open();
    // The issuer's 14 digits follow the 2 of the state and the 4 of year and month, so they start
    // at index 6, counted from 0.
    const QString emitente = chave.mid(6, 14);
    const QString cpfCnpj = c->isEmpty() ? QString() : c->fieldByName(QStringLiteral("cpf_cnpj")).asString();
    bool confere = false;
    if (!c->isEmpty()) {
      const auto mesmo = [&](const QString& doc) {
        // The key holds 14 digits whoever the issuer is, so a shorter document is filled with
        // zeros on the left: the CPF 12345678901 is compared as 00012345678901. A blank document
        // is ruled out first and never matches.
        const QString t = doc.trimmed();
        return !t.isEmpty() && zelta::data::PreencheZerosEsquerda(t, 14) == emitente;
      };
      const Field& cnpjPropriedade = c->fieldByName(QStringLiteral("cnpj_propriedade"));
      // Any one of the four registered documents may match. cnpj_propriedade is read as a number,
      // which loses leading zeros, so it is turned into text and mesmo() pads it again; 0 there
      // means none.
      confere = mesmo(cpfCnpj) || (cnpjPropriedade.asFloat() != 0 && mesmo(QString::number(cnpjPropriedade.asInteger()))) ||
          mesmo(c->fieldByName(QStringLiteral("cnpj_pecuarista")).asString()) ||
          mesmo(c->fieldByName(QStringLiteral("cnpj_entidade")).asString());
    }
    if (!confere) {
      d.error(tr("O CNPJ ") + emitente +
              tr(" informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou Entidade ") + cpfCnpj +
              QStringLiteral(" !"));
      zelta::Abort();
    }
    // Compares the key with the rest of the typed document and returns a message, blank when all
    // agrees. The emission date comes from the edit when it holds a valid one, otherwise from the
    // field. 55 is the fiscal model of the NF-e, and a series that is not a number is passed as 0.
    const QString mensagem = zelta::data::ValidaChaveAcesso(
        chave, static_cast<int>(c->fieldByName(QStringLiteral("codigo_orgao_sefaz")).asInteger()), cpfCnpj,
        QDateTime(DBDateEditEmissao->date().isValid() ? DBDateEditEmissao->date()
                                                      : q.fieldByName(QStringLiteral("Data Emissão")).asDateTime().date(),
                  QTime(0, 0)),
        55, q.fieldByName(QStringLiteral("Serie Nota Fiscal")).asString().trimmed().toInt(),
        q.fieldByName(QStringLiteral("Número Nota Fiscal")).asInteger(), QString());
    if (!mensagem.trimmed().isEmpty()) {
      d.error(mensagem);
      zelta::Abort();
    }
  }
  // 8. The printed-invoice authorisation (Paraguay).
  if (paraguai_) {
    if (q.fieldByName(QStringLiteral("NUMERO_TIMBRADO")).asString().trimmed().isEmpty()) {
      d.error(tr("O Número do Timbrado não foi informado! Por favor, verifique!"));
      zelta::Abort();
    }
    // Looks the authorisation up again instead of relying on the copied fields: the producer may
    // have been changed after the number was typed, and the authorisation has to be one of the
    // present producer's. An unknown number aborts the save from inside this call.
    DBETimbradoExit();
    const QDate emissao = q.fieldByName(QStringLiteral("Data Emissão")).asDateTime().date();
    const QDateTime validade = q.fieldByName(QStringLiteral("DATA_VALIDADE")).asDateTime();
    // Only the days are compared and the last one is included: with validity on the 10th, an
    // invoice of the 10th passes and one of the 11th is refused. Without a validity date there is
    // no limit to check.
    if (validade.isValid() && emissao > validade.date()) {
      d.error(tr("A Data de Emissão da Nota (") +
              zelta::formatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(emissao, QTime(0, 0))) +
              tr(") é Maior que a Data de Validade (") + zelta::dateTimeToStr(validade) +
              tr(") do Número do Timbrado! Por favor, verifique!"));
      zelta::Abort();
    }
  }
  // 9. An inactive producer.
  if (!codigoVazio(QStringLiteral("ID_ENTIDADE")) &&
      zelta::data::EntidadeAtiva(q.fieldByName(QStringLiteral("ID_ENTIDADE")).asId()) != 1) {
    // The producer's field makes the same check on leaving, but a document can be saved without
    // visiting that field, and the producer may have been deactivated since.
    d.error(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    zelta::Abort();
  }
}

// Asks the database and not the grid, so items added from another workstation also prevent the
// deletion.
void TF_OrdemCompraDetalheNFP::Q_NotaFiscalBeforeDelete(Query& q) {
  auto i = consulta("existem_itens");
  i->paramByName(QStringLiteral("id_nota_fiscal_produtor"))
      .setAsId(q.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).asId());
  i->open();
  if (!i->isEmpty()) {
    zelta::ui::dialogs().error(
        tr("Não é possível excluir esta nota pois existem itens informados na mesma! Por favor, exclua-os e tente novamente!"));
    zelta::Abort();
  }
}

// --- totals ----------------------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::validaValoresNota(zelta::Id idNotaFiscalProdutor) {
  // Compares the document's total with the sum of its items as the database has them, so the
  // document must be saved first for the answer to mean anything. It returns quietly when they
  // agree and aborts when they do not, which is how it holds back closing and starting a new
  // document.
  auto t = consulta("totais");
  t->paramByName(QStringLiteral("id_nota_fiscal_produtor")).setAsId(idNotaFiscalProdutor);
  t->open();
  // A document that has no items yet is let through; there is nothing to compare its total with.
  if (t->isEmpty() || t->fieldByName(QStringLiteral("ITENS")).asFloat() == 0) return;
  // The amounts are read as text into Decimal so that they compare exactly; sums held in doubles
  // could differ by a trace and report a mismatch that is not there.
  const Decimal nota = Decimal::fromString(t->fieldByName(QStringLiteral("VALOR_TOTAL")).asString());
  const Decimal itens = Decimal::fromString(t->fieldByName(QStringLiteral("VALOR_ITENS")).asString());
  if (nota == itens) return;
  zelta::ui::dialogs().information(tr("O Total dos Itens (R$ ") + zelta::formatFloat(QStringLiteral("0.00"), itens.toDouble()) +
                                   tr(") não confere com o Valor Total da Nota (R$ ") +
                                   zelta::formatFloat(QStringLiteral("0.00"), nota.toDouble()) + QStringLiteral(")! "));
  // Opens the document for change again before aborting, so that the clerk can correct the total
  // straight away.
  if (Q_NotaFiscal.hasRows() && !Q_NotaFiscal.editing()) Q_NotaFiscal.edit();
  zelta::Abort();
}

// Adds up the item rows held in the dataset and writes the sums to the document without saving it.
// Items of 1000.00 and 500.00 give a total of 1500.00; with rates of 12 and 7 the document gets 7.
// With no items, or with the query closed, the totals become zero.
void TF_OrdemCompraDetalheNFP::escreveTotais() {
  Decimal valor, base, icms, aliquota;
  Query& i = Q_ItemNotaFiscal;
  if (i.active()) {
    // The columns are found once, and valueAt() then reads each row by number, so the grid's
    // current row does not move while the sums are made.
    const int fValor = i.fieldByName(QStringLiteral("Valor Total")).index();
    const int fBase = i.fieldByName(QStringLiteral("BASE_CALCULO_ICMS")).index();
    const int fIcms = i.fieldByName(QStringLiteral("VALOR_ICMS")).index();
    const int fAliquota = i.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).index();
    for (int r = 0; r < i.recordCount(); ++r) {
      valor += Decimal::fromVariant(i.valueAt(r, fValor));
      base += Decimal::fromVariant(i.valueAt(r, fBase));
      icms += Decimal::fromVariant(i.valueAt(r, fIcms));
      aliquota = Decimal::fromVariant(i.valueAt(r, fAliquota));  // the last item's rate
    }
  }
  if (!Q_NotaFiscal.editing()) Q_NotaFiscal.edit();
  setDec(Q_NotaFiscal.fieldByName(QStringLiteral("Valor Total")), valor);
  setDec(Q_NotaFiscal.fieldByName(QStringLiteral("BASE_CALCULO_ICMS")), base);
  setDec(Q_NotaFiscal.fieldByName(QStringLiteral("Alíquota ICMS")), aliquota);
  setDec(Q_NotaFiscal.fieldByName(QStringLiteral("Valor Icms")), icms);
}

// Grava() saves the sums, and Altera() opens the document again so that the screen stays ready for
// typing.
void TF_OrdemCompraDetalheNFP::RecalculaTotaisNota() {
  escreveTotais();
  Grava();
  Altera();
}

// Saves the document if it has anything unsaved and puts it back into editing; otherwise it does
// nothing. The checks before a save run here too, so a document that fails one aborts whatever the
// caller was about to do.
void TF_OrdemCompraDetalheNFP::gravaNotaAntes() {
  if (Q_NotaFiscal.editing() || Q_NotaFiscal.cachePending()) {
    Grava();
    Altera();
  }
}

// --- items -----------------------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::Q_ItemNotaFiscalNewRecord(Query& q) {
  q.fieldByName(QStringLiteral("ID_ITEM_NOTA_FISCAL_PRODUTOR"))
      .setAsId(zelta::data::ProximoSequencial(QStringLiteral("zelta_pec.sq_item_nota_fiscal_produtor")));
  // The link is taken from the current document, so an item must not be created before that
  // document is on screen with its id.
  q.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setAsId(idNotaFiscal());
  for (const char* f : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS"}) q.fieldByName(QString::fromUtf8(f)).setAsFloat(0);
}

// One handler serves the buttons, the menu entries and the double click, told apart by sender.
// Whatever is neither the include nor the delete pair is treated as a change.
void TF_OrdemCompraDetalheNFP::b_IncluiItemClick(QObject* sender) {
  // The menu entries and the buttons are separate controls, so the state is tested here as well;
  // with all three buttons off the document is locked.
  if (!b_IncluiItem->isEnabled() && !b_AlteraItem->isEnabled() && !b_ExcluiItem->isEnabled()) return;
  const bool incluir = sender == b_IncluiItem || sender == Adiciona1;
  const bool excluir = sender == b_ExcluiItem || sender == Exclui1;
  if (!incluir && Q_ItemNotaFiscal.isEmpty()) return;  // nothing to change or delete
  // The document row must exist before its items.
  gravaNotaAntes();
  auto item = std::make_unique<TF_OrdemCompraDetalheNFPItem>(this);
  // Every saved item rewrites the document's totals in the same transaction.
  item->OnCommit = [this](bool) {
    // Only posts and applies: the item's transaction is still open at this point, so the totals
    // are stored or undone together with the item. The document's own cache is dealt with
    // afterwards, in depois().
    escreveTotais();
    Q_NotaFiscal.post();
    Q_NotaFiscal.applyUpdates();
  };
  auto depois = [this] {
    // The grid shows what the database holds, and the document its sums.
    Q_ItemNotaFiscal.cancelUpdates();
    Q_ItemNotaFiscal.close();
    Q_ItemNotaFiscal.open();
    // A document still holding cached changes is summed again from the rows just read and saved,
    // so its totals match what was really stored, even if the item was given up.
    if (Q_NotaFiscal.cachePending()) {
      escreveTotais();
      Grava();
    }
    if (!Q_NotaFiscal.editing()) Altera();
  };
  // depois() has to run on both ways out. After a failure the item query may still hold the
  // rejected change, and the document may be out of editing; the error is then passed on
  // unchanged.
  try {
    if (incluir) item->NovoRegistro(Q_ItemNotaFiscal);
    else if (excluir) item->ExcluiRegistro(Q_ItemNotaFiscal, true);
    else item->AlteraRegistro(Q_ItemNotaFiscal);
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

// Lets the database create the items from the animals received. The quick tests come first and
// need no lock; the one that decides is repeated inside the transaction.
void TF_OrdemCompraDetalheNFP::b_GeraItensClick() {
  if (PageControlPrincipal->currentWidget() != TabItens) return;
  // The generated rows refer to the document, so it has to be stored before they are.
  gravaNotaAntes();
  if (Q_Parametro.isEmpty() || Q_Parametro.fieldByName(QStringLiteral("itens_recebido_automatico")).asFloat() != 1) return;
  if (!Q_ItemNotaFiscal.isEmpty()) return;
  zelta::db::Database& db = *Q_NotaFiscal.database();
  db.atomically([&] {
    // The document is locked inside the writing transaction and its items counted after the lock
    // is held (a statement of its own, so it sees what another workstation committed meanwhile):
    // a second workstation pressing the button at the same time waits here and then finds them.
    db.limitLockWait();
    // Returns the document's row if it still exists. If another workstation has deleted it,
    // nothing is counted and nothing generated.
    auto trava = consulta("trava_nota");
    trava->paramByName(QStringLiteral("id_nota_fiscal_produtor")).setAsId(idNotaFiscal());
    trava->open();
    auto itens = consulta("existem_itens");
    itens->paramByName(QStringLiteral("id_nota_fiscal_produtor")).setAsId(idNotaFiscal());
    if (!trava->isEmpty()) itens->open();
    // Both conditions are needed: the document is there, and it has no items now that the lock is
    // held. Otherwise the transaction ends without writing, and the reading below shows the items
    // someone else made.
    if (!trava->isEmpty() && itens->isEmpty()) {
      auto gera = consulta("gerar_itens");
      gera->paramByName(QStringLiteral("p_id_recebimento_gado")).setAsId(ID_RECEBIMENTO_GADO);
      gera->paramByName(QStringLiteral("p_id_nota_fiscal_produtor")).setAsId(idNotaFiscal());
      gera->open();
    }
  });
  // The rows were written by the database behind this query's back, so they appear only after it
  // is read again.
  Q_ItemNotaFiscal.close();
  Q_ItemNotaFiscal.open();
}

// --- certificates ----------------------------------------------------------------------------

void TF_OrdemCompraDetalheNFP::Q_AtestadoSanitarioNewRecord(Query& q) {
  q.fieldByName(QStringLiteral("ID_ATESTADO_SANITARIO"))
      .setAsId(zelta::data::ProximoSequencial(QStringLiteral("ZELTA_PEC.SQ_ATESTADO_SANITARIO")));
  // Ties the certificate to the document on screen, which b_AdicionaAtestadoClick() has saved
  // beforehand.
  q.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setAsId(idNotaFiscal());
}

// Sends the cached certificate changes to the database in one transaction. The number is passed in
// because after a deletion the row it belonged to can no longer be read.
void TF_OrdemCompraDetalheNFP::gravaAtestados(const QString& numero, bool excluindo) {
  zelta::db::Database& db = *Q_AtestadoSanitario.database();
  try {
    db.atomically([this] { Q_AtestadoSanitario.applyUpdates(); });
  } catch (const zelta::SilentAbort&) {
    // An abort carries no message of its own, so the cache is dropped and the abort passed on
    // without a warning, unlike the database errors handled below.
    Q_AtestadoSanitario.cancelUpdates();
    throw;
  } catch (const std::exception& e) {
    // The change the database refused leaves the pending ones: kept, every later certificate
    // would fail with it, and closing the screen would drop them all without a word.
    Q_AtestadoSanitario.cancelUpdates();
    Ds_AtestadoSanitario.autoEdit = false;
    const QString motivo = zelta::framework::TF_Erro::mensagemErro(QString::fromUtf8(e.what()));
    // The two texts differ because the outcome differs: a refused deletion leaves the certificate
    // in the list, while a refused save takes the typed one out of it.
    zelta::ui::dialogs().warning((excluindo ? tr("O Atestado Sanitário \"%1\" não foi excluído: %2")
                                            : tr("O Atestado Sanitário \"%1\" não foi gravado e foi retirado da lista: %2"))
                                     .arg(numero, motivo));
    zelta::Abort();
  }
  // Reached only once the transaction has succeeded. Clearing the cache earlier would lose track
  // of changes that the database might still refuse.
  Q_AtestadoSanitario.commitUpdates();
}

// Runs for each posted row, whether the clerk pressed Grava, changed tab or moved to another row
// in the grid.
void TF_OrdemCompraDetalheNFP::Q_AtestadoSanitarioAfterPost(Query& q) {
  gravaAtestados(q.fieldByName(QStringLiteral("NUMERO_ATESTADO")).asString(), false);
}

void TF_OrdemCompraDetalheNFP::b_AdicionaAtestadoClick() {
  // A certificate belongs to a saved document.
  gravaNotaAntes();
  // Lets the grid take typing; it stays on until the certificate is saved, refused or deleted.
  Ds_AtestadoSanitario.autoEdit = true;
  Q_AtestadoSanitario.append();
  DBGridAtestados->setFocus(Qt::OtherFocusReason);
  // Column 1 is the certificate number, the only one that can be typed. recNo() is used directly
  // as the grid row, so it counts from 0, and a negative value means there is no row to go to.
  if (DBGridAtestados->model() && Q_AtestadoSanitario.recNo() >= 0)
    DBGridAtestados->setCurrentIndex(DBGridAtestados->model()->index(Q_AtestadoSanitario.recNo(), 1));
}

void TF_OrdemCompraDetalheNFP::b_ModificaAtestadoClick() {
  if (Q_AtestadoSanitario.hasRows()) {
    Ds_AtestadoSanitario.autoEdit = true;
    Q_AtestadoSanitario.edit();
  } else {
    // With no certificate to change, typing stays off, so the empty grid does not start a row by
    // itself.
    Ds_AtestadoSanitario.autoEdit = false;
  }
  DBGridAtestados->setFocus(Qt::OtherFocusReason);
  if (DBGridAtestados->model() && Q_AtestadoSanitario.recNo() >= 0)
    DBGridAtestados->setCurrentIndex(DBGridAtestados->model()->index(Q_AtestadoSanitario.recNo(), 1));
}

void TF_OrdemCompraDetalheNFP::b_GravaAtestadoClick() {
  if (Q_AtestadoSanitario.editing()) {
    // Brings the text still in the cell being edited into the record. Without this the test below
    // would see the old number, and a freshly typed one could be taken for blank.
    Q_AtestadoSanitario.updateRecord();
    // A row without a number is no certificate: it is not saved, and "Grava" ends its typing
    // (a new row goes away, a changed one shows its number again) instead of leaving it open.
    if (Q_AtestadoSanitario.fieldByName(QStringLiteral("NUMERO_ATESTADO")).asString().trimmed().isEmpty())
      Q_AtestadoSanitario.cancel();
    else Q_AtestadoSanitario.post();
  }
  // When the save is refused the abort skips this line; gravaAtestados() has then already switched
  // it off.
  Ds_AtestadoSanitario.autoEdit = false;
}

void TF_OrdemCompraDetalheNFP::b_ExcluiAtestadoClick() {
  if (!Q_AtestadoSanitario.hasRows()) return;
  // Cancelling a row that was never saved removes it altogether, so the list may now be empty;
  // that is why emptiness is tested a second time.
  if (Q_AtestadoSanitario.editing()) Q_AtestadoSanitario.cancel();
  if (Q_AtestadoSanitario.isEmpty()) return;
  // Read before the deletion, while the row is still current, for use in a possible error message.
  const QString numero = Q_AtestadoSanitario.fieldByName(QStringLiteral("NUMERO_ATESTADO")).asString();
  Q_AtestadoSanitario.deleteRecord();
  // Deleting does not go through afterPost, so the change is sent to the database from here.
  gravaAtestados(numero, true);
  Ds_AtestadoSanitario.autoEdit = false;
}

// --- closing and "&Novo" ---------------------------------------------------------------------

bool TF_OrdemCompraDetalheNFP::FormCloseQuery() {
  // A certificate being typed is stored before the window goes (a refused one is reported and the
  // window stays, showing the list as stored).
  if (Q_AtestadoSanitario.editing() && !somenteLeitura_) b_GravaAtestadoClick();
  // The base form's answer comes first, and a refusal there ends the matter. The totals are
  // compared afterwards because that check reads what is stored in the database.
  if (!TCF_OrdemCompraDetalheNFP::FormCloseQuery()) return false;
  // A document shown read-only cannot be corrected here, so it is not held back.
  if (!somenteLeitura_ && !NO_Update) validaValoresNota(idNotaFiscal());
  return true;
}

// Saves the current document, checks its totals and only then starts another. Saving has to come
// before the comparison, which reads the stored figures; an abort in either leaves the present
// document on screen.
void TF_OrdemCompraDetalheNFP::B_NovoClick() {
  ExecutaOnExit();
  Grava();
  // The document just saved must add up before another is started; on a mismatch the screen
  // stays on it, with its own items.
  validaValoresNota(idNotaFiscal());
  try {
    Novo();
  } catch (...) {
    // Starting a document can fail after the old one was saved, for example when no nature of
    // operation is configured. If a row is still there it is opened for change again, so the
    // screen is not left unable to edit.
    if (!Q_NotaFiscal.editing() && !Q_NotaFiscal.isEmpty()) Altera();
    throw;
  }
  // Runs the show handler again, if there is one, since the window is already open and will not be
  // shown anew for this document.
  if (OnShow) OnShow();
  if (DBLookupComboBox1->isEnabled() && DBLookupComboBox1->isVisible()) DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
}

}  // namespace zelta::producer_invoice
