#pragma once
// TF_RecebimentoGadoDetalheRecebimento: the truck receipt — one arrival of cattle for a purchase
// order. The receiving clerk records who sent the animals (producer and farm, the order's own
// or, where the plant allows it, another supplier), how they travelled (carrier, driver, plate and
// the vehicle's reception stamp, fleet type, departure, arrival, travel time, distance, waybill),
// the truck's gross and tare when the company weighs each truck with its receipt (tab "Pesagem",
// live scale, weight file, a registered weighing or typed) or the link to a truck weighing taken
// on the truck weighing window, and which animals arrived (tab "Itens", put into pens or weighed
// by the item windows). It edits the receiving detail's receipt and truck weighing in place; the
// detail's checks run before the receipt is stored.
//
// The receiving detail opens it with the record operations on its receipt dataset after filling
// `contexto`:
//   form.contexto = …;  form.NovoRegistro(Q_Recebimento);  // or AlteraRegistro / ExcluiRegistro
#include <memory>
#include <QDateTime>
#include <QVariant>

#include "platform/core/id.h"
#include "scale/pesagem_bruto_tara.h"
#include "truck_receipt/c_recebimento_gado_detalhe_recebimento.h"
#include "truck_receipt/contexto_recebimento.h"

namespace zelta::truck_receipt {

class TF_RecebimentoGadoDetalheRecebimentoDetalhe;

class TF_RecebimentoGadoDetalheRecebimento : public TCF_RecebimentoGadoDetalheRecebimento {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalheRecebimento(QWidget* parent = nullptr);
  ~TF_RecebimentoGadoDetalheRecebimento() override;

  // What the screens that open this one hand it; completed here (funcionario, balancaRecebimento)
  // and passed on to the item windows.
  ContextoRecebimento contexto;

  // The live scale of the "Pesagem" tab and the gross/tare procedure on the truck weighing.
  zelta::scale::LeituraBalanca* const leitura;
  zelta::scale::PesagemBrutoTara procedimento;
  double Numero() const { return leitura->Numero(); }
  // The server's date and time when the window was shown.
  QDateTime Data;
  // The weight file configured; null when the scale is read live.
  QVariant arquivo_balancao;

  // The pen allocation window, created with this one.
  TF_RecebimentoGadoDetalheRecebimentoDetalhe* const F_Detalhe;

  void AplicarFornecedorDiferente(bool checked);
  void VerificarCarimboVeiculo();
  void HabilitarEdicao(bool editable);

  // Exit checks and searches.
  void DBEditPecuaristaExit();
  void DBEditPropriedadeExit();
  void DBEditPesagemGadoExit();
  void DBEditTransportadoraExit();
  void edtMotoristaExit();
  void DBNumEdit4Exit();
  void CalcularTempoViagem();
  void PesquisaPecuarista();
  void PesquisaPropriedade();
  void PesquisaPesagemGado();
  void PesquisaTransportadora();
  void PesquisaMotorista();
  void PesquisaFrota();

  // The "Itens" tab.
  void PageControlPrincipalChange(int index);
  void b_IncluiItemClick();
  void b_AlteraItemClick();
  void b_ExcluiItemClick();

  // The "Pesagem" tab.
  void b_PesoBrutoClick();
  void b_TaraClick();
  void b_PesagemClick();
  void b_ConfiguracaoClick();
  void b_ImprimeTicketClick();
  void CalcularPesoLiquido();

  void B_NovoClick() override;

  using Campo = CampoRecebimento;
  // The date as typed in Emissao, Embarque or Chegada (what the clerk sees, also before it reached
  // the receipt's row); invalid when empty or for another field.
  QDateTime dataDigitada(Campo campo) const;
  // Puts the cursor in the field when it can take it (enabled and shown).
  void focaCampo(Campo campo) const;
  // The travel time is on show (the window hides it for some fleets): only then does a save
  // compute it.
  bool mostraTempoViagem() const;

protected:
  void FormShow() override;
  void FormClose() override;

private:
  QWidget* controle(Campo campo) const;
  zelta::db::Field& campo(const QString& nome) const;
  bool editandoRecebimento() const;
  bool loteFechado() const;
  zelta::Id ordem() const;
  QVariant valorOrdem(const char* nome) const;
  void abrePesagem();
  void reabreItens();
  void configuraBalanca();
  void reabreBalanca();
  void abreItem(bool novo);
  // Tells the clerk, without refusing anything, when the order has received more heads than it
  // bought (a head count typed wrong, an item counted twice, a truck of another order).
  void avisaCabecasAcimaDaCompra();
  void leFuncionario();
  void motoristaEditavel(bool editavel);
  // Saves the receipt (the detail-grid save) and leaves it in edit state again.
  void gravaRecebimento();
  void Q_ItemAfterInsert(zelta::db::Query& q);
  void Q_ItemBeforePost(zelta::db::Query& q);
  bool semFuncionarioAvisado_ = false;
  // The window itself changes tabs (showing, "Novo"): no save, no automatic items.
  bool mostrando_ = false;
  // The order's receipt is closed (or its settlement): the receipt is only looked at.
  bool somenteLeitura_ = false;
  // Items may be added and deleted now (the receipt is editable and its lots are not closed).
  bool itensEditaveis_ = false;
  // The item buttons as the receipt and its item list allow them (again whenever the list changes).
  void habilitaBotoesItem();
};

}  // namespace zelta::truck_receipt
