#pragma once
// TF_RecebimentoGadoDetalhe: the screen of one purchase order being received, opened from the
// receiving list. The receiving clerk sees the order's header, its truck weighings, its receipts
// (one per truck, with the heads and weight received so far) and its producer invoices, and from
// here registers, changes or deletes each truck's receipt. A new receipt needs the document check
// of the order's destination first; every receipt is checked (farm of the producer, distance,
// active producer, carrier, driver and vehicle, dates) before it is stored. A closed producer
// settlement leaves the screen read-only; a closed slaughter lot forbids adding or removing
// receipts; a closed receipt forbids everything but changing a receipt and viewing invoices.
//
// Several workstations share an order: every save and delete re-reads the order's state under a
// row lock and refuses when another workstation closed it since this screen opened.
#include <memory>
#include <QVariant>

#include "platform/core/id.h"
#include "receiving/c_recebimento_gado_detalhe.h"
#include "truck_receipt/contexto_recebimento.h"

namespace zelta::truck_receipt {
class TF_RecebimentoGadoDetalheRecebimento;
}
namespace zelta::report {
class MatrixReport;
}
namespace zelta::integration {
class tTervantaApi;
}

namespace zelta::receiving {

class TF_RecebimentoGadoDetalhe : public TCF_RecebimentoGadoDetalhe {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalhe(QWidget* owner = nullptr);
  ~TF_RecebimentoGadoDetalhe() override;

  // True when the order has a closed slaughter lot (asks the database each time).
  bool VerificaExisteEscalaAbate();
  // The buttons of an open (true) or closed receipt.
  void AtualizaEstadoFechamento(bool aberto);
  // The vehicle rules of a receipt; false after showing why it is refused.
  bool ValidaVeiculo(zelta::db::Query& recebimento);

  void b_IncluiRecebimentoClick();
  void b_AlteraRecebimentoClick();
  void b_ExcluiRecebimentoClick();
  void DBGridRecebimentosDblClick();
  // The weighing tab's insert, change (also the grid's double click) and delete, by the sender.
  void b_IncluiPesagemClick(QObject* sender);

  // Invoice actions: insert (b_IncluiNota), change or view (b_AlteraNota, the grid's double
  // click), delete (b_ExcluiNota); the popup items pass the matching button.
  void b_IncluiNotaClick(QObject* sender);
  // Prints the ticket of the current weighing on the matrix printer.
  void b_ImprimeTicketClick();
  zelta::report::MatrixReport* RDprint1 = nullptr;
  zelta::db::Query* Q_NotaEntradaParametro = nullptr;

  // The company weighs trucks on the weighing tab (otherwise each receipt carries its own weighing).
  bool pesagemNaTela() const;
  // Closing ("&Fechar") and reopening ("&Reabrir") the order's receipt, announced to the Protheus
  // integration, the slaughter-data API and the animal-receipt webhook, all in one transaction of
  // the shared connection (u_recebimento_gado_detalhe_fechamento.cpp).
  void B_FecharRecebimentoClick();
  void FecharReabrirRecebimento(zelta::Id idOrdemCompraGado, const QString& operacao);
  void ValidaRecebimentoIntegracao(zelta::Id idOrdemCompraGado);
  void NotificaWebhookRecebimento(const QString& operacao);
  // The slaughter-data API client of this screen (created at its first use).
  zelta::integration::tTervantaApi& tervantaAPI();
  // Longest silence of the webhook receiver before a notification is given up (0: the default).
  int tempoLimiteWebhookMs = 0;

  // What one of this screen's actions changed, read again from the database: the order (its row in
  // the header, its state and the buttons that follow it), the receipts, the truck weighings (and
  // the ticket button), the receipt totals, the invoices with their totals. Each list stays on
  // the row it was on, or on the row the action stored.
  enum Releitura {
    rlOrdem = 0x1,
    rlRecebimentos = 0x2,
    rlPesagens = 0x4,
    rlTotais = 0x8,
    rlNotas = 0x10,
  };
  void RelerAposAcao(int releituras);

  // Places a window this screen opens below its header, as high as the screen shows it whole, so
  // that the order it works on stays in sight.
  void posicionaAbaixoDoCabecalho(QWidget* janela) const;

  // The truck-receipt window while a receipt is being inserted or changed (null otherwise).
  zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento* formRecebimento() const { return recebimentoForm_; }

protected:
  void FormShow() override;
  bool FormCloseQuery() override { return true; }
  void FormClose() override;

private:
  zelta::Id ordem() const;
  QVariant campoOrdem(const QString& nome) const;
  void Q_RecebimentoAfterOpen(zelta::db::Query& q);
  void Q_RecebimentoAfterInsert(zelta::db::Query& q);
  void Q_RecebimentoBeforePost(zelta::db::Query& q);
  void Q_RecebimentoBeforeDelete(zelta::db::Query& q);
  void Q_PesagemAfterInsert(zelta::db::Query& q);
  void PageControlPrincipalChange(int index);
  // The invoices tab and the ticket (wired once by the constructor).
  void ligaNotasETicket();
  void Q_NotaFiscalAfterOpen(zelta::db::Query& q);
  void Q_TotalNotaAfterOpen(zelta::db::Query& q);
  void Q_PesagemAfterScroll(zelta::db::Query& q);
  void RDprint1NewPage(int pagina);
  zelta::Id empresaDaLista() const;
  // Re-reads the order's state under a row lock; refuses when it changed since the screen opened.
  struct EstadoOrdem {
    bool recebimentoFechado = false, acertoEncerrado = false, loteFechado = false;
    zelta::Id propriedadeReceb = 0;
  };
  // Whether the order's receipt is open as the server has it now; when another workstation closed
  // it (or the settlement) since this screen read it, tells the user, shows the closed state and
  // answers false.
  bool recebimentoAbertoAgora();
  EstadoOrdem travaOrdem(bool inserindo, bool excluindo);
  // The truck-receipt window's fields the checks before a save read and point at.
  using CampoRecebimento = zelta::truck_receipt::CampoRecebimento;
  void focaControle(CampoRecebimento campo) const;
  // The date as typed on the truck-receipt window, or the receipt's `nome` field without one.
  QDateTime dataDoControle(CampoRecebimento campo, zelta::db::Query& q, const QString& nome) const;
  // The checks a receipt passes before it is stored, in this order; each tells the user why it
  // refuses (and points at the field) and aborts silently. preenche… fill what the receipt takes
  // from the registry.
  void confereFazendaDoPecuarista(zelta::db::Query& q);
  void confereDistancia(zelta::db::Query& q);
  void preencheCidade(zelta::db::Query& q);
  void preencheTempoViagem(zelta::db::Query& q);
  void conferePecuaristaAtivo(zelta::db::Query& q);
  void confereTransportadora(zelta::db::Query& q);
  void confereMotorista(zelta::db::Query& q);
  // Whether the receipt comes from another supplier than the order's producer (then checked).
  bool confereOutroFornecedor(zelta::db::Query& q);
  void confereDatas(zelta::db::Query& q);
  // The other supplier becomes the order's receiving supplier (when it has none yet).
  void gravaFornecedorDaOrdem(zelta::db::Query& q);
  void gravaPesagemDoRecebimento(zelta::db::Query& q);
  void reabrePesagem();
  void reabreTotais();
  void habilitaMenus(bool habilitar);
  // The state of the order as read (closed receipt, closed settlement, closed slaughter lot) and
  // what the screen then allows.
  void aplicaEstadoDaOrdem();
  // Changing or deleting a receipt or a weighing needs one: their buttons are off while the list
  // has none.
  void ofereceSoComLinhas();
  void prepara(zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento& form);
  // The steps of a close or reopen (u_recebimento_gado_detalhe_fechamento.cpp).
  struct AcaoFechamento;
  // The action's transaction: the steps below, committed whole or rolled back whole; records in
  // `acao` how it ended instead of raising.
  void executaFechamento(AcaoFechamento& acao);
  // Locks the order and refuses (silently, after a warning) when another workstation already did it.
  void confereEstadoAtual(const AcaoFechamento& acao);
  // The Protheus integration and the database procedure.
  void gravaFechamento(AcaoFechamento& acao);
  // The slaughter-data API and the webhook receiver, noting what each accepted.
  void avisaParceiros(AcaoFechamento& acao);
  [[noreturn]] void informaDesfechoIncerto(const AcaoFechamento& acao);
  void desfazNosParceiros(const AcaoFechamento& acao);
  [[noreturn]] void repassaErroDoFechamento(const AcaoFechamento& acao);

  zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento* recebimentoForm_ = nullptr;
  // The order's receipt is open (the close button closes it); set by AtualizaEstadoFechamento.
  bool recebimentoAberto_ = true;
  // The state the screen was opened with; a save is refused when the database no longer agrees.
  bool abertoRecebimentoFechado_ = false, abertoAcertoEncerrado_ = false, abertoLoteFechado_ = false;
  // The document check committed for the receipt being inserted (null when none was demanded).
  QVariant conferenciaAtual_;
  // Shared so that the client's type need not be complete where the screen is destroyed.
  std::shared_ptr<zelta::integration::tTervantaApi> tervantaAPI_;
};

extern TF_RecebimentoGadoDetalhe* F_RecebimentoGadoDetalhe;

}  // namespace zelta::receiving
