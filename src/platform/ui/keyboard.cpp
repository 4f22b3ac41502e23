#include "platform/ui/keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/ui/db_grid.h"

namespace zelta::ui {

namespace {

bool isEnter(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
         !(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

// The grid a focused widget belongs to (its viewport or a cell editor count as the grid).
DBGrid* gridOf(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* g = qobject_cast<DBGrid*>(w)) return g;
    if (w->isWindow()) break;
  }
  return nullptr;
}

class EnterNavigation : public QObject {
public:
  explicit EnterNavigation(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_ || w == window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key)) return false;
    return handleEnterKey(window_, w);
  }

private:
  QWidget* window_;
};

class PopupShortcuts : public QObject {
public:
  PopupShortcuts(QWidget* control, QMenu* menu) : QObject(control), menu_(menu) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* a : menu_->actions()) {
      if (a->shortcut().isEmpty()) continue;
      const bool enterAlias = (a->shortcut() == QKeySequence(Qt::Key_Return) && key->key() == Qt::Key_Enter &&
                               key->modifiers() == Qt::KeypadModifier);
      if (a->shortcut() != pressed && !enterAlias) continue;
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // ahead of the window's shortcuts
        return true;
      }
      if (a->isEnabled()) a->trigger();
      return true;
    }
    return false;
  }

private:
  QMenu* menu_;
};

}  // namespace

QWidget* nextTabControl(QWidget* window, QWidget* from) {
  QWidget* w = from;
  for (int guard = 0; guard < 10000; ++guard) {
    w = w->nextInFocusChain();
    if (!w || w == from) return nullptr;
    if (w->window() != window || w == window) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy())
      return w;
  }
  return nullptr;
}

bool handleEnterKey(QWidget* window, QWidget* focus) {
  if (!focus) return false;
  // A control whose pop-up menu has an item on Enter gives Enter to that item.
  for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
    if (auto* menu = w->property("zeltaPopupMenu").value<QMenu*>()) {
      for (QAction* a : menu->actions())
        if (a->shortcut() == QKeySequence(Qt::Key_Return)) return false;
    }
  }
  if (DBGrid* grid = gridOf(focus)) {
    if (grid->editing()) return false;
    grid->nextColumn();
    return false;
  }
  if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus)) return false;
  if (focus->parentWidget() && (qobject_cast<QPlainTextEdit*>(focus->parentWidget()) ||
                                qobject_cast<QTextEdit*>(focus->parentWidget())))
    return false;  // the memo's viewport
  if (QWidget* next = nextTabControl(window, focus)) next->setFocus(Qt::TabFocusReason);
  return true;
}

void installEnterNavigation(QWidget* window) { new EnterNavigation(window); }

void bindPopupMenu(QWidget* control, QMenu* menu) {
  control->setProperty("zeltaPopupMenu", QVariant::fromValue(menu));
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                   [control, menu](const QPoint& pos) { menu->popup(control->mapToGlobal(pos)); });
  control->installEventFilter(new PopupShortcuts(control, menu));
}

namespace {

class SearchKey : public QObject {
public:
  SearchKey(QWidget* field, QAbstractButton* button) : QObject(field), button_(button) { field->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F3) return false;
    if (button_->isEnabled()) button_->click();
    return true;
  }

private:
  QAbstractButton* button_;
};

}  // namespace

void bindSearchKey(QWidget* field, QAbstractButton* searchButton) {
  // Named on the field, as its pop-up menu is, for whoever drives the window from outside.
  field->setProperty("zeltaSearchButton", QVariant::fromValue(searchButton));
  new SearchKey(field, searchButton);
}

}  // namespace zelta::ui
