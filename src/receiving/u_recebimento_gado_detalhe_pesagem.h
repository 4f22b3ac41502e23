#pragma once
// TF_RecebimentoGadoDetalhePesagem: the truck weighing window. The scale operator opens it from
// the weighing tab of the receiving detail to record one weighing of a cattle truck for the order
// being received: the gross weight of the loaded truck and the tare of the empty one — read from
// the truck scale (serial or network), from the weight file an outside scale program leaves, from
// a weighing already registered at the scale, or typed — with their dates and times, the net
// weight, the weigher, and the truck's plate, driver, boarding and arrival, distance and heads.
// It edits the detail's weighing row in place; saving stores it with where each weight came
// from, who took it and when.
//
// The caller runs the record operations on the detail's weighing query (see q_pesagem.h):
//   F_RecebimentoGadoDetalhePesagem->NovoRegistro(*Q_Pesagem);
//   F_RecebimentoGadoDetalhePesagem->AlteraRegistro(*Q_Pesagem);
//   F_RecebimentoGadoDetalhePesagem->ExcluiRegistro(*Q_Pesagem, true);
#include <QDate>
#include <QDateTime>
#include <QVariant>

#include "platform/core/id.h"
#include "receiving/c_recebimento_gado_detalhe_pesagem.h"
#include "scale/parametrizacao_periferico.h"
#include "scale/pesagem_bruto_tara.h"

namespace zelta::receiving {

class TF_RecebimentoGadoDetalhePesagem : public TCF_RecebimentoGadoDetalhePesagem {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalhePesagem(QWidget* owner = nullptr);
  ~TF_RecebimentoGadoDetalhePesagem() override;

  // What the window reads from the receiving list when it is shown; a window opened without the
  // list uses what was set here.
  zelta::scale::TParametrizacaoPeriferico parametroPeriferico;
  QDate dataAbate;
  zelta::Id codigoEmpresa = 0;

  // The live reading (serial port, packet splitter, socket, parsers) and the gross/tare procedure.
  zelta::scale::LeituraBalanca* const leitura;
  zelta::scale::PesagemBrutoTara procedimento;

  double Numero() const { return leitura->Numero(); }
  // The server's moment when the window was shown.
  QDateTime Data;
  // The weight file configured; null when the scale is read directly.
  QVariant arquivo_balancao;

  void b_PesoBrutoClick();
  void b_TaraClick();
  void b_PesagemClick();
  void b_ConfiguracaoClick();

protected:
  void FormShow() override;
  void FormClose() override;

private:
  void leContextoDaLista();
};

extern TF_RecebimentoGadoDetalhePesagem* F_RecebimentoGadoDetalhePesagem;

}  // namespace zelta::receiving
