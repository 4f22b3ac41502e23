#pragma once
// TF_LoginOrdemCompra: the password that confirms a document check. The user's password is
// checked by the database server itself: a connection is opened to the module's server and
// database with the typed user and password, exactly as typed, and closed at once. The module
// never compares, keeps or logs a password.
#include <QString>

#include "receiving/c_login.h"

struct pg_conn;

namespace zelta::receiving {

enum class ResultadoSenha { Conectou, Recusada, ServidorInacessivel };

// Opens and closes a connection to the server and database of `modulo` as `usuario` with
// `senha`. An empty password is refused without asking the server (libpq would take one from the
// environment instead).
ResultadoSenha verificaSenha(pg_conn* modulo, const QString& usuario, const QString& senha, int segundos = 10);

class TF_LoginOrdemCompra : public TCF_Login {
  Q_OBJECT
public:
  explicit TF_LoginOrdemCompra(QWidget* parent = nullptr);

  // The typed user and password opened a connection.
  bool conectou = false;
  // The login that authenticated (as typed in "Usuário").
  QString usuarioAutenticado;

  void B_OkClick();
  void B_CancelClick();

protected:
  void FormActivate() override;
};

}  // namespace zelta::receiving
