#pragma once
// TF_RecebimentoGadoDetalheRecebimentoPesagem: one item of a truck receipt recorded by weighing
// its heads in groups on the stockyard scale. For each group the stockman gives the pen, the head
// count, the tare and whether the animals arrived alive, dead, rejected or for emergency
// slaughter, and confirms the weight the scale reads (or types it, when his employee record
// allows manual weighing). Every confirmed group is stored at once as a row of
// ZELTA_PEC.LOTE_ABATE_PESAGEM, and the item's head count follows the sum of the weighed heads in
// the same transaction; the last group can be reversed while its pen is not yet in the slaughter
// schedule and the order's lots are not released for invoicing. The reversal takes the group the
// window shows as the last, and only while it still is the item's last: when another workstation
// weighed a group after it, or reversed it already, nothing is deleted, the user is told and the
// window reads the weighings again. A group weighing less than nothing (a tare larger than the
// reading) is refused here and by the server. The window also shows the
// item's pen allocation, whose remark, traced flag and situation may be changed.
//
// The truck receipt runs it on its item dataset for lines that weigh per item:
//   F->contexto = &contexto;
//   F->NovoRegistro(*Q_Item);   or   F->AlteraRegistro(*Q_Item);
// While it is open the window holds the scale's serial port: the truck receipt's port is closed
// (its settings kept in "PORT.INI") and reopened by the truck receipt afterwards.
#include "platform/core/id.h"
#include "scale/parametrizacao_periferico.h"
#include "truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.h"
#include "truck_receipt/contexto_recebimento.h"

namespace zelta::truck_receipt {

class TF_RecebimentoGadoDetalheRecebimentoPesagem : public TCF_RecebimentoGadoDetalheRecebimentoPesagem {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalheRecebimentoPesagem(QWidget* parent = nullptr);
  ~TF_RecebimentoGadoDetalheRecebimentoPesagem() override;

  // Set by the truck receipt before each record operation.
  const ContextoRecebimento* contexto = nullptr;

  // Stores the group on the entry panel as a weighing of the item.
  void IncluirPesagem();
  // The id of the item's last weighing (null when it has none).
  QVariant ObterUltimaPesagemItemRecebimento(zelta::Id idItem);
  // True when the weighing's pen is already in a slaughter lot of the schedule.
  bool VerificarMontagemEscalaAbate(zelta::Id idPesagem);
  // True when a slaughter lot of the item's purchase order is released for invoicing.
  bool VerificarLotesLiberadosFaturamento(zelta::Id idItem);
  // Deletes that weighing with the reversal's guards checked again under row locks, the first of
  // them that it is still the item's last.
  void EstornarUltimaPesagem(zelta::Id idPesagem);
  // The item's head count := the heads of its stored weighings (1 when none).
  void AtualizarQuantidadeItem();
  // The species can be changed only while the item has no weighing.
  void HabilitarEspecie();
  void ConfigurarBalanca();
  void AbrirConexaoBalanca();
  // A reading of the scale (a frame or what the socket received).
  void TrataLeituraBalanca(const QString& texto);

  void b_confirmaClick();
  void SpeedButtonEstornaUltimaPesagemClick();
  void btnAlterarClick();
  void habilitarAlteracao();
  void b_ConfiguracaoClick();
  void b_especieClick();
  void b_racaClick();
  void DBEditEspecieExit();
  void DBEditRacaExit();
  void B_GravaClick() override;

  // The workstation's scale parameters in use (from the receiving list through the context).
  const zelta::scale::TParametrizacaoPeriferico& parametros() const { return p_; }

protected:
  void FormShow() override;
  bool FormCloseQuery() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  zelta::Id idItem() const;
  bool manual() const { return CheckBoxManual->isChecked(); }
  void aplicarManual();
  void reabrirPesagens();
  void reabrirCurral();
  // Clears the weight and the lamp: what is shown is no longer a weight that may be confirmed.
  void limparLeitura(bool semComunicacao);
  void exibirLeitura(double peso, bool estavel);
  QString formataPeso(double peso) const;
  // Writes the weighings' cached changes, the item's head count and what `conferir` checks
  // (under its locks) in one transaction — a savepoint when the caller has one open.
  void gravarPesagens(const std::function<void()>& conferir = {});
  void gravarCurral();
  // Inside the writing transaction: the item's stored head count follows its weighings.
  double gravarQuantidadeItem();
  // The item dataset shows the count as stored (not as a change of the user's).
  void mostrarQuantidadeItem(double quantidade);
  void Q_PesagemBeforePost();
  // A group whose net weight per head lies outside the company's plausible range is stored only
  // when the clerk confirms it; false when he does not.
  bool confirmaPesoPorCabeca(double peso, double quantidade);
  void assumirPortaDoRecebimento();
  void teclas();

  zelta::scale::TParametrizacaoPeriferico p_;
  quint64 leituraNoPeso_ = 0;  // the scale reading the weight edit holds (0: none)
  quint64 leituraTomada_ = 0;  // the reading the last confirmed group was stored with
  double pesoLido_ = 0;        // the scale's weight of that reading
  // After a confirmation the group is still on the scale: its weight is offered again only once
  // the scale moved or shows another weight.
  bool aguardandoNovoGrupo_ = false;
  // The order's receipt is closed (or its settlement), as the server said when the window was
  // shown: the item and its weighings are only looked at.
  bool somenteLeitura_ = false;
  QAction* teclaF6_ = nullptr;  // the keys that type the weight and the tare
  QAction* teclaF8_ = nullptr;
  QString motivoSomenteLeitura_;  // the server's sentence for it
  void recusaSeSomenteLeitura() const;
  double pesoConfirmado_ = 0;
  bool estornando_ = false;
  // The weighing the window shows as the item's last (the newest row read), null when none.
  QVariant ultimaMostrada_;
  // The company's plausible net weight of one head (kg); 0 when it has none.
  double pesoMinimoCabeca_ = 0, pesoMaximoCabeca_ = 0;
};

}  // namespace zelta::truck_receipt
