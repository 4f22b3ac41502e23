// The truck receipt's "Pesagem" tab: the live scale (or the weight file), the gross and tare
// buttons, a registered weighing, the serial set-up and the weighing ticket. The procedure is the
// truck weighing window's, with this window's differences as its parameters.
#include "data/u_zelta.h"
#include "framework/pesquisa_global5.h"
#include "platform/db/query.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/speed_button.h"
#include "scale/parametrizacao_periferico.h"
#include "truck_receipt/recebimento_interno.h"
#include "truck_receipt/ticket_recebimento.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

#include <QTabWidget>

namespace zelta::truck_receipt {

namespace {

const zelta::scale::TParametrizacaoPeriferico& periferico(const ContextoRecebimento& c) {
  static const zelta::scale::TParametrizacaoPeriferico nenhum;
  return c.periferico ? *c.periferico : nenhum;
}

}  // namespace

void TF_RecebimentoGadoDetalheRecebimento::configuraBalanca() {
  const QString arquivo = zelta::scale::PesagemBrutoTara::arquivoBalancao();
  arquivo_balancao = arquivo.isEmpty() ? QVariant() : QVariant(arquivo);
  pnlVisorPesagem->setVisible(arquivo_balancao.isNull());
  b_Configuracao->setEnabled(false);
  lblPesoBruto->setText(tr("Peso"));
  leitura->validadeMs = zelta::scale::validadeLeituraConfigurada();
  // Told only where the truck is weighed on this window.
  const bool abaPesagem = PageControlPrincipal->isTabVisible(PageControlPrincipal->indexOf(TabSheet_Pesagem));
  const auto aberta = leitura->abrir(*MainTable->database(), periferico(contexto), !arquivo_balancao.isNull(), abaPesagem);
  b_Configuracao->setEnabled(aberta.configuracaoHabilitada);
  pnlVisorPesagem->setVisible(aberta.visorVisivel);
}

void TF_RecebimentoGadoDetalheRecebimento::reabreBalanca() {
  // The item weighing took this window's serial port over while it was open; it is this
  // window's again.
  const zelta::scale::TParametrizacaoPeriferico& p = periferico(contexto);
  if (!arquivo_balancao.isNull() || !MainTable) return;
  const bool serial = p.TerminalSemPortaSerial == 0 && p.balancaComunicacao == QLatin1String("S");
  if (serial && !leitura->ComPort->connected()) leitura->abrir(*MainTable->database(), p, false, false);
}

void TF_RecebimentoGadoDetalheRecebimento::b_PesoBrutoClick() {
  if (!procedimento.parametros().pesagem || !procedimento.parametros().pesagem->active()) return;
  procedimento.lerPeso(zelta::scale::LadoPesagem::Bruto);
}

void TF_RecebimentoGadoDetalheRecebimento::b_TaraClick() {
  if (!procedimento.parametros().pesagem || !procedimento.parametros().pesagem->active()) return;
  procedimento.lerPeso(zelta::scale::LadoPesagem::Tara);
}

void TF_RecebimentoGadoDetalheRecebimento::CalcularPesoLiquido() { procedimento.CalcularPesoLiquido(); }

void TF_RecebimentoGadoDetalheRecebimento::b_PesagemClick() {
  if (!procedimento.parametros().pesagem || !procedimento.parametros().pesagem->active()) return;
  const QDate dia = contexto.dataAbate ? contexto.dataAbate() : QDate();
  procedimento.tomarPesagemRegistrada(dia, [](const QString& instrucao, const std::function<void(zelta::db::Query&)>& vincular) {
    return zelta::framework::pesquisaGlobal(instrucao, 1, 1, 3, vincular);
  });
}

void TF_RecebimentoGadoDetalheRecebimento::b_ConfiguracaoClick() {
  if (!b_Configuracao->isEnabled()) return;
  leitura->configurarPorta(true);
}

void TF_RecebimentoGadoDetalheRecebimento::b_ImprimeTicketClick() {
  if (!MainTable || !MainTable->active()) return;
  ImprimirTicketRecebimento(*RDprint1, campo(QStringLiteral("Código Pesagem Gado")).asId(),
                            campo(QStringLiteral("Número Recebimento")).asId());
}

}  // namespace zelta::truck_receipt
