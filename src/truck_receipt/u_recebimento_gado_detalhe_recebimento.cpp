/*
 * Runs the truck receipt window: the constructor ties fields, buttons and menu actions to their
 * handlers, and FormShow prepares the receipt row in MainTable each time the window is shown.
 * FormShow chooses the tab layout, opens the weighing and the items, replays the producer and farm
 * exits, and only then decides whether the receipt may be edited. That decision stays in
 * somenteLeitura_ and itensEditaveis_. While code itself moves tabs, mostrando_ silences the tab
 * handler. gravaRecebimento saves and goes back to editing, while FormClose cancels an edit still
 * open.
 */
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

#include <QAction>
#include <QTabWidget>

#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/ui/actions.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/num_edit.h"
#include "truck_receipt/recebimento_interno.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.h"

namespace zelta::truck_receipt {

using zelta::db::Query;

namespace {

// Only the parts that stay the same for the window's whole life are set here. The weighing query
// and the receipt that takes the plate depend on the receipt shown, so FormShow and abrePesagem
// fill them in later through procedimento.parametros().
zelta::scale::ParametrosPesagem parametrosDoRecebimento(TCF_RecebimentoGadoDetalheRecebimento& f) {
  zelta::scale::ParametrosPesagem p;
  p.dataBruto = f.DBDatePesoBruto;
  p.dataTara = f.DBDateTara;
  p.liquidoSomenteEditando = true;
  p.excluirPesagensCanceladas = true;
  // A registered weighing's plate and plate state go to the receipt (set when it is shown).
  p.campoPlaca = QStringLiteral("Placa");
  p.campoUfPlaca = QStringLiteral("UF Placa");
  return p;
}

// A code field holds nothing to look up.
bool codigoVazio(const zelta::db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty() || f.asFloat() == 0; }

}  // namespace

TF_RecebimentoGadoDetalheRecebimento::TF_RecebimentoGadoDetalheRecebimento(QWidget* parent)
    : TCF_RecebimentoGadoDetalheRecebimento(parent),
      leitura(new zelta::scale::LeituraBalanca(this)),
      procedimento(parametrosDoRecebimento(*this), leitura),
      F_Detalhe(new TF_RecebimentoGadoDetalheRecebimentoDetalhe(this)) {
  leitura->visor = pnlVisorPesagem;
  Q_Item.afterInsert = [this](Query& q) { Q_ItemAfterInsert(q); };
  Q_Item.beforePost = [this](Query& q) { Q_ItemBeforePost(q); };

  // Adapts a handler without arguments to the link's OnExit, which passes the widget. The
  // assignment replaces the link's previous OnExit, so a field has one exit handler; the plate and
  // its state share VerificarCarimboVeiculo, and the two travel dates share CalcularTempoViagem,
  // because either value of the pair changes the result.
  auto saida = [](zelta::ui::FieldDataLink* link, std::function<void()> f) { link->OnExit = [f](QWidget*) { f(); }; };
  saida(DBEditPecuarista->link, [this] { DBEditPecuaristaExit(); });
  saida(DBEditPropriedade->link, [this] { DBEditPropriedadeExit(); });
  saida(DBEditPesagemGado->link, [this] { DBEditPesagemGadoExit(); });
  saida(DBEditTransportadora->link, [this] { DBEditTransportadoraExit(); });
  saida(edtMotorista->link, [this] { edtMotoristaExit(); });
  saida(DBNumEdit4->link, [this] { DBNumEdit4Exit(); });
  saida(AdrockDBMaskEdit1->link, [this] { VerificarCarimboVeiculo(); });
  saida(DBEditUFPlaca->link, [this] { VerificarCarimboVeiculo(); });
  saida(DBDateEmbarque->link, [this] { CalcularTempoViagem(); });
  saida(DBDateChegada->link, [this] { CalcularTempoViagem(); });
  saida(DBNumEdit1->link, [this] { procedimento.pesoDigitado(zelta::scale::LadoPesagem::Bruto); });
  saida(DBNumEdit2->link, [this] { procedimento.pesoDigitado(zelta::scale::LadoPesagem::Tara); });

  zelta::ui::onClicked(SpeedButton_Pecuarista, [this] { PesquisaPecuarista(); });
  zelta::ui::onClicked(SpeedButton_Propriedade, [this] { PesquisaPropriedade(); });
  zelta::ui::onClicked(SpeedButton_PesagemGado, [this] { PesquisaPesagemGado(); });
  zelta::ui::onClicked(SpeedButton_Transportadora, [this] { PesquisaTransportadora(); });
  zelta::ui::onClicked(SpeedButton_Motorista, [this] { PesquisaMotorista(); });
  zelta::ui::onClicked(SpeedButton_Frota, [this] { PesquisaFrota(); });
  zelta::ui::bindSearchKey(DBEditPecuarista, SpeedButton_Pecuarista);
  zelta::ui::bindSearchKey(DBEditPropriedade, SpeedButton_Propriedade);
  zelta::ui::bindSearchKey(DBEditPesagemGado, SpeedButton_PesagemGado);
  zelta::ui::bindSearchKey(DBEditTransportadora, SpeedButton_Transportadora);
  zelta::ui::bindSearchKey(edtMotorista, SpeedButton_Motorista);
  zelta::ui::bindSearchKey(DBNumEdit4, SpeedButton_Frota);
  // Ticking "Fornecedor Diferente da Ordem de Compra" by hand.
  connect(DBCheckBoxFornecedor, &QAbstractButton::clicked, this, [this](bool marcado) {
    // Qt emits clicked for the user's click but not for setChecked, so showing a receipt's stored
    // value does not come through here; FormShow calls AplicarFornecedorDiferente itself.
    zelta::guarded([&] {
      if (MainTable) AplicarFornecedorDiferente(marcado);
    });
  });

  zelta::ui::onClicked(b_IncluiItem, [this] { b_IncluiItemClick(); });
  zelta::ui::onClicked(b_AlteraItem, [this] { b_AlteraItemClick(); });
  zelta::ui::onClicked(b_ExcluiItem, [this] { b_ExcluiItemClick(); });
  for (auto [acao, botao] :
       {std::pair{Adiciona, b_IncluiItem}, std::pair{Modifica, b_AlteraItem}, std::pair{Exclui, b_ExcluiItem}}) {
    // The menu action goes through its button, so both share one handler and one enabled state:
    // click() does nothing on a disabled button, and a hidden one is skipped here.
    zelta::ui::onTriggered(acao, [b = botao] {
      if (b->isVisible()) b->click();
    });
    zelta::ui::followButton(acao, botao);
  }
  connect(&DS_Item, &zelta::ui::DataSource::dataSetChanged, this, [this] { habilitaBotoesItem(); });
  zelta::ui::bindPopupMenu(DBGridItens, PopupMenu3);
  // A double click obeys the button too: with no item b_AlteraItem is disabled and nothing opens.
  DBGridItens->OnDblClick = [this] { b_AlteraItem->click(); };
  connect(PageControlPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
    if (!mostrando_) zelta::guarded([&] { PageControlPrincipalChange(i); });
  });

  zelta::ui::onClicked(b_PesoBruto, [this] { b_PesoBrutoClick(); });
  zelta::ui::onClicked(b_Tara, [this] { b_TaraClick(); });
  zelta::ui::onClicked(b_Pesagem, [this] { b_PesagemClick(); });
  zelta::ui::onClicked(b_Configuracao, [this] { b_ConfiguracaoClick(); });
  zelta::ui::onClicked(b_ImprimeTicket, [this] { b_ImprimeTicketClick(); });
}

// FormClose leaves the scale open when arquivo_balancao is set, so the reading is ended here at
// the latest.
TF_RecebimentoGadoDetalheRecebimento::~TF_RecebimentoGadoDetalheRecebimento() { leitura->fechar(); }

// --- helpers -------------------------------------------------------------------------------------

zelta::db::Field& TF_RecebimentoGadoDetalheRecebimento::campo(const QString& nome) const { return MainTable->fieldByName(nome); }

bool TF_RecebimentoGadoDetalheRecebimento::editandoRecebimento() const { return MainTable && MainTable->editing(); }

// Without a callback the lot counts as open. With one, each call is a database query, which is why
// the item buttons work from the stored itensEditaveis_ instead of calling this on every row
// change.
bool TF_RecebimentoGadoDetalheRecebimento::loteFechado() const {
  return contexto.existeEscalaAbate ? contexto.existeEscalaAbate() : false;
}

// Gives a null value when there is no order query, no row or no such column. Callers rely on that:
// null converts to 0, so a missing PESAR_BALANCA reads as not weighing here.
QVariant TF_RecebimentoGadoDetalheRecebimento::valorOrdem(const char* nome) const {
  Query* o = contexto.ordem;
  zelta::db::Field* f = o && o->hasRows() ? o->findField(QString::fromUtf8(nome)) : nullptr;
  return f ? f->value() : QVariant();
}

zelta::Id TF_RecebimentoGadoDetalheRecebimento::ordem() const {
  return zelta::db::toId(valorOrdem("Número Ordem Compra"), QStringLiteral("Número Ordem Compra"));
}

// --- showing -------------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::FormShow() {
  DS_Recebimento.setDataSet(MainTable);
  TCF_RecebimentoGadoDetalheRecebimento::FormShow();
  if (!MainTable) return;
  contexto.recebimento = MainTable;
  contexto.funcionario = &Q_Funcionario;
  contexto.balancaRecebimento = leitura;
  // The destructor resets the flag on every way out of FormShow, including the early return for a
  // closed receipt and an exception; a flag left set would keep the tab handler silent from then
  // on.
  struct Mostrando {
    bool& f;
    explicit Mostrando(bool& b) : f(b) { f = true; }
    ~Mostrando() { f = false; }
  } mostrando{mostrando_};

  // 2. The employee's rights.
  leFuncionario();

  // 3, 4. Where the truck is weighed.
  const bool pesagemVinculada = interno::parametroEmpresa(contexto, "pesagem_recebimento") != 0;
  // Puts the pages in the given order and moves only those out of place. From Pesagem, Transporte,
  // Itens to the linked order: Itens moves from 2 to 0, Transporte is then at 2 and moves to 1,
  // and Pesagem is already at 2. removeTab does not delete the page, but it loses its title and
  // tab visibility, so the title is passed again and visibility is set after this call.
  auto ordenaAbas = [this](std::initializer_list<std::pair<QWidget*, QString>> abas) {
    int i = 0;
    for (const auto& [aba, titulo] : abas) {
      const int atual = PageControlPrincipal->indexOf(aba);
      if (atual != i) {
        PageControlPrincipal->removeTab(atual);
        PageControlPrincipal->insertTab(i, aba, titulo);
      }
      ++i;
    }
  };
  if (pesagemVinculada) {
    ordenaAbas({{TabSheet_Itens, QStringLiteral("Itens")},
                {TabSheet_Transporte, QStringLiteral("Transporte")},
                {TabSheet_Pesagem, QStringLiteral("Pesagem")}});
    PageControlPrincipal->setTabVisible(PageControlPrincipal->indexOf(TabSheet_Pesagem), false);
    PageControlPrincipal->setTabVisible(PageControlPrincipal->indexOf(TabSheet_Transporte), true);
    PageControlPrincipal->setCurrentWidget(TabSheet_Itens);
    Panel_PesagemGado->setVisible(true);
    Panel_Transportadora->setVisible(true);
    Panel_Viagem->setVisible(false);
    lblTempoViagem->setVisible(true);
    cxDBMaskEdit2->setVisible(true);
    // With the weighing detached, HabilitarEdicao finds no active data set and keeps the weight
    // fields and scale buttons locked, whatever the receipt's state.
    DS_Pesagem.setDataSet(nullptr);
    procedimento.parametros().pesagem = nullptr;
  } else {
    ordenaAbas({{TabSheet_Pesagem, QStringLiteral("Pesagem")},
                {TabSheet_Transporte, QStringLiteral("Transporte")},
                {TabSheet_Itens, QStringLiteral("Itens")}});
    // This only decides whether the tab shows and which page opens first; abrePesagem runs below
    // in either case.
    const bool pesar = valorOrdem("PESAR_BALANCA").toDouble() == 1;
    PageControlPrincipal->setTabVisible(PageControlPrincipal->indexOf(TabSheet_Pesagem), pesar);
    PageControlPrincipal->setTabVisible(PageControlPrincipal->indexOf(TabSheet_Transporte), true);
    PageControlPrincipal->setCurrentWidget(pesar ? TabSheet_Pesagem : TabSheet_Transporte);
    Panel_PesagemGado->setVisible(false);
    Panel_Transportadora->setVisible(true);
    Panel_Viagem->setVisible(true);
    lblTempoViagem->setVisible(false);
    cxDBMaskEdit2->setVisible(false);
    abrePesagem();
  }

  // 5. The receipt's items.
  reabreItens();

  // 6. The producer and farm as if the user had left them. An inactive producer was just told;
  // the window still gets ready (scale, editable state), so the user can correct him.
  try {
    // If the producer's exit aborts, the farm's exit is skipped as well. Only the silent abort is
    // absorbed; a database error still leaves FormShow.
    DBEditPecuaristaExit();
    DBEditPropriedadeExit();
  } catch (const zelta::SilentAbort&) {
  }
  // A new receipt takes the order's carrier without its name; the clerk sees whose it is.
  if (MainTable && MainTable->editing() && !codigoVazio(campo(QStringLiteral("Transportadora"))) &&
      campo(QStringLiteral("Razão Social")).asString().trimmed().isEmpty()) {
    const QVariant razao = zelta::data::BuscaValor(QStringLiteral("ZELTA_VEN.TRANSPORTADORA"), QStringLiteral("razao_social"),
                                                   QStringLiteral("sequencial_transportadora"), QString(),
                                                   campo(QStringLiteral("Transportadora")).value());
    if (!razao.isNull()) campo(QStringLiteral("Razão Social")).setAsString(razao.toString());
  }

  // 7. Another supplier than the order's.
  const bool permiteOutro = zelta::data::BuscaConfig(QStringLiteral("permite_pecuarista_nulo_oc")).toDouble() == 1;
  DBCheckBoxFornecedor->setVisible(permiteOutro && !loteFechado());

  // 8, 9. The scale and the moment the window was shown.
  configuraBalanca();
  // The time comes from the server, so a wrong workstation clock does not affect it.
  Data = zelta::data::DataHoraServidor();

  // 10. The plate as the company's country writes it.
  {
    Query pais(MainTable->database());
    pais.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_pais.sql"));
    pais.open();
    // An empty result, or a value other than 55, selects the second mask.
    const bool brasil = !pais.isEmpty() && pais.field(0).asFloat() == 55;
    AdrockDBMaskEdit1->setEditMask(brasil ? QStringLiteral("LLL 0A00") : QStringLiteral("LLL 000"));
  }

  // 11 – 14.
  motoristaEditavel(codigoVazio(campo(QStringLiteral("CODIGO_MOTORISTA"))));
  try {
    // Any value other than 1, null included, counts as the order's own supplier, and on a receipt
    // being edited that rewrites producer and farm. This runs before HabilitarEdicao, which sets
    // the check box again with the read-only state taken into account.
    AplicarFornecedorDiferente(campo(QStringLiteral("PECUARISTA_PRINCIPAL")).asInteger() == 1);
  } catch (const zelta::SilentAbort&) {
  }
  VerificarCarimboVeiculo();
  // The receipt's state as the server has it now: another workstation may have closed the order
  // after the receiving detail read it. A closed receipt is only looked at: nothing is saved when
  // the window closes, and the server would refuse it anyway.
  const zelta::db::Field& fechamento = campo(QStringLiteral("DATA_FECHAMENTO"));
  // A valid closing date settles the matter by itself, and the || then spares the server query.
  // Without one, any state other than Aberto makes the window read-only.
  somenteLeitura_ = !(fechamento.isNull() || !fechamento.asDateTime().isValid()) ||
      zelta::data::situacaoRecebimento(*MainTable->database(), ordem()) != zelta::data::SituacaoRecebimento::Aberto;
  HabilitarEdicao(!somenteLeitura_);
  if (somenteLeitura_) {
    NO_Insert = NO_Update = NO_Delete = true;
    for (QWidget* b : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava)}) b->setEnabled(false);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    DBDateEmissao->setEnabled(false);
    // Leaving here also keeps the lines below from enabling B_Novo and the issue date again on a
    // receipt that has no slaughter lot.
    return;
  }

  // 15.
  const bool semLote = !loteFechado();
  // A closed slaughter lot blocks new receipts and fixes the issue date, while the rest of an open
  // receipt stays editable.
  B_Novo->setEnabled(semLote);
  DBDateEmissao->setEnabled(semLote);
}

// The rights are read again each time the window is shown, but the warning appears once in the
// window's life, because semFuncionarioAvisado_ is not reset here.
void TF_RecebimentoGadoDetalheRecebimento::leFuncionario() {
  Q_Funcionario.close();
  Q_Funcionario.open();
  if (!Q_Funcionario.isEmpty() || semFuncionarioAvisado_) return;
  // Without an employee row every receiving right is refused: the user must know why.
  semFuncionarioAvisado_ = true;
  zelta::ui::dialogs().warning(
      tr("Atenção! O usuário %1 não está no Cadastro de Funcionários. Sem esse cadastro, receber espécie não "
         "negociada e informar peso manual não são permitidos. Verifique o Cadastro de Funcionários!")
          .arg(zelta::data::UsuarioAtual()));
}

// Binds the weighing to the tab and the scale procedure, then opens the row belonging to this
// receipt. The binding comes before the early returns, so a receipt without a code still replaces
// the previous binding and simply has no open row.
void TF_RecebimentoGadoDetalheRecebimento::abrePesagem() {
  Query* p = contexto.pesagem;
  DS_Pesagem.setDataSet(p);
  procedimento.parametros().pesagem = p;
  procedimento.parametros().destinoPlaca = MainTable;
  if (!p) return;
  zelta::db::Field& codigo = campo(QStringLiteral("Código Pesagem Gado"));
  // A new receipt reserves its weighing number before the query opens, so the receipt and the
  // parameter below carry the same number.
  if (codigoVazio(codigo) && MainTable->inserting())
    codigo.setAsId(zelta::data::ProximoSequencial(QStringLiteral("ZELTA_PEC.SQ_PESAGEM_GADO")));
  p->close();
  // An empty code reads every weighing of the order: a receipt without one has no weighing here
  // (the tab shows nothing and cannot weigh) rather than editing another truck's.
  if (codigoVazio(codigo)) return;
  p->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(campo(QStringLiteral("Número Ordem")).asId());
  p->paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsId(codigo.asId());
  p->open();
  // A new receipt gets a new weighing row, and so does one in edit state whose weighing is not
  // found. A receipt that is only being browsed gets neither insert nor edit.
  // procedimento.iniciar() comes last so that it starts on the row in its final state.
  if (MainTable->inserting() || (MainTable->editing() && p->isEmpty())) p->insert();
  else if (MainTable->editing()) p->edit();
  procedimento.iniciar();
}

void TF_RecebimentoGadoDetalheRecebimento::reabreItens() {
  Q_Item.close();
  Q_Item.paramByName(QStringLiteral("ID_RECEBIMENTO_GADO")).setAsId(campo(QStringLiteral("Número Recebimento")).asId());
  Q_Item.open();
}

void TF_RecebimentoGadoDetalheRecebimento::motoristaEditavel(bool editavel) {
  // The link and the edit control each hold a read-only flag, so both are set together. The colour
  // is taken from the window's palette, not the field's own, so making the field editable again
  // restores the normal background.
  edtNomeMotorista->link->readOnly = !editavel;
  edtNomeMotorista->setReadOnly(!editavel);
  QPalette p = edtNomeMotorista->palette();
  p.setColor(QPalette::Base, editavel ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
  edtNomeMotorista->setPalette(p);
}

// --- editable state ------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimento::AplicarFornecedorDiferente(bool checked) {
  // Checked means the clerk names the supplier, so the producer panel opens and the fields keep
  // their values. Unchecked closes it and, on a receipt in edit state, puts back the supplier the
  // order gives.
  zelta::data::HabilitaControles(pnlPecuarista, checked);
  if (!checked && editandoRecebimento()) {
    const zelta::Id propriedadeReceb =
        zelta::db::toId(valorOrdem("ID_PROPRIEDADE_RURAL_RECEB"), QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"));
    // Producer and farm are taken as a pair from one source. If the order names a receiving farm,
    // both come from its RECEB columns; if that farm is 0 or missing, both come from the receipt's
    // own OC columns. Mixing the two could join a producer to someone else's farm.
    if (propriedadeReceb != 0) {
      campo(QStringLiteral("Código Pecuarista")).setValue(valorOrdem("CODIGO_ENTIDADE_RECEB"));
      campo(QStringLiteral("Código Propriedade Rural")).setAsId(propriedadeReceb);
    } else {
      campo(QStringLiteral("Código Pecuarista")).setValue(campo(QStringLiteral("CODIGO_PECUARISTA_OC")).value());
      campo(QStringLiteral("Código Propriedade Rural")).setValue(campo(QStringLiteral("ID_PROPRIEDADE_RURAL_OC")).value());
    }
    // Assigning a field in code does not move the focus out of it, so the exit handlers are called
    // by hand to process the new codes. Either may abort, and a caller that must go on has to
    // catch that, as FormShow does.
    DBEditPecuaristaExit();
    DBEditPropriedadeExit();
  }
  // When the order names a receiving farm there is no choice to offer, so the box stays locked
  // even with the lot open.
  DBCheckBoxFornecedor->setEnabled(!loteFechado() && valorOrdem("ID_PROPRIEDADE_RURAL_RECEB").toDouble() == 0);
}

// Applies one editable state to the fields, buttons and items. It needs the weighing already
// opened or detached, since that decides whether the weights can be typed, and it overrides the
// check box state left by AplicarFornecedorDiferente.
void TF_RecebimentoGadoDetalheRecebimento::HabilitarEdicao(bool editable) {
  const QPalette base = palette();
  auto pinta = [&](QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, editable ? base.color(QPalette::Base) : base.color(QPalette::Button));
    w->setPalette(p);
  };
  DBDateEmissao->setReadOnly(!editable);
  DBDateEmissao->link->readOnly = !editable;
  pinta(DBDateEmissao);
  DBCheckBoxFornecedor->setEnabled(editable && !loteFechado() && valorOrdem("ID_PROPRIEDADE_RURAL_RECEB").toDouble() == 0);

  // The truck's weights need a weighing row of this receipt.
  const bool temPesagem = DS_Pesagem.dataSet() && DS_Pesagem.dataSet()->active();
  struct Edicao {
    QWidget* w;
    bool pesagem;
  };
  const Edicao edits[] = {
      {DBEditPesagemGado, false}, {DBNumEdit1, true},     {DBDatePesoBruto, true},       {DBNumEdit2, true},
      {DBDateTara, true},         {cxDBMaskEdit2, false}, {DBEditTransportadora, false}, {edtNomeMotorista, false},
      {AdrockDBMaskEdit1, false}, {DBEditUFPlaca, false}, {DBNumEdit4, false},           {DBEditMeioTransporte, false},
      {DBDateEmbarque, false},    {DBDateChegada, false}, {cxDBMaskEdit1, false},        {DBEditMinuta, false}};
  for (const Edicao& e : edits) {
    const bool pode = editable && (!e.pesagem || temPesagem);
    // Both levels are locked where they exist: the link for any data-bound control, and the
    // control itself when it is a QLineEdit.
    if (auto* link = zelta::ui::FieldDataLink::of(e.w)) link->readOnly = !pode;
    if (auto* l = qobject_cast<QLineEdit*>(e.w)) l->setReadOnly(!pode);
    pinta(e.w);
  }
  DBMemo1->setReadOnly(!editable);
  DBMemo1->link->readOnly = !editable;
  pinta(DBMemo1);
  for (QWidget* b : {static_cast<QWidget*>(b_PesoBruto), static_cast<QWidget*>(b_Tara), static_cast<QWidget*>(b_Pesagem)})
    b->setEnabled(editable && temPesagem);
  for (QWidget* b : {SpeedButton_Transportadora, SpeedButton_Motorista, SpeedButton_Frota, SpeedButton_PesagemGado})
    b->setEnabled(editable);
  // The driver's name stays read-only while a registered driver fills it.
  if (editable && !codigoVazio(campo(QStringLiteral("CODIGO_MOTORISTA")))) motoristaEditavel(false);
  // Items are stricter than the receipt: a closed slaughter lot locks them even while the
  // transport data can still be changed.
  itensEditaveis_ = editable && !loteFechado();
  habilitaBotoesItem();
}

// Runs on every change of the item data set as well as from HabilitarEdicao, so it reads only
// stored state and the query's rows.
void TF_RecebimentoGadoDetalheRecebimento::habilitaBotoesItem() {
  // Altering (also to look at an item on a closed receipt) and deleting need an item.
  const bool temItem = Q_Item.hasRows();
  b_IncluiItem->setEnabled(itensEditaveis_);
  b_AlteraItem->setEnabled(temItem);
  b_ExcluiItem->setEnabled(itensEditaveis_ && temItem);
}

void TF_RecebimentoGadoDetalheRecebimento::B_NovoClick() {
  TCF_RecebimentoGadoDetalheRecebimento::B_NovoClick();
  // With the weighing tab hidden, entry of the new receipt starts on the transport page. The flag
  // keeps this move from running the tab handler, as if the user had not changed pages.
  if (!PageControlPrincipal->isTabVisible(PageControlPrincipal->indexOf(TabSheet_Pesagem))) {
    mostrando_ = true;
    PageControlPrincipal->setCurrentWidget(TabSheet_Transporte);
    mostrando_ = false;
  }
}

QWidget* TF_RecebimentoGadoDetalheRecebimento::controle(Campo campo) const {
  switch (campo) {
    case Campo::Pecuarista: return DBEditPecuarista;
    case Campo::Propriedade: return DBEditPropriedade;
    case Campo::Emissao: return DBDateEmissao;
    case Campo::Embarque: return DBDateEmbarque;
    case Campo::Chegada: return DBDateChegada;
  }
  return nullptr;
}

QDateTime TF_RecebimentoGadoDetalheRecebimento::dataDigitada(Campo campo) const {
  // Reads the control, not the field, so a date typed but not yet written to the row is seen. A
  // Campo whose control is not a DateEdit yields an invalid QDateTime, which callers can test with
  // isValid().
  auto* data = qobject_cast<zelta::ui::DateEdit*>(controle(campo));
  return data ? data->dateTime() : QDateTime();
}

void TF_RecebimentoGadoDetalheRecebimento::focaCampo(Campo campo) const {
  QWidget* w = controle(campo);
  // Qt reports a control on a tab page that is not showing as not visible, so the focus then stays
  // where it is; this does not switch tabs.
  if (w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

// The answer comes from the control on screen, which FormShow shows only when weighings are
// linked; it is also false while the window itself is hidden.
bool TF_RecebimentoGadoDetalheRecebimento::mostraTempoViagem() const { return cxDBMaskEdit2->isVisible(); }

void TF_RecebimentoGadoDetalheRecebimento::FormClose() {
  TCF_RecebimentoGadoDetalheRecebimento::FormClose();
  // The receiving detail lists what the database holds now.
  if (MainTable) {
    // An edit still open is cancelled before the refresh, so values typed and not saved do not
    // stay in the list the receiving detail shares.
    if (MainTable->editing()) MainTable->cancel();
    zelta::guarded([this] { MainTable->refresh(); });
  }
  if (arquivo_balancao.isNull()) leitura->fechar();
}

void TF_RecebimentoGadoDetalheRecebimento::gravaRecebimento() {
  Grava();
  // The truck weighing was stored with the receipt: it is no longer pending.
  Query* p = contexto.pesagem;
  // An exception in Grava skips this, so the weighing stays pending for another attempt. An open
  // transaction also leaves it pending, because the rows could still be rolled back after the
  // cache had forgotten them.
  if (p && p->active() && p->updatesPending() && !p->database()->inTransaction()) p->commitUpdates();
  MainTable->edit();
  // The window stays open after saving, so receipt and weighing both return to edit state. The
  // weighing does so only if it is the one bound to this window; with linked weighings DS_Pesagem
  // has no data set and the row is left alone.
  if (p && p->hasRows() && !p->editing() && DS_Pesagem.dataSet() == p) p->edit();
}

}  // namespace zelta::truck_receipt
