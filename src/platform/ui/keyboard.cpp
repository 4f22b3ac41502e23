#include "platform/ui/keyboard.h"

#include <optional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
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
  explicit EnterNavigation(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }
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

namespace {

QWidget* tabControl(QWidget* window, QWidget* from, bool forward) {
  QWidget* w = from;
  for (int guard = 0; guard < 10000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == from) return nullptr;
    if (w->window() != window || w == window) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy()) return w;
  }
  return nullptr;
}

}  // namespace

QWidget* nextTabControl(QWidget* window, QWidget* from) { return tabControl(window, from, true); }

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
  if (focus->parentWidget() &&
      (qobject_cast<QPlainTextEdit*>(focus->parentWidget()) || qobject_cast<QTextEdit*>(focus->parentWidget())))
    return false;  // the memo's viewport
  if (QWidget* next = nextTabControl(window, focus)) next->setFocus(Qt::TabFocusReason);
  return true;
}

void installEnterNavigation(QWidget* window) { new EnterNavigation(window); }

namespace {

// The focus policy a read-only control had while it was editable (restored when it is again).
const char* const kEditableFocus = "zeltaEditableFocus";

std::optional<bool> textReadOnly(QWidget* w) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l->isReadOnly();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->isReadOnly();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->isReadOnly();
  return std::nullopt;
}

// The line edit of a combo box or spin box, or a grid's cell editor, is part of that control.
bool partOfAnotherControl(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p)) return true;
  return false;
}

void applyTabWalk(QWidget* w) {
  if (qobject_cast<QTabBar*>(w)) {
    if (w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::NoFocus);
    return;
  }
  const std::optional<bool> readOnly = textReadOnly(w);
  if (!readOnly || partOfAnotherControl(w)) return;
  const QVariant editableFocus = w->property(kEditableFocus);
  if (*readOnly) {
    if (!editableFocus.isValid() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setProperty(kEditableFocus, static_cast<int>(w->focusPolicy()));
      w->setFocusPolicy(Qt::ClickFocus);
    }
  } else if (editableFocus.isValid()) {
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(editableFocus.toInt()));
    w->setProperty(kEditableFocus, QVariant());
  }
}

// Watches the window's controls (the application's filter, as for Enter): a control is looked
// at when it is first shown and whenever its read-only state changes, so windows never have to
// say which of their fields are displays. Owned by the window, so that nothing of it outlives
// the module when the host unloads it.
class TabWalk : public QObject {
public:
  explicit TabWalk(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
    for (QWidget* w : window->findChildren<QWidget*>()) applyTabWalk(w);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::ReadOnlyChange && type != QEvent::FocusOut && type != QEvent::FocusIn)
      return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w == window_ || w->window() != window_) return false;
    if (type == QEvent::Polish || type == QEvent::ReadOnlyChange) {
      applyTabWalk(w);
      return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool walking = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (type == QEvent::FocusOut) {
      if (walking && !redirecting_) leaving_ = w;
      return false;
    }
    const QPointer<QWidget> from = std::exchange(leaving_, nullptr);
    if (!walking || redirecting_ || !from || from->window() != window_) return false;
    return redirect(from, w, reason);
  }

private:
  // The walk chose its next stop before the exit check of the control it left ran, and that
  // check may have made a field read-only (a driver's code fills his name) or editable again
  // (no code: the name is typed). The stop is chosen again from the control left, so that what
  // the user types next lands in the field that follows now.
  bool redirect(QWidget* from, QWidget* chosen, Qt::FocusReason reason) {
    if (partOfAnotherControl(from) || partOfAnotherControl(chosen)) return false;  // a grid's cell editor
    QWidget* next = tabControl(window_, from, reason == Qt::TabFocusReason);
    if (!next || next == chosen) return false;
    redirecting_ = true;
    next->setFocus(reason);
    redirecting_ = false;
    return true;  // the control first chosen never had the focus
  }

  QWidget* window_;
  QPointer<QWidget> leaving_;
  bool redirecting_ = false;
};

}  // namespace

void installTabWalk(QWidget* window) { new TabWalk(window); }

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
