// Closing and reopening the receipt of a purchase order on the receiving detail.
//
// The database procedure closes or reopens the order; the Protheus integration (a stored
// procedure, inside the same transaction), the slaughter-data API and the animal-receipt webhook
// are told, each only when configured. Everything the database does for one action runs in one
// transaction of the shared connection, so that a failing step undoes the whole action:
// - the order's row is locked and its state re-read first, so that a screen left open while
//   another workstation acted cannot close or reopen twice, nor notify the peers twice;
// - a failing step ends the action: no later peer hears of a change the database is about to undo;
// - the API and the webhook receiver are outside the transaction: when they accepted and the action
//   is then undone, each is sent the matching withdrawal (or re-send) of what it accepted, and the
//   user is told when that fails too. A call that got no answer after its request went out (timed
//   out, connection lost, or cancelled by the clerk at the wait window) may have been accepted: it
//   is withdrawn all the same, and a refused withdrawal is told as "may hold it";
// - a commit whose connection was lost is what the server says it was: committed is success (no
//   peer is told to undo anything), aborted is undone as any failure, and when the server cannot
//   tell, nothing is undone and the user is told that it is not known;
// - no path leaves the transaction open.
#include <QCoreApplication>
#include <QtGlobal>

#include "data/ordem_em_uso.h"
#include "data/u_zelta.h"
#include "integration/integration_error.h"
#include "integration/tervanta_api.h"
#include "integration/webhooks_api_recebimento_animais.h"
#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialogs.h"
#include "receiving/u_recebimento_gado_detalhe.h"

namespace zelta::receiving {

using zelta::db::Query;
using zelta::integration::IntegrationError;
using zelta::integration::TResultado;
using zelta::integration::tTervantaApi;

namespace {

std::unique_ptr<Query> consulta(zelta::db::Database* db, const char* recurso) {
  auto q = std::make_unique<Query>(db);
  q->loadSql(QStringLiteral(":/receiving/") + QString::fromLatin1(recurso));
  return q;
}

QString textoDoNumero(zelta::Id n) { return QString::number(n); }

const char* const kWebhookErro =
    QT_TRANSLATE_NOOP("zelta::receiving::TF_RecebimentoGadoDetalhe", "Erro ao comunicar com o WebHooks \r");

bool webhookConfigurado() {
  return zelta::data::RecursoIntegracaoConfigurado(QStringLiteral("TervantaWebhooks"), QStringLiteral("RecebimentoAnimais"));
}

// Announces the close ("I") or reopen ("D") of the order to the webhook receiver; `aceitas`
// receives the invoices it accepted, also when a later one failed, and `semResposta` the one whose
// sending got no answer after it went out.
void notificaWebhook(zelta::db::Database& db, zelta::Id oc, const QString& operacao, int tempoLimiteMs, QList<zelta::Id>& aceitas,
                     QList<zelta::Id>& semResposta) {
  aceitas.clear();
  semResposta.clear();
  if (!webhookConfigurado()) return;
  try {
    zelta::integration::TRecebimentoAnimais webhook(db);
    if (tempoLimiteMs > 0) webhook.setTempoLimiteLeitura(tempoLimiteMs);
    const QString resultado = webhook.Post_RecebimentoAnimais(textoDoNumero(oc), operacao, QStringLiteral("N"));
    aceitas = webhook.notasAceitas();
    semResposta = webhook.notasTalvezAceitas();
    if (resultado != QLatin1String("OK")) throw IntegrationError(resultado);
  } catch (const std::exception& e) {
    throw IntegrationError(QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe", kWebhookErro) +
                           QString::fromUtf8(e.what()));
  }
}

// After the rollback of an action the receiver had (partly, or perhaps) accepted: those invoices
// are withdrawn (after a close) or sent again (after a reopen); a refusal is raised for the user,
// who reads that the receiver keeps them, or may keep them when none of them was answered.
void desfazWebhook(zelta::db::Database& db, zelta::Id oc, const QString& operacaoAceita, int tempoLimiteMs,
                   const QList<zelta::Id>& aceitas, const QList<zelta::Id>& semResposta) {
  zelta::integration::TRecebimentoAnimais webhook(db);
  if (tempoLimiteMs > 0) webhook.setTempoLimiteLeitura(tempoLimiteMs);
  const QList<zelta::Id> notas = aceitas + semResposta;
  const QString resultado = webhook.Desfaz_RecebimentoAnimais(textoDoNumero(oc), operacaoAceita, notas);
  if (resultado == QLatin1String("OK")) return;
  const QString estado = aceitas.isEmpty()
      ? QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe", "pode ter ficado")
      : QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe", "continua");
  const QString texto = operacaoAceita == QLatin1String("I")
      ? QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                    "O WebHooks %1 com o fechamento do recebimento da ordem %2 (%3 nota(s) fiscal(is)), que "
                                    "foi desfeito no banco de dados: a exclusão enviada não foi aceita. Verifique o log de "
                                    "integração.\n%4")
      : QCoreApplication::translate(
            "zelta::receiving::TF_RecebimentoGadoDetalhe",
            "O WebHooks %1 sem o recebimento da ordem %2 (%3 nota(s) fiscal(is)), cuja reabertura "
            "foi desfeita no banco de dados: o reenvio não foi aceito. Verifique o log de integração.\n%4");
  throw IntegrationError(texto.arg(estado, textoDoNumero(oc)).arg(notas.size()).arg(resultado));
}

// The commit of the action was lost with its connection and the server could not tell whether it
// was carried out: nothing is undone at the peers on a guess; the user checks the order.
[[noreturn]] void desfechoDesconhecido(zelta::Id oc, bool fechando, bool apiAvisada, bool webhookAvisado, const QString& causa) {
  QString texto = fechando ? QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                                         "Não foi possível saber se o fechamento do recebimento da ordem %1 foi "
                                                         "gravado: a conexão com o banco de dados foi interrompida durante a "
                                                         "confirmação.")
                           : QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                                         "Não foi possível saber se a reabertura do recebimento da ordem %1 foi "
                                                         "gravada: a conexão com o banco de dados foi interrompida durante a "
                                                         "confirmação.");
  texto = texto.arg(textoDoNumero(oc));
  const QString acao = fechando ? QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe", "do fechamento")
                                : QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe", "da reabertura");
  if (apiAvisada && webhookAvisado)
    texto += QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                         " A TervantaAPI e o WebHooks já foram avisados %1, e nada foi desfeito neles.")
                 .arg(acao);
  else if (apiAvisada)
    texto += QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                         " A TervantaAPI já foi avisada %1, e nada foi desfeito nela.")
                 .arg(acao);
  else if (webhookAvisado)
    texto += QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                         " O WebHooks já foi avisado %1, e nada foi desfeito nele.")
                 .arg(acao);
  texto += QCoreApplication::translate("zelta::receiving::TF_RecebimentoGadoDetalhe",
                                       " Confira a situação da ordem antes de repetir a operação.\n\n") +
      causa;
  throw zelta::db::CommitOutcomeUnknown(texto, QStringLiteral("08007"));
}

}  // namespace

tTervantaApi& TF_RecebimentoGadoDetalhe::tervantaAPI() {
  if (!tervantaAPI_) tervantaAPI_ = std::make_shared<tTervantaApi>(*Q_Recebimento.database());
  return *tervantaAPI_;
}

void TF_RecebimentoGadoDetalhe::FecharReabrirRecebimento(zelta::Id idOrdemCompraGado, const QString& operacao) {
  auto q = consulta(Q_Recebimento.database(), "recebimento_gado_detalhe_fechar_reabrir.sql");
  q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdemCompraGado);
  q->paramByName(QStringLiteral("OPERACAO")).setAsString(operacao);
  q->execSql();
  AtualizaEstadoFechamento(operacao != QLatin1String("F"));
}

void TF_RecebimentoGadoDetalhe::ValidaRecebimentoIntegracao(zelta::Id idOrdemCompraGado) {
  // Every receipt of the order counts: the rows that came from the integration API come first.
  auto q = consulta(Q_Recebimento.database(), "recebimento_gado_detalhe_recebimento_integracao.sql");
  q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(idOrdemCompraGado);
  q->open();
  if (q->isEmpty()) return;
  const zelta::db::Field& integra = q->fieldByName(QStringLiteral("ID_RECEBIMENTO_GADO_INTEGRA"));
  if (integra.isNull() || integra.asString().trimmed().isEmpty()) return;
  zelta::ui::dialogs().error(
      QStringLiteral("Atenção! Não é possível reabrir o Recebimento pois o mesmo foi originado da API de Integração."));
  zelta::Abort();
}

void TF_RecebimentoGadoDetalhe::NotificaWebhookRecebimento(const QString& operacao) {
  QList<zelta::Id> aceitas, semResposta;
  notificaWebhook(*Q_Recebimento.database(), ordem(), operacao, tempoLimiteWebhookMs, aceitas, semResposta);
}

// One close or reopen of the order's receipt, from the clerk's confirmation to the peers' undo.
struct TF_RecebimentoGadoDetalhe::AcaoFechamento {
  bool fechando = true;
  zelta::Id oc = 0;
  QString principal;        // the receipt the Protheus integration is told about
  QString operacaoWebhook;  // "I" closes, "D" reopens
  bool falha = false;       // the action is undone in the database
  bool apiAceitou = false;
  bool apiSemResposta = false;  // the API's call went out and got no answer: it may have accepted
  // The invoices the webhook receiver accepted in this action, and those it may have.
  QList<zelta::Id> notasAceitas, notasSemResposta;
  bool desfechoIncerto = false;  // the commit's outcome is not known
  QString causaIncerta;
  // An error passed on to the user after the transaction has ended (a silent abort included).
  std::exception_ptr erro;
};

namespace {
// A step that refused after telling the user why: the action is rolled back and nothing is raised.
struct AcaoDesfeita {};
}  // namespace

void TF_RecebimentoGadoDetalhe::B_FecharRecebimentoClick() {
  if (!B_FecharRecebimento->isEnabled()) return;
  AcaoFechamento acao;
  acao.fechando = recebimentoAberto_;
  acao.oc = ordem();
  acao.principal =
      Q_Recebimento.hasRows() ? Q_Recebimento.fieldByName(QStringLiteral("ID_RECEBIMENTO_PRINCIPAL")).asString() : QString();
  acao.operacaoWebhook = acao.fechando ? QStringLiteral("I") : QStringLiteral("D");

  if (!zelta::ui::dialogs().confirm(acao.fechando ? tr("Confirma o Fechamento do Recebimento Gado?")
                                                  : tr("Confirma a Reabertura do Recebimento Gado?"))) {
    RelerAposAcao(rlOrdem | rlRecebimentos);
    return;
  }
  executaFechamento(acao);
  if (acao.desfechoIncerto) informaDesfechoIncerto(acao);
  if (acao.falha) desfazNosParceiros(acao);
  if (acao.erro) repassaErroDoFechamento(acao);
  // The order's closing date, user and situation in the header, the receipts' closing state and
  // everything the screen allows in it.
  RelerAposAcao(rlOrdem | rlRecebimentos);
}

void TF_RecebimentoGadoDetalhe::executaFechamento(AcaoFechamento& acao) {
  zelta::db::Database& db = *Q_Recebimento.database();
  try {
    db.atomically(
        [&] {
          // Another workstation may hold the order (saving a receipt, closing it): wait for it, but
          // not for ever.
          db.limitLockWait();
          confereEstadoAtual(acao);
          gravaFechamento(acao);
          if (!acao.falha) avisaParceiros(acao);
          if (acao.falha) throw AcaoDesfeita{};
        },
        zelta::db::Database::WhenOpen::Join);
  } catch (const AcaoDesfeita&) {
  } catch (const zelta::db::CommitOutcomeUnknown& e) {
    acao.desfechoIncerto = true;
    acao.causaIncerta = e.message().section(QStringLiteral("\n\n"), 1);
  } catch (...) {
    acao.falha = true;
    acao.erro = std::current_exception();
  }
}

void TF_RecebimentoGadoDetalhe::confereEstadoAtual(const AcaoFechamento& acao) {
  // The state as the database has it now, the order locked until the action ends.
  auto trava = consulta(Q_Recebimento.database(), "recebimento_gado_detalhe_fechamento_trava.sql");
  trava->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsId(acao.oc);
  zelta::data::esperandoOrdem([&] { trava->open(); });
  if (trava->isEmpty()) {
    zelta::ui::dialogs().warning(tr("Operação não permitida! A Ordem de Compra não foi encontrada."));
    zelta::Abort();
  }
  const bool fechado = trava->fieldByName(QStringLiteral("RECEBIMENTO_FECHADO")).asInteger() == 1;
  if (acao.fechando && fechado) {
    zelta::ui::dialogs().warning(
        tr("Operação não permitida! O Recebimento Gado desta Ordem de Compra já foi fechado em outra estação."));
    zelta::Abort();
  }
  if (!acao.fechando && !fechado) {
    zelta::ui::dialogs().warning(
        tr("Operação não permitida! O Recebimento Gado desta Ordem de Compra já foi reaberto em outra estação."));
    zelta::Abort();
  }
}

void TF_RecebimentoGadoDetalhe::gravaFechamento(AcaoFechamento& acao) {
  using zelta::data::TRecursoIntegracaoProtheus;
  if (acao.fechando) {
    if (zelta::data::IntegracaoProtheusAtiva() &&
        !zelta::data::ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riRECEBIMENTOANIMAIS, acao.principal, 0))
      acao.falha = true;  // the routine has shown its message
    if (!acao.falha) FecharReabrirRecebimento(acao.oc, QStringLiteral("F"));
    return;
  }
  ValidaRecebimentoIntegracao(acao.oc);
  try {
    FecharReabrirRecebimento(acao.oc, QStringLiteral("R"));
  } catch (const SilentAbort&) {
    throw;
  } catch (...) {
    zelta::reportError(std::current_exception());
    acao.falha = true;
  }
  if (!acao.falha && zelta::data::IntegracaoProtheusAtiva() &&
      !zelta::data::ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riRECEBIMENTOANIMAIS, acao.principal, 2))
    acao.falha = true;
}

void TF_RecebimentoGadoDetalhe::avisaParceiros(AcaoFechamento& acao) {
  TResultado r;
  try {
    r = tervantaAPI().integrarRecebimentoGado(acao.oc, acao.fechando ? zelta::integration::tInsere : zelta::integration::tDelete);
  } catch (const IntegrationError& e) {
    acao.apiSemResposta = e.talvezAceita();
    throw;
  }
  // A result without a situation: the API is not in use for this order, nothing was sent.
  if (!r.situacaoIntegracao.isEmpty()) {
    if (!r.result)
      throw IntegrationError(
          tr("A TervantaAPI não aceitou o %1 do recebimento da ordem %2.")
              .arg(acao.fechando ? QStringLiteral("fechamento") : QStringLiteral("reabertura"), textoDoNumero(acao.oc)));
    acao.apiAceitou = true;
  }
  notificaWebhook(*Q_Recebimento.database(), acao.oc, acao.operacaoWebhook, tempoLimiteWebhookMs, acao.notasAceitas,
                  acao.notasSemResposta);
}

void TF_RecebimentoGadoDetalhe::informaDesfechoIncerto(const AcaoFechamento& acao) {
  // What the database holds now, as far as it can be read; the user is told the rest.
  try {
    Q_Recebimento.close();
    Q_Recebimento.open();
  } catch (...) {
  }
  desfechoDesconhecido(acao.oc, acao.fechando, acao.apiAceitou, !acao.notasAceitas.isEmpty(), acao.causaIncerta);
}

void TF_RecebimentoGadoDetalhe::desfazNosParceiros(const AcaoFechamento& acao) {
  // The peers hold (or may hold) a change the database no longer has: undone in the reverse order
  // of the notifications, the webhook receiver's invoices first, then the API.
  zelta::db::Database& db = *Q_Recebimento.database();
  if (!acao.notasAceitas.isEmpty() || !acao.notasSemResposta.isEmpty()) {
    try {
      desfazWebhook(db, acao.oc, acao.operacaoWebhook, tempoLimiteWebhookMs, acao.notasAceitas, acao.notasSemResposta);
    } catch (...) {
      zelta::reportError(std::current_exception());
    }
  }
  if (acao.apiAceitou || acao.apiSemResposta) {
    try {
      tervantaAPI().desfazerRecebimentoGado(acao.oc, acao.fechando ? zelta::integration::tInsere : zelta::integration::tDelete,
                                            acao.apiSemResposta);
    } catch (...) {
      zelta::reportError(std::current_exception());
    }
  }
  AtualizaEstadoFechamento(acao.fechando);
}

void TF_RecebimentoGadoDetalhe::repassaErroDoFechamento(const AcaoFechamento& acao) {
  bool silenciosa = false;
  try {
    std::rethrow_exception(acao.erro);
  } catch (const SilentAbort&) {
    silenciosa = true;
  } catch (...) {
  }
  // A refusal shows the state the database has now (another workstation's close included).
  if (silenciosa) RelerAposAcao(rlOrdem | rlRecebimentos);
  std::rethrow_exception(acao.erro);
}

}  // namespace zelta::receiving
