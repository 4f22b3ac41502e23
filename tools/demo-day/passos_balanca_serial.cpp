// The serial Toledo scale of workstation DEMO-SERIAL (scripts/run --demo-day --balanca-serial):
// on the truck weighing of the order's detail the clerk picks the Toledo preset in the serial
// set-up, and the indicator's recorded frames (replayed by the simulator on COM3) show as the
// plant's Toledo shows them: a stable weight, a moving one, "SOBRECARGA", and a negative net
// that the gross weight button refuses.
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QThread>

#include "driver.h"
#include "passos.h"

namespace demoday {
namespace {

const QString kDetalhe = QStringLiteral("F_RecebimentoGadoDetalhe");
const QString kPesagem = QStringLiteral("F_RecebimentoGadoDetalhePesagem");
const QString kConfiguracao = QStringLiteral("SerialSettingsDialog");
const QString kVisor = QStringLiteral("lblPesoBruto");

// Waits until the weight display shows `texto`; false when it did not within the time.
bool visorMostra(Driver& d, const QString& texto, int ms = 30000) {
  QDeadlineTimer prazo(ms);
  while (!prazo.hasExpired()) {
    if (d.text(kPesagem, kVisor) == texto) return true;
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

// F_RecebimentoGadoDetalhe tab "Pesagem", b_IncluiPesagem opens F_RecebimentoGadoDetalhePesagem;
// its b_Configuracao opens the serial set-up (CB_Predefinicao, B_Ok).
void escolherPredefinicaoToledo(Driver& d, const Dia&, Resultado& r) {
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Pesagem"));
  d.click(kDetalhe, QStringLiteral("b_IncluiPesagem"));
  d.waitWindow(kPesagem);
  d.click(kPesagem, QStringLiteral("b_Configuracao"));
  d.waitWindow(kConfiguracao);
  d.choose(kConfiguracao, QStringLiteral("CB_Predefinicao"), QStringLiteral("Toledo contínuo (com tara"));
  d.settle();
  r.foto = d.shot(r.passo);
  d.click(kConfiguracao, QStringLiteral("B_Ok"));
  d.waitGone(kConfiguracao);
}

// lblPesoBruto shows each frame; b_PesoBruto takes the gross weight.
void lerQuadrosToledo(Driver& d, const Dia&, Resultado& r) {
  QStringList vistos;
  for (const auto& [texto, foto] : {std::pair{QStringLiteral("5,10"), QStringLiteral("estavel")},
                                    std::pair{QStringLiteral("38,45"), QStringLiteral("em-movimento")},
                                    std::pair{QStringLiteral("SOBRECARGA"), QStringLiteral("sobrecarga")}}) {
    if (!visorMostra(d, texto)) throw StepFailed(("o visor não mostrou " + texto).toStdString());
    d.shot(r.passo + QLatin1Char('-') + foto);
    vistos << texto;
  }
  if (!visorMostra(d, QStringLiteral("-0,89"))) throw StepFailed("o visor não mostrou -0,89");
  d.click(kPesagem, QStringLiteral("b_PesoBruto"));
  d.settle(500);
  r.foto = d.shot(r.passo + QStringLiteral("-negativo-recusado"));
  const QString recusa = d.answer();
  if (!recusa.contains(QStringLiteral("negativo")))
    throw StepFailed(("o peso bruto negativo não foi recusado: " + recusa).toStdString());
  r.detalhe = QStringLiteral("visor: %1, -0,89; recusa: %2").arg(vistos.join(QStringLiteral(", ")), recusa);
  // The weighing was only looked at: closed without saving it.
  d.click(kPesagem, QStringLiteral("B_Sair"));
  try {
    d.answer(QMessageBox::No, 3000);
  } catch (const StepFailed&) {
  }
}

std::vector<Passo> passosBalancaSerial() {
  return {
      {QStringLiteral("linha-e-data"), escolherLinhaEData, true},
      {QStringLiteral("ordem"), abrirOrdem, true},
      {QStringLiteral("predefinicao-toledo"), escolherPredefinicaoToledo, true},
      {QStringLiteral("quadros-toledo"), lerQuadrosToledo, false},
  };
}

}  // namespace demoday
