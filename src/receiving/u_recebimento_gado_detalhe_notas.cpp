// The receiving detail's "Notas Fiscais" tab: the order's producer invoices with their totals, and
// the producer-invoice form opened for one action on them.
#include <QAction>
#include <QMenu>

#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/db/database.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "platform/report/matrix_report.h"

namespace zelta::receiving {

using zelta::db::Query;
using zelta::producer_invoice::TF_OrdemCompraDetalheNFP;

namespace {

// Paraguay: invoices carry the company's document-number layout.
constexpr zelta::Id kPaisMascaraDocumento = 5860;
const QString kMoeda = QStringLiteral("###,###,##0.00");

}  // namespace

// Connects the tab's queries, buttons, menu and ticket printer to their handlers. It has to run
// before the queries are first opened, because the formats and the ticket button's state are set
// from these hooks. The parameter query comes first since Q_NotaFiscalAfterOpen uses it.
void TF_RecebimentoGadoDetalhe::ligaNotasETicket() {
  Q_NotaEntradaParametro = new Query(Q_NotaFiscal.database(), QStringLiteral("Q_NotaEntradaParametro"), this);
  Q_NotaEntradaParametro->loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_nota_entrada_parametro.sql"));
  Q_NotaFiscal.afterOpen = [this](Query& q) { Q_NotaFiscalAfterOpen(q); };
  Q_TotalNota.afterOpen = [this](Query& q) { Q_TotalNotaAfterOpen(q); };
  Q_Pesagem.afterScroll = [this](Query& q) { Q_PesagemAfterScroll(q); };

  // One handler serves all three buttons; the pointer passed in tells it which action was asked
  // for.
  zelta::ui::onClicked(b_IncluiNota, [this] { b_IncluiNotaClick(b_IncluiNota); });
  zelta::ui::onClicked(b_AlteraNota, [this] { b_IncluiNotaClick(b_AlteraNota); });
  zelta::ui::onClicked(b_ExcluiNota, [this] { b_IncluiNotaClick(b_ExcluiNota); });
  const QList<QAction*> itens = PopupMenu5->actions();  // Adiciona, Modifica, Exclui
  zelta::ui::SpeedButton* botoes[] = {b_IncluiNota, b_AlteraNota, b_ExcluiNota};
  // Items and buttons are paired by position, so the menu's order must match the array. A shorter
  // menu leaves the remaining buttons without an item, and further items stay unconnected.
  for (int i = 0; i < itens.size() && i < 3; ++i) {
    // The button is captured by value, as botoes and i are gone when the item is triggered. It is
    // passed in place of the menu item because the handler compares its sender with the buttons.
    zelta::ui::onTriggered(itens[i], [this, b = botoes[i]] { b_IncluiNotaClick(b); });
    zelta::ui::followButton(itens[i], botoes[i]);
  }
  // The grid is neither the insert nor the delete button, so a double click is handled as a
  // change.
  DBGridNotas->OnDblClick = [this] { zelta::guarded([this] { b_IncluiNotaClick(DBGridNotas); }); };

  RDprint1 = new zelta::report::MatrixReport(QStringLiteral("RDprint1"), this);
  // The captions of the ticket are printed from this signal; b_ImprimeTicketClick prints only the
  // values.
  connect(RDprint1, &zelta::report::MatrixReport::pageStarted, this, [this](int pagina) { RDprint1NewPage(pagina); });
  zelta::ui::onClicked(b_ImprimeTicket, [this] { b_ImprimeTicketClick(); });
}

// Company of the current row in the receiving list, or 0 when the list is not there or has no row.
// The callers pass that 0 on as it is.
zelta::Id TF_RecebimentoGadoDetalhe::empresaDaLista() const {
  return F_RecebimentoGado && F_RecebimentoGado->Q_Empresa.hasRows()
      ? F_RecebimentoGado->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asId()
      : 0;
}

// Runs after each open of the invoice list and sets its formats again, reading the number layout
// for the company current at that moment.
void TF_RecebimentoGadoDetalhe::Q_NotaFiscalAfterOpen(Query& q) {
  // Closed before the parameter changes, so that the open below reads the row of the current
  // company and not the one read before.
  Q_NotaEntradaParametro->close();
  Q_NotaEntradaParametro->paramByName(QStringLiteral("codigo_empresa")).setAsId(empresaDaLista());
  Q_NotaEntradaParametro->open();
  zelta::db::Field& numero = q.fieldByName(QStringLiteral("Número Nota Fiscal"));
  if (zelta::data::BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == kPaisMascaraDocumento) {
    // A company without a parameter row gets an empty mask, which leaves the number as plain as in
    // the other branch.
    const QString mascara = Q_NotaEntradaParametro->isEmpty()
        ? QString()
        : Q_NotaEntradaParametro->fieldByName(QStringLiteral("mascara_numero_documento")).asString();
    numero.displayFormat = mascara;
    numero.editMask = mascara;
  } else {
    // Another company's layout must not stay on the field when the list is reread.
    numero.displayFormat.clear();
    numero.editMask.clear();
  }
  for (const char* campo : {"Valor Total", "Valor Icms", "BASE_CALCULO_ICMS", "VALOR_ICMS_FRETE_REC_ORIGEM"})
    q.fieldByName(QString::fromUtf8(campo)).displayFormat = kMoeda;
  // The mask holds 44 digits in groups of 2, 4, 14, 2, 3, 9, 9 and 1; the group of 14 has its own
  // punctuation.
  q.fieldByName(QStringLiteral("CHAVE_ACESSO")).editMask =
      QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

// Heads are counted whole, so their totals carry no decimals; only the value total uses the money
// format.
void TF_RecebimentoGadoDetalhe::Q_TotalNotaAfterOpen(Query& q) {
  q.fieldByName(QStringLiteral("Total Boi")).displayFormat = QStringLiteral("###,##0");
  q.fieldByName(QStringLiteral("Total Vaca")).displayFormat = QStringLiteral("###,##0");
  q.fieldByName(QStringLiteral("Valor Total Geral")).displayFormat = kMoeda;
}

// The sender picks the action, while the buttons' state picks the path. With insert enabled the
// invoice is added, deleted or changed and the list reread; with only change enabled it is just
// opened; with both disabled nothing happens.
void TF_RecebimentoGadoDetalhe::b_IncluiNotaClick(QObject* sender) {
  const bool novo = sender == b_IncluiNota;
  const bool exclui = sender == b_ExcluiNota;
  // Changing, viewing or deleting needs an invoice under the cursor.
  const bool temNota = Q_NotaFiscal.hasRows();
  // Read before the form exists, so the action stays on the invoice that was current at the click.
  const zelta::Id nota = temNota ? Q_NotaFiscal.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).asId() : 0;

  // Another workstation may have closed the order since: then an invoice is only looked at.
  if (b_IncluiNota->isEnabled() && !recebimentoAbertoAgora() && (novo || exclui)) return;
  // A change on an order closed meanwhile passes the check above and still takes this path,
  // including the reread at the end.
  if (b_IncluiNota->isEnabled()) {
    if (!novo && !temNota) return;
    // The form lives for this action only; the list and its totals show what the database holds
    // afterwards, also when the action failed or was refused.
    struct Fim {
      TF_RecebimentoGadoDetalhe* self;
      TF_OrdemCompraDetalheNFP* form;
      ~Fim() {
        // Runs on each way out of the block, also while an exception unwinds; guarded because a
        // second exception leaving a destructor then would end the program.
        zelta::guarded([s = self] { s->RelerAposAcao(rlNotas); });
        delete form;
      }
    } fim{this, new TF_OrdemCompraDetalheNFP(this)};
    TF_OrdemCompraDetalheNFP* F = fim.form;
    // Every setter below must come before the record operation, which works with what the form was
    // given.
    posicionaAbaixoDoCabecalho(F);
    F->SetCodigo_Empresa(empresaDaLista());
    if (novo) {
      F->SetId_Ordem_Compra_Gado(ordem());
      F->SetCodigo_Pecuarista(
          zelta::db::toId(campoOrdem(QStringLiteral("Codigo Pecuarista")), QStringLiteral("Codigo Pecuarista")));
      // Without a receipt the form gets no emission date to start from.
      F->SetData_Emissao(Q_Recebimento.hasRows() ? Q_Recebimento.fieldByName(QStringLiteral("Data Emissão")).asDateTime()
                                                 : QDateTime());
      // Zero means no record yet, for the receipt here and for the invoice below.
      F->SetId_Recebimento_Gado(0);
      F->SetUf_Propriedade(campoOrdem(QStringLiteral("UF")).toString());
      F->SetId_Propriedade_Rural(
          zelta::db::toId(campoOrdem(QStringLiteral("ID_PROPRIEDADE_RURAL")), QStringLiteral("ID_PROPRIEDADE_RURAL")));
      F->SetId_Nota_Fiscal_Produtor(0);
      // This is the form's own Q_NotaFiscal, not the tab's list of the same name.
      F->NovoRegistro(F->Q_NotaFiscal);
    } else if (exclui) {
      F->SetId_Ordem_Compra_Gado(ordem());
      F->SetId_Nota_Fiscal_Produtor(nota);
      // Setting the invoice id above is what this check relies on to have the query filled.
      // Returning still runs Fim, so the vanished invoice leaves the list.
      if (F->Q_NotaFiscal.isEmpty()) return;  // deleted meanwhile by another workstation
      Query suprimentos(Q_NotaFiscal.database());
      suprimentos.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_nota_suprimentos.sql"));
      suprimentos.paramByName(QStringLiteral("id_nota_fiscal_produtor")).setAsId(nota);
      suprimentos.open();
      // One reference is enough to refuse the deletion; if there are several, the message names
      // the first row only.
      if (!suprimentos.isEmpty()) {
        auto f = [&suprimentos](const char* nome) { return suprimentos.fieldByName(QString::fromLatin1(nome)); };
        zelta::ui::dialogs().error(
            tr("Atenção! Operação não Permitida, esta nota de produtor esta referenciada em uma nota de suprimentos. Nota Entrada: ") +
            f("nota_entrada").asString() + QStringLiteral(" | Série: ") + f("serie").asString() + QStringLiteral(" | Empresa: ") +
            f("codigo_empresa").asString() + QStringLiteral(" | Data Entrada: ") +
            zelta::dateTimeToStr(f("data_entrada").asDateTime()) +
            tr(". Para continuar com a operação, exclua o vinculo pelo programa de Notas de Entrada. "));
        // Leaves the handler before ExcluiRegistro is reached; Fim still rereads the list and
        // frees the form.
        zelta::Abort();
      }
      F->ExcluiRegistro(F->Q_NotaFiscal, true);
    } else {
      // Same order as for deleting: the order first, then the invoice, and only then the operation
      // on the loaded record.
      F->SetId_Ordem_Compra_Gado(ordem());
      F->SetId_Nota_Fiscal_Produtor(nota);
      F->AlteraRegistro(F->Q_NotaFiscal);
    }
  } else if (b_AlteraNota->isEnabled()) {
    // A closed receipt or settlement: the invoice is only looked at; the form decides what may
    // still be edited. The list is not reread.
    if (!temNota) return;
    // Frees the form on every way out, but without the reread of the other path.
    struct Fim {
      TF_OrdemCompraDetalheNFP* form;
      ~Fim() { delete form; }
    } fim{new TF_OrdemCompraDetalheNFP(this)};
    TF_OrdemCompraDetalheNFP* F = fim.form;
    posicionaAbaixoDoCabecalho(F);
    // The sender plays no part here: whichever control called, the current invoice is opened
    // through AlteraRegistro.
    F->SetCodigo_Empresa(empresaDaLista());
    F->SetId_Ordem_Compra_Gado(ordem());
    F->SetId_Nota_Fiscal_Produtor(nota);
    F->AlteraRegistro(F->Q_NotaFiscal);
  }
}

}  // namespace zelta::receiving
