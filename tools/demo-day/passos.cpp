#include "passos.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include "driver.h"

namespace demoday {

namespace {

const QString kLista = QStringLiteral("F_RecebimentoGado");
const QString kDetalhe = QStringLiteral("F_RecebimentoGadoDetalhe");
const QString kConferencia = QStringLiteral("F_RecebimentoConferenciaDocumentacao");
const QString kLogin = QStringLiteral("F_LoginOrdemCompra");
const QString kCaminhao = QStringLiteral("F_RecebimentoGadoDetalheRecebimento");
const QString kCurrais = QStringLiteral("F_RecebimentoGadoDetalheRecebimentoDetalhe");
const QString kNota = QStringLiteral("F_OrdemCompraDetalheNFP");
const QString kItemNota = QStringLiteral("F_OrdemCompraDetalheNFPItem");
const QString kImpressao = QStringLiteral("MatrixSetupDialog");

// The simulator's loaded truck weighs about 29 740 kg and its empty one about 12 480 kg.
constexpr double kCaminhaoCarregado = 20000;

}  // namespace

// A weight as the numeric edits show it ("29.740,00"), as a number.
double numero(QString texto) {
  texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  return texto.trimmed().toDouble();
}

// Waits until `ok` holds, answering the boxes that show up on the way (a scale that is still
// moving warns); false when the time ran out.
bool espera(Driver& d, int ms, const std::function<bool()>& ok, QStringList* avisos) {
  QDeadlineTimer prazo(ms);
  while (!prazo.hasExpired()) {
    if (ok()) return true;
    const QString aviso = d.dismissAnyBox();
    if (!aviso.isEmpty() && avisos) *avisos << aviso;
    QThread::msleep(200);
  }
  return ok();
}

namespace {

// Closes a window without saving what it holds ("Dados alterados. Deseja gravar o registro?" → No).
void fechaSemGravar(Driver& d, const QString& janela) {
  if (!d.windowVisible(janela)) return;
  d.click(janela, QStringLiteral("B_Sair"));
  QDeadlineTimer prazo(10000);
  while (!prazo.hasExpired()) {
    if (!d.windowVisible(janela)) return;
    try {
      d.answer(QMessageBox::No, 300);
    } catch (const StepFailed&) {
    }
  }
  throw StepFailed(QStringLiteral("a janela %1 não fechou sem gravar").arg(janela).toStdString());
}

// Clicks the receipt's close/reopen button, confirms, and waits for the caption it must show.
void alternaFechamento(Driver& d, const QString& confirmacao, const QString& legendaDepois, Resultado& r) {
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Recebimento"));
  d.click(kDetalhe, QStringLiteral("B_FecharRecebimento"));
  const QString pergunta = d.answer(QMessageBox::Yes);
  if (pergunta != confirmacao) throw StepFailed(QStringLiteral("pergunta inesperada: %1").arg(pergunta).toStdString());
  QStringList mensagens;
  espera(
      d, 60000, [&] { return d.text(kDetalhe, QStringLiteral("B_FecharRecebimento")) == legendaDepois; }, &mensagens);
  const QString legenda = d.text(kDetalhe, QStringLiteral("B_FecharRecebimento"));
  if (legenda != legendaDepois)
    throw StepFailed(QStringLiteral("o botão mostra %1 em vez de %2 %3")
                         .arg(legenda, legendaDepois, mensagens.join(QStringLiteral(" | ")))
                         .toStdString());
  r.foto = d.shot(r.passo);
}

}  // namespace

// F_RecebimentoGado: DBLookupComboBox1 (production line), DateAbate (slaughter date),
// B_Localiza, DBGridOrdens (the orders, column "Ordem Compra").
void escolherLinhaEData(Driver& d, const Dia& dia, Resultado& r) {
  d.waitWindow(kLista, 60000);
  d.choose(kLista, QStringLiteral("DBLookupComboBox1"), dia.linha);
  d.type(kLista, QStringLiteral("DateAbate"), dia.dataAbate.toString(QStringLiteral("dd/MM/yyyy")));
  d.click(kLista, QStringLiteral("B_Localiza"));
  d.selectRow(kLista, QStringLiteral("DBGridOrdens"), QStringLiteral("Ordem Compra"), dia.ordem);
  r.foto = d.shot(r.passo);
}

// F_RecebimentoGado: B_Altera ("&Detalhe") opens F_RecebimentoGadoDetalhe on the current order.
void abrirOrdem(Driver& d, const Dia&, Resultado& r) {
  d.click(kLista, QStringLiteral("B_Altera"));
  d.waitWindow(kDetalhe);
  r.foto = d.shot(r.passo);
}

// F_RecebimentoGadoDetalhe: PageControlPrincipal tab "Recebimento", b_IncluiRecebimento (new receipt) runs the
// document check F_RecebimentoConferenciaDocumentacao: DBEditNome, DBEditCPF, b_Confirmar
// ("&Confirmar"), which asks for the password in F_LoginOrdemCompra: EditSenha, B_Ok. A confirmed
// check opens the truck receipt (F_RecebimentoGadoDetalheRecebimento).
void conferirDocumentos(Driver& d, const Dia& dia, Resultado& r) {
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Recebimento"));
  d.click(kDetalhe, QStringLiteral("b_IncluiRecebimento"));
  d.waitWindow(kConferencia);
  d.type(kConferencia, QStringLiteral("DBEditNome"), dia.responsavel);
  d.type(kConferencia, QStringLiteral("DBEditCPF"), dia.cpf);
  d.shot(QStringLiteral("conferencia"));
  d.click(kConferencia, QStringLiteral("b_Confirmar"));
  d.waitWindow(kLogin);
  d.type(kLogin, QStringLiteral("EditSenha"), dia.senha, false);
  d.shot(QStringLiteral("senha"));
  d.click(kLogin, QStringLiteral("B_Ok"));
  d.waitGone(kLogin);
  d.waitGone(kConferencia);
  d.waitWindow(kCaminhao);
  r.foto = d.shot(r.passo);
}

// F_RecebimentoGadoDetalheRecebimento: DBEditTransportadora (carrier), edtMotorista (driver code),
// AdrockDBMaskEdit1 (plate), DBEditUFPlaca (plate state), DBNumEdit4 (fleet), DBEditMinuta (waybill),
// DBDateEmbarque / DBDateChegada (departure, arrival) on the tab "Transporte";
// b_PesoBruto / DBNumEdit1 (gross) and b_Tara / DBNumEdit2 (tare) read from the scale on the tab
// "Pesagem".
void registrarCaminhao(Driver& d, const Dia& dia, Resultado& r) {
  try {
    d.require(kCaminhao,
              {QStringLiteral("DBEditTransportadora"), QStringLiteral("edtMotorista"), QStringLiteral("AdrockDBMaskEdit1"),
               QStringLiteral("DBEditUFPlaca"), QStringLiteral("DBNumEdit4"), QStringLiteral("DBEditMinuta"),
               QStringLiteral("DBNumEdit1"), QStringLiteral("DBNumEdit2"), QStringLiteral("b_PesoBruto"),
               QStringLiteral("b_Tara"), QStringLiteral("DBDateEmbarque"), QStringLiteral("DBDateChegada")},
              QStringLiteral("recebimento do caminhão"));
  } catch (const NotAvailable& e) {
    // Put away so that the day goes on without it.
    try {
      fechaSemGravar(d, kCaminhao);
    } catch (const std::exception& f) {
      throw NotAvailable(std::string(e.what()) + "; " + f.what());
    }
    throw;
  }
  d.showTabAnywhere(kCaminhao, QStringLiteral("Transporte"));
  d.type(kCaminhao, QStringLiteral("DBEditTransportadora"), dia.transportadora);
  d.type(kCaminhao, QStringLiteral("edtMotorista"), dia.motorista);
  d.type(kCaminhao, QStringLiteral("AdrockDBMaskEdit1"), dia.placa);
  d.type(kCaminhao, QStringLiteral("DBEditUFPlaca"), dia.ufPlaca);
  d.type(kCaminhao, QStringLiteral("DBNumEdit4"), dia.frota);
  d.type(kCaminhao, QStringLiteral("DBEditMinuta"), dia.minuta);
  d.type(kCaminhao, QStringLiteral("DBDateEmbarque"), dia.embarque);
  d.type(kCaminhao, QStringLiteral("DBDateChegada"), dia.chegada);
  d.shot(QStringLiteral("transporte"));
  d.showTabAnywhere(kCaminhao, QStringLiteral("Pesagem"));
  // The loaded truck on the scale: the gross weight is the simulator's settled reading, dated the
  // day and time the server gives it (no date is typed first).
  // A reading that is moving, or the empty truck, is not the gross: press again when the loaded
  // truck has settled, as the scale man does.
  QStringList avisos;
  bool carregado = false;
  for (int i = 0; i < 30 && !carregado; ++i) {
    d.click(kCaminhao, QStringLiteral("b_PesoBruto"));
    carregado = espera(
        d, 3000, [&] { return numero(d.text(kCaminhao, QStringLiteral("DBNumEdit1"))) >= kCaminhaoCarregado; }, &avisos);
  }
  if (!carregado)
    throw StepFailed(QStringLiteral("a balança não deu o peso bruto %1").arg(avisos.join(QStringLiteral(" | "))).toStdString());
  const double bruto = numero(d.text(kCaminhao, QStringLiteral("DBNumEdit1")));
  // The tare when the empty truck is back on the scale: the simulator's loads come and go.
  bool tara = false;
  for (int i = 0; i < 20 && !tara; ++i) {
    d.click(kCaminhao, QStringLiteral("b_Tara"));
    tara = espera(
        d, 3000,
        [&] {
          const double t = numero(d.text(kCaminhao, QStringLiteral("DBNumEdit2")));
          return t > 0 && t < kCaminhaoCarregado && t < bruto;
        },
        &avisos);
  }
  if (!tara) throw StepFailed(QStringLiteral("a balança não deu uma tara menor que o bruto").toStdString());
  r.detalhe = QStringLiteral("bruto %1, tara %2")
                  .arg(d.text(kCaminhao, QStringLiteral("DBNumEdit1")), d.text(kCaminhao, QStringLiteral("DBNumEdit2")));
  r.foto = d.shot(r.passo);
}

// The truck receipt's tab "Itens": a company with automatic items finds the order's remaining
// heads already listed there (DBGridItens, columns "Código" and "Quantidade"); the clerk adjusts them
// to the truck: the item of the truck's species is changed (b_AlteraItem) to the heads that came,
// the items of species the truck did not bring are deleted (b_ExcluiItem, "Deseja excluir
// registro?" → Yes). Without such an item the add button (b_IncluiItem) makes one. Either opens
// the pen allocation (F_RecebimentoGadoDetalheRecebimentoDetalhe): DBEditEspecie (species), DBEditQuantidade
// (heads), b_incluiAlocacao (add a pen), cxGrid1 (the pens), B_Grava.
void alocarCurrais(Driver& d, const Dia& dia, Resultado& r) {
  if (!d.windowVisible(kCaminhao)) throw NotAvailable("depende do recebimento do caminhão, que não está disponível");
  // Changing to "Itens" stores the receipt first (its checks may answer with a message).
  d.showTabAnywhere(kCaminhao, QStringLiteral("Itens"));
  QStringList avisos;
  espera(
      d, 3000, [] { return false; }, &avisos);
  QStringList ajustes;
  const QStringList especies = d.columnValues(kCaminhao, QStringLiteral("DBGridItens"), QStringLiteral("Código"));
  const QStringList cabecas = d.columnValues(kCaminhao, QStringLiteral("DBGridItens"), QStringLiteral("Quantidade"));
  for (int i = 0; i < especies.size(); ++i) {
    if (especies[i] == dia.especie) continue;
    // Heads of a species the truck did not bring: the automatic item goes.
    d.selectRow(kCaminhao, QStringLiteral("DBGridItens"), QStringLiteral("Código"), especies[i]);
    d.click(kCaminhao, QStringLiteral("b_ExcluiItem"));
    const QString pergunta = d.answer(QMessageBox::Yes);
    if (pergunta != QLatin1String("Deseja excluir registro?"))
      throw StepFailed(QStringLiteral("pergunta inesperada ao excluir o item: %1").arg(pergunta).toStdString());
    ajustes << QStringLiteral("espécie %1 excluída (%2 cabeças)").arg(especies[i], cabecas.value(i));
  }
  if (especies.contains(dia.especie)) {
    d.selectRow(kCaminhao, QStringLiteral("DBGridItens"), QStringLiteral("Código"), dia.especie);
    ajustes.prepend(QStringLiteral("espécie %1 de %2 para %3 cabeças")
                        .arg(dia.especie, cabecas.value(especies.indexOf(dia.especie)), dia.cabecas));
    d.click(kCaminhao, QStringLiteral("b_AlteraItem"));
  } else {
    const QString incluir = d.buttonOnTab(kCaminhao, QStringLiteral("Itens"),
                                          {QStringLiteral("Inclu"), QStringLiteral("Adicion"), QStringLiteral("Novo")});
    d.click(kCaminhao, incluir);
  }
  d.waitWindow(kCurrais);
  try {
    d.require(kCurrais,
              {QStringLiteral("DBEditEspecie"), QStringLiteral("DBEditQuantidade"), QStringLiteral("b_incluiAlocacao"),
               QStringLiteral("cxGrid1")},
              QStringLiteral("alocação de currais"));
  } catch (const NotAvailable& e) {
    try {
      fechaSemGravar(d, kCurrais);
    } catch (const std::exception& f) {
      throw NotAvailable(std::string(e.what()) + "; " + f.what());
    }
    throw;
  }
  d.type(kCurrais, QStringLiteral("DBEditEspecie"), dia.especie);
  d.type(kCurrais, QStringLiteral("DBEditQuantidade"), dia.cabecas);
  d.click(kCurrais, QStringLiteral("b_incluiAlocacao"));
  d.settle(800);
  // The new pen row opens on its pen column: the pen, then its live heads; Enter stores the row.
  d.typeHere(dia.curral, Qt::Key_Tab);
  d.typeHere(dia.cabecas, Qt::Key_Return);
  d.settle(500);
  d.shot(QStringLiteral("currais"));
  d.click(kCurrais, QStringLiteral("B_Grava"));
  // A pen row still being typed is stored on the way out ("Existem alterações pendentes…" → Yes).
  QDeadlineTimer prazo(20000);
  while (d.windowVisible(kCurrais) && !prazo.hasExpired()) {
    try {
      d.answer(QMessageBox::Yes, 300);
    } catch (const StepFailed&) {
    }
  }
  if (d.windowVisible(kCurrais)) throw StepFailed("a alocação de currais não fechou");
  // What the truck carries now, as the receipt lists it.
  const QStringList depois = d.columnValues(kCaminhao, QStringLiteral("DBGridItens"), QStringLiteral("Quantidade"));
  double total = 0;
  for (const QString& q : depois) total += numero(q);
  r.detalhe = QStringLiteral("%1 cabeças no curral %2, o caminhão com %3 cabeças em %4 item(ns)")
                  .arg(dia.cabecas, dia.curral, QString::number(total, 'f', 0))
                  .arg(depois.size());
  if (!ajustes.isEmpty()) r.detalhe += QStringLiteral("; itens automáticos ajustados: ") + ajustes.join(QStringLiteral(", "));
  if (!avisos.isEmpty()) r.detalhe += QStringLiteral(" (") + avisos.join(QStringLiteral(" | ")) + QStringLiteral(")");
  if (QString::number(total, 'f', 0) != dia.cabecas)
    throw StepFailed(QStringLiteral("o caminhão ficou com %1 cabeças em vez de %2")
                         .arg(QString::number(total, 'f', 0), dia.cabecas)
                         .toStdString());
  r.foto = d.shot(r.passo);
}

// F_RecebimentoGadoDetalheRecebimento: B_Grava stores the receipt with its pens.
void gravarRecebimento(Driver& d, const Dia&, Resultado& r) {
  if (!d.windowVisible(kCaminhao)) throw NotAvailable("depende do recebimento do caminhão, que não está disponível");
  d.click(kCaminhao, QStringLiteral("B_Grava"));
  QStringList avisos;
  if (!espera(
          d, 20000, [&] { return !d.windowVisible(kCaminhao); }, &avisos))
    throw StepFailed(QStringLiteral("o recebimento não foi gravado: %1").arg(avisos.join(QStringLiteral(" | "))).toStdString());
  if (!avisos.isEmpty()) r.detalhe = avisos.join(QStringLiteral(" | "));
  r.foto = d.shot(r.passo);
}

// F_RecebimentoGadoDetalhe: PageControlPrincipal tab "Notas Fiscais", b_IncluiNota (new invoice) opens
// F_OrdemCompraDetalheNFP: DBEditNumeroNota (number), DBEditSerie (series), DBEditValorTotal (total), tab "Itens" with
// b_IncluiItem (new item) opening F_OrdemCompraDetalheNFPItem: DBEditEspecie (species), DBEditQuantidade
// (heads), DBEditValorTotal (value), B_Grava; then the invoice's B_Grava.
void lancarNotaProdutor(Driver& d, const Dia& dia, Resultado& r) {
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Notas"));
  d.click(kDetalhe, QStringLiteral("b_IncluiNota"));
  d.waitWindow(kNota);
  d.type(kNota, QStringLiteral("DBEditNumeroNota"), dia.numeroNota);
  d.type(kNota, QStringLiteral("DBEditSerie"), dia.serieNota);
  d.type(kNota, QStringLiteral("DBEditValorTotal"), dia.valorNota);
  d.showTab(kNota, QStringLiteral("PageControlPrincipal"), QStringLiteral("Itens"));
  d.click(kNota, QStringLiteral("b_IncluiItem"));
  d.waitWindow(kItemNota);
  d.type(kItemNota, QStringLiteral("DBEditEspecie"), dia.especie);
  d.type(kItemNota, QStringLiteral("DBEditQuantidade"), dia.cabecas);
  d.type(kItemNota, QStringLiteral("DBEditValorTotal"), dia.valorNota);
  d.shot(QStringLiteral("item-nota"));
  d.click(kItemNota, QStringLiteral("B_Grava"));
  QStringList avisos;
  if (!espera(
          d, 15000, [&] { return !d.windowVisible(kItemNota); }, &avisos))
    throw StepFailed(QStringLiteral("o item não foi gravado: %1").arg(avisos.join(QStringLiteral(" | "))).toStdString());
  d.shot(QStringLiteral("nota"));
  d.click(kNota, QStringLiteral("B_Grava"));
  if (!espera(
          d, 15000, [&] { return !d.windowVisible(kNota); }, &avisos))
    throw StepFailed(QStringLiteral("a nota não foi gravada: %1").arg(avisos.join(QStringLiteral(" | "))).toStdString());
  r.detalhe = QStringLiteral("nota %1, %2 cabeças, R$ %3").arg(dia.numeroNota, dia.cabecas, dia.valorNota);
  r.foto = d.shot(r.passo);
}

// The day's truck's ticket, printed again later in the day (the driver asks for a copy) from
// where the clerk finds it. A company that weighs trucks on the receiving detail: its tab
// "Pesagem" (DBGridPesagens, the row of the truck's plate) and b_ImprimeTicket. A company that weighs each
// truck on its receipt (the detail shows no "Pesagem" tab): the tab "Recebimento", the receipt of
// the truck's plate (DBGridRecebimentos) opened with b_AlteraRecebimento, its own tab "Pesagem" and b_ImprimeTicket,
// then the receipt closed unchanged. Either opens MatrixSetupDialog: cbDestino ("Arquivo"),
// edCaminho (the file), btnOk.
void imprimirTicket(Driver& d, const Dia& dia, Resultado& r) {
  const QString placa = dia.placa.left(3) + QLatin1Char(' ') + dia.placa.mid(3);  // as the plate mask shows it
  const bool naTela = d.tabVisible(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Pesagem"));
  if (naTela) {
    d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Pesagem"));
    d.selectRow(kDetalhe, QStringLiteral("DBGridPesagens"), QStringLiteral("Placa"), placa);
    d.click(kDetalhe, QStringLiteral("b_ImprimeTicket"));
  } else {
    d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Recebimento"));
    d.selectRow(kDetalhe, QStringLiteral("DBGridRecebimentos"), QStringLiteral("Placa"), placa);
    d.click(kDetalhe, QStringLiteral("b_AlteraRecebimento"));
    d.waitWindow(kCaminhao);
    d.showTabAnywhere(kCaminhao, QStringLiteral("Pesagem"));
    d.click(kCaminhao, QStringLiteral("b_ImprimeTicket"));
  }
  d.waitWindow(kImpressao);
  d.choose(kImpressao, QStringLiteral("cbDestino"), QStringLiteral("Arquivo"));
  d.type(kImpressao, QStringLiteral("edCaminho"), dia.ticket, false);
  d.shot(QStringLiteral("impressao"));
  d.click(kImpressao, QStringLiteral("btnOk"));
  d.waitGone(kImpressao);
  QStringList avisos;
  espera(
      d, 10000, [&] { return QFileInfo(dia.ticket).size() > 0; }, &avisos);
  if (QFileInfo(dia.ticket).size() <= 0)
    throw StepFailed(
        QStringLiteral("o ticket não foi impresso em %1 %2").arg(dia.ticket, avisos.join(QStringLiteral(" | "))).toStdString());
  r.foto = d.shot(r.passo);
  if (!naTela) fechaSemGravar(d, kCaminhao);
  r.detalhe =
      QStringLiteral("%1 (caminhão %2, %3)")
          .arg(dia.ticket, placa, naTela ? QStringLiteral("aba Pesagem do detalhe") : QStringLiteral("do seu recebimento"));
}

// F_RecebimentoGadoDetalheRecebimento: tab "Pesagem", b_ImprimeTicket prints the truck's weighing
// ticket in the plant's layout; the print set-up (F_ConfiguraImpressao) sends it to a file.
void imprimirTicketCaminhao(Driver& d, const Dia& dia, Resultado& r) {
  if (!d.windowVisible(kCaminhao)) throw NotAvailable("depende do recebimento do caminhão, que não está disponível");
  const QString arquivo = QFileInfo(dia.ticket).dir().filePath(QStringLiteral("ticket-caminhao.txt"));
  d.showTabAnywhere(kCaminhao, QStringLiteral("Pesagem"));
  // First on the screen ("Visualizar"), then to the file.
  const QString kVisualizar = QStringLiteral("MatrixPreviewDialog");
  d.click(kCaminhao, QStringLiteral("b_ImprimeTicket"));
  d.waitWindow(kImpressao);
  d.choose(kImpressao, QStringLiteral("cbDestino"), QStringLiteral("Visualizar"));
  d.click(kImpressao, QStringLiteral("btnOk"));
  d.waitWindow(kVisualizar);
  d.shot(QStringLiteral("ticket-caminhao-visualizar"));
  d.click(kVisualizar, QStringLiteral("btnOk"));
  d.waitGone(kVisualizar);
  d.click(kCaminhao, QStringLiteral("b_ImprimeTicket"));
  d.waitWindow(kImpressao);
  d.choose(kImpressao, QStringLiteral("cbDestino"), QStringLiteral("Arquivo"));
  d.type(kImpressao, QStringLiteral("edCaminho"), arquivo, false);
  d.click(kImpressao, QStringLiteral("btnOk"));
  d.waitGone(kImpressao);
  QStringList avisos;
  espera(
      d, 10000, [&] { return QFileInfo(arquivo).size() > 0; }, &avisos);
  if (QFileInfo(arquivo).size() <= 0)
    throw StepFailed(QStringLiteral("o ticket do caminhão não foi impresso em %1 %2")
                         .arg(arquivo, avisos.join(QStringLiteral(" | ")))
                         .toStdString());
  r.detalhe = arquivo;
  r.foto = d.shot(r.passo);
}

// F_RecebimentoGadoDetalhe: B_FecharRecebimento ("&Fechar"), confirmed with Yes.
void fecharRecebimento(Driver& d, const Dia&, Resultado& r) {
  alternaFechamento(d, QStringLiteral("Confirma o Fechamento do Recebimento Gado?"), QStringLiteral("&Reabrir"), r);
}

// F_RecebimentoGadoDetalhe: B_FecharRecebimento ("&Reabrir"), confirmed with Yes.
void reabrirRecebimento(Driver& d, const Dia&, Resultado& r) {
  alternaFechamento(d, QStringLiteral("Confirma a Reabertura do Recebimento Gado?"), QStringLiteral("&Fechar"), r);
}

// On a line that weighs received animals per item: F_RecebimentoGadoDetalhe, tab "Recebimento",
// b_AlteraRecebimento changes the order's first receipt (F_RecebimentoGadoDetalheRecebimento); its tab
// "Itens" and add button open the item weighing (F_RecebimentoGadoDetalheRecebimentoPesagem):
// DBEditEspecie (species), NumEditLocal, NumEditQuantidade, NumEditPeso (filled by a stable reading),
// b_confirma ("(F5) Confirma"), SpeedButtonEstornaUltimaPesagem, B_Sair.
void pesarItens(Driver& d, const Dia& dia, Resultado& r) {
  const QString kPesagemItens = QStringLiteral("F_RecebimentoGadoDetalheRecebimentoPesagem");
  d.showTab(kDetalhe, QStringLiteral("PageControlPrincipal"), QStringLiteral("Recebimento"));
  d.click(kDetalhe, QStringLiteral("b_AlteraRecebimento"));
  d.waitWindow(kCaminhao);
  d.showTabAnywhere(kCaminhao, QStringLiteral("Itens"));
  QStringList avisos;
  espera(
      d, 3000, [] { return false; }, &avisos);
  const QString incluir = d.buttonOnTab(kCaminhao, QStringLiteral("Itens"),
                                        {QStringLiteral("Inclu"), QStringLiteral("Adicion"), QStringLiteral("Novo")});
  d.click(kCaminhao, incluir);
  d.waitWindow(kPesagemItens);
  d.type(kPesagemItens, QStringLiteral("DBEditEspecie"), dia.especie);
  QStringList pesos, confirmados;
  for (int grupo = 1; grupo <= 3; ++grupo) {
    d.type(kPesagemItens, QStringLiteral("NumEditLocal"), dia.curral, false);
    d.type(kPesagemItens, QStringLiteral("NumEditQuantidade"), QString::number(grupo + 9), false);
    // The group on the scale: confirmed once the reading is stable and fresh.
    if (!espera(
            d, 60000, [&] { return numero(d.text(kPesagemItens, QStringLiteral("NumEditPeso"))) > 0; }, &avisos))
      throw StepFailed(QStringLiteral("a balança não deu o peso do grupo %1").arg(grupo).toStdString());
    pesos << d.text(kPesagemItens, QStringLiteral("NumEditPeso"));
    d.shot(QStringLiteral("pesagem-grupo-%1").arg(grupo));
    d.click(kPesagemItens, QStringLiteral("b_confirma"));
    // The simulator weighs trucks: a group's weight per head may lie outside the plant's range,
    // and the clerk is asked before it is stored. He confirms it, and the summary says so.
    try {
      const QString pergunta = d.answer(QMessageBox::Yes, 1500);
      if (!pergunta.startsWith(QLatin1String("O peso por cabeça")))
        throw StepFailed(
            QStringLiteral("mensagem inesperada ao confirmar o grupo %1: %2").arg(grupo).arg(pergunta).toStdString());
      confirmados << QString::number(grupo);
    } catch (const StepFailed& e) {
      if (QString::fromUtf8(e.what()).startsWith(QLatin1String("mensagem inesperada"))) throw;
    }
    espera(
        d, 1000, [] { return false; }, &avisos);
  }
  d.shot(QStringLiteral("pesagem-tres-grupos"));
  d.click(kPesagemItens, QStringLiteral("SpeedButtonEstornaUltimaPesagem"));
  espera(
      d, 1500, [] { return false; }, &avisos);
  r.foto = d.shot(r.passo);
  d.click(kPesagemItens, QStringLiteral("B_Sair"));
  espera(
      d, 10000, [&] { return !d.windowVisible(kPesagemItens); }, &avisos);
  d.click(kCaminhao, QStringLiteral("B_Grava"));
  espera(
      d, 15000, [&] { return !d.windowVisible(kCaminhao); }, &avisos);
  r.detalhe = QStringLiteral("grupos de 10, 11 e 12 cabeças: %1; o último estornado").arg(pesos.join(QStringLiteral(", ")));
  if (!confirmados.isEmpty())
    r.detalhe +=
        QStringLiteral("; peso por cabeça fora da faixa confirmado no(s) grupo(s) ") + confirmados.join(QStringLiteral(", "));
  if (!avisos.isEmpty()) r.detalhe += QStringLiteral(" (") + avisos.join(QStringLiteral(" | ")) + QStringLiteral(")");
}

std::vector<Passo> passosPesagemItens() {
  return {
      {QStringLiteral("linha-e-data"), escolherLinhaEData, true},
      {QStringLiteral("ordem"), abrirOrdem, true},
      {QStringLiteral("pesagem-itens"), pesarItens, false},
  };
}

std::vector<Passo> passosDoDia() {
  return {
      {QStringLiteral("linha-e-data"), escolherLinhaEData, true},
      {QStringLiteral("ordem"), abrirOrdem, true},
      {QStringLiteral("conferencia-documentos"), conferirDocumentos, false},
      {QStringLiteral("recebimento-caminhao"), registrarCaminhao, false},
      {QStringLiteral("currais"), alocarCurrais, false},
      {QStringLiteral("ticket-caminhao"), imprimirTicketCaminhao, false},
      {QStringLiteral("gravar-recebimento"), gravarRecebimento, false},
      {QStringLiteral("nota-produtor"), lancarNotaProdutor, false},
      {QStringLiteral("ticket"), imprimirTicket, false},
      {QStringLiteral("fechamento"), fecharRecebimento, true},
      {QStringLiteral("reabertura"), reabrirRecebimento, false},
  };
}

std::vector<Passo> passosEscolhidos(const Dia& dia) {
  return dia.balancaSerial ? passosBalancaSerial()
      : dia.visorCaminhao  ? passosVisorCaminhao()
      : dia.pesagemItens   ? passosPesagemItens()
      : dia.cancelarEspera ? passosEsperaCancelada()
                           : passosDoDia();
}

std::vector<Resultado> executaDia(Driver& d, const Dia& dia) {
  std::vector<Resultado> resultados;
  for (const Passo& p : passosEscolhidos(dia)) {
    Resultado r;
    r.passo = p.nome;
    try {
      p.executa(d, dia, r);
    } catch (const NotAvailable& e) {
      r.situacao = Situacao::NaoDisponivel;
      r.detalhe = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
      r.situacao = Situacao::Falhou;
      r.detalhe = QString::fromUtf8(e.what());
      r.foto = d.shot(p.nome + QStringLiteral("-falhou"));
    }
    resultados.push_back(r);
    if (r.situacao == Situacao::Falhou) {
      // Whatever the failed step left open (a form, a box) is put away so the next step starts
      // from the receiving detail.
      for (int i = 0; i < 5 && !d.dismissAnyBox().isEmpty(); ++i) {
      }
      const struct {
        QString janela, cancelar;
      } abertas[] = {{kImpressao, QStringLiteral("btnCancelar")},
                     {kItemNota, {}},
                     {kNota, {}},
                     {kCurrais, {}},
                     {kCaminhao, {}},
                     {kLogin, QStringLiteral("B_Cancel")},
                     {kConferencia, QStringLiteral("b_Cancelar")}};
      for (const auto& a : abertas) {
        try {
          if (a.cancelar.isEmpty()) {
            fechaSemGravar(d, a.janela);
          } else if (d.windowVisible(a.janela)) {
            d.click(a.janela, a.cancelar);
            d.waitGone(a.janela, 5000);
          }
        } catch (const std::exception&) {
        }
      }
      if (p.essencial) break;
    }
  }
  // The end of the day: the windows close as the clerk closes them, and the host carries on.
  try {
    if (d.windowVisible(kDetalhe)) {
      d.click(kDetalhe, QStringLiteral("B_Sair"));
      d.waitGone(kDetalhe, 10000);
    }
  } catch (const std::exception&) {
  }
  d.post([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
  });
  return resultados;
}

}  // namespace demoday
