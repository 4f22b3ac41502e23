/*
 * Builds the widgets of the login dialog and nothing more: it connects no signal and checks no
 * password, leaving the edits and buttons to be wired up by the code that uses the layout.
 */
#include "receiving/c_login.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace zelta::receiving {

TCF_Login::TCF_Login(QWidget* parent) : TF_Global_Form5(parent) {
  setObjectName(QStringLiteral("F_Login"));
  setWindowTitle(tr("Login"));
  Panel_ToolBar->hide();
  auto* texto = new QLabel(tr("Digite o nome e a Senha do Usuário"), Panel_Client);
  texto->setObjectName(QStringLiteral("Label_Texto"));
  clientLayout()->addWidget(texto);
  auto* form = new QFormLayout();
  EditUsuario = new QLineEdit(Panel_Client);
  EditUsuario->setObjectName(QStringLiteral("EditUsuario"));
  EditSenha = new QLineEdit(Panel_Client);
  EditSenha->setObjectName(QStringLiteral("EditSenha"));
  EditSenha->setEchoMode(QLineEdit::Password);
  form->addRow(tr("Usuário"), EditUsuario);
  form->addRow(tr("Senha"), EditSenha);
  clientLayout()->addLayout(form);
  auto* botoes = new QHBoxLayout();
  B_Ok = new QPushButton(tr("&OK"), Panel_Client);
  B_Ok->setObjectName(QStringLiteral("B_Ok"));
  // In a Qt dialog an auto-default button can be pressed by Enter even while an edit has the
  // focus. Both buttons switch this off, so Enter does not trigger OK or Cancel that way.
  B_Ok->setAutoDefault(false);
  B_Cancel = new QPushButton(tr("&Cancel"), Panel_Client);
  B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
  B_Cancel->setAutoDefault(false);
  botoes->addStretch();
  botoes->addWidget(B_Ok);
  botoes->addWidget(B_Cancel);
  clientLayout()->addLayout(botoes);
  setFixedSize(340, 170);
}

}  // namespace zelta::receiving
