/*
 * Sets up a window whose one command is closing it. The tool button does the closing, and the menu
 * item, which carries the Esc shortcut, is created with that button as its target.
 */
#include "framework/single_form5.h"

#include <QMenu>

#include "platform/ui/keyboard.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
  setObjectName(QStringLiteral("F_Single_Form5"));
  setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);
  connect(B_Sair, &QAbstractButton::clicked, this, [this] { close(); });
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  setFormMenu(PopupMenu3);
  // B_Sair must already exist here, since its pointer is passed on.
  Sair1 = addMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
  zelta::ui::installEnterNavigation(this);
  // Comes last because retranslateUi dereferences both the button and the menu item.
  retranslateUi();
}

void TF_Single_Form5::retranslateUi() {
  B_Sair->setText(tr("&Sair"));
  B_Sair->setToolTip(tr("Fechar a tela"));
  Sair1->setText(tr("&Sair"));
}

}  // namespace zelta::framework
