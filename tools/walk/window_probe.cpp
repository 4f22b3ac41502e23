#include "window_probe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace walk {

namespace {

QString semAcelerador(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

bool interno(const QString& nome) {
  return nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || nome.startsWith(QLatin1String("_q_"));
}

// The widget a menu belongs to: the control that pops it up, or the window whose own menu it is;
// null for a menu nothing pops up (a person cannot reach it).
QWidget* donoDoMenu(QMenu* menu) {
  QWidget* p = menu->parentWidget();
  if (!p) return nullptr;
  QWidget* w = p->window();
  for (QWidget* c : w->findChildren<QWidget*>())
    if (c->property("zeltaPopupMenu").value<QMenu*>() == menu) return c;
  if (w->contextMenuPolicy() == Qt::CustomContextMenu)
    for (QAction* a : menu->actions())
      if (w->actions().contains(a)) return w;
  return nullptr;
}

QMenu* menuDa(const QAction* a) {
  for (QObject* p = a->parent(); p; p = p->parent())
    if (auto* m = qobject_cast<QMenu*>(p)) return m;
  return nullptr;
}

// The window an action belongs to (its menu's owner's window, or its parent's).
QWidget* janelaDa(const QAction* a) {
  if (QMenu* m = menuDa(a)) {
    QWidget* dono = donoDoMenu(m);
    return dono ? dono->window() : nullptr;
  }
  for (QObject* p = a->parent(); p; p = p->parent())
    if (auto* w = qobject_cast<QWidget*>(p)) return w->window();
  return nullptr;
}

// A button of Qt's own composite controls (tab scrollers, spin arrows, a table's corner).
bool botaoDeComposto(const QWidget* b, const QWidget* window) {
  for (QWidget* p = b->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
        qobject_cast<QHeaderView*>(p) || qobject_cast<QScrollBar*>(p))
      return true;
  return false;
}

QString rotuloBotao(const QAbstractButton* b) {
  QString t = semAcelerador(b->text());
  if (t.isEmpty()) t = b->toolTip();
  return t;
}

QString nomeDe(const QObject* o) {
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

}  // namespace

bool endsTheRecord(const Action& a) {
  static const QStringList chaves{QStringLiteral("botão:B_Novo"), QStringLiteral("botão:B_Grava")};
  if (chaves.contains(a.key)) return true;
  const QString nome = a.target ? a.target->objectName() : QString();
  return (a.kind == ActionKind::MenuItem || a.kind == ActionKind::Key) &&
      (nome == QLatin1String("Novo1") || nome == QLatin1String("Grava1"));
}

bool closes(const QObject* o) {
  static const QStringList nomes{QStringLiteral("B_Sair"),   QStringLiteral("Sair1"),       QStringLiteral("B_Cancela"),
                                 QStringLiteral("Cancela1"), QStringLiteral("B_Cancel"),    QStringLiteral("B_Cancelar"),
                                 QStringLiteral("Cancel1"),  QStringLiteral("btnCancelar"), QStringLiteral("Fechar1"),
                                 QStringLiteral("B_OK"),     QStringLiteral("OK1"),         QStringLiteral("B_Ok"),
                                 QStringLiteral("btnOk")};
  if (nomes.contains(o->objectName())) return true;
  if (auto* b = qobject_cast<const QAbstractButton*>(o)) {
    const QString t = semAcelerador(b->text());
    return t == QLatin1String("Sair") || t == QLatin1String("Cancelar") || t == QLatin1String("Cancela");
  }
  if (auto* a = qobject_cast<const QAction*>(o)) {
    const QKeySequence k = a->shortcut();
    return k == QKeySequence(Qt::Key_Escape) || k == QKeySequence(Qt::ALT | Qt::Key_F4);
  }
  return false;
}

std::vector<Action> availableActions(QWidget* window) {
  std::vector<Action> acoes;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->window() != window || !b->isVisible() || !b->isEnabled() || interno(b->objectName())) continue;
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || botaoDeComposto(b, window) || closes(b)) continue;
    acoes.push_back({ActionKind::Button,
                     QStringLiteral("botão:") + b->objectName(),
                     QStringLiteral("botão %1 \"%2\"").arg(b->objectName(), rotuloBotao(b)),
                     b,
                     -1,
                     {}});
  }
  std::vector<Action> teclas;
  for (QAction* a : window->findChildren<QAction*>()) {
    if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || interno(a->objectName()) || closes(a)) continue;
    if (janelaDa(a) != window) continue;
    if (QMenu* m = menuDa(a)) {
      QWidget* dono = donoDoMenu(m);
      if (!dono || !dono->isVisible()) continue;
      acoes.push_back(
          {ActionKind::MenuItem, QStringLiteral("menu:%1:%2").arg(nomeDe(dono), a->objectName()),
           QStringLiteral("menu de %1 \"%2\"%3")
               .arg(nomeDe(dono), semAcelerador(a->text()),
                    a->shortcut().isEmpty() ? QString() : QStringLiteral(" (") + a->shortcut().toString() + QLatin1Char(')')),
           a, -1, dono});
    } else if (!a->shortcut().isEmpty()) {
      teclas.push_back({ActionKind::Key,
                        QStringLiteral("tecla:") + a->objectName(),
                        QStringLiteral("tecla %1 (%2)").arg(a->shortcut().toString(), a->objectName()),
                        a,
                        -1,
                        {}});
    }
  }
  // Keys from the last to the first: the keys that take the caret to a field (the item weighing's
  // F9, F8, F7) are each pressed from the field the key before left it in, so each shows where it
  // goes, not from the field a confirmation (F5) leaves it in already.
  acoes.insert(acoes.end(), teclas.rbegin(), teclas.rend());
  for (QWidget* campo : window->findChildren<QWidget*>()) {
    auto* botao = campo->property("zeltaSearchButton").value<QAbstractButton*>();
    if (!botao || campo->window() != window || !campo->isVisible() || !campo->isEnabled() || !botao->isEnabled()) continue;
    acoes.push_back({ActionKind::SearchKey,
                     QStringLiteral("f3:") + campo->objectName(),
                     QStringLiteral("F3 em %1").arg(campo->objectName()),
                     campo,
                     -1,
                     {}});
  }
  return acoes;
}

std::vector<Action> tabsToShow(QWidget* window) {
  std::vector<Action> abas;
  for (QTabWidget* t : window->findChildren<QTabWidget*>()) {
    if (t->window() != window || !t->isVisible()) continue;
    for (int i = 0; i < t->count(); ++i) {
      if (i == t->currentIndex() || !t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
      abas.push_back({ActionKind::Tab,
                      QStringLiteral("aba:%1:%2").arg(t->objectName()).arg(i),
                      QStringLiteral("aba \"%1\" de %2").arg(semAcelerador(t->tabText(i)), t->objectName()),
                      t,
                      i,
                      {}});
    }
  }
  return abas;
}

bool stillAvailable(const Action& a) {
  if (!a.target) return false;
  switch (a.kind) {
    case ActionKind::Tab: {
      auto* t = static_cast<QTabWidget*>(a.target.data());
      return t->isVisible() && t->isTabVisible(a.tabIndex) && t->isTabEnabled(a.tabIndex);
    }
    case ActionKind::Button: {
      auto* b = static_cast<QAbstractButton*>(a.target.data());
      return b->isVisible() && b->isEnabled();
    }
    case ActionKind::MenuItem:
    case ActionKind::Key: {
      auto* x = static_cast<QAction*>(a.target.data());
      return x->isVisible() && x->isEnabled() && (a.kind == ActionKind::Key || (a.control && a.control->isVisible()));
    }
    case ActionKind::SearchKey: {
      auto* c = static_cast<QWidget*>(a.target.data());
      auto* b = c->property("zeltaSearchButton").value<QAbstractButton*>();
      return c->isVisible() && c->isEnabled() && b && b->isEnabled();
    }
  }
  return false;
}

void trigger(const Action& a) {
  if (!a.target) return;
  switch (a.kind) {
    case ActionKind::Tab: static_cast<QTabWidget*>(a.target.data())->setCurrentIndex(a.tabIndex); break;
    case ActionKind::Button: static_cast<QAbstractButton*>(a.target.data())->click(); break;
    case ActionKind::MenuItem:
      // The item is picked from the control's pop-up menu: the control has the focus first
      // (given before the action, see prepare()).
      static_cast<QAction*>(a.target.data())->trigger();
      break;
    case ActionKind::Key: static_cast<QAction*>(a.target.data())->trigger(); break;
    case ActionKind::SearchKey: {
      auto* campo = static_cast<QWidget*>(a.target.data());
      campo->setFocus(Qt::TabFocusReason);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
      QCoreApplication::sendEvent(campo, &press);
      if (campo) QCoreApplication::sendEvent(campo, &release);
      break;
    }
  }
}

void prepare(const Action& a, QWidget* window) {
  if (a.kind == ActionKind::MenuItem && a.control) a.control->setFocus(Qt::MouseFocusReason);
  // A key is pressed with the caret somewhere in the field, not on a selection a key made before:
  // a key that selects a field to type over shows it even when the caret is there already.
  if (a.kind == ActionKind::Key)
    if (auto* e = qobject_cast<QLineEdit*>(window->focusWidget()); e && e->hasSelectedText()) e->end(false);
}

void closeWindow(QWidget* window) {
  QAbstractButton* cancelar = nullptr;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->window() != window || !b->isVisible() || !b->isEnabled() || !closes(b)) continue;
    const QString n = b->objectName();
    if (n == QLatin1String("B_Sair")) {
      b->click();
      return;
    }
    // Accepting buttons (OK) are never the way out: a search chooses its row before.
    if (!cancelar && n != QLatin1String("B_OK") && n != QLatin1String("B_Ok") && n != QLatin1String("btnOk")) cancelar = b;
  }
  if (cancelar) {
    cancelar->click();
    return;
  }
  if (auto* d = qobject_cast<QDialog*>(window)) d->reject();
  else window->close();
}

QString fingerprint(QWidget* window) {
  QStringList partes{window->windowTitle()};
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible()) continue;
    QString s = nomeDe(w) + (w->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
    if (auto* l = qobject_cast<QLabel*>(w)) s += l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(w)) s += e->text() + (e->isReadOnly() ? QStringLiteral("|ro") : QString());
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) s += b->text() + (b->isChecked() ? QStringLiteral("|x") : QString());
    else if (auto* c = qobject_cast<QComboBox*>(w)) s += c->currentText() + QLatin1Char('/') + QString::number(c->count());
    else if (auto* n = qobject_cast<QAbstractSpinBox*>(w)) s += n->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) s += p->toPlainText().left(400);
    else if (auto* x = qobject_cast<QTextEdit*>(w)) s += x->toPlainText().left(400);
    else if (auto* t = qobject_cast<QTabWidget*>(w)) s += QString::number(t->currentIndex());
    else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
      const QAbstractItemModel* m = v->model();
      s += QStringLiteral("%1x%2@%3,%4")
               .arg(m->rowCount())
               .arg(m->columnCount())
               .arg(v->currentIndex().row())
               .arg(v->currentIndex().column());
      for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
        for (int c = 0; c < m->columnCount(); ++c) s += QLatin1Char('|') + m->index(r, c).data().toString();
    }
    partes << s;
  }
  // Where the caret is: a key that takes the clerk to a field (F7, F9) does that and no more.
  // The window's focus widget: the one with the caret while the window is active (the offscreen
  // platform does not always make a modal window the active one).
  if (QWidget* foco = window->focusWidget()) {
    QString s = QStringLiteral("foco:") + nomeDe(foco);
    if (auto* e = qobject_cast<QLineEdit*>(foco)) s += QLatin1Char('|') + e->selectedText();
    partes << s;
  }
  return partes.join(QLatin1Char('\n'));
}

QWidget* newWindow(const QList<QPointer<QWidget>>& known) {
  auto conhecida = [&](QWidget* w) {
    for (const auto& k : known)
      if (k == w) return true;
    return false;
  };
  if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible() && !conhecida(m)) return m;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (qobject_cast<QDialog*>(w) || w->isModal()) && !conhecida(w)) return w;
  return nullptr;
}

// A copy of its own: a name set from a literal points into the module's library, which the host
// unloads before the walk's printout is done.
QString windowName(QWidget* w) {
  const QString nome = nomeDe(w);
  return QString(nome.constData(), nome.size());
}

bool moduleWindow(QWidget* w) { return w->inherits("zelta::framework::TF_Global_Form5"); }

QString errorDialogText(QWidget* w) {
  QStringList partes;
  for (auto* t : w->findChildren<QPlainTextEdit*>())
    if (!t->toPlainText().trimmed().isEmpty()) partes << t->toPlainText().trimmed();
  return partes.join(QStringLiteral(" | "));
}

bool technicalText(const QString& text) {
  // What reaches a clerk must be a sentence of the suite: database errors, the dataset layer's
  // developer messages, statements, Qt's and the C++ library's texts are not.
  static const QRegularExpression tecnico(
      QStringLiteral("Query:|sem banco de dados|SQLSTATE|\\bERROR:|\\bFATAL:|syntax error|relation \"|column \"|"
                     "does not exist|violates|duplicate key|null value in|invalid input|current transaction is aborted|"
                     "server closed|could not connect|connection to server|\\bPQ[a-z]|libpq|\\bQ[A-Z][A-Za-z]+::|std::|"
                     "\\bSELECT\\b|\\bINSERT INTO\\b|\\bDELETE FROM\\b|\\bUPDATE\\s+\\S+\\s+SET\\b|"
                     "a consulta não está em modo|a instrução não retorna registros|não há instruç|"
                     "campo '[^']*'( da instrução de atualização)? não encontrado|campo sem consulta aberta|"
                     "campos calculados|não tem valor gravado no registro|operação não permitida com a consulta fechada|"
                     "parâmetro '[^']*' não encontrado|Instrução SQL não encontrada|Já existe uma transação ativa|"
                     "out of range|unknown|Unknown|nullptr|segmentation"));
  return tecnico.match(text).hasMatch();
}

}  // namespace walk
