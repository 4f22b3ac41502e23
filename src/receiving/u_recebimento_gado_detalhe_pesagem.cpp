/*
 * Runs the truck weighing window by joining the row being edited, a live scale reading and the
 * gross/tare procedure that works on both. The constructor wires the controls; FormShow then binds
 * the row, stops there if the receipt is no longer open, and otherwise opens the reading and
 * starts the procedure. The buttons and the weight edits only forward to that procedure or to the
 * reading, so they depend on FormShow having finished. The reading is closed with the window and
 * once more on destruction.
 */
#include "receiving/u_recebimento_gado_detalhe_pesagem.h"

#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "framework/app_database.h"
#include "framework/pesquisa_global5.h"
#include "platform/ui/actions.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/num_edit.h"
#include "receiving/u_recebimento_gado.h"

namespace zelta::receiving {

// Does not own the window: whoever opens it sets the pointer, and the destructor clears it.
TF_RecebimentoGadoDetalhePesagem* F_RecebimentoGadoDetalhePesagem = nullptr;

namespace {

// Collects what is known at construction; the weighing row is added in FormShow, once MainTable is
// set.
zelta::scale::ParametrosPesagem parametrosDaJanela(TCF_RecebimentoGadoDetalhePesagem& j) {
  zelta::scale::ParametrosPesagem p;
  p.dataBruto = j.DBDatePesoBruto;
  p.dataTara = j.DBDateTara;
  // The weighing row itself carries the plate of a registered weighing.
  p.campoPlaca = QStringLiteral("Placa");
  return p;
}

// The shared search dialog on the registered weighings: word search on "Número", "Contendo".
QVariant pesquisaPesagem(const QString& instrucao, const std::function<void(zelta::db::Query&)>& vincular) {
  return zelta::framework::pesquisaGlobal(instrucao, 1, 1, 3, vincular);
}

}  // namespace

// The base is built first, so its date edits exist when parametrosDaJanela reads them. leitura
// must stay declared before procedimento in the class, since members are built in that order and
// the procedure receives the pointer.
TF_RecebimentoGadoDetalhePesagem::TF_RecebimentoGadoDetalhePesagem(QWidget* owner)
    : TCF_RecebimentoGadoDetalhePesagem(owner),
      leitura(new zelta::scale::LeituraBalanca(this)),
      procedimento(parametrosDaJanela(*this), leitura) {
  leitura->visor = pnlVisorPesagem;
  zelta::ui::onClicked(b_PesoBruto, [this] { b_PesoBrutoClick(); });
  zelta::ui::onClicked(b_Tara, [this] { b_TaraClick(); });
  zelta::ui::onClicked(b_Pesagem, [this] { b_PesagemClick(); });
  zelta::ui::onClicked(b_Configuracao, [this] { b_ConfiguracaoClick(); });
  // Leaving a weight edit reports that side to the procedure as typed.
  DBNumEdit1->link->OnExit = [this](QWidget*) { procedimento.pesoDigitado(zelta::scale::LadoPesagem::Bruto); };
  DBNumEdit2->link->OnExit = [this](QWidget*) { procedimento.pesoDigitado(zelta::scale::LadoPesagem::Tara); };
}

TF_RecebimentoGadoDetalhePesagem::~TF_RecebimentoGadoDetalhePesagem() {
  // Closed while the display panel and the members still exist; the object itself is freed later
  // as a child. FormClose may already have closed it, so a second call must stay harmless.
  leitura->fechar();
  // Clears the pointer only if it still names this window, so another window's registration
  // survives.
  if (F_RecebimentoGadoDetalhePesagem == this) F_RecebimentoGadoDetalhePesagem = nullptr;
}

// Without a list, the values set by the opener stay. With a list but no company row, the company
// becomes 0.
void TF_RecebimentoGadoDetalhePesagem::leContextoDaLista() {
  TF_RecebimentoGado* lista = F_RecebimentoGado;
  if (!lista) return;
  parametroPeriferico = lista->parametroPeriferico;
  dataAbate = lista->DateAbate->date();
  codigoEmpresa = lista->Q_Empresa.hasRows() ? lista->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asId() : 0;
}

void TF_RecebimentoGadoDetalhePesagem::FormShow() {
  TCF_RecebimentoGadoDetalhePesagem::FormShow();
  // Without a row to edit there is nothing to bind, and the scale is not opened.
  if (!MainTable) return;
  DS_Pesagem.setDataSet(MainTable);
  procedimento.parametros().pesagem = MainTable;
  leContextoDaLista();

  // The weighing of a closed receipt (closed perhaps by another workstation since the receiving
  // detail read it) is only looked at: no scale, no button but "Sair", nothing saved.
  if (zelta::data::situacaoRecebimento(*MainTable->database(),
                                       MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat()) !=
      zelta::data::SituacaoRecebimento::Aberto) {
    // The controls are all disabled first and the exit button enabled after, or it would be locked
    // too. Returning here skips the reading and the procedure.
    NO_Insert = NO_Update = NO_Delete = true;
    zelta::data::HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    return;
  }

  const QString arquivo = zelta::scale::PesagemBrutoTara::arquivoBalancao();
  // An empty path becomes null, and the isNull tests below take null as reading the scale
  // directly.
  arquivo_balancao = arquivo.isEmpty() ? QVariant() : QVariant(arquivo);

  Q_Parametro.close();
  Q_Parametro.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsId(codigoEmpresa);
  Q_Parametro.open();

  // Provisional state while the reading is being opened; the result of abrir replaces it below.
  pnlVisorPesagem->setVisible(arquivo_balancao.isNull());
  b_Configuracao->setEnabled(false);
  lblPesoBruto->setText(tr("Peso"));
  // Set before abrir, so the limit holds from the first reading on.
  leitura->validadeMs = zelta::scale::validadeLeituraConfigurada();
  const auto aberta = leitura->abrir(*MainTable->database(), parametroPeriferico, !arquivo_balancao.isNull());
  b_Configuracao->setEnabled(aberta.configuracaoHabilitada);
  pnlVisorPesagem->setVisible(aberta.visorVisivel);

  // The day the window was shown (a weight's time is the moment it is taken).
  Data = zelta::data::DataHoraServidor();

  // Only a new row gets the day, at midnight: 14:35 on the server becomes 00:00 of the same day. A
  // row being changed keeps its stored dates.
  if (MainTable->inserting()) {
    const QDateTime hoje(Data.date(), QTime(0, 0));
    MainTable->fieldByName(QStringLiteral("Data Peso Bruto")).setAsDateTime(hoje);
    MainTable->fieldByName(QStringLiteral("Data Tara")).setAsDateTime(hoje);
  }
  // Started last, when the row, its dates and the reading are in place.
  procedimento.iniciar();
}

void TF_RecebimentoGadoDetalhePesagem::FormClose() {
  TCF_RecebimentoGadoDetalhePesagem::FormClose();
  leitura->fechar();
}

void TF_RecebimentoGadoDetalhePesagem::b_PesoBrutoClick() { procedimento.lerPeso(zelta::scale::LadoPesagem::Bruto); }

void TF_RecebimentoGadoDetalhePesagem::b_TaraClick() { procedimento.lerPeso(zelta::scale::LadoPesagem::Tara); }

// The search dialog is handed over as a function, so the procedure decides when to open it and
// with which query.
void TF_RecebimentoGadoDetalhePesagem::b_PesagemClick() { procedimento.tomarPesagemRegistrada(dataAbate, pesquisaPesagem); }

void TF_RecebimentoGadoDetalhePesagem::b_ConfiguracaoClick() {
  // The method is public and can be called without a click, so it checks the button's state
  // itself.
  if (!b_Configuracao->isEnabled()) return;
  leitura->configurarPorta(false);
}

}  // namespace zelta::receiving
