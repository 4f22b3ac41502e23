/*
 * Runs the window that weighs the cattle of one receipt item group by group, from the scale or by
 * hand, and lets the last weighing be reversed. Scale readings reach exibirLeitura, which puts a
 * stable net weight in the weight edit; b_confirmaClick checks it and IncluirPesagem posts it as a
 * row. The dataset hooks set in the constructor then carry a post to gravarPesagens, which writes
 * the row and the item's head count in one transaction. Reading numbers and the last confirmed
 * weight are shared between display and confirmation, so that one reading is not stored twice.
 * FormShow must run first, because it loads the item, the limits and the scale settings.
 */
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.h"

#include <cmath>
#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QEvent>

#include "data/ordem_em_uso.h"
#include "data/recebimento_fechado.h"
#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/db/db_error.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/weight_display.h"
#include "scale/pesagem.h"
#include "scale/pesagem_bruto_tara.h"
#include "scale/porta_balanca.h"
#include "truck_receipt/especie_raca.h"

namespace zelta::truck_receipt {

using zelta::db::Database;
using zelta::db::Query;

namespace {

// Start of the resource path of this window's SQL texts; consulta() adds the query name and
// ".sql", so a query called "local" is read from the path ending in "pesagem_local.sql".
const QString kPrefixo = QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_pesagem_");

// The messages are kept as raw literals that are only marked for translation. The text is
// translated when tr() is called at the point of use, so the context written here has to match the
// class name.
const char* const kPesoNaoInformado =
    QT_TRANSLATE_NOOP("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem", "Peso não informado!");
const char* const kSemPesagem =
    QT_TRANSLATE_NOOP("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem", "Não existe pesagem a estornar!");
const char* const kEscalaAbate =
    QT_TRANSLATE_NOOP("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem",
                      "A pesagem não pode ser estornada! Este lote já foi alocado na escala de abate");
const char* const kLiberados = QT_TRANSLATE_NOOP("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem",
                                                 "A pesagem não pode ser estornada. Lotes já liberados para o faturamento");
// The reversal found the item's weighings other than the window showed them.
QString naoEhMaisUltima(zelta::Id mostrada, zelta::Id ultima) {
  // A free function has no tr(), so the class context is spelled out. The first arg() fills %1
  // with the weighing on show and the second fills %2 with the newer one, so their order matters.
  return QCoreApplication::translate(
             "zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem",
             "A pesagem %1 não pode ser estornada! A pesagem %2 do item foi registrada depois dela em outra "
             "estação. As pesagens foram lidas novamente: confira antes de estornar.")
      .arg(mostrada)
      .arg(ultima);
}
QString jaEstornada(zelta::Id mostrada) {
  return QCoreApplication::translate("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem",
                                     "A pesagem %1 não pode ser estornada! Ela já foi estornada em outra estação. As pesagens "
                                     "foram lidas novamente: confira antes de estornar.")
      .arg(mostrada);
}
// Turns a key held in a QVariant into an Id so that two keys can be compared as numbers. Callers
// test for null before they call it.
zelta::Id pesagemDe(const QVariant& v) { return zelta::db::toId(v, QStringLiteral("ID_LOTE_ABATE_PESAGEM")); }
const char* const kPesoNegativo =
    QT_TRANSLATE_NOOP("zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem",
                      "Peso líquido negativo! O peso do grupo não pode ser menor que zero: confira a tara informada.");

QColor corEstavel() { return QColor(0, 255, 0); }  // lime
QColor corInstavel() { return QColor(255, 255, 0); }
QColor corSemComunicacao() { return zelta::scale::LeituraBalanca::corSemComunicacao(); }

// Gives back a query with its SQL loaded but not yet run: the caller sets the parameters and then
// calls open() or execSql(). The caller owns it, so it ends with the caller's scope.
std::unique_ptr<Query> consulta(Database* db, const QString& nome) {
  auto q = std::make_unique<Query>(db);
  q->loadSql(kPrefixo + nome + QStringLiteral(".sql"));
  return q;
}

// A refusal found inside the writing transaction: told to the user once it is rolled back, so
// that no message box waits while rows are locked.
struct Recusa : std::exception {
  explicit Recusa(QString m) : mensagem(std::move(m)) {}
  QString mensagem;
};

// Runs `trabalho` as one unit of the connection (its own transaction, or a savepoint of the
// caller's); any error undoes it before the connection is used for anything else.
void emTransacao(Database& db, const std::function<void()>& trabalho) {
  // The work is passed as a function so that an exception leaving it is what undoes the unit.
  // Messages to the user and changes to what is displayed therefore belong after this call, not
  // inside `trabalho`.
  zelta::data::esperandoOrdem([&] {
    db.atomically([&] {
      // Another workstation holding the item or the order's lots is waited for, not forever.
      db.limitLockWait();
      // Runs after the wait limit is set, so that the first lock taken by the work is already
      // covered by it.
      trabalho();
    });
  });
}

bool mesmoValor(double a, double b) { return std::fabs(a - b) < 1e-9; }

}  // namespace

// Wires the datasets, grids, buttons and shortcuts once. No item is read here, since MainTable may
// not be set yet; the handlers look it up when they run.
TF_RecebimentoGadoDetalheRecebimentoPesagem::TF_RecebimentoGadoDetalheRecebimentoPesagem(QWidget* parent)
    : TCF_RecebimentoGadoDetalheRecebimentoPesagem(parent) {
  leitura->visor = nullptr;  // the window shows gross, tare and net itself
  // The handler goes through guarded because Qt does not support exceptions that leave a slot.
  connect(leitura, &zelta::scale::LeituraBalanca::leituraExibida, this,
          [this](double peso, bool estavel) { zelta::guarded([&] { exibirLeitura(peso, estavel); }); });
  connect(leitura, &zelta::scale::LeituraBalanca::semLeitura, this, [this] { limparLeitura(true); });

  // The key is taken once per opening, so a weighing added later by another station does not
  // change it. That difference is what the reversal looks for.
  Q_Pesagem.afterOpen = [this](Query& q) {
    // Newest first: the first row is the last weighing the user sees.
    ultimaMostrada_ = q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM")).value();
    HabilitarEspecie();
  };
  // A new row gets its key from the sequence and its link to the item at the moment of insertion,
  // before IncluirPesagem fills in the rest.
  Q_Pesagem.afterInsert = [this](Query& q) {
    q.fieldByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM"))
        .setAsId(zelta::data::ProximoSequencial(QStringLiteral("zelta_pec.sq_lote_abate_pesagem")));
    q.fieldByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  };
  // A post runs through two hooks: beforePost may still refuse the row by aborting, and afterPost
  // sends it to the database. Code that posts therefore needs no write call of its own.
  Q_Pesagem.beforePost = [this](Query&) { Q_PesagemBeforePost(); };
  Q_Pesagem.afterPost = [this](Query&) { gravarPesagens(); };
  // During a reversal the delete must not be written from here, because EstornarUltimaPesagem
  // writes it itself together with checks made under lock. The flag estornando_ keeps this hook
  // quiet meanwhile.
  Q_Pesagem.afterDelete = [this](Query&) {
    if (!estornando_) gravarPesagens();
  };
  Q_Pesagem.afterScroll = [this](Query&) { reabrirCurral(); };

  // The allocation is made elsewhere: rows are neither added nor removed here.
  Q_LoteAbateCurral.beforeInsert = [](Query&) { zelta::Abort(); };
  Q_LoteAbateCurral.beforeDelete = [](Query&) { zelta::Abort(); };
  Q_LoteAbateCurral.afterPost = [this](Query&) { gravarCurral(); };

  // Saving the item: its head count is the heads of its stored weighings whenever it has any,
  // whatever another workstation's weighings did to the row meanwhile.
  OnCommit = [this](bool excluindo) {
    if (excluindo || !MainTable) return;
    auto q = consulta(MainTable->database(), QStringLiteral("grava_quantidade_pesada"));
    q->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
    q->execSql();
  };

  // Only heads and weight can be typed in this grid. Whether a changed weight is accepted is
  // decided later, in Q_PesagemBeforePost.
  GridPesagens->CanEditCell = [](int, const zelta::ui::DBGridColumn& c) {
    return c.FieldName == QLatin1String("QUANTIDADE") || c.FieldName == QLatin1String("PESO");
  };
  GridAlocacao->CanEditCell = [](int, const zelta::ui::DBGridColumn& c) {
    return c.FieldName == QLatin1String("OBSERVACAO") || c.FieldName == QLatin1String("RASTREADO") ||
        c.FieldName == QLatin1String("SITUACAO");
  };
  // A changed cell is stored as soon as it is left.
  connect(GridPesagens->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    zelta::guarded([this] {
      if (Q_Pesagem.editing()) Q_Pesagem.post();
    });
  });
  connect(GridAlocacao->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    zelta::guarded([this] {
      if (Q_LoteAbateCurral.editing()) Q_LoteAbateCurral.post();
    });
  });

  zelta::ui::onClicked(b_confirma, [this] { b_confirmaClick(); });
  zelta::ui::onClicked(SpeedButtonEstornaUltimaPesagem, [this] { SpeedButtonEstornaUltimaPesagemClick(); });
  zelta::ui::onClicked(btnAlterar, [this] { btnAlterarClick(); });
  zelta::ui::onClicked(b_Configuracao, [this] { b_ConfiguracaoClick(); });
  zelta::ui::onClicked(b_especie, [this] { b_especieClick(); });
  zelta::ui::onClicked(b_raca, [this] { b_racaClick(); });
  zelta::ui::bindSearchKey(DBEditEspecie, b_especie);
  zelta::ui::bindSearchKey(DBEditRaca, b_raca);
  DBEditEspecie->link->OnExit = [this](QWidget*) { DBEditEspecieExit(); };
  DBEditRaca->link->OnExit = [this](QWidget*) { DBEditRacaExit(); };
  connect(CheckBoxManual, &QCheckBox::toggled, this, [this] { aplicarManual(); });
  // The filter is how the window learns that the tare edit lost focus; see eventFilter.
  NumEditTara->installEventFilter(this);

  // "Sair" stores a weighing being changed (weighings are stored one by one); the item itself is
  // left as every window leaves a record: the close asks whether to save it, and "Não" leaves it
  // unsaved, also when its save would be refused (a species not on the order).
  disconnect(B_Sair, &QAbstractButton::clicked, this, nullptr);
  zelta::ui::onClicked(B_Sair, [this] {
    // If the post is refused, the exception leaves the handler before close(), and the window
    // stays open with the refused weighing still to be dealt with.
    if (Q_Pesagem.editing() && !somenteLeitura_) Q_Pesagem.post();
    close();
  });
  // "Altera Item da Pesagem" needs a weighing that is not being changed already.
  connect(&DS_Pesagem, &zelta::ui::DataSource::stateChanged, this, [this] { habilitarAlteracao(); });
  connect(&DS_Pesagem, &zelta::ui::DataSource::dataSetChanged, this, [this] { habilitarAlteracao(); });
  teclas();
}

// FormClose also closes the reading; doing it here covers a window destroyed without having been
// closed.
TF_RecebimentoGadoDetalheRecebimentoPesagem::~TF_RecebimentoGadoDetalheRecebimentoPesagem() { leitura->fechar(); }

void TF_RecebimentoGadoDetalheRecebimentoPesagem::teclas() {
  // Builds a shortcut that works wherever the focus is inside the window and runs its action under
  // guarded. The action is returned so that those which must be switched on and off later can be
  // kept in a member.
  auto tecla = [this](const char* nome, Qt::Key key, std::function<void()> acao) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [acao = std::move(acao)] { zelta::guarded(acao); });
    addAction(a);
    return a;
  };
  // The key presses the button instead of calling the handler, so a disabled b_confirma also stops
  // F5: click() does nothing on a disabled button.
  zelta::ui::followButton(tecla("TeclaF5", Qt::Key_F5, [this] { b_confirma->click(); }), b_confirma);
  // F6 types the weight: only while weighing by hand.
  teclaF6_ = tecla("TeclaF6", Qt::Key_F6, [this] {
    if (!manual()) return;
    NumEditPeso->selectAll();
    NumEditPeso->setFocus(Qt::ShortcutFocusReason);
  });
  teclaF6_->setEnabled(manual());
  tecla("TeclaF7", Qt::Key_F7, [this] {
    NumEditQuantidade->selectAll();
    NumEditQuantidade->setFocus(Qt::ShortcutFocusReason);
  });
  // The tare is locked until this key opens it, and eventFilter locks it again when the focus
  // leaves. A tare is thus not changed by accident while groups are weighed.
  teclaF8_ = tecla("TeclaF8", Qt::Key_F8, [this] {
    editavel(NumEditTara, true);
    NumEditTara->selectAll();
    NumEditTara->setFocus(Qt::ShortcutFocusReason);
  });
  tecla("TeclaF9", Qt::Key_F9, [this] {
    NumEditLocal->selectAll();
    NumEditLocal->setFocus(Qt::ShortcutFocusReason);
  });
}

bool TF_RecebimentoGadoDetalheRecebimentoPesagem::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NumEditTara && event->type() == QEvent::FocusOut) {
    editavel(NumEditTara, false);
    // A stable weight on show is net of the tare now typed.
    if (leituraNoPeso_ && !manual()) zelta::guarded([this] { exibirLeitura(pesoLido_, true); });
  }
  // The event is passed on and not swallowed, so the edit still does its own work on losing focus.
  return TCF_RecebimentoGadoDetalheRecebimentoPesagem::eventFilter(watched, event);
}

// Gives 0 while the window has no item table, so queries can be given a parameter in that state
// too.
zelta::Id TF_RecebimentoGadoDetalheRecebimentoPesagem::idItem() const {
  return MainTable ? MainTable->fieldByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).asId() : 0;
}

// --- showing -------------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoPesagem::FormShow() {
  TCF_RecebimentoGadoDetalheRecebimentoPesagem::FormShow();
  if (!MainTable) return;
  DS_Item.setDataSet(MainTable);
  NumEditLocal->setNull();
  reabrirPesagens();
  reabrirCurral();

  auto local = consulta(MainTable->database(), QStringLiteral("local"));
  local->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
      .setValue(MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).value());
  local->open();
  const QString texto =
      local->isEmpty() ? QString() : local->fieldByName(QStringLiteral("LOCAL_RECEBIMENTO_ANIMAIS")).asString().trimmed();
  // The order may name its own kind of receiving place. The label and both grid columns then take
  // that name; with an empty text they keep the captions they have.
  if (!texto.isEmpty()) {
    Label_Local->setText(texto + QStringLiteral("(F9)"));
    for (zelta::ui::DBGrid* g : {GridPesagens, GridAlocacao}) {
      g->columnByField(QStringLiteral("NUMERO_CURRAL"))->Title = texto;
      g->refreshColumns();
    }
  }

  auto faixa = consulta(MainTable->database(), QStringLiteral("faixa_peso_cabeca"));
  faixa->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
      .setValue(MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).value());
  faixa->open();
  // Without a stored range both limits become 0, and a maximum of 0 switches off the question in
  // confirmaPesoPorCabeca.
  pesoMinimoCabeca_ = faixa->isEmpty() ? 0 : faixa->fieldByName(QStringLiteral("PESO_MINIMO_CABECA")).asFloat();
  pesoMaximoCabeca_ = faixa->isEmpty() ? 0 : faixa->fieldByName(QStringLiteral("PESO_MAXIMO_CABECA")).asFloat();

  // A closed receipt (closed perhaps by another workstation after this one read it) is only looked
  // at: no weighing, reversal or change, no scale, nothing saved on the way out.
  motivoSomenteLeitura_ = zelta::data::mensagemSituacao(zelta::data::situacaoRecebimento(
      *MainTable->database(), MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asId()));
  // An empty message means the receipt is open. The text is kept because recusaSeSomenteLeitura
  // shows the same reason later.
  somenteLeitura_ = !motivoSomenteLeitura_.isEmpty();
  if (somenteLeitura_) {
    NO_Insert = NO_Update = NO_Delete = true;
    zelta::data::HabilitaControles(PnlItemRecebimento, false);
    for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(b_confirma),
                       static_cast<QWidget*>(SpeedButtonEstornaUltimaPesagem), static_cast<QWidget*>(btnAlterar),
                       static_cast<QWidget*>(b_Configuracao), static_cast<QWidget*>(CheckBoxManual)})
      w->setEnabled(false);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    teclaF6_->setEnabled(false);
    teclaF8_->setEnabled(false);
    for (zelta::ui::DBGrid* g : {GridPesagens, GridAlocacao}) g->setReadOnly(true);
    // Leaves before the permission check and the scale setup, so no reading can fill the weight
    // edit of a closed receipt.
    return;
  }
  // Undoes the read-only state that an earlier showing of this window may have left on the grids.
  for (zelta::ui::DBGrid* g : {GridPesagens, GridAlocacao}) g->setReadOnly(false);
  teclaF8_->setEnabled(true);
  habilitarAlteracao();

  // A new item starts with one head; mostrarQuantidadeItem replaces that with the real count once
  // a weighing is stored.
  if (MainTable->inserting()) MainTable->fieldByName(QStringLiteral("Quantidade")).setAsFloat(1);

  // Weighing by hand needs an employee record whose permission field equals 1. A missing context,
  // a missing employee or an empty result all leave it refused.
  bool permiteManual = false;
  if (contexto && contexto->funcionario && contexto->funcionario->hasRows())
    permiteManual = contexto->funcionario->fieldByName(QStringLiteral("permite_pesomanual_recebimento")).asInteger() == 1;
  CheckBoxManual->setChecked(false);
  CheckBoxManual->setEnabled(permiteManual);
  // Called directly because toggled is not emitted when the box was already unchecked, and the
  // edit and F6 must be set in that case too.
  aplicarManual();
  editavel(NumEditTara, false);

  // A station without peripheral settings gets default ones, so the code below can read p_ without
  // testing the context again.
  p_ = contexto && contexto->periferico ? *contexto->periferico : zelta::scale::TParametrizacaoPeriferico{};
  leitura->validadeMs = zelta::scale::validadeLeituraConfigurada();
  // Reading number 0 stands for "none". What was taken or confirmed during an earlier showing must
  // not hold back the first group of this one.
  leituraTomada_ = 0;
  aguardandoNovoGrupo_ = false;
  limparLeitura(false);
  if (p_.Parametrizado) {
    pnlVisorPesagem->show();
    ConfigurarBalanca();
    AbrirConexaoBalanca();
  } else {
    b_Configuracao->setEnabled(false);
    zelta::ui::dialogs().warning(
        QStringLiteral("Atenção! Balança não parametrizada, verifique as Parametrizações da Estação em Parâmetros da Produção!"));
    Label_pesagem_desativada->setText(tr("Pesagem desativada. Balança não parametrizada."));
    Label_pesagem_desativada->setMinimumWidth(pnlVisorPesagem->width() / 2);
  }
}

// The query is closed first so that it runs again with the current item. Opening it fires
// afterOpen, which also renews the remembered last weighing and the state of the species edit.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::reabrirPesagens() {
  Q_Pesagem.close();
  Q_Pesagem.paramByName(QStringLiteral("id_item_recebimento_gado")).setAsId(idItem());
  Q_Pesagem.open();
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::reabrirCurral() {
  Q_LoteAbateCurral.close();
  Q_LoteAbateCurral.paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  Q_LoteAbateCurral.open();
}

// Switches between typed and scale weights. The weight edit can be typed in only in manual mode,
// and F6 follows it except on a closed receipt.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::aplicarManual() {
  editavel(NumEditPeso, manual());
  if (teclaF6_) teclaF6_->setEnabled(manual() && !somenteLeitura_);
  // A weight typed while manual is never confirmed as the scale's.
  if (!manual()) limparLeitura(false);
}

// The species can be changed only while the item has no weighings. This runs after each opening of
// the list and after each successful write, so the first stored group locks it and the removal of
// the last one frees it.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::HabilitarEspecie() {
  const bool semPesagens = !Q_Pesagem.hasRows();
  DBEditEspecie->setEnabled(semPesagens);
  b_especie->setEnabled(semPesagens);
}

// --- the scale -----------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoPesagem::ConfigurarBalanca() { leitura->configurar(p_); }

void TF_RecebimentoGadoDetalheRecebimentoPesagem::AbrirConexaoBalanca() {
  if (p_.TerminalSemPortaSerial == 1 && p_.balancaComunicacao != QLatin1String("I")) {
    Label_pesagem_desativada->setText(tr("Pesagem desativada. Terminal sem porta serial."));
    b_Configuracao->setEnabled(false);
    return;
  }
  Label_pesagem_desativada->clear();
  b_Configuracao->setEnabled(true);
  // The truck receipt may be holding the serial port, and a port can normally be open in one place
  // at a time. It has to be released before leitura tries to open it.
  if (p_.balancaComunicacao == QLatin1String("S")) assumirPortaDoRecebimento();
  leitura->abrir(*Q_Pesagem.database(), p_, false, false);
  if (p_.balancaComunicacao == QLatin1String("I")) b_Configuracao->setEnabled(false);
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::assumirPortaDoRecebimento() {
  zelta::scale::LeituraBalanca* recebimento = contexto ? contexto->balancaRecebimento : nullptr;
  // There is nothing to take over without a receipt scale, when it is this window's own reader, or
  // when its port is not connected.
  if (!recebimento || recebimento == leitura || !recebimento->ComPort->connected()) return;
  // The truck receipt's settings are kept where the port is set up from; it reopens the port
  // itself once this window is closed.
  zelta::scale::gravarConfiguracaoPorta(recebimento->ComPort, QString(), QStringLiteral("PORT.INI"));
  // The settings are already saved at this point. Bytes still waiting are thrown away and the port
  // is then released for this window.
  recebimento->ComPort->clearBuffers();
  recebimento->fechar();
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::TrataLeituraBalanca(const QString& texto) {
  leitura->TrataLeituraBalanca(texto);
}

QString TF_RecebimentoGadoDetalheRecebimentoPesagem::formataPeso(double peso) const {
  // The station's mask comes first. When it yields no text, the weight is shown with up to three
  // decimals, so 1234.5 shows one decimal and 1234 shows none.
  if (const auto t = zelta::scale::formatarPeso(p_.MascaraStringPeso, peso)) return *t;
  return zelta::formatFloat(QStringLiteral("#,##0.###"), peso);
}

// Shows one reading and decides whether it may be confirmed. pesoLido_ keeps the gross weight, the
// weight edit gets the net, and leituraNoPeso_ remembers which reading the edit was filled from.
// In manual mode it leaves at once, so a typed weight is not overwritten.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::exibirLeitura(double peso, bool estavel) {
  if (!p_.Parametrizado || p_.TerminalSemPortaSerial == 1 || manual()) return;
  const double tara = NumEditTara->value();
  const bool rotinaGenerica = p_.TipoRotinaBalanca == QLatin1String("G");
  const bool sobrecarga = leitura->sobrecarga();
  // An overload text takes precedence over a number. Otherwise routine "G" shows the weight
  // formatted here, and the other routines show the text their own reading produced.
  pnlVisorPesagem->showReading({true, peso, estavel, sobrecarga,
                                sobrecarga           ? zelta::scale::LeituraBalanca::textoSobrecarga()
                                    : rotinaGenerica ? formataPeso(peso)
                                                     : leitura->Pesagem.PesoTela});
  LblPesoLiquido->setText(formataPeso(peso - tara));
  LblTara->setText(formataPeso(tara));
  // Cleared before the decision, so that an unstable or repeated reading does not leave the
  // previous weight ready to be confirmed.
  NumEditPeso->setValue(0);
  leituraNoPeso_ = 0;

  // A group confirmed stays on the scale until it is led off: the same stable weight is not
  // offered again until the scale moved or shows another weight.
  const zelta::scale::LeituraBalanca::Verificacao v = leitura->pesoParaRegistro();
  const bool estavelAgora = estavel && v.aceita;
  // Say 8000 was just confirmed. A further stable 8000 keeps the wait and is not offered; an
  // unstable reading ends it, and so does a stable 8020, which can then be accepted in this same
  // pass.
  if (aguardandoNovoGrupo_ && (!estavelAgora || !mesmoValor(v.peso, pesoConfirmado_))) aguardandoNovoGrupo_ = false;
  // Besides being stable and not waiting, the reading must differ in number from the one already
  // stored, which stops the same reading from being used twice even after the wait has ended.
  const bool aceita = estavelAgora && !aguardandoNovoGrupo_ && v.leitura != leituraTomada_;

  if (aceita) {
    leituraNoPeso_ = v.leitura;
    pesoLido_ = v.peso;
    // The edit holds the net weight: 8000 on the scale with a tare of 500 gives 7500. This is the
    // value IncluirPesagem stores in PESO, with the tare in its own field.
    NumEditPeso->setValue(v.peso - tara);
    for (QLabel* l : {LblPesoBruto, LblTara, LblPesoLiquido}) pintaVisor(l, corEstavel());
    LedConfirma->setChecked(true);
    // Bytes that queued up on the port are dropped once a weight has been accepted.
    if (ComPortBalanca->connected()) ComPortBalanca->clearBuffers();
  } else {
    for (QLabel* l : {LblPesoBruto, LblTara, LblPesoLiquido}) pintaVisor(l, corInstavel());
    LedConfirma->setChecked(false);
  }
}

// Withdraws the current reading so that b_confirmaClick can no longer accept it. A weight typed by
// hand stays in the edit. The parameter tells lost communication, with its own colour and text,
// from a plain reset.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::limparLeitura(bool semComunicacao) {
  leituraNoPeso_ = 0;
  LedConfirma->setChecked(false);
  if (!manual()) NumEditPeso->setValue(0);
  for (QLabel* l : {LblPesoBruto, LblTara, LblPesoLiquido}) pintaVisor(l, semComunicacao ? corSemComunicacao() : corInstavel());
  if (semComunicacao && p_.Parametrizado)
    pnlVisorPesagem->showReading({false, 0, false, false, zelta::scale::LeituraBalanca::textoSemComunicacao()});
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::b_ConfiguracaoClick() {
  if (!b_Configuracao->isEnabled()) return;
  leitura->configurarPorta(true);
}

// --- weighings -----------------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoPesagem::recusaSeSomenteLeitura() const {
  if (!somenteLeitura_) return;
  zelta::ui::dialogs().warning(motivoSomenteLeitura_);
  zelta::Abort();
}

// Stores the group on the scale or the typed weight. All checks come before the first write, and
// both success and failure end with the lists reloaded and the focus on the head count, ready for
// the next group.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::b_confirmaClick() {
  recusaSeSomenteLeitura();
  try {
    // Zero is tested before the negative case because it has two causes: no weight at all, or a
    // scale state with its own explanation.
    if (NumEditPeso->value() == 0) {
      // A scale over range or below zero has no weight to take, and the user is told which.
      const zelta::scale::LeituraBalanca::Verificacao v = leitura->pesoParaRegistro();
      zelta::ui::dialogs().warning(!manual() && v.pesoInvalido ? v.motivo : tr(kPesoNaoInformado));
      zelta::Abort();
    }
    if (NumEditPeso->value() < 0) {
      zelta::ui::dialogs().warning(tr(kPesoNegativo));
      zelta::Abort();
    }
    if (!manual()) {
      // Only the stable reading the weight edit was filled from, still the newest and recent.
      const zelta::scale::LeituraBalanca::Verificacao v = leitura->pesoParaRegistro();
      // Suppose the edit was filled from reading 41 and the scale has since produced 42: the
      // numbers differ, so the weight on show is out of date and is refused. A reading number of
      // 0, or one already stored, is refused as well.
      if (!v.aceita || leituraNoPeso_ == 0 || v.leitura != leituraNoPeso_ || v.leitura == leituraTomada_) {
        limparLeitura(false);
        zelta::ui::dialogs().warning(tr(kPesoNaoInformado));
        zelta::Abort();
      }
    }
    if (NumEditQuantidade->value() == 0) {
      zelta::ui::dialogs().warning(tr("Quantidade não informada!"));
      zelta::Abort();
    }
    if (!confirmaPesoPorCabeca(NumEditPeso->value(), NumEditQuantidade->value())) zelta::Abort();
    // A weighing refers to its item by key, so a new item is saved before its first weighing is
    // written. Altera follows so that the item can go on being changed.
    if (MainTable->inserting()) {
      Grava();
      Altera();
    }
    // Copied before the insertion, since leituraNoPeso_ is shared with the display code. In manual
    // mode it is 0, and the marks that guard scale readings are then left as they were.
    const quint64 leituraUsada = manual() ? 0 : leituraNoPeso_;
    IncluirPesagem();
    if (leituraUsada) {
      leituraTomada_ = leituraUsada;
      pesoConfirmado_ = pesoLido_;
      aguardandoNovoGrupo_ = true;
    }
    limparLeitura(false);
    // limparLeitura does not touch a typed weight, so it is cleared here; otherwise a second press
    // would store the same weight again.
    if (manual()) NumEditPeso->setValue(0);
  } catch (...) {
    // The reload has its own guard so that an error in it cannot take the place of the one being
    // handled, which is thrown on below.
    zelta::guarded([this] {
      reabrirPesagens();
      reabrirCurral();
    });
    NumEditQuantidade->selectAll();
    NumEditQuantidade->setFocus(Qt::OtherFocusReason);
    throw;
  }
  reabrirPesagens();
  reabrirCurral();
  NumEditQuantidade->selectAll();
  NumEditQuantidade->setFocus(Qt::OtherFocusReason);
}

// Appends one row from the window's controls and posts it. The date comes from the server, so
// stations with differing clocks agree, and it is fetched before the row is opened.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::IncluirPesagem() {
  const QDateTime agora = zelta::data::DataHoraServidor();
  // "V" is kept when none of the three special kinds is checked.
  QString tipo = QStringLiteral("V");
  if (RadioButtonMortos->isChecked()) tipo = QStringLiteral("M");
  else if (RadioButtonRejeitados->isChecked()) tipo = QStringLiteral("R");
  else if (RadioButtonEmergencia->isChecked()) tipo = QStringLiteral("E");
  // A weighing still being changed in the grid is checked and written on its own before the new
  // row is added.
  if (Q_Pesagem.editing()) Q_Pesagem.post();
  Q_Pesagem.append();
  try {
    const auto local = NumEditLocal->valueOrNull();
    // An empty pen number is stored as null, which keeps "not given" apart from pen 0.
    Q_Pesagem.fieldByName(QStringLiteral("NUMERO_CURRAL")).setValue(local ? QVariant(*local) : QVariant());
    Q_Pesagem.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(NumEditQuantidade->value());
    Q_Pesagem.fieldByName(QStringLiteral("PESO")).setAsFloat(NumEditPeso->value());
    Q_Pesagem.fieldByName(QStringLiteral("TARA")).setAsFloat(NumEditTara->value());
    Q_Pesagem.fieldByName(QStringLiteral("MANUAL")).setAsInteger(manual() ? 1 : 0);
    Q_Pesagem.fieldByName(QStringLiteral("TIPO_PESAGEM")).setAsString(tipo);
    // Only the day is kept: the time part is set to midnight.
    Q_Pesagem.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    Q_Pesagem.fieldByName(QStringLiteral("USUARIO_CRIACAO")).setAsString(zelta::data::UsuarioAtual());
  } catch (...) {
    // Takes the half-filled row out of the list when a value cannot be assigned. The post stands
    // outside this block because gravarPesagens undoes its own failures.
    Q_Pesagem.cancel();
    throw;
  }
  Q_Pesagem.post();  // stored at once (afterPost)
}

// Returns true when the weighing may go on. With limits of 300 and 700, 9000 kg for 20 heads gives
// 450 and passes silently, while 9000 kg for 10 heads gives 900 and is put to the user. Both
// limits count as inside the range. Without heads or without a maximum there is no question, which
// also avoids dividing by zero.
bool TF_RecebimentoGadoDetalheRecebimentoPesagem::confirmaPesoPorCabeca(double peso, double quantidade) {
  if (!(quantidade > 0) || !(pesoMaximoCabeca_ > 0)) return true;
  const double porCabeca = peso / quantidade;
  if (porCabeca >= pesoMinimoCabeca_ && porCabeca <= pesoMaximoCabeca_) return true;
  const QString kg = QStringLiteral("#,##0");
  return zelta::ui::dialogs().confirm(
      tr("O peso por cabeça deste grupo (%1 kg: %2 kg para %3 cabeças) está fora da faixa de %4 a %5 kg. "
         "Confirma a pesagem?")
          .arg(zelta::formatFloat(kg, porCabeca), zelta::formatFloat(kg, peso), zelta::formatFloat(kg, quantidade),
               zelta::formatFloat(kg, pesoMinimoCabeca_), zelta::formatFloat(kg, pesoMaximoCabeca_)));
}

// Last check before a row is stored, for new and changed weighings alike. A refused change is
// cancelled, which brings back the old values, and the abort stops the post.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::Q_PesagemBeforePost() {
  if (Q_Pesagem.fieldByName(QStringLiteral("PESO")).asFloat() < 0) {
    zelta::ui::dialogs().warning(tr(kPesoNegativo));
    if (Q_Pesagem.state() == zelta::db::DataSetState::Edit) Q_Pesagem.cancel();
    zelta::Abort();
  }
  // The remaining checks compare against a stored row, which a new weighing does not have; its
  // weight per head was already put to the user in b_confirmaClick.
  if (Q_Pesagem.state() != zelta::db::DataSetState::Edit) return;
  const double peso = Q_Pesagem.fieldByName(QStringLiteral("PESO")).asFloat();
  const double quantidade = Q_Pesagem.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  // A weight the scale gave stays as it was stored: only the head count of it may change.
  auto gravado = consulta(Q_Pesagem.database(), QStringLiteral("peso_gravado"));
  gravado->paramByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM"))
      .setValue(Q_Pesagem.fieldByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM")).value());
  gravado->open();
  if (gravado->isEmpty()) return;  // removed meanwhile: the write says so
  if (gravado->fieldByName(QStringLiteral("MANUAL")).asInteger() == 0 &&
      !mesmoValor(gravado->fieldByName(QStringLiteral("PESO")).asFloat(), peso)) {
    zelta::ui::dialogs().warning(tr("Não é Possível Alterar o peso de uma Pesagem Automática. "));
    Q_Pesagem.cancel();
    zelta::Abort();
  }
  // A group changed in the grid (its heads, a typed weight) is questioned like a new one.
  const bool mudou = !mesmoValor(gravado->fieldByName(QStringLiteral("PESO")).asFloat(), peso) ||
      !mesmoValor(gravado->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), quantidade);
  if (mudou && !confirmaPesoPorCabeca(peso, quantidade)) {
    Q_Pesagem.cancel();
    zelta::Abort();
  }
}

// Updates the item's head count and reads back the result. It opens no transaction itself: both
// callers run it inside emTransacao, so the count and the weighings behind it are stored or undone
// together.
double TF_RecebimentoGadoDetalheRecebimentoPesagem::gravarQuantidadeItem() {
  Database* db = Q_Pesagem.database();
  auto atualiza = consulta(db, QStringLiteral("atualiza_quantidade_item"));
  atualiza->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  atualiza->execSql();
  auto soma = consulta(db, QStringLiteral("quantidade_item"));
  soma->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
  soma->open();
  return soma->fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
}

// Brings the item on screen in line with the database. A new item takes the value as an ordinary
// field change; for an existing one the value is already stored, so it is set as a stored value.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::mostrarQuantidadeItem(double quantidade) {
  if (!MainTable || !MainTable->hasRows()) return;
  if (MainTable->inserting()) MainTable->fieldByName(QStringLiteral("Quantidade")).setAsFloat(quantidade);
  else MainTable->setStoredValue(QStringLiteral("Quantidade"), quantidade);
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::AtualizarQuantidadeItem() {
  double quantidade = 0;
  emTransacao(*Q_Pesagem.database(), [&] { quantidade = gravarQuantidadeItem(); });
  // Reached only if the transaction went through, so the window does not show a count that was
  // undone.
  mostrarQuantidadeItem(quantidade);
}

// Writes the pending weighing changes of the item. The order matters: lock the item, run the
// caller's checks, apply the rows, then recount. `conferir` is optional and refuses by throwing,
// which undoes the whole unit before anything has been applied.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::gravarPesagens(const std::function<void()>& conferir) {
  Database& db = *Q_Pesagem.database();
  double quantidade = 0;
  try {
    emTransacao(db, [&] {
      // Weighings of one item are written one station at a time.
      auto item = consulta(&db, QStringLiteral("bloqueia_item"));
      item->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(idItem());
      item->open();
      if (conferir) conferir();
      Q_Pesagem.applyUpdates();
      quantidade = gravarQuantidadeItem();
    });
  } catch (...) {
    // The pending changes are dropped along with the transaction, so a later write does not try to
    // send the refused row again.
    Q_Pesagem.cancelUpdates();
    throw;
  }
  // The cached changes are marked as stored only after the transaction has succeeded.
  Q_Pesagem.commitUpdates();
  mostrarQuantidadeItem(quantidade);
  HabilitarEspecie();
}

// Stores a change to the pen allocation and copies its status to the slaughter lot in the same
// transaction, so the two cannot end up different because one of the writes failed.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::gravarCurral() {
  Database& db = *Q_LoteAbateCurral.database();
  try {
    emTransacao(db, [&] {
      Q_LoteAbateCurral.applyUpdates();
      const QVariant lote = Q_LoteAbateCurral.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
      // An allocation not yet tied to a lot has no lot status to update.
      if (!lote.isNull()) {
        auto situacao = consulta(&db, QStringLiteral("situacao_lote"));
        situacao->paramByName(QStringLiteral("SITUACAO"))
            .setAsString(Q_LoteAbateCurral.fieldByName(QStringLiteral("SITUACAO")).asString());
        situacao->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
        situacao->execSql();
      }
    });
  } catch (...) {
    Q_LoteAbateCurral.cancelUpdates();
    throw;
  }
  Q_LoteAbateCurral.commitUpdates();
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::habilitarAlteracao() {
  btnAlterar->setEnabled(!somenteLeitura_ && Q_Pesagem.hasRows() && !Q_Pesagem.editing());
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::btnAlterarClick() {
  recusaSeSomenteLeitura();
  // A change already under way is posted first. The emptiness test comes after it, so edit() is
  // not called on a list without rows.
  if (Q_Pesagem.editing()) Q_Pesagem.post();
  if (!Q_Pesagem.hasRows()) return;
  Q_Pesagem.edit();
  if (GridPesagens->isEnabled() && GridPesagens->isVisible()) GridPesagens->setFocus(Qt::OtherFocusReason);
}

// --- reversal ------------------------------------------------------------------------------------

QVariant TF_RecebimentoGadoDetalheRecebimentoPesagem::ObterUltimaPesagemItemRecebimento(zelta::Id item) {
  auto q = consulta(Q_Pesagem.database(), QStringLiteral("ultima_pesagem"));
  q->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(item);
  q->open();
  return q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM")).value();
}

bool TF_RecebimentoGadoDetalheRecebimentoPesagem::VerificarMontagemEscalaAbate(zelta::Id idPesagem) {
  auto q = consulta(Q_Pesagem.database(), QStringLiteral("escala_abate"));
  q->paramByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM")).setAsId(idPesagem);
  q->open();
  return q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0;
}

// Asks by item and not by weighing, so the answer concerns the item's lots as a whole and not just
// the weighing to be reversed.
bool TF_RecebimentoGadoDetalheRecebimentoPesagem::VerificarLotesLiberadosFaturamento(zelta::Id item) {
  auto q = consulta(Q_Pesagem.database(), QStringLiteral("lotes_liberados"));
  q->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(item);
  q->open();
  return q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0;
}

// Makes the usual refusals before any row is locked, then hands over to EstornarUltimaPesagem,
// which repeats the checks under lock because another station may act in between.
void TF_RecebimentoGadoDetalheRecebimentoPesagem::SpeedButtonEstornaUltimaPesagemClick() {
  recusaSeSomenteLeitura();
  if (Q_Pesagem.editing()) Q_Pesagem.post();
  // The user reverses the weighing he sees as the last, and only while it still is the last.
  const QVariant mostrada = ultimaMostrada_;
  const QVariant ultima = ObterUltimaPesagemItemRecebimento(idItem());
  // If 105 is on show and the database has 107, a newer weighing exists; if it has 104, then 105
  // is gone. The two cases get different messages. The comparison works because keys come from a
  // sequence, and null is tested first so that pesagemDe is not given one.
  if (mostrada.isNull() || ultima.isNull() || pesagemDe(mostrada) != pesagemDe(ultima)) {
    QString mensagem = tr(kSemPesagem);
    if (!mostrada.isNull())
      mensagem = !ultima.isNull() && pesagemDe(ultima) > pesagemDe(mostrada)
          ? naoEhMaisUltima(pesagemDe(mostrada), pesagemDe(ultima))
          : jaEstornada(pesagemDe(mostrada));
    // When both sides are empty the list is already right and needs no reload. Otherwise it is
    // reloaded before the message, so the user sees the current weighings behind it.
    if (!mostrada.isNull() || !ultima.isNull()) {
      reabrirPesagens();
      reabrirCurral();
    }
    zelta::ui::dialogs().warning(mensagem);
    zelta::Abort();
  }
  const zelta::Id id = pesagemDe(mostrada);
  if (VerificarMontagemEscalaAbate(id)) {
    zelta::ui::dialogs().warning(tr(kEscalaAbate));
    zelta::Abort();
  }
  if (VerificarLotesLiberadosFaturamento(idItem())) {
    zelta::ui::dialogs().warning(tr(kLiberados));
    zelta::Abort();
  }
  EstornarUltimaPesagem(id);
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::EstornarUltimaPesagem(zelta::Id idPesagem) {
  // The row may be missing from the loaded list, so the list is read once more before the weighing
  // is reported as already reversed.
  if (!Q_Pesagem.locate(QStringLiteral("ID_LOTE_ABATE_PESAGEM"), idPesagem)) {
    reabrirPesagens();
    if (!Q_Pesagem.locate(QStringLiteral("ID_LOTE_ABATE_PESAGEM"), idPesagem)) {
      reabrirCurral();
      zelta::ui::dialogs().warning(jaEstornada(idPesagem));
      zelta::Abort();
    }
  }
  estornando_ = true;
  try {
    // Removes the row from the cached list; the database is changed by applyUpdates within
    // gravarPesagens. The flag around it must go back to false on failure too, or later deletions
    // would no longer be written.
    Q_Pesagem.deleteRecord();
  } catch (...) {
    estornando_ = false;
    throw;
  }
  estornando_ = false;
  Database* db = Q_Pesagem.database();
  const zelta::Id item = idItem();
  try {
    gravarPesagens([&] {
      // The same guards again, now that the weighing, its pen and the order's lots are held.
      auto pesagem = consulta(db, QStringLiteral("bloqueia_pesagem"));
      pesagem->paramByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM")).setAsId(idPesagem);
      pesagem->open();
      // Asked again after the item is locked by gravarPesagens, so a weighing stored since the
      // first check is noticed here.
      const QVariant ultima = ObterUltimaPesagemItemRecebimento(item);
      if (pesagem->isEmpty()) throw Recusa(jaEstornada(idPesagem));
      if (ultima.isNull() || pesagemDe(ultima) != idPesagem)
        throw Recusa(!ultima.isNull() && pesagemDe(ultima) > idPesagem ? naoEhMaisUltima(idPesagem, pesagemDe(ultima))
                                                                       : jaEstornada(idPesagem));
      auto curral = consulta(db, QStringLiteral("bloqueia_curral"));
      curral->paramByName(QStringLiteral("ID_LOTE_ABATE_PESAGEM")).setAsId(idPesagem);
      curral->open();
      // The allocation is locked before this question, and the lots before the next one, so that
      // neither answer can change between the check and the commit.
      if (VerificarMontagemEscalaAbate(idPesagem)) throw Recusa(tr(kEscalaAbate));
      auto lotes = consulta(db, QStringLiteral("bloqueia_lotes"));
      lotes->paramByName(QStringLiteral("ID_ITEM_RECEBIMENTO_GADO")).setAsId(item);
      lotes->open();
      if (VerificarLotesLiberadosFaturamento(item)) throw Recusa(tr(kLiberados));
    });
  } catch (const Recusa& r) {
    zelta::guarded([this] { reabrirPesagens(); });
    reabrirCurral();
    zelta::ui::dialogs().warning(r.mensagem);
    zelta::Abort();
  }
  reabrirCurral();
}

// --- species and breed ---------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoPesagem::DBEditEspecieExit() { preencheEspecie(*MainTable, DBEditEspecie); }

void TF_RecebimentoGadoDetalheRecebimentoPesagem::DBEditRacaExit() { preencheRaca(*MainTable); }

void TF_RecebimentoGadoDetalheRecebimentoPesagem::b_especieClick() {
  DBEditEspecie->setFocus(Qt::OtherFocusReason);
  const QVariant id = pesquisaEspecie();
  // A search closed without a choice leaves the item as it was and does not put it into editing.
  if (id.isNull() || !id.isValid()) return;
  if (!MainTable->editing()) MainTable->edit();
  MainTable->fieldByName(QStringLiteral("Código Espécie")).setValue(id);
  // Setting the field from code is not the same as leaving the edit, so the exit handler is called
  // to run the same completion as for a typed code.
  DBEditEspecieExit();
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::b_racaClick() {
  DBEditRaca->setFocus(Qt::OtherFocusReason);
  const QVariant codigo = pesquisaRaca();
  if (codigo.isNull() || !codigo.isValid()) return;
  if (!MainTable->editing()) MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_RACA")).setValue(codigo);
  DBEditRacaExit();
}

// --- saving and closing --------------------------------------------------------------------------

void TF_RecebimentoGadoDetalheRecebimentoPesagem::B_GravaClick() {
  // A weighing still being changed is stored before the item. If it is refused, the exception also
  // keeps the item from being saved.
  if (Q_Pesagem.editing()) Q_Pesagem.post();
  TCF_RecebimentoGadoDetalheRecebimentoPesagem::B_GravaClick();
}

bool TF_RecebimentoGadoDetalheRecebimentoPesagem::FormCloseQuery() {
  return TCF_RecebimentoGadoDetalheRecebimentoPesagem::FormCloseQuery();
}

void TF_RecebimentoGadoDetalheRecebimentoPesagem::FormClose() {
  TCF_RecebimentoGadoDetalheRecebimentoPesagem::FormClose();
  // Stops the reading after the base class has done its closing work, which also lets go of the
  // scale's port for other windows.
  leitura->fechar();
}

}  // namespace zelta::truck_receipt
