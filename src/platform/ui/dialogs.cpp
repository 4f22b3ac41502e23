/*
 * Turns the module's messages and modal windows into calls on one replaceable service. The
 * convenience methods choose icon, title and buttons and all end in the virtual message(), so a
 * replacement sees them as well. dialogs() picks the installed service or the built-in one, which
 * uses QMessageBox and, for windows that are not dialogs, a local event loop.
 */
#include "platform/ui/dialogs.h"
#include "platform/ui/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

#include "platform/core/log_category.h"

namespace zelta::ui {
namespace {

// Returned by reference so that setDialogs can assign through it; null means the built-in service
// is used.
Dialogs*& installed() {
  static Dialogs* service = nullptr;
  return service;
}

QMessageBox::StandardButton toStandard(Button b) {
  switch (b) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    case Button::Cancel: return QMessageBox::Cancel;
    case Button::None: break;
  }
  return QMessageBox::NoButton;
}

Button fromStandard(int b) {
  switch (b) {
    case QMessageBox::Ok: return Button::Ok;
    case QMessageBox::Yes: return Button::Yes;
    case QMessageBox::No: return Button::No;
    case QMessageBox::Cancel: return Button::Cancel;
    // Any other result counts as Cancel, so an unexpected answer is never taken as consent.
    default: return Button::Cancel;
  }
}

// The boxes' default titles are Portuguese source texts: a title passed in is shown in the
// clerk's language when it is one of them (a title already translated by its caller stays).
const char* const kTitulos[] = {QT_TRANSLATE_NOOP("zelta::ui::Dialogs", "Informação"),
                                QT_TRANSLATE_NOOP("zelta::ui::Dialogs", "Erro"),
                                QT_TRANSLATE_NOOP("zelta::ui::Dialogs", "Confirmação")};

// The comparison is with the source text: "Erro" is translated here, while a title in another
// language matches nothing and comes back unchanged.
QString traduzido(const QString& title) {
  for (const char* t : kTitulos)
    if (title == QString::fromUtf8(t)) return QCoreApplication::translate("zelta::ui::Dialogs", t);
  return title;
}

// Ends a local event loop when the watched window is hidden or closed.
class HideWatcher : public QObject {
public:
  explicit HideWatcher(QEventLoop* loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide || e->type() == QEvent::Close) loop_->quit();
    // The event is only observed; the window still handles its own hide or close.
    return false;
  }

private:
  QEventLoop* loop_;
};

}  // namespace

void Dialogs::warning(const QString& text) {
  message(MessageKind::Warning, QCoreApplication::translate("zelta::ui::Dialogs", "Atenção"), text, Button::Ok, Button::Ok);
}

void Dialogs::advertencia(const QString& text) {
  message(MessageKind::Warning, QCoreApplication::translate("zelta::ui::Dialogs", ".:: Advertência ::."), text, Button::Ok,
          Button::Ok);
}

void Dialogs::information(const QString& text, const QString& title) {
  message(MessageKind::Information, traduzido(title), text, Button::Ok, Button::Ok);
}

void Dialogs::error(const QString& text, const QString& title) {
  // Logged before the box opens, because message() may block until the user answers.
  qCCritical(lcPlatform).noquote() << QStringLiteral("Erro mostrado ao usuário: %1").arg(text);
  message(MessageKind::Error, traduzido(title), text, Button::Ok, Button::Ok);
}

void Dialogs::showMessage(const QString& text) {
  message(MessageKind::Plain, QApplication::applicationName(), text, Button::Ok, Button::Ok);
}

bool Dialogs::confirm(const QString& text, const QString& title) {
  // Yes is the default button, so Enter confirms; every answer other than Yes gives false.
  return message(MessageKind::Question, traduzido(title), text, Button::Yes | Button::No, Button::Yes) == Button::Yes;
}

Button Dialogs::confirmYesNoCancel(const QString& text, const QString& title) {
  return message(MessageKind::Question, traduzido(title), text, Button::Yes | Button::No | Button::Cancel, Button::Yes);
}

Dialogs& dialogs() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static WidgetDialogs real;
  return installed() ? *installed() : real;
}

// The previous service is handed back so that a caller can put it back later; it may be null,
// which is also accepted here.
Dialogs* setDialogs(Dialogs* service) {
  Dialogs* previous = installed();
  installed() = service;
  return previous;
}

Button WidgetDialogs::message(MessageKind kind, const QString& title, const QString& text, Buttons buttons,
                              Button defaultButton) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (kind) {
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Question: icon = QMessageBox::Question; break;
    case MessageKind::Plain: break;
  }
  // The active window becomes the parent, which keeps the box above it; with no active window the
  // box has no parent.
  QMessageBox box(icon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
  // Each flag is its own bit: Yes | No is 2 + 4 = 6, which adds those two buttons and skips Ok (1)
  // and Cancel (8).
  for (Button b : {Button::Ok, Button::Yes, Button::No, Button::Cancel})
    if (buttons.testFlag(b)) box.addButton(toStandard(b));
  if (defaultButton != Button::None) box.setDefaultButton(toStandard(defaultButton));
  return fromStandard(box.exec());
}

int WidgetDialogs::execModal(QWidget* window) {
  fitToScreen(window);
  // A QDialog brings its own loop and result code, so the steps below are for other widgets.
  if (auto* dialog = qobject_cast<QDialog*>(window)) return dialog->exec();
  // A plain window shown modally: a local event loop that ends when the window hides or closes.
  QEventLoop loop;
  HideWatcher watcher(&loop);
  // Installed before show(), so that a window which hides itself while being shown is noticed too.
  window->installEventFilter(&watcher);
  // Modality has to be set while the window is hidden; Qt does not apply a change to a visible one
  // until it is shown again.
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  loop.exec();
  window->removeEventFilter(&watcher);
  // The window must still exist after the loop, since its result is read from this property. A
  // window that never set it returns 0, the same value as QDialog::Rejected.
  const QVariant result = window->property("modalResult");
  return result.isValid() ? result.toInt() : 0;
}

}  // namespace zelta::ui
