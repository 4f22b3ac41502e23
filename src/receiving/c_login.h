#pragma once
// TCF_Login: the login dialog's layout — user and password edits and the OK and Cancel buttons,
// centred on the screen. The password edit never shows what is typed.
#include <QLineEdit>
#include <QPushButton>

#include "framework/global_form5.h"

namespace zelta::receiving {

class TCF_Login : public zelta::framework::TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TCF_Login(QWidget* parent = nullptr);

  QLineEdit* EditUsuario;
  QLineEdit* EditSenha;
  QPushButton* B_Ok;
  QPushButton* B_Cancel;
};

}  // namespace zelta::receiving
