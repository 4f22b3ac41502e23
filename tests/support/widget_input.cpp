/*
 * Sends made-up key events straight to a widget. Each helper ends by processing pending events, so
 * their effects are there when it returns.
 */
#include "support/widget_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zelta::test {

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
  QString text;
  // Return and Enter carry a carriage return as text, as real keys do; other keys are sent without
  // text.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
}

void typeText(QWidget* target, const QString& text) {
  target->setFocus(Qt::OtherFocusReason);
  for (const QChar c : text) {
    // Key code 0 means that only the text identifies the character, so handlers that look at key
    // codes do not recognise it.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
  QApplication::processEvents();
}

void showActive(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  window->activateWindow();
  QApplication::processEvents();
}

}  // namespace zelta::test
