/*
 * Runs a modal window over a query the caller owns. Opening a record sets MainTable, reads the
 * restrictions, gives back what an earlier read-only session disabled, puts the query in insert or
 * edit state and shows the window. Saving first completes the focused control in ExecutaOnExit,
 * then Grava posts and applies in one transaction and settles the cache only afterwards. For a
 * read-only session, FormActivate records states in SavedObjects before disabling anything, and
 * the next session restores them.
 */
#include "framework/detail_grid5.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "data/u_zelta.h"
#include "framework/restrictions.h"
#include "framework/sql_rewrite.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

using zelta::db::Query;

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
  setObjectName(QStringLiteral("F_DetailGrid5"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  OnCommit = [](bool) {};

  B_Novo = addToolButton(QStringLiteral("B_Novo"), QStyle::SP_FileIcon);
  B_Grava = addToolButton(QStringLiteral("B_Grava"), QStyle::SP_DialogSaveButton);
  B_Sair = addToolButton(QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);
  zelta::ui::onClicked(B_Novo, [this] { B_NovoClick(); });
  zelta::ui::onClicked(B_Grava, [this] { B_GravaClick(); });
  connect(B_Sair, &QAbstractButton::clicked, this, [this] { close(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  setFormMenu(PopupMenu1);
  Novo1 = addMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
  Grava1 = addMenuItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
  Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  auto gridItem = [this](const char* name, const QKeySequence& key) {
    auto* a = new QAction(PopupMenu2);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    // Insert is also the key of Novo1. Widget context limits this one to the focused widget that
    // carries the action, so a grid can use it for its own rows.
    a->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu2->addAction(a);
    return a;
  };
  Adiciona1 = gridItem("Adiciona1", QKeySequence(Qt::Key_Insert));
  Modifica1 = gridItem("Modifica1", QKeySequence(Qt::Key_Return));
  Exclui1 = gridItem("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

  zelta::ui::installEnterNavigation(this);
  retranslateUi();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::retranslateUi() {
  B_Novo->setText(tr("&Novo"));
  B_Novo->setToolTip(tr("Gravar e inserir um registro"));
  B_Grava->setText(tr("&Grava"));
  B_Grava->setToolTip(tr("Gravar e fechar a tela"));
  B_Sair->setText(tr("&Sair"));
  B_Sair->setToolTip(tr("Fechar a janela"));
  Novo1->setText(tr("&Novo"));
  Grava1->setText(tr("&Grava"));
  Sair1->setText(tr("&Sair"));
  Adiciona1->setText(tr("&Adiciona"));
  Modifica1->setText(tr("&Modifica"));
  Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid5::bindGridMenu(zelta::ui::DBGrid* grid) { zelta::ui::bindPopupMenu(grid, PopupMenu2); }

// Also sets MainTable, so it has to run before Novo or Altera, which use the pointer without
// checking it.
void TF_DetailGrid5::readRestrictionsFor(Query& query) {
  MainTable = &query;
  const Restrictions r = readRestrictions(query.database());
  NO_Insert = r.noInsert;
  NO_Update = r.noUpdate;
  NO_Delete = r.noDelete;
}

void TF_DetailGrid5::restoreSavedObjects() {
  if (SavedObjects.empty()) return;
  OnShow = SavedObjects.front().OnShow;
  // Menu items first, buttons last: an item that follows its button (it was disabled with it
  // before its own state was saved) ends as its button is.
  for (const char* classe : {"TMenuItem", "TSpeedButton", "TDBGrid"}) {
    // Entry 0 is the form's own record, which carries only OnShow and is restored above, so the
    // walk starts at 1.
    for (size_t i = 1; i < SavedObjects.size(); ++i) {
      const TSavedObject& s = SavedObjects[i];
      if (!s.SavedObject || s.SavedClass != QLatin1String(classe)) continue;
      if (auto* g = qobject_cast<zelta::ui::DBGrid*>(s.SavedObject)) g->setReadOnly(s.ReadOnly);
      else if (auto* w = qobject_cast<QWidget*>(s.SavedObject)) w->setEnabled(s.Enabled);
      else if (auto* a = qobject_cast<QAction*>(s.SavedObject)) a->setEnabled(s.Enabled);
    }
  }
  // Emptied so that a later call returns at the top and does not put old states over newer ones.
  SavedObjects.clear();
  SaveObjectsNow = false;
}

int TF_DetailGrid5::runModal() {
  const int result = zelta::ui::dialogs().execModal(this);
  // The caller's query must not stay in insert or edit state once the window is gone. This matters
  // after a read-only session: Altera opened the row for editing and FormCloseQuery let the window
  // close without touching it.
  if (MainTable && MainTable->editing()) MainTable->cancel();
  return result;
}

int TF_DetailGrid5::NovoRegistro(Query& query) {
  readRestrictionsFor(query);
  restoreSavedObjects();
  Novo();
  return runModal();
}

int TF_DetailGrid5::AlteraRegistro(Query& query) {
  readRestrictionsFor(query);
  // A previous read-only session's changes are given back first, so that a second one does not
  // record the disabled states as the ones to restore.
  restoreSavedObjects();
  // Only a request: FormActivate does the disabling once the window is activated, then clears the
  // flag.
  SaveObjectsNow = NO_Update;
  Altera();
  return runModal();
}

// `answer` counts only when `ask` is false. With ask false and the default Yes the row is deleted
// without a question; with ask false and No the method returns before MainTable is changed.
void TF_DetailGrid5::ExcluiRegistro(Query& query, bool ask, zelta::ui::Button answer) {
  if (ask) answer = zelta::ui::dialogs().confirm(tr("Deseja excluir registro?")) ? zelta::ui::Button::Yes : zelta::ui::Button::No;
  if (answer != zelta::ui::Button::Yes) return;
  MainTable = &query;
  try {
    query.database()->atomically(
        [&] {
          query.deleteRecord();
          query.applyUpdates();
          // Runs inside the block, so an exception from the dependent rows' handler fails the
          // deletion just as a failed applyUpdates does.
          if (OnCommit) OnCommit(true);
        },
        zelta::db::Database::WhenOpen::Join);
  } catch (...) {
    // Drops the cached deletion along with any other pending change of the query, then lets the
    // caller see the error.
    Cancela();
    throw;
  }
  // Comes after the transaction block on purpose: settling the cache inside it would lose the
  // pending changes if the commit then failed.
  query.commitUpdates();
}

void TF_DetailGrid5::Novo() { MainTable->insert(); }

void TF_DetailGrid5::Altera() { MainTable->edit(); }

void TF_DetailGrid5::Grava() {
  try {
    MainTable->database()->atomically(
        [&] {
          // The row may already be posted with only cached changes waiting, as can happen when
          // FormCloseQuery saves; then applyUpdates alone has work to do.
          if (MainTable->editing()) MainTable->post();
          MainTable->applyUpdates();
          if (OnCommit) OnCommit(false);
        },
        zelta::db::Database::WhenOpen::Join);
  } catch (...) {
    // Back to the row as typed, so the user can correct it and save again.
    try {
      Altera();
    } catch (...) {
    }
    // Rethrows the error of the save. One raised by Altera was swallowed above, so it cannot hide
    // the reason the save failed.
    throw;
  }
  MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela() {
  if (MainTable) MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
  QWidget* control = QApplication::focusWidget();
  // The application's focus may be in another window; this window's last focused child is taken
  // then.
  if (!control || control->window() != this) control = focusWidget();
  if (!control) return;
  zelta::ui::FieldDataLink* link = nullptr;
  // The focused widget can be an inner part of a data-aware control, so the parents are climbed
  // until one has a link, stopping at the window itself.
  for (QWidget* w = control; w && w != this && !link; w = w->parentWidget()) link = zelta::ui::FieldDataLink::of(w);
  std::function<void(QWidget*)> handler;
  // Taken out of the link so that the loss of focus below does not run it too; it is called once,
  // explicitly, and put back by restore.
  if (link) handler = std::exchange(link->OnExit, {});
  QWidget* owner = link ? link->control() : control;
  auto restore = [&] {
    if (link) link->OnExit = handler;
    // The exit handler may have disabled or hidden the control, so the focus returns only to one
    // that can still take it.
    if (owner->isEnabled() && owner->isVisible() && owner->focusPolicy() != Qt::NoFocus) owner->setFocus(Qt::OtherFocusReason);
  };
  try {
    if (link) link->updateRecord();  // a value the field refuses stops here
    owner->clearFocus();
    if (handler) handler(owner);
  } catch (...) {
    // A refused value or a failing handler puts the user back in the same control with its handler
    // in place, and the exception stops the caller from saving.
    restore();
    throw;
  }
  restore();
}

void TF_DetailGrid5::CliqueTitulo(zelta::ui::DBGridColumn& column) {
  if (!column.grid || !column.grid->dataSet()) return;
  sortQueryBy(*column.grid->dataSet(), column.FieldName, WherePlaceRule::IfNoOrderPlace);
}

// The order matters: if the control refuses its value or the save fails, the exception leaves
// before Novo and the user stays on the current row. OnShow runs again so the new row gets the
// same preparation as a newly shown window.
void TF_DetailGrid5::B_NovoClick() {
  ExecutaOnExit();
  Grava();
  Novo();
  if (OnShow) OnShow();
}

void TF_DetailGrid5::B_GravaClick() {
  ExecutaOnExit();
  Grava();
  // Reached only after a successful save; on an error the window stays open and the result is not
  // set to Accepted.
  setModalResult(QDialog::Accepted);
  close();
}

void TF_DetailGrid5::FormShow() {
  // isVisibleTo asks whether the control would show along with the window, so it works even before
  // the window is on screen.
  if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this))
    FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate() {
  if (!SaveObjectsNow) return;
  // Read-only: the user can look at the record but only close the window.
  SavedObjects.clear();
  TSavedObject form;
  form.SavedObject = this;
  form.SavedClass = QStringLiteral("TForm");
  // Parked in entry 0 so that the handler cannot run during a read-only session. A moved-from
  // std::function has no specified content, hence the explicit null afterwards.
  form.OnShow = std::move(OnShow);
  OnShow = nullptr;
  SavedObjects.push_back(std::move(form));
  // Covers nested children too. This class's own objects give 8 entries: the form, B_Novo,
  // B_Grava, Novo1, Grava1 and the three actions of PopupMenu2. B_Sair and Sair1 are passed over
  // so the window can still be closed.
  for (QObject* o : findChildren<QObject*>()) {
    TSavedObject s;
    s.SavedObject = o;
    if (auto* b = qobject_cast<zelta::ui::SpeedButton*>(o)) {
      if (b == B_Sair) continue;
      s.SavedClass = QStringLiteral("TSpeedButton");
      s.Enabled = b->isEnabled();
      b->setEnabled(false);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
      // Actions are reached through their menu, and each gets its own entry; the menu itself is
      // not recorded.
      for (QAction* a : m->actions()) {
        if (a == Sair1 || a->isSeparator()) continue;
        TSavedObject item;
        item.SavedObject = a;
        item.SavedClass = QStringLiteral("TMenuItem");
        item.Enabled = a->isEnabled();
        a->setEnabled(false);
        SavedObjects.push_back(std::move(item));
      }
      continue;
    } else if (auto* g = qobject_cast<zelta::ui::DBGrid*>(o)) {
      s.SavedClass = QStringLiteral("TDBGrid");
      s.ReadOnly = g->readOnly();
      g->setReadOnly(true);
    } else {
      continue;
    }
    SavedObjects.push_back(std::move(s));
  }
  // Later activations in the same session must not run this again, or they would record the
  // disabled states as the original ones.
  SaveObjectsNow = false;
}

// Returning false keeps the window open. With NO_Update nothing is asked, and runModal cancels the
// edit. A value refused in ExecutaOnExit or a failed Grava leaves by exception, so the method does
// not return true with unsaved data behind it.
bool TF_DetailGrid5::FormCloseQuery() {
  if (!MainTable || NO_Update) return true;
  if (MainTable->editing()) ExecutaOnExit();
  if (MainTable->cachedUpdates && (MainTable->cachePending() || zelta::data::RegistroAlterado(MainTable))) {
    switch (zelta::ui::dialogs().confirmYesNoCancel(tr("Dados alterados. Deseja gravar o registro?"))) {
      // The edit and the cached changes stay as they are, and the user goes on typing.
      case zelta::ui::Button::Cancel: return false;
      case zelta::ui::Button::Yes: Grava(); break;
      default: Cancela(); break;
    }
  }
  return true;
}

}  // namespace zelta::framework
