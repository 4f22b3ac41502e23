// A webhook receiver that takes the close and says nothing (scripts/run --demo-day --espera): the
// clerk closes the order's receipt, reads in the wait window whom the module is waiting for and
// for how long, and cancels. The close is undone, the receiver (which may hold the invoices) is
// sent their withdrawal, and the order stays open.
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QThread>

#include "driver.h"
#include "passos.h"

namespace demoday {
namespace {

const QString kDetalhe = QStringLiteral("F_RecebimentoGadoDetalhe");
const QString kEspera = QStringLiteral("HttpWaitIndicator");

}  // namespace

// F_RecebimentoGadoDetalhe: B_FecharRecebimento ("&Fechar"), confirmed with Yes; the wait window
// HttpWaitIndicator (L_Mensagem: the peer and the seconds; B_Cancelar). The withdrawal that
// follows goes to the same silent receiver, and its wait is cancelled too.
void cancelarEspera(Driver& d, const Dia&, Resultado& r) {
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Recebimento"));
  d.click(kDetalhe, QStringLiteral("B_FecharRecebimento"));
  const QString pergunta = d.answer(QMessageBox::Yes);
  if (pergunta != QLatin1String("Confirma o Fechamento do Recebimento Gado?"))
    throw StepFailed(QStringLiteral("pergunta inesperada: %1").arg(pergunta).toStdString());
  // The slaughter-data API is called first (and answers at once): the wait that matters is the
  // receiver's.
  const auto esperandoReceptor = [&] {
    try {
      return d.windowVisible(kEspera) &&
          d.text(kEspera, QStringLiteral("L_Mensagem")).contains(QLatin1String("TervantaWebhooks"));
    } catch (const StepFailed&) {
      return false;  // a wait window that was closing
    }
  };
  if (!espera(d, 60000, esperandoReceptor)) throw StepFailed("a janela de espera do WebHooks não apareceu");
  const QString antes = d.text(kEspera, QStringLiteral("L_Mensagem"));
  d.settle(3300);
  const QString depois = d.text(kEspera, QStringLiteral("L_Mensagem"));
  if (antes == depois) throw StepFailed(QStringLiteral("a janela de espera não contou o tempo: %1").arg(depois).toStdString());
  r.foto = d.shot(r.passo);
  d.click(kEspera, QStringLiteral("B_Cancelar"));

  QStringList mensagens;
  int canceladas = 1;
  QDeadlineTimer prazo(60000);
  while (!prazo.hasExpired()) {
    if (d.windowVisible(kEspera)) {
      // The withdrawal waits on the receiver too: the clerk reads whom for, and cancels.
      d.settle(1200);
      d.shot(r.passo + QStringLiteral("-retirada"));
      d.click(kEspera, QStringLiteral("B_Cancelar"));
      ++canceladas;
      d.settle(300);
      continue;
    }
    const QString m = d.dismissAnyBox();
    if (!m.isEmpty()) {
      mensagens << m;
      continue;
    }
    if (!mensagens.isEmpty() && d.text(kDetalhe, QStringLiteral("B_FecharRecebimento")) == QLatin1String("&Fechar")) break;
    QThread::msleep(200);
  }
  const QString legenda = d.text(kDetalhe, QStringLiteral("B_FecharRecebimento"));
  const bool avisado = mensagens.join(QLatin1Char(' ')).contains(QStringLiteral("cancelada pelo usuário"));
  if (legenda != QLatin1String("&Fechar") || !avisado)
    throw StepFailed(QStringLiteral("depois de cancelar, o botão mostra %1 e as mensagens foram: %2")
                         .arg(legenda, mensagens.join(QStringLiteral(" | ")))
                         .toStdString());
  r.detalhe = QStringLiteral("janela: \"%1\"; %2 espera(s) cancelada(s); o fechamento foi desfeito; mensagens: %3")
                  .arg(depois)
                  .arg(canceladas)
                  .arg(mensagens.join(QStringLiteral(" | ")).simplified());
}

std::vector<Passo> passosEsperaCancelada() {
  return {
      {QStringLiteral("linha-e-data"), escolherLinhaEData, true},
      {QStringLiteral("ordem"), abrirOrdem, true},
      {QStringLiteral("espera-cancelada"), cancelarEspera, false},
  };
}

}  // namespace demoday
