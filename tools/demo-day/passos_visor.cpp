// The truck weighing on the demo workstation's network scale (scripts/run --demo-day --visor):
// the simulator's loaded truck swings and settles, and the clerk reads it off the display — the
// side being weighed, the state in words and the trace of the last seconds — takes the gross
// weight once it is stable, and sees the display wait for the tare.
#include <QMessageBox>

#include "driver.h"
#include "passos.h"

namespace demoday {
namespace {

const QString kDetalhe = QStringLiteral("F_RecebimentoGadoDetalhe");
const QString kPesagem = QStringLiteral("F_RecebimentoGadoDetalhePesagem");

// The display's words, the weight's state (ESTÁVEL, EM MOVIMENTO…).
QString estado(Driver& d) { return d.text(kPesagem, QStringLiteral("state")); }

}  // namespace

// F_RecebimentoGadoDetalhe tab "Pesagem", b_IncluiPesagem opens F_RecebimentoGadoDetalhePesagem;
// its display pnlVisorPesagem (caption Label_VisorPesoBruto, weight lblPesoBruto, words "state").
void acompanharVisorCaminhao(Driver& d, const Dia&, Resultado& r) {
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Pesagem"));
  d.click(kDetalhe, QStringLiteral("b_IncluiPesagem"));
  d.waitWindow(kPesagem);
  const auto pesado = [&] { return numero(d.text(kPesagem, QStringLiteral("lblPesoBruto"))) >= 20000; };
  // The loaded truck coming onto the scale, then standing still: the trace shows it settle.
  if (!espera(d, 60000, [&] { return estado(d) == QLatin1String("EM MOVIMENTO") && pesado(); }))
    throw StepFailed("o visor não mostrou o caminhão em movimento");
  d.settle(1500);
  d.shot(r.passo + QStringLiteral("-em-movimento"));
  if (!espera(d, 60000, [&] { return estado(d) == QStringLiteral("ESTÁVEL") && pesado(); }))
    throw StepFailed("o caminhão carregado não estabilizou");
  d.settle(3000);
  const QString legenda = d.text(kPesagem, QStringLiteral("Label_VisorPesoBruto"));
  d.shot(r.passo + QStringLiteral("-estavel"));
  d.click(kPesagem, QStringLiteral("b_PesoBruto"));
  d.settle(500);
  const QString aviso = d.dismissAnyBox();
  if (!aviso.isEmpty()) throw StepFailed(("o peso bruto não foi tomado: " + aviso).toStdString());
  r.detalhe =
      QStringLiteral("legenda %1, bruto %2, depois legenda %3")
          .arg(legenda, d.text(kPesagem, QStringLiteral("DBNumEdit1")), d.text(kPesagem, QStringLiteral("Label_VisorPesoBruto")));
  r.foto = d.shot(r.passo + QStringLiteral("-bruto-tomado"));
  // The weighing was only looked at: closed without saving it.
  d.click(kPesagem, QStringLiteral("B_Sair"));
  try {
    d.answer(QMessageBox::No, 3000);
  } catch (const StepFailed&) {
  }
}

std::vector<Passo> passosVisorCaminhao() {
  return {
      {QStringLiteral("linha-e-data"), escolherLinhaEData, true},
      {QStringLiteral("ordem"), abrirOrdem, true},
      {QStringLiteral("visor-caminhao"), acompanharVisorCaminhao, false},
  };
}

}  // namespace demoday
