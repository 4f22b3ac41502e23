/*
 * Settles who is confirming by letting the database server judge a typed login. B_OkClick hands
 * the user and password to verificaSenha, which tries a connection to the server and database of
 * the module's own connection and sorts the outcome into three results. Success is left in
 * conectou and usuarioAutenticado before the window closes, where the code that ran it reads the
 * answer; a failure keeps the window open for another try.
 */
#include "receiving/u_login_ordem_compra.h"

#include <QAction>
#include <QMenu>
#include <libpq-fe.h>

#include "data/u_zelta.h"
#include "framework/app_database.h"
#include "platform/db/database.h"
#include "platform/ui/actions.h"
#include "platform/ui/dialogs.h"

namespace zelta::receiving {

ResultadoSenha verificaSenha(PGconn* modulo, const QString& usuario, const QString& senha, int segundos) {
  if (usuario.isEmpty() || senha.isEmpty()) return ResultadoSenha::Recusada;
  if (!modulo) return ResultadoSenha::ServidorInacessivel;
  const QByteArray host = PQhost(modulo) ? QByteArray(PQhost(modulo)) : QByteArray();
  const QByteArray port = PQport(modulo) ? QByteArray(PQport(modulo)) : QByteArray();
  const QByteArray db = PQdb(modulo) ? QByteArray(PQdb(modulo)) : QByteArray();
  const QByteArray user = usuario.toUtf8();
  const QByteArray password = senha.toUtf8();
  const QByteArray timeout = QByteArray::number(segundos);
  const char* chaves[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "application_name", nullptr};
  const char* valores[] = {host.constData(),     port.constData(),    db.constData(),      user.constData(),
                           password.constData(), timeout.constData(), "zelta conferencia", nullptr};
  // The final 0 stops libpq from expanding dbname as a connection string, so the name is taken
  // literally. The arrays only point into the QByteArray locals above, which must outlive both
  // this call and the ping.
  PGconn* c = PQconnectdbParams(chaves, valores, 0);
  const bool ok = c && PQstatus(c) == CONNECTION_OK;
  // PQfinish accepts null and is due for a failed connection too, which still holds memory.
  PQfinish(c);
  if (ok) return ResultadoSenha::Conectou;
  // Refused by the server, or never reached it: only the first is a wrong password.
  const char* chavesPing[] = {"host", "port", "dbname", "connect_timeout", nullptr};
  const char* valoresPing[] = {host.constData(), port.constData(), db.constData(), timeout.constData(), nullptr};
  const PGPing ping = PQpingParams(chavesPing, valoresPing, 0);
  // A server that answers but is turning connections away also counts as Recusada.
  return ping == PQPING_NO_RESPONSE || ping == PQPING_NO_ATTEMPT ? ResultadoSenha::ServidorInacessivel : ResultadoSenha::Recusada;
}

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QWidget* parent) : TCF_Login(parent) {
  setObjectName(QStringLiteral("F_LoginOrdemCompra"));
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  auto* ok = menu->addAction(tr("&Ok"));
  ok->setObjectName(QStringLiteral("Ok1"));
  ok->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  auto* cancel = menu->addAction(tr("&Cancel"));
  cancel->setObjectName(QStringLiteral("Cancel1"));
  cancel->setShortcut(QKeySequence(Qt::Key_Escape));
  for (QAction* a : {ok, cancel}) {
    a->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well as the menu, so the keys work while the menu is closed.
    addAction(a);
  }
  setFormMenu(menu);
  zelta::ui::onTriggered(ok, [this] { B_OkClick(); });
  zelta::ui::onTriggered(cancel, [this] { B_CancelClick(); });
  zelta::ui::onClicked(B_Ok, [this] { B_OkClick(); });
  zelta::ui::onClicked(B_Cancel, [this] { B_CancelClick(); });
}

void TF_LoginOrdemCompra::FormActivate() {
  EditUsuario->setText(zelta::data::UsuarioAtual());
  EditSenha->setFocus(Qt::OtherFocusReason);
}

void TF_LoginOrdemCompra::B_OkClick() {
  zelta::db::Database* db = zelta::framework::appDatabase();
  const QString usuario = EditUsuario->text().trimmed();
  // With no database the handle is null, and a filled-in login gets ServidorInacessivel. A user
  // name of spaces only is trimmed to nothing and refused.
  switch (verificaSenha(db ? db->handle() : nullptr, usuario, EditSenha->text())) {
    case ResultadoSenha::Conectou:
      conectou = true;
      usuarioAutenticado = usuario;
      setModalResult(QDialog::Accepted);
      close();
      return;
    case ResultadoSenha::Recusada:
      conectou = false;
      zelta::ui::dialogs().error(tr("Senha e usuário não combinam !"));
      break;
    case ResultadoSenha::ServidorInacessivel:
      conectou = false;
      zelta::ui::dialogs().error(
          tr("Não foi possível conectar ao servidor de banco de dados para conferir a "
             "senha. Verifique a rede e tente novamente."));
      break;
  }
  EditSenha->setFocus(Qt::OtherFocusReason);
}

// conectou is still false here, from its start value or the last failed try, so the caller sees
// nothing confirmed.
void TF_LoginOrdemCompra::B_CancelClick() { close(); }

}  // namespace zelta::receiving
