/*
 * Carries out one user action or one reading at a time on the module's windows, found by object
 * name in Qt's widget tree. The caller's thread waits and sleeps, while widgets are touched in
 * functions handed to the user-interface thread. An action that may open a modal window is posted
 * or queued, and settle then gives it time to run. Polling loops look for the wanted window or
 * message and, before it, for the error dialog, whose text becomes the failure. Controls are
 * looked up afresh by name for each step, so little state is kept beyond the list of pictures
 * taken.
 */
#include "driver.h"

#include "../devhost/gui_thread.h"

#include <exception>
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QThread>

namespace demoday {

namespace {

// Drops the shortcut marks so captions compare as they read: "&Pesagem" becomes "Pesagem".
QString semAcelerador(QString t) { return t.remove(QLatin1Char('&')); }

// The active modal box comes first because it is the one that blocks input; the search through the
// top-level widgets covers a box that is visible without being the active modal one.
QMessageBox* caixaVisivel() {
  if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return m;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) return m;
  return nullptr;
}

// The module's error dialog: its text is in its read-only text boxes and labels.
QWidget* dialogoDeErro() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String("F_Erro")) return w;
  return nullptr;
}

// Labels count even when hidden, text boxes only when visible, and blank texts are skipped. The
// parts come grouped by widget kind, not in screen order. waitWindow and answer recognise an error
// by this text being non-empty.
QString textoDoDialogoDeErro(QWidget* w) {
  QStringList partes;
  for (auto* l : w->findChildren<QLabel*>())
    if (!l->text().trimmed().isEmpty()) partes << l->text().trimmed();
  for (auto* t : w->findChildren<QPlainTextEdit*>())
    if (t->isVisible() && !t->toPlainText().trimmed().isEmpty()) partes << t->toPlainText().trimmed();
  for (auto* t : w->findChildren<QTextEdit*>())
    if (t->isVisible() && !t->toPlainText().trimmed().isEmpty()) partes << t->toPlainText().trimmed();
  return partes.join(QStringLiteral(" | "));
}

}  // namespace

// The body must use dir_, since shotsDir has already been moved from. mkpath also creates missing
// parent folders and accepts a folder that exists.
Driver::Driver(QString shotsDir) : dir_(std::move(shotsDir)) { QDir().mkpath(dir_); }

void Driver::gui(const std::function<void()>& fn) { onGuiThread(fn); }

void Driver::post(const std::function<void()>& fn) { postToGuiThread(fn); }

// The loop runs on after a match, so among several visible windows of one name the last listed is
// returned, unless the active modal window has that name. Returns null when there is none.
QWidget* Driver::findWindow(const QString& window) const {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->objectName() == window) return modal;
  QWidget* achada = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == window) achada = w;
  return achada;
}

// Never returns null: a closed window raises StepFailed, a missing control NotAvailable, and
// callers rely on that difference. The search covers all descendants, hidden ones included.
QWidget* Driver::findControl(const QString& window, const QString& control) const {
  QWidget* w = findWindow(window);
  if (!w) throw StepFailed(QStringLiteral("a janela %1 não está aberta").arg(window).toStdString());
  auto* c = w->findChild<QWidget*>(control);
  if (!c) throw NotAvailable(QStringLiteral("%1 não tem o controle %2").arg(window, control).toStdString());
  return c;
}

// Each look is a short gui call with a sleep between, which leaves the user-interface thread free
// to open the window meanwhile. With a timeout of 0 the loop body never runs and the wait fails at
// once.
void Driver::waitWindow(const QString& window, int timeoutMs) {
  QDeadlineTimer prazo(timeoutMs);
  while (!prazo.hasExpired()) {
    bool achou = false;
    QString erro;
    gui([&] {
      if (QWidget* e = dialogoDeErro()) {
        erro = textoDoDialogoDeErro(e);
        // Closed here so that the next waitWindow or answer does not fail again on the same
        // dialog.
        e->close();
        return;
      }
      QMessageBox* m = caixaVisivel();
      // Only a critical box counts as an error; a question or notice stays open for answer. A step
      // waiting for "QMessageBox" itself is not failed by a critical one.
      if (m && m->icon() == QMessageBox::Critical && window != QLatin1String("QMessageBox")) {
        erro = m->text();
        if (!m->buttons().isEmpty()) {
          QAbstractButton* b = m->buttons().first();
          // Queued, because closing the box resumes the module code behind it, which may open
          // another modal window while gui is still waiting. With the button as context, Qt drops
          // the call if the button is destroyed first.
          QMetaObject::invokeMethod(
              b, [b] { b->click(); }, Qt::QueuedConnection);
        }
        return;
      }
      achou = findWindow(window) != nullptr;
    });
    if (!erro.isEmpty()) throw StepFailed(QStringLiteral("em vez de %1, o erro: %2").arg(window, erro).toStdString());
    if (achou) return;
    QThread::msleep(100);
  }
  throw StepFailed(QStringLiteral("a janela %1 não abriu").arg(window).toStdString());
}

// Hidden counts as gone, and if several windows share the name all of them must go.
void Driver::waitGone(const QString& window, int timeoutMs) {
  QDeadlineTimer prazo(timeoutMs);
  while (!prazo.hasExpired()) {
    if (!windowVisible(window)) return;
    QThread::msleep(100);
  }
  throw StepFailed(QStringLiteral("a janela %1 não fechou").arg(window).toStdString());
}

bool Driver::windowVisible(const QString& window) {
  bool v = false;
  gui([&] { v = findWindow(window) != nullptr; });
  return v;
}

// A closed window gives false instead of an exception, so require then lists every control it was
// asked about.
bool Driver::has(const QString& window, const QString& control) {
  bool tem = false;
  gui([&] {
    QWidget* w = findWindow(window);
    tem = w && w->findChild<QWidget*>(control);
  });
  return tem;
}

void Driver::require(const QString& window, const QStringList& controls, const QString& what) {
  QStringList faltam;
  for (const QString& c : controls)
    if (!has(window, c)) faltam << c;
  if (!faltam.isEmpty())
    throw NotAvailable(
        QStringLiteral("%1: a janela %2 ainda não tem %3").arg(what, window, faltam.join(QStringLiteral(", "))).toStdString());
}

// The typing itself runs inside gui, so no keystroke may open a modal window; only the final Enter
// is posted.
void Driver::type(const QString& window, const QString& control, const QString& text, bool leave) {
  gui([&] {
    QWidget* c = findControl(window, control);
    if (!c->isEnabled()) throw StepFailed(QStringLiteral("%1.%2 está desabilitado").arg(window, control).toStdString());
    c->activateWindow();
    c->setFocus(Qt::TabFocusReason);
    // Only a line edit is emptied first; other controls receive the keys on top of what they hold.
    // Backspace over the selection goes through the edit's own key handling, and home starts the
    // typing at the first position even if fixed mask characters remain.
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
      le->selectAll();
      pressKey(le, Qt::Key_Backspace);
      le->home(false);
    }
    for (const QChar ch : text) pressKey(c, 0, QString(ch));
  });
  // Leaving the control runs its exit checks, which may open a window.
  if (leave)
    post([this, window, control] {
      // Runs after type has moved on, so no caller is left to catch an exception, and Qt does not
      // support one escaping an event handler. The control is found again by name because the
      // earlier pointer may be dead by now.
      try {
        if (QWidget* c = findControl(window, control)) pressKey(c, Qt::Key_Return);
      } catch (...) {
      }
    });
  settle(150);
}

void Driver::typeHere(const QString& text, int after) {
  gui([&] {
    QWidget* w = QApplication::focusWidget();
    if (!w) throw StepFailed("nenhum controle tem o foco para digitar");
    // Focus is read again for each key because a key can move it. Typing "12" into a grid cell,
    // the "1" may open the cell's editor, and the "2" must then go to that editor. If focus is
    // lost, the widget that had it at the start gets the key.
    for (const QChar ch : text) pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : w, 0, QString(ch));
    // Pressed while gui waits, so it must not be a key that opens a modal window.
    if (after) pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : w, after);
  });
  settle(150);
}

void Driver::choose(const QString& window, const QString& control, const QString& text) {
  gui([&] {
    auto* combo = qobject_cast<QComboBox*>(findControl(window, control));
    if (!combo) throw StepFailed(QStringLiteral("%1.%2 não é uma lista").arg(window, control).toStdString());
    // The item of exactly that text, else the first that contains it ("Abate Bovinos" is one
    // line of its own, and part of other lines' names).
    int escolhido = combo->findText(text, Qt::MatchFixedString);
    // Skipped when findText found an exact item; otherwise findText gave -1 and the first item
    // containing the text ends the loop. Both comparisons ignore case.
    for (int i = 0; escolhido < 0 && i < combo->count(); ++i)
      if (combo->itemText(i).contains(text, Qt::CaseInsensitive)) escolhido = i;
    if (escolhido >= 0) {
      combo->setFocus(Qt::TabFocusReason);
      combo->setCurrentIndex(escolhido);
      // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
      // handlers connected to it would not run without this line.
      emit combo->activated(escolhido);
      return;
    }
    throw StepFailed(QStringLiteral("%1.%2 não tem o item %3").arg(window, control, text).toStdString());
  });
}

void Driver::click(const QString& window, const QString& control) {
  // The checks run while the step still waits, since the posted click below swallows its failures
  // and does nothing if the button has gone by then.
  gui([&] {
    auto* b = qobject_cast<QAbstractButton*>(findControl(window, control));
    if (!b) throw StepFailed(QStringLiteral("%1.%2 não é um botão").arg(window, control).toStdString());
    if (!b->isEnabled()) throw StepFailed(QStringLiteral("o botão %1.%2 está desabilitado").arg(window, control).toStdString());
  });
  post([this, window, control] {
    try {
      if (auto* b = qobject_cast<QAbstractButton*>(findControl(window, control))) b->click();
    } catch (...) {
    }
  });
  settle(200);
}

void Driver::showTab(const QString& window, const QString& tabWidget, const QString& caption) {
  gui([&] {
    auto* tabs = qobject_cast<QTabWidget*>(findControl(window, tabWidget));
    if (!tabs) throw StepFailed(QStringLiteral("%1.%2 não é um conjunto de abas").arg(window, tabWidget).toStdString());
    // The first caption containing the text decides, even when its tab is hidden: that raises
    // StepFailed and later matches are not tried. The change is made inside gui, so a tab whose
    // change may show a message belongs to showTabAnywhere.
    for (int i = 0; i < tabs->count(); ++i)
      if (semAcelerador(tabs->tabText(i)).contains(caption, Qt::CaseInsensitive)) {
        // A person cannot pick a tab the screen does not show.
        if (!tabs->isTabVisible(i))
          throw StepFailed(QStringLiteral("a aba %3 de %1.%2 não está visível").arg(window, tabWidget, caption).toStdString());
        tabs->setCurrentIndex(i);
        return;
      }
    throw StepFailed(QStringLiteral("%1.%2 não tem a aba %3").arg(window, tabWidget, caption).toStdString());
  });
  settle(150);
}

bool Driver::tabVisible(const QString& window, const QString& tabWidget, const QString& caption) {
  bool visivel = false;
  gui([&] {
    auto* tabs = qobject_cast<QTabWidget*>(findControl(window, tabWidget));
    if (!tabs) throw StepFailed(QStringLiteral("%1.%2 não é um conjunto de abas").arg(window, tabWidget).toStdString());
    // With several matching captions the last one decides, while showTab stops at the first. An
    // unknown caption gives false; a missing tab widget still raises an exception.
    for (int i = 0; i < tabs->count(); ++i)
      if (semAcelerador(tabs->tabText(i)).contains(caption, Qt::CaseInsensitive)) visivel = tabs->isTabVisible(i);
  });
  return visivel;
}

void Driver::showTabAnywhere(const QString& window, const QString& caption) {
  QTabWidget* alvo = nullptr;
  int indice = -1;
  gui([&] {
    QWidget* w = findWindow(window);
    if (!w) throw StepFailed(QStringLiteral("a janela %1 não está aberta").arg(window).toStdString());
    // Hidden tabs are passed over here, not treated as a failure. Once alvo is set, the inner
    // condition stops the remaining tab widgets from replacing it.
    for (auto* tabs : w->findChildren<QTabWidget*>())
      for (int i = 0; i < tabs->count() && !alvo; ++i)
        if (tabs->isTabVisible(i) && semAcelerador(tabs->tabText(i)).contains(caption, Qt::CaseInsensitive)) {
          alvo = tabs;
          indice = i;
        }
    if (!alvo) throw NotAvailable(QStringLiteral("%1 não tem a aba %2").arg(window, caption).toStdString());
  });
  // Changing the tab may store the record and show a message: posted, as a click is.
  QPointer<QTabWidget> tabs(alvo);
  // The QPointer turns null if the tab widget is destroyed before this runs, and the change is
  // then dropped.
  post([tabs, indice] {
    if (tabs) tabs->setCurrentIndex(indice);
  });
  settle(300);
}

QString Driver::buttonOnTab(const QString& window, const QString& caption, const QStringList& words) {
  QString nome;
  gui([&] {
    QWidget* w = findWindow(window);
    if (!w) throw StepFailed(QStringLiteral("a janela %1 não está aberta").arg(window).toStdString());
    for (auto* tabs : w->findChildren<QTabWidget*>())
      for (int i = 0; i < tabs->count(); ++i) {
        if (!semAcelerador(tabs->tabText(i)).contains(caption, Qt::CaseInsensitive)) continue;
        // The page is searched whether or not its tab is showing. Buttons are the outer loop, so
        // their order wins over that of words: for words "Excluir", "Incluir" and a page listing
        // Incluir first, Incluir is returned.
        for (auto* b : tabs->widget(i)->findChildren<QAbstractButton*>()) {
          const QString rotulo = semAcelerador(b->text()) + QLatin1Char(' ') + b->toolTip();
          for (const QString& p : words)
            if (rotulo.contains(p, Qt::CaseInsensitive) && !b->objectName().isEmpty()) {
              // Nameless buttons were passed over because the caller needs a name to find the
              // button again, as click does. The return leaves only the lambda, skipping the
              // NotAvailable below it.
              nome = b->objectName();
              return;
            }
        }
      }
    throw NotAvailable(
        QStringLiteral("a aba %1 de %2 não tem botão de %3").arg(caption, window, words.join(QLatin1Char('/'))).toStdString());
  });
  return nome;
}

namespace {

// A grid's model and the position of the column whose header shows `column` (GUI thread only).
std::pair<QAbstractItemModel*, int> colunaDaGrade(QWidget* control, const QString& window, const QString& grid,
                                                  const QString& column) {
  auto* view = qobject_cast<QTableView*>(control);
  if (!view || !view->model()) throw StepFailed(QStringLiteral("%1.%2 não é uma grade").arg(window, grid).toStdString());
  QAbstractItemModel* m = view->model();
  // The header must equal the name exactly, case included. Hidden columns are found too, as the
  // model is searched and not the view.
  for (int c = 0; c < m->columnCount(); ++c)
    if (m->headerData(c, Qt::Horizontal).toString() == column) return {m, c};
  throw StepFailed(QStringLiteral("%1.%2 não tem a coluna %3").arg(window, grid, column).toStdString());
}

// A cell's text as compared with what a step names: thousands dots removed.
QString textoDaCelula(const QModelIndex& i) { return i.data().toString().remove(QLatin1Char('.')).trimmed(); }

}  // namespace

QStringList Driver::columnValues(const QString& window, const QString& grid, const QString& column) {
  QStringList valores;
  gui([&] {
    const auto [m, coluna] = colunaDaGrade(findControl(window, grid), window, grid, column);
    // Rows come in the order of the view's own model, which includes sorting or filtering done by
    // a proxy model set on the view.
    for (int r = 0; r < m->rowCount(); ++r) valores << textoDaCelula(m->index(r, coluna));
  });
  return valores;
}

void Driver::selectRow(const QString& window, const QString& grid, const QString& column, const QString& value) {
  gui([&] {
    QWidget* control = findControl(window, grid);
    const auto [m, coluna] = colunaDaGrade(control, window, grid, column);
    for (int r = 0; r < m->rowCount(); ++r) {
      // Only the cell loses its dots, so value must be given without them: a cell showing "1.250"
      // matches "1250" and never "1.250". The first matching row wins.
      if (textoDaCelula(m->index(r, coluna)) == value) {
        // The plain cast is sound because colunaDaGrade has already thrown for anything that is
        // not a table view.
        auto* view = static_cast<QTableView*>(control);
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(m->index(r, coluna));
        return;
      }
    }
    throw StepFailed(QStringLiteral("%1.%2 não mostra %3 = %4").arg(window, grid, column, value).toStdString());
  });
  settle(150);
}

// A control of another kind, such as a combo box, gives an empty text and no failure.
QString Driver::text(const QString& window, const QString& control) {
  QString t;
  gui([&] {
    QWidget* c = findControl(window, control);
    if (auto* l = qobject_cast<QLabel*>(c)) t = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(c)) t = e->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) t = b->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) t = p->toPlainText();
    else if (auto* x = qobject_cast<QTextEdit*>(c)) t = x->toPlainText();
  });
  return t;
}

bool Driver::enabled(const QString& window, const QString& control) {
  bool e = false;
  // Also false when the control is enabled itself but a parent is disabled.
  gui([&] { e = findControl(window, control)->isEnabled(); });
  return e;
}

// Takes a box of any icon, critical included; only the error dialog makes it fail.
QString Driver::answer(int button, int timeoutMs) {
  QDeadlineTimer prazo(timeoutMs);
  while (!prazo.hasExpired()) {
    QString texto;
    bool achou = false;
    QString erro;
    gui([&] {
      if (QWidget* e = dialogoDeErro()) {
        erro = textoDoDialogoDeErro(e);
        e->close();
        return;
      }
      QMessageBox* m = caixaVisivel();
      if (!m) return;
      achou = true;
      texto = m->text();
      // The choice falls back step by step: asking for Yes on a box with only OK presses the
      // default button, or the first one if no default is set. A box without buttons still has its
      // text returned, but nothing is pressed.
      QAbstractButton* escolhido = m->defaultButton();
      if (button != 0)
        if (QAbstractButton* b = m->button(static_cast<QMessageBox::StandardButton>(button))) escolhido = b;
      if (!escolhido && !m->buttons().isEmpty()) escolhido = m->buttons().first();
      if (escolhido)
        QMetaObject::invokeMethod(
            escolhido, [escolhido] { escolhido->click(); }, Qt::QueuedConnection);
    });
    if (!erro.isEmpty()) throw StepFailed(QStringLiteral("erro em vez de mensagem: %1").arg(erro).toStdString());
    if (achou) {
      // Lets the queued click close the box; otherwise the next answer could read the same box
      // again.
      settle(200);
      return texto;
    }
    QThread::msleep(100);
  }
  throw StepFailed(QStringLiteral("nenhuma mensagem apareceu").toStdString());
}

// Looks once without polling, and an error dialog is closed and its text returned, where answer
// would raise StepFailed.
QString Driver::dismissAnyBox() {
  QString texto;
  gui([&] {
    if (QWidget* e = dialogoDeErro()) {
      texto = textoDoDialogoDeErro(e);
      e->close();
      return;
    }
    if (QMessageBox* m = caixaVisivel()) {
      texto = m->text();
      QAbstractButton* b = m->defaultButton() ? static_cast<QAbstractButton*>(m->defaultButton()) : m->buttons().value(0);
      if (b)
        QMetaObject::invokeMethod(
            b, [b] { b->click(); }, Qt::QueuedConnection);
    }
  });
  if (!texto.isEmpty()) settle(200);
  return texto;
}

void Driver::settle(int ms) {
  // Sleeps on the driver's thread while the user-interface thread works. The empty gui call then
  // returns only after that thread has served it, so a handler running longer than the sleep is
  // waited for too. On the user-interface thread itself this would only freeze the windows.
  QThread::msleep(static_cast<unsigned long>(ms));
  gui([] {});
}

QString Driver::shot(const QString& name) {
  settle(250);
  // Numbers follow the pictures saved so far, padded to two digits: after three, "peso" becomes
  // 04-peso.png. A failed picture is not added to the list, so its number is used again.
  const QString arquivo =
      QDir(dir_).filePath(QStringLiteral("%1-%2.png").arg(shots_.size() + 1, 2, 10, QLatin1Char('0')).arg(name));
  bool salvo = false;
  gui([&] {
    QPixmap p;
    if (QScreen* s = QGuiApplication::primaryScreen()) p = s->grabWindow(0);
    // Without a screen to read (offscreen platform), the window in front is drawn instead.
    if (p.isNull()) {
      // Tries the active modal window, then the active window, then the last visible top-level
      // widget. With none of them the pixmap stays null, nothing is saved and the result is an
      // empty string.
      QWidget* frente = QApplication::activeModalWidget();
      if (!frente) frente = QApplication::activeWindow();
      if (!frente)
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible()) frente = w;
      if (frente) p = frente->grab();
    }
    salvo = !p.isNull() && p.save(arquivo);
  });
  if (salvo) shots_ << arquivo;
  return salvo ? arquivo : QString();
}

}  // namespace demoday
