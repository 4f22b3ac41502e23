/*
 * Builds the toolbar of consult windows on top of the inherited close button and binds only
 * Localizar; the other buttons here do nothing until a window binds them. CliqueTitulo turns a
 * grid column into a new ordering of that grid's query.
 */
#include "framework/consult_form5.h"

#include "framework/sql_rewrite.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
  setObjectName(QStringLiteral("F_Consult_Form5"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  Divider1 = addToolDivider(QStringLiteral("Divider1"));
  B_Localiza = addToolButton(QStringLiteral("B_Localiza"), QStyle::SP_BrowserReload);
  b_detalhe = addToolButton(QStringLiteral("b_detalhe"), QStyle::SP_FileDialogDetailedView);
  b_imprime = addToolButton(QStringLiteral("b_imprime"), QStyle::SP_DialogSaveButton);
  b_grafico = addToolButton(QStringLiteral("b_grafico"), QStyle::SP_FileDialogInfoView);
  b_grafico->hide();
  zelta::ui::onClicked(B_Localiza, [this] { B_LocalizaClick(); });
  // During this constructor the call reaches this class's version, never a derived one, so a
  // derived window must set its own texts. All the buttons must exist by now.
  retranslateUi();
}

void TF_Consult_Form5::retranslateUi() {
  TF_Single_Form5::retranslateUi();
  B_Sair->setToolTip(tr("Fechar a janela"));
  B_Localiza->setText(tr("&Localizar"));
  B_Localiza->setToolTip(tr("Localiza um registro"));
  b_detalhe->setText(tr("&Detalhes"));
  b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
  b_imprime->setText(tr("&Imprime"));
  b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
  b_grafico->setText(tr("&Gráfico"));
  b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick() {
  // focusWidget() is the child that last took the focus in this window, so it is found even while
  // another window is active.
  if (QWidget* w = focusWidget()) w->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(zelta::ui::DBGridColumn& column) {
  if (!column.grid || !column.grid->dataSet()) return;
  sortQueryBy(*column.grid->dataSet(), column.FieldName, WherePlaceRule::IfNoOrderPlace);
}

}  // namespace zelta::framework
