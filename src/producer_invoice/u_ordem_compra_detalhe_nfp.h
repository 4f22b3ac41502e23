#pragma once
// TF_OrdemCompraDetalheNFP: the producer invoice form. At the receiving office, when a truck of
// cattle arrives, the clerk records each fiscal document the producer hands over for the order
// (producer's invoice, electronic invoice, model-1 invoice, transit guide): its number, access
// key, producer, farm, nature of operation, dates, totals and ICMS, the species and values of its
// lines and the numbers of its sanitary certificates. It leaves one ZELTA_PEC.NOTA_FISCAL_PRODUTOR
// row with its items and certificates, checked against the producer's registry and the access
// key, and with a total that agrees with its items.
//
// The receiving detail opens it for one action and frees it afterwards:
//
//   auto* F = new TF_OrdemCompraDetalheNFP(detail);
//   F->SetCodigo_Empresa(…); F->SetId_Ordem_Compra_Gado(…); F->SetCodigo_Pecuarista(…);
//   F->SetData_Emissao(…); F->SetId_Recebimento_Gado(0); F->SetUf_Propriedade(…);
//   F->SetId_Propriedade_Rural(…); F->SetId_Nota_Fiscal_Produtor(id or 0);
//   F->NovoRegistro(F->Q_NotaFiscal) | F->AlteraRegistro(F->Q_NotaFiscal)
//                                    | F->ExcluiRegistro(F->Q_NotaFiscal, true);
//
// SetId_Nota_Fiscal_Produtor with an id opens that document in Q_NotaFiscal, so the record
// operations change or delete it. A new document whose nature of operation is not set up raises a
// silent abort out of NovoRegistro (after the warning) and nothing is inserted.
#include <QDateTime>

#include "platform/core/decimal.h"
#include "platform/core/id.h"
#include "producer_invoice/c_ordem_compra_detalhe_nfp.h"

namespace zelta::producer_invoice {

class TF_OrdemCompraDetalheNFP : public TCF_OrdemCompraDetalheNFP {
  Q_OBJECT
public:
  explicit TF_OrdemCompraDetalheNFP(QWidget* owner = nullptr);
  ~TF_OrdemCompraDetalheNFP() override;

  // Inputs set by the caller before the record operation.
  void SetCodigo_Empresa(zelta::Id value) { CODIGO_EMPRESA = value; }
  void SetId_Ordem_Compra_Gado(zelta::Id value) { ID_ORDEM_COMPRA_GADO = value; }
  void SetId_Nota_Fiscal_Produtor(zelta::Id value);
  void SetCodigo_Pecuarista(zelta::Id value) { CODIGO_PECUARISTA_ORDEM = value; }
  void SetId_Propriedade_Rural(zelta::Id value) { ID_PROPRIDADE_RURAL = value; }
  void SetData_Emissao(const QDateTime& value) { DATA_EMISSAO = value; }
  void SetUf_Propriedade(const QString& value) { UF_PROPRIEDADE = value; }
  void SetId_Recebimento_Gado(zelta::Id value) { ID_RECEBIMENTO_GADO = value; }

  // Whether the document's operation is taxed (situation of tax type 1) for its property's region.
  bool VerificaTributacao();
  // trunc(value × rate ÷ 100, 2), computed by the database on the exact numbers.
  zelta::Decimal Valor_ICMS(const zelta::Decimal& valorTotal, const zelta::Decimal& aliquota);
  // The totals check: a document with items must total what its items add up to. Shows the
  // message, puts the document back into edit state and aborts on a mismatch.
  void validaValoresNota(zelta::Id idNotaFiscalProdutor);
  // Writes the items' sums (and the last item's rate) into the document and saves it.
  void RecalculaTotaisNota();

  // Item actions: b_IncluiItem (add), b_AlteraItem (change), b_ExcluiItem (delete) and the
  // grid's Adiciona1, Modifica1, Exclui1 and double click.
  void b_IncluiItemClick(QObject* sender);
  // "&Gerar Itens ": the items of the heads received, once.
  void b_GeraItensClick();
  // Certificates: add, change, save, delete.
  void b_AdicionaAtestadoClick();
  void b_ModificaAtestadoClick();
  void b_GravaAtestadoClick();
  void b_ExcluiAtestadoClick();

  void B_NovoClick() override;

  // The current document (the one the items and certificates belong to): the current row of
  // Q_NotaFiscal, 0 without one.
  zelta::Id idNotaFiscal() const;
  // Whether the document is shown read-only (the order's settlement is closed).
  bool somenteLeitura() const { return somenteLeitura_; }

  zelta::Id vPecuaristaOld = 0;

protected:
  void FormShow() override;
  bool FormCloseQuery() override;

private:
  void Q_NotaFiscalAfterOpen(zelta::db::Query& q);
  void Q_NotaFiscalNewRecord(zelta::db::Query& q);
  void Q_NotaFiscalBeforePost(zelta::db::Query& q);
  void Q_NotaFiscalBeforeDelete(zelta::db::Query& q);
  void Q_ItemNotaFiscalNewRecord(zelta::db::Query& q);
  void Q_AtestadoSanitarioNewRecord(zelta::db::Query& q);
  void Q_AtestadoSanitarioAfterPost(zelta::db::Query& q);
  void DBEditPecuaristaExit();
  void DBEditPropriedadeExit();
  void DBEditNaturezaExit();
  void DBLookupComboBox1Exit();
  void DBETimbradoExit();
  void SpeedButton_PecuaristaClick();
  void SpeedButton_PropriedadeClick();
  void SpeedButton_NaturezaClick();
  void abreItensEAtestados();
  void bloqueia(bool bloquear);
  // Changing or deleting an item or a certificate needs one, and storing a certificate needs one
  // being typed: those buttons and menu items follow their lists (within the lock of bloqueia).
  void habilitaBotoesDasGrades();
  bool bloqueado_ = false;
  void habilitaChave(bool habilitar, bool foco);
  void escreveTotais();
  // Stores the certificates' pending change at once; a change the database refuses is dropped
  // from the pending ones and the user is told which certificate it was.
  void gravaAtestados(const QString& numero, bool excluindo);
  void gravaNotaAntes();
  bool codigoVazio(const QString& field) const;

  zelta::Id CODIGO_EMPRESA = 0, ID_ORDEM_COMPRA_GADO = 0, CODIGO_PECUARISTA_ORDEM = 0, ID_PROPRIDADE_RURAL = 0,
            ID_RECEBIMENTO_GADO = 0;
  QDateTime DATA_EMISSAO;
  QString UF_PROPRIEDADE;
  bool somenteLeitura_ = false;
  bool paraguai_ = false;
};

}  // namespace zelta::producer_invoice
