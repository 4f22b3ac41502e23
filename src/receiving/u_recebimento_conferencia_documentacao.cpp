/*
 * Decides whether a receipt may be registered for an order and records the document check behind
 * that decision. ConferirAssinatura looks up the destination's rule and the producer's card,
 * prepares an unsaved row and runs the window modally. b_ConfirmarClick validates the row, asks
 * for a login, saves everything in one transaction and only then fills the result members;
 * FormCloseQuery derives inserir_recebimento from them as the window closes. The same window can
 * serve one order after another, since each call resets the results. The card itself is fetched
 * and handed to an outside viewer only on request.
 */
#include "receiving/u_recebimento_conferencia_documentacao.h"

#include <set>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include "data/u_zelta.h"
#include "framework/app_database.h"
#include "platform/core/abort.h"
#include "platform/core/cpf.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_text.h"
#include "platform/ui/dialogs.h"
#include "receiving/u_login_ordem_compra.h"

namespace zelta::receiving {

using zelta::db::Query;

namespace {

// The checks this workstation wrote that no receipt used yet, per order: the only ones a new
// check of this workstation may remove (another workstation's check may be about to be used).
std::map<zelta::Id, std::set<QString>>& conferenciasDestaEstacao() {
  // Lives as long as the process, so after a restart the earlier checks are no longer known here
  // and are left alone.
  static std::map<zelta::Id, std::set<QString>> ids;
  return ids;
}

// Kept in lower case because AbreCartaoAssinatura lowers the suffix before looking it up.
const QStringList kExtensoesCartao = {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg")};

}  // namespace

// Falls back to .cache in the home folder when Qt reports no cache location. mkpath also succeeds
// on an existing folder, so this can be called for each card, and the permissions are set again
// each time.
QString pastaCartoesAssinatura() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.cache");
  const QString pasta = base + QStringLiteral("/zelta/cartoes-assinatura");
  if (!QDir().mkpath(pasta))
    throw zelta::db::DatasetError(QCoreApplication::translate("zelta::receiving::TF_RecebimentoConferenciaDocumentacao",
                                                              "Erro ao Abrir o Cartão de Assinatura!"));
  // Only the user may read the cards: they are the producer's signatures.
  QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return pasta;
}

TF_RecebimentoConferenciaDocumentacao::TF_RecebimentoConferenciaDocumentacao(QWidget* parent)
    : TF_Consult_Form5(parent),
      Q_RECEBIMENTO_GADO_ASSINATURA(zelta::framework::appDatabase(), QStringLiteral("Q_RECEBIMENTO_GADO_ASSINATURA"), this),
      DS_RECEBIMENTO_GADO_ASSINATURA(&Q_RECEBIMENTO_GADO_ASSINATURA, this, QStringLiteral("DS_RECEBIMENTO_GADO_ASSINATURA")),
      Q_MOTIVO(zelta::framework::appDatabase(), QStringLiteral("Q_MOTIVO"), this),
      DS_MOTIVO(&Q_MOTIVO, this, QStringLiteral("DS_MOTIVO")),
      Q_Pecuarista(zelta::framework::appDatabase(), QStringLiteral("Q_Pecuarista"), this),
      Q_CartaoAssinatura(zelta::framework::appDatabase(), QStringLiteral("Q_CartaoAssinatura"), this),
      Q_Procedencia(zelta::framework::appDatabase(), QStringLiteral("Q_Procedencia"), this),
      Q_ProximaProcedencia(zelta::framework::appDatabase(), QStringLiteral("Q_ProximaProcedencia"), this) {
  setObjectName(QStringLiteral("F_RecebimentoConferenciaDocumentacao"));
  setWindowTitle(tr("Conferência Cartão de Assinatura x Documentação Recebida"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Q_MOTIVO only feeds the list of reasons, so a control on it must not put it into edit.
  DS_MOTIVO.autoEdit = false;

  Q_RECEBIMENTO_GADO_ASSINATURA.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_assinatura.sql"));
  UpdateSQL.insertSql =
      zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_assinatura_insert.sql"));
  UpdateSQL.modifySql =
      zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_assinatura_update.sql"));
  UpdateSQL.deleteSql =
      zelta::db::sqlResource(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_assinatura_delete.sql"));
  // The inserted row stays in memory until b_ConfirmarClick applies it, so a check that is given
  // up can be dropped without touching the table.
  Q_RECEBIMENTO_GADO_ASSINATURA.cachedUpdates = true;
  Q_RECEBIMENTO_GADO_ASSINATURA.updateObject = &UpdateSQL;
  // The mask's punctuation and blanks can end up in the field's text, which is why
  // b_ConfirmarClick strips them before testing for an empty CPF.
  Q_RECEBIMENTO_GADO_ASSINATURA.fieldDef(QStringLiteral("RESPONSAVEL_PROPRIEDADE_CPF")).editMask =
      QStringLiteral("999.999.999-99;1;_");
  Q_MOTIVO.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_motivo.sql"));
  Q_Pecuarista.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_pecuarista.sql"));
  Q_CartaoAssinatura.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_cartao.sql"));
  Q_Procedencia.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_procedencia.sql"));
  Q_ProximaProcedencia.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_proxima_procedencia.sql"));

  // Inherited buttons are hidden rather than deleted, so the base class can still use its pointers
  // to them.
  B_Sair->hide();
  B_Localiza->hide();
  b_detalhe->hide();
  b_imprime->hide();
  Divider1->hide();
  b_VisualizarCartao = addToolButton(QStringLiteral("b_VisualizarCartao"), QStyle::SP_FileDialogInfoView);
  b_VisualizarCartao->setText(tr("&Visualizar Cartão de Assinatura"));
  b_VisualizarCartao->setToolTip(tr("Exibir o gráfico da consulta"));

  auto* ds = &DS_RECEBIMENTO_GADO_ASSINATURA;
  auto* f = new QFormLayout();
  // Builds a read-only text bound to the check's data source. It captures locals by reference, so
  // it must not be kept beyond the constructor.
  auto texto = [&](const char* nome, const char* campo) {
    auto* t = new zelta::ui::DBText(Panel_Client, QString::fromLatin1(nome));
    t->bind(ds, QString::fromLatin1(campo));
    t->setFrameShape(QFrame::StyledPanel);
    return t;
  };
  DBTextOrdem = texto("DBTextOrdem", "id_ordem_compra_gado");
  DBTextFornecedor = texto("DBTextFornecedor", "PECUARISTA");
  DBTextCartao = texto("DBTextCartao", "CARTAO_ASSINATURA_NOME");
  DBTextUsuario = texto("DBTextUsuario", "USUARIO_CONFERENCIA");
  DBTextData = texto("DBTextData", "DATA_CONFERENCIA");
  f->addRow(tr("ID Ordem Compra"), DBTextOrdem);
  f->addRow(tr("Fornecedor"), DBTextFornecedor);
  f->addRow(tr("Cartão de Assinatura"), DBTextCartao);
  f->addRow(tr("Conferido por"), DBTextUsuario);
  f->addRow(tr("Data Conferência"), DBTextData);
  clientLayout()->addLayout(f);

  auto* responsavel = new QGroupBox(tr("Responsável Legal"), Panel_Client);
  auto* r = new QFormLayout(responsavel);
  DBEditNome = new zelta::ui::DBEdit(responsavel, QStringLiteral("DBEditNome"));
  DBEditNome->bind(ds, QStringLiteral("RESPONSAVEL_PROPRIEDADE_NOME"));
  DBEditCPF = new zelta::ui::DBEdit(responsavel, QStringLiteral("DBEditCPF"));
  DBEditCPF->bind(ds, QStringLiteral("RESPONSAVEL_PROPRIEDADE_CPF"));
  r->addRow(tr("Nome"), DBEditNome);
  r->addRow(tr("CPF"), DBEditCPF);
  clientLayout()->addWidget(responsavel);

  DBCheckBox1 = new zelta::ui::DBCheckBox(tr("Recusar Documentação"), Panel_Client, QStringLiteral("DBCheckBox1"));
  // The box asks the opposite of what the field stores: ticked writes 0 to DOCUMENTACAO_ACEITA and
  // unticked writes 1. A new check starts with 1, so it opens unticked, as accepted.
  DBCheckBox1->ValueChecked = QStringLiteral("0");
  DBCheckBox1->ValueUnchecked = QStringLiteral("1");
  DBCheckBox1->bind(ds, QStringLiteral("DOCUMENTACAO_ACEITA"));
  clientLayout()->addWidget(DBCheckBox1);
  pnlRecusarDocumentacao = new QWidget(Panel_Client);
  pnlRecusarDocumentacao->setObjectName(QStringLiteral("pnlRecusarDocumentacao"));
  auto* recusa = new QFormLayout(pnlRecusarDocumentacao);
  DBLookupComboBox1 = new zelta::ui::DBLookupComboBox(pnlRecusarDocumentacao, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setListSource(&DS_MOTIVO, QStringLiteral("ID_MOTIVO_RECUSA_DOCUMENTACAO"), QStringLiteral("MOTIVO"));
  DBLookupComboBox1->bind(ds, QStringLiteral("ID_MOTIVO_RECUSA_DOCUMENTACAO"));
  recusa->addRow(tr("Motivo"), DBLookupComboBox1);
  clientLayout()->addWidget(pnlRecusarDocumentacao);

  auto* botoes = new QHBoxLayout();
  b_Confirmar = new zelta::ui::SpeedButton(Panel_Client, QStringLiteral("b_Confirmar"), QStyle::SP_DialogOkButton);
  b_Confirmar->setText(tr("&Confirmar"));
  b_Cancelar = new zelta::ui::SpeedButton(Panel_Client, QStringLiteral("b_Cancelar"), QStyle::SP_DialogCancelButton);
  b_Cancelar->setText(tr("C&ancelar"));
  botoes->addStretch();
  botoes->addWidget(b_Confirmar);
  botoes->addWidget(b_Cancelar);
  clientLayout()->addLayout(botoes);
  clientLayout()->addStretch();

  zelta::ui::onClicked(b_Confirmar, [this] { b_ConfirmarClick(); });
  zelta::ui::onClicked(b_Cancelar, [this] { b_CancelarClick(); });
  zelta::ui::onClicked(b_VisualizarCartao, [this] { b_VisualizarCartaoClick(); });
  // toggled also fires when the box changes through its data binding, not only on a click, so the
  // reason follows the field either way.
  connect(DBCheckBox1, &QCheckBox::toggled, this, [this] { habilitaRecusa(); });
  resize(560, 420);
}

// Has three ways out. A destination that demands no check allows the receipt at once; a producer
// without a card gets a warning and leaves inserir_recebimento false; otherwise the window runs
// and its handlers set the results. Callers read the public members after the return.
void TF_RecebimentoConferenciaDocumentacao::ConferirAssinatura(zelta::Id idOrdemCompra) {
  ordem_ = idOrdemCompra;
  id_recebimento_gado_assinatura = QVariant();
  // The results of the previous order are cleared first, so an early return cannot leave an old
  // approval behind.
  documentacao_aceita = conferencia_cancelada = conferencia_exigida = inserir_recebimento = false;

  // Stays open after this method, because b_ConfirmarClick reads the destination's priority and
  // its move-down rule from the same row.
  Q_Procedencia.close();
  Q_Procedencia.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(idOrdemCompra);
  Q_Procedencia.open();
  Q_MOTIVO.close();
  Q_MOTIVO.open();
  // An order for which the query finds no row counts as one that demands no check.
  conferencia_exigida =
      !Q_Procedencia.isEmpty() && Q_Procedencia.fieldByName(QStringLiteral("exige_conferencia_assinatura")).asInteger() == 1;
  if (!conferencia_exigida) {
    inserir_recebimento = true;
    return;
  }
  Q_Pecuarista.close();
  Q_Pecuarista.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(idOrdemCompra);
  Q_Pecuarista.open();
  Q_CartaoAssinatura.close();
  // With no producer row the card is looked up with id 0, since there is no field value to read.
  Q_CartaoAssinatura.paramByName(QStringLiteral("id_pecuarista"))
      .setAsId(Q_Pecuarista.isEmpty() ? 0 : Q_Pecuarista.fieldByName(QStringLiteral("id_pecuarista")).asId());
  Q_CartaoAssinatura.open();
  const QString pecuarista =
      Q_Pecuarista.isEmpty() ? QString() : Q_Pecuarista.fieldByName(QStringLiteral("pecuarista")).asString();
  if (Q_CartaoAssinatura.isEmpty()) {
    zelta::ui::dialogs().warning(tr("O fornecedor ") + pecuarista +
                                 tr(" não possui Cartão de Assinatura Vigente! Verifique o Cadastro de Entidades - Pecuarista!"));
    return;
  }
  Q_RECEBIMENTO_GADO_ASSINATURA.close();
  // Opening with id 0 gives the dataset its fields for the insert below. The row's real id is
  // drawn only in b_ConfirmarClick, so a cancelled check uses up no number.
  Q_RECEBIMENTO_GADO_ASSINATURA.paramByName(QStringLiteral("id_recebimento_gado_assinatura")).setAsId(0);
  Q_RECEBIMENTO_GADO_ASSINATURA.open();
  Q_RECEBIMENTO_GADO_ASSINATURA.insert();
  auto f = [this](const char* nome) -> zelta::db::Field& {
    return Q_RECEBIMENTO_GADO_ASSINATURA.fieldByName(QString::fromLatin1(nome));
  };
  f("id_pecuarista_assinatura").setValue(Q_CartaoAssinatura.fieldByName(QStringLiteral("id_pecuarista_assinatura")).value());
  f("id_ordem_compra_gado").setAsId(idOrdemCompra);
  // Taken from the server when the window opens and not renewed on confirmation.
  f("data_conferencia").setAsDateTime(zelta::data::DataHoraServidor());
  // Provisional: confirming replaces it with the login that authenticated, which may be another
  // user.
  f("usuario_conferencia").setAsString(zelta::data::UsuarioAtual());
  f("documentacao_aceita").setAsFloat(1);
  // The producer's and card's names are filled in by hand for the texts on the window, because
  // this row has not been read from the database.
  f("pecuarista").setAsString(pecuarista);
  f("CARTAO_ASSINATURA_NOME").setValue(Q_CartaoAssinatura.fieldByName(QStringLiteral("cartao_assinatura_nome")).value());
  // Blocks until the window closes, so the result members are settled when this returns.
  zelta::ui::dialogs().execModal(this);
}

void TF_RecebimentoConferenciaDocumentacao::habilitaRecusa() {
  zelta::data::HabilitaControles(pnlRecusarDocumentacao, DBCheckBox1->isChecked());
}

// toggled is silent when the box already has the right state, as in a second accepted check in a
// row, so the reason panel is also set here on each showing.
void TF_RecebimentoConferenciaDocumentacao::FormShow() {
  TF_Consult_Form5::FormShow();
  habilitaRecusa();
}

// Works in a fixed order: validate the row, ask for the login, draw the id, find a next
// destination, save, and only then publish the results. Up to the save a failed step leaves the
// window open with what was typed.
void TF_RecebimentoConferenciaDocumentacao::b_ConfirmarClick() {
  Query& q = Q_RECEBIMENTO_GADO_ASSINATURA;
  if (!q.hasRows()) return;
  // Brings what is still in the edit controls into the row, since the checks below read the fields
  // and not the controls.
  q.updateRecord();
  auto f = [&q](const char* nome) -> zelta::db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
  auto& dialogs = zelta::ui::dialogs();
  if (f("RESPONSAVEL_PROPRIEDADE_NOME").asString().trimmed().isEmpty()) {
    dialogs.warning(tr("Informe o Nome do Responsável Legal!"));
    DBEditNome->setFocus(Qt::OtherFocusReason);
    zelta::Abort();
  }
  const QString cpf = f("RESPONSAVEL_PROPRIEDADE_CPF").asString();
  // Used only to tell an empty CPF from a wrong one: an untouched "___.___.___-__" strips down to
  // nothing and gets the request to fill it in, while "123.___.___-__" leaves "123" and goes on to
  // the validator.
  QString digitos = cpf;
  digitos.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
  if (digitos.trimmed().isEmpty()) {
    dialogs.warning(tr("Informe o CPF do Responsável Legal!"));
    DBEditCPF->setFocus(Qt::OtherFocusReason);
    zelta::Abort();
  }
  zelta::CpfValidator CheckCPF1;
  // The validator gets the field's text with its punctuation, not the stripped copy.
  CheckCPF1.CPF = cpf;
  if (!CheckCPF1.Valid()) {
    dialogs.error(tr("CPF inválido !"));
    DBEditCPF->setFocus(Qt::OtherFocusReason);
    zelta::Abort();
  }
  // A refusal needs a reason; an accepted check passes without one.
  const bool recusada = f("DOCUMENTACAO_ACEITA").asInteger() == 0;
  if (recusada && f("ID_MOTIVO_RECUSA_DOCUMENTACAO").isNull()) {
    dialogs.warning(tr("Informe o motivo da recusa!"));
    DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
    zelta::Abort();
  }

  // Asked for only after the row passes every test above, so no password is typed for a check that
  // would be turned back.
  TF_LoginOrdemCompra login(this);
  dialogs.execModal(&login);
  if (!login.conectou) return;

  // The row may have left its insert state, for instance in an earlier attempt to save, and must
  // be editable before the fields below are written.
  if (!q.editing()) q.edit();
  // Drawn after the login, so a refused password uses up no number. A repeated confirmation draws
  // a new one.
  const zelta::Id id = zelta::data::ProximoSequencial(QStringLiteral("zelta_pec.sq_recebimento_gado_assinatura"));
  f("usuario_conferencia").setAsString(login.usuarioAutenticado);
  f("id_recebimento_gado_assinatura").setAsId(id);
  // From here on aceita may differ from the row: a move to another destination can turn it true
  // below, while the saved row keeps its refusal and reason.
  bool aceita = f("DOCUMENTACAO_ACEITA").asInteger() == 1;

  // A refused check may move the order's lots down to the next destination without the check.
  QVariant proximoDestino;
  // Needs both a refusal and a destination that allows the move. The search starts from the
  // current destination's priority; if it finds nothing, proximoDestino stays invalid and the
  // order's lots stay where they are.
  if (!aceita && !Q_Procedencia.isEmpty() &&
      Q_Procedencia.fieldByName(QStringLiteral("rebaixa_procedencia_lote_aut")).asInteger() == 1) {
    Q_ProximaProcedencia.close();
    Q_ProximaProcedencia.paramByName(QStringLiteral("prioridade"))
        .setAsFloat(Q_Procedencia.fieldByName(QStringLiteral("prioridade")).asFloat());
    Q_ProximaProcedencia.open();
    if (!Q_ProximaProcedencia.isEmpty())
      proximoDestino = Q_ProximaProcedencia.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).value();
  }

  // The move, the removal of this workstation's unused earlier checks and the new check are one
  // transaction: the check counts only once it is committed.
  zelta::db::Database* db = q.database();
  // The member results and this workstation's list are changed only after this call returns, so
  // they do not announce a check that failed to save.
  db->atomically(
      [&] {
        // Invalid means no next destination was found; null means the row found carries none.
        // Neither moves the lots.
        if (proximoDestino.isValid() && !proximoDestino.isNull()) {
          Query mover(db);
          mover.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_move_lote.sql"));
          mover.paramByName(QStringLiteral("id_destino_abate")).setValue(proximoDestino);
          mover.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ordem_);
          mover.execSql();
        }
        auto& anteriores = conferenciasDestaEstacao()[ordem_];
        // With no earlier check of this workstation there is nothing to remove and the statement
        // is skipped. Otherwise the ids travel as one text, such as "12,15" for two checks.
        if (!anteriores.empty()) {
          Query remover(db);
          remover.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_remove_anteriores.sql"));
          remover.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsId(ordem_);
          remover.paramByName(QStringLiteral("ids"))
              .setAsString(QStringList(anteriores.begin(), anteriores.end()).join(QLatin1Char(',')));
          remover.execSql();
        }
        q.applyUpdates();
      },
      zelta::db::Database::WhenOpen::Join);
  // Follows the transaction because it discards the cached changes: done inside, a rollback would
  // lose the row that a new attempt needs. It also leaves nothing pending for FormClose to cancel.
  q.commitUpdates();
  auto& anteriores = conferenciasDestaEstacao()[ordem_];
  // The earlier checks were removed in the transaction, so the new one is the only id left to
  // replace next time.
  anteriores.clear();
  anteriores.insert(QString::number(id));
  // A refused check whose lots moved down counts as accepted for the receipt. With
  // DOCUMENTACAO_ACEITA 0 and a next destination found, documentacao_aceita becomes true; with
  // none found it stays false.
  if (proximoDestino.isValid() && !proximoDestino.isNull()) aceita = true;
  documentacao_aceita = aceita;
  id_recebimento_gado_assinatura = id;
  // close() leads to FormCloseQuery, which reads documentacao_aceita, so the results must be set
  // before this point.
  setModalResult(QDialog::Accepted);
  close();
}

// conferencia_cancelada lets the caller tell a check that was given up from one that was refused;
// both end with inserir_recebimento false.
void TF_RecebimentoConferenciaDocumentacao::b_CancelarClick() {
  id_recebimento_gado_assinatura = QVariant();
  conferencia_cancelada = true;
  if (Q_RECEBIMENTO_GADO_ASSINATURA.inserting()) Q_RECEBIMENTO_GADO_ASSINATURA.cancel();
  close();
}

// Makes the final decision on each close and never holds the window open. Without a confirmation
// documentacao_aceita is still false, so a demanded check that was not completed blocks the
// receipt.
bool TF_RecebimentoConferenciaDocumentacao::FormCloseQuery() {
  inserir_recebimento = !conferencia_exigida || documentacao_aceita;
  return true;
}

void TF_RecebimentoConferenciaDocumentacao::FormClose() {
  // Closed any other way than by a committed confirmation: nothing of this check remains.
  if (Q_RECEBIMENTO_GADO_ASSINATURA.active() && Q_RECEBIMENTO_GADO_ASSINATURA.updatesPending())
    Q_RECEBIMENTO_GADO_ASSINATURA.cancelUpdates();
}

void TF_RecebimentoConferenciaDocumentacao::b_VisualizarCartaoClick() { AbreCartaoAssinatura(); }

// Q_CartaoAssinatura only identifies the card; its content is read by a separate query when
// someone asks to see it. A missing row and a blank file name are both reported as no card
// attached.
void TF_RecebimentoConferenciaDocumentacao::AbreCartaoAssinatura() {
  if (!Q_CartaoAssinatura.hasRows()) {
    zelta::ui::dialogs().information(tr("Cartão de Assinatura não anexado! Verifique."));
    return;
  }
  Query q(Q_CartaoAssinatura.database());
  q.loadSql(QStringLiteral(":/receiving/recebimento_conferencia_documentacao_cartao_arquivo.sql"));
  q.paramByName(QStringLiteral("id_pecuarista_assinatura"))
      .setAsId(Q_CartaoAssinatura.fieldByName(QStringLiteral("id_pecuarista_assinatura")).asId());
  q.open();
  const QString nome = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("cartao_assinatura_nome")).asString().trimmed();
  if (nome.isEmpty()) {
    zelta::ui::dialogs().information(tr("Cartão de Assinatura não anexado! Verifique."));
    return;
  }
  // Only the stored name's type is kept; the file is named here, so no stored folder or ".."
  // can lead outside the private folder.
  const QString parte = nome.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
  // From "cartoes\frente.PDF" the part kept is "frente.PDF" and the type "pdf". Only the text
  // after the last dot counts, so "frente.pdf.exe" gives "exe" and is turned away.
  const QString extensao = QFileInfo(parte).suffix().toLower();
  if (!kExtensoesCartao.contains(extensao)) {
    zelta::ui::dialogs().warning(tr("O Cartão de Assinatura \"") + parte +
                                 tr("\" não é um documento ou imagem que possa ser aberto (PDF, PNG ou JPG)."));
    return;
  }
  const QByteArray conteudo = q.fieldByName(QStringLiteral("cartao_assinatura_arquivo")).asBytes();
  bool aberto = false;
  // Whatever fails in here reaches the clerk as one message; the short texts thrown below are not
  // shown.
  try {
    // A random name for each opening keeps a card from colliding with one that a viewer still has
    // open.
    const QString caminho = pastaCartoesAssinatura() + QStringLiteral("/cartao-") +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + extensao;
    QFile arquivo(caminho);
    // NewOnly makes the open fail if the file already exists, instead of overwriting it.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw std::runtime_error("open");
    // Narrowed before the content is written, so the signature is not in the file under wider
    // permissions.
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A partial write, as on a full disk, counts as a failure, so a truncated card is not opened.
    if (arquivo.write(conteudo) != conteudo.size()) throw std::runtime_error("write");
    // Closed first so that buffered data reaches the disk before another program reads the file.
    arquivo.close();
    // A false result is handled after the try block, because the catch would replace its more
    // helpful message with the general one.
    aberto = QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
  } catch (...) {
    throw zelta::db::DatasetError(tr("Erro ao Abrir o Cartão de Assinatura!"));
  }
  // The card was written, but the workstation has no program for its type: the clerk is told
  // which one to have installed.
  if (!aberto) {
    // The type picks the program to name: "pdf" asks for a PDF reader, "jpeg" for an image viewer
    // (JPEG).
    const QString programa =
        extensao == QLatin1String("pdf") ? tr("um leitor de PDF") : tr("um visualizador de imagens (%1)").arg(extensao.toUpper());
    throw zelta::db::DatasetError(
        tr("Erro ao Abrir o Cartão de Assinatura! Esta estação não tem programa para abrir arquivos %1: "
           "peça a instalação de %2.")
            .arg(extensao.toUpper(), programa));
  }
}

}  // namespace zelta::receiving
