/*
 * Runs a list window over its own cached query, MainTable. The constructor wires toolbar, menu and
 * dataset hooks; FormShow then reads the user's restrictions, opens the query and lets
 * Ativa_Desativa_Botoes decide which actions are offered. The filter criteria sit in a second
 * query, which the filter dialog edits as a copy and which is replaced only when the dialog is
 * confirmed. Printing builds a listing from the window's grid.
 */
#include "framework/entry_grid5.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <utility>

#include "framework/app_database.h"
#include "framework/criteria_dataset.h"
#include "framework/filtro_global2.h"
#include "framework/listagem5.h"
#include "framework/restrictions.h"
#include "framework/sql_rewrite.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_Global_Form5(parent),
      MainTable(appDatabase(), QStringLiteral("MainTable"), this),
      DS_MainTable(&MainTable, this, QStringLiteral("DS_MainTable")),
      Q_Criterio_Filtro2(appDatabase(), QStringLiteral("Q_Criterio_Filtro2"), this) {
  setObjectName(QStringLiteral("F_EntryGrid5"));
  setWindowTitle(QStringLiteral("EntryGrid5"));
  setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  B_Novo = addToolButton(QStringLiteral("B_Novo"), QStyle::SP_FileIcon);
  B_Altera = addToolButton(QStringLiteral("B_Altera"), QStyle::SP_FileDialogDetailedView);
  B_Exclui = addToolButton(QStringLiteral("B_Exclui"), QStyle::SP_TrashIcon);
  B_Localiza = addToolButton(QStringLiteral("B_Localiza"), QStyle::SP_BrowserReload);
  B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"), QStyle::SP_FileDialogContentsView);
  // Hidden and given no click handler here, so a window that shows it must also bind it.
  B_Pesquisa_Principal->hide();
  B_Filtro = addToolButton(QStringLiteral("B_Filtro"), QStyle::SP_FileDialogListView);
  B_Print = addToolButton(QStringLiteral("B_Print"), QStyle::SP_DialogSaveButton);
  B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);

  zelta::ui::onClicked(B_Novo, [this] { B_NovoClick(); });
  zelta::ui::onClicked(B_Altera, [this] { B_AlteraClick(); });
  zelta::ui::onClicked(B_Exclui, [this] { B_ExcluiClick(); });
  zelta::ui::onClicked(B_Localiza, [this] { B_LocalizaClick(); });
  zelta::ui::onClicked(B_Filtro, [this] { B_FiltroClick(); });
  zelta::ui::onClicked(B_Print, [this] { B_PrintClick(); });
  connect(B_Sair, &QAbstractButton::clicked, this, [this] { close(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  setFormMenu(PopupMenu1);
  Novo1 = addMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
  // Alt+Enter leaves plain Enter free for keyPressEvent and the grid.
  Altera1 = addMenuItem(PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
  Exclui1 = addMenuItem(PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
  Filtro1 = addMenuItem(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
  Imprime1 = addMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
  Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);

  // Changes stay in the query's cache until they are applied, and UPD_MainTable is the object that
  // supplies the update statements.
  MainTable.cachedUpdates = true;
  MainTable.updateObject = &UPD_MainTable;
  MainTable.afterOpen = [this](zelta::db::Query& q) { MainTableAfterOpen(q); };
  MainTable.afterPost = [this](zelta::db::Query& q) { MainTableAfterPost(q); };
  MainTable.afterDelete = [this](zelta::db::Query& q) { MainTableAfterDelete(q); };
  setUpCriteriaQuery(Q_Criterio_Filtro2, Upd_Criterio);
  retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5() {
  // The hooks capture this window, whose derived part is already destroyed here. They are removed
  // before close so that no dataset event can call into it.
  MainTable.afterOpen = nullptr;
  MainTable.afterPost = nullptr;
  MainTable.afterDelete = nullptr;
  MainTable.close();
}

void TF_EntryGrid5::retranslateUi() {
  B_Novo->setText(tr("&Novo"));
  B_Novo->setToolTip(tr("Cria um novo registro"));
  B_Altera->setText(tr("&Altera"));
  B_Altera->setToolTip(tr("Altera o registro corrente"));
  B_Exclui->setText(tr("&Exclui"));
  B_Exclui->setToolTip(tr("Exclui o registro corrente"));
  B_Localiza->setText(tr("&Localiza"));
  B_Localiza->setToolTip(tr("Localiza um registro"));
  B_Pesquisa_Principal->setText(tr("&Pesquisa"));
  B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
  B_Filtro->setText(tr("&Filtro"));
  B_Filtro->setToolTip(tr("Filtra os dados"));
  B_Print->setText(tr("&Imprime"));
  B_Print->setToolTip(tr("Imprime relatório de conferência"));
  B_Sair->setText(tr("&Sair"));
  B_Sair->setToolTip(tr("Fechar a janela"));
  // The menu copies the button texts, so these lines must follow the ones above. A window that
  // later renames a button has to update its menu item as well.
  Novo1->setText(B_Novo->text());
  Altera1->setText(B_Altera->text());
  Exclui1->setText(B_Exclui->text());
  Filtro1->setText(B_Filtro->text());
  Imprime1->setText(B_Print->text());
  Sair1->setText(B_Sair->text());
}

void TF_EntryGrid5::FormShow() {
  // The criteria query yields no rows, so reopening it empties it: every showing starts without
  // stored criteria.
  Q_Criterio_Filtro2.close();
  Q_Criterio_Filtro2.open();
  // Lets waiting events, such as the first painting of the window, go through before the database
  // calls below hold up the thread.
  QCoreApplication::processEvents();
  // Read before MainTable opens, so the NO_ flags are already set when the afterOpen hook runs and
  // when the buttons are enabled.
  const Restrictions r = readRestrictions(MainTable.database());
  NO_Insert = r.noInsert;
  NO_Update = r.noUpdate;
  NO_Delete = r.noDelete;
  MainTable.open();
  Ativa_Desativa_Botoes();
}

// Only the criteria are dropped here; this method leaves MainTable open, and the destructor closes
// it at the latest.
void TF_EntryGrid5::FormClose() { Q_Criterio_Filtro2.close(); }

// Depends on the NO_ flags and on whether MainTable has rows, so it must run again when either
// changes. With an empty list and no restriction only Novo is enabled among the four buttons
// handled here; with a row and NO_Delete set, Altera and Print are enabled too and Exclui is not.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->setEnabled(!NO_Insert);
  const bool hasRecord = MainTable.hasRows();
  // A button the window hid keeps whatever state it had.
  if (!B_Altera->isHidden()) B_Altera->setEnabled(hasRecord);
  if (!B_Print->isHidden()) B_Print->setEnabled(hasRecord);
  if (!B_Exclui->isHidden()) B_Exclui->setEnabled(hasRecord && !NO_Delete);
  // The menu offers only what the toolbar does: the item of a button the window hid is hidden
  // and disabled with it (its key does nothing either).
  const std::pair<QAction*, QWidget*> itens[] = {{Novo1, B_Novo}, {Altera1, B_Altera}, {Exclui1, B_Exclui}, {Imprime1, B_Print}};
  for (const auto& [item, botao] : itens) {
    // isHidden is true only for an explicit hide, so the test also works while the window itself
    // is not on screen, when isVisible would be false for every button.
    item->setVisible(!botao->isHidden());
    item->setEnabled(!botao->isHidden() && botao->isEnabled());
  }
}

void TF_EntryGrid5::B_LocalizaClick() {
  // Leaving the active control completes a pending edit in it.
  if (QWidget* w = focusWidget()) w->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick() {
  // The pointer destroys the dialog on return or on an exception. As a child widget it then
  // detaches itself from this window, which will not delete it a second time.
  std::unique_ptr<TF_FiltroGlobal2> dialog(new TF_FiltroGlobal2(this));
  F_FiltroGlobal2 = dialog.get();
  // The dialog edits a copy. With 2 stored criteria, adding a third and cancelling leaves 2 here;
  // confirming replaces them with the 3, since copyCriteria empties its target first.
  copyCriteria(Q_Criterio_Filtro2, dialog->Q_Criterio);
  dialog->Filtro(MainTable);
  if (dialog->OK) copyCriteria(dialog->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick() {
  // Without a grid there are no columns to build the listing from, so the button does nothing.
  if (!Grid) return;
  TF_Listagem5 listing;
  listing.CriaRelatorio(*Grid);
  // Must be set before Preview. With the default window title and no translation the caption is
  // "Listagem EntryGrid5".
  listing.QRLabel1->caption = tr("Listagem ") + windowTitle();
  listing.Preview();
}

void TF_EntryGrid5::CliqueTitulo(zelta::ui::DBGridColumn& column) {
  if (!column.grid || !column.grid->dataSet()) return;
  sortQueryBy(*column.grid->dataSet(), column.FieldName, WherePlaceRule::IfNoFilterPlace);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* e) {
  // Only keys no control used reach the window.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
    // Enter navigation gets the key first, and once it has used it the base class must not see it.
    if (zelta::ui::handleEnterKey(this, focusWidget())) return;
    // An Enter that navigation left unused is swallowed when a grid has the focus; from other
    // controls it goes on to the base class.
    if (qobject_cast<zelta::ui::DBGrid*>(focusWidget())) return;
  }
  TF_Global_Form5::keyPressEvent(e);
}

}  // namespace zelta::framework
