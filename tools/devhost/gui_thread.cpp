/*
 * Lets a driving thread run work on the GUI thread through Qt's event queue, waiting or not, and
 * sends a key straight to a widget as a press followed by a release.
 */
#include "gui_thread.h"

#include <exception>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void onGuiThread(const std::function<void()>& fn) {
  std::exception_ptr erro;
  // Must come from another thread: the GUI thread would wait for itself forever.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        try {
          fn();
        } catch (...) {
          erro = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (erro) std::rethrow_exception(erro);
}

void postToGuiThread(const std::function<void()>& fn) { QMetaObject::invokeMethod(qApp, fn, Qt::QueuedConnection); }

void pressKey(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}
