#include "platform/core/guard.h"

#include <QMessageBox>
#include <QApplication>

#include "platform/core/abort.h"

namespace zelta {
namespace {

// Until a window layer installs its error dialog, errors are shown in a plain box (or written to
// the standard error stream when there is no interface at all).
void defaultHandler(const std::exception_ptr& error) {
  const QString text = exceptionText(error);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QMessageBox::critical(nullptr, QStringLiteral("Erro"), text);
  else qWarning("%s", qPrintable(text));
}

ErrorHandler& handlerSlot() {
  static ErrorHandler handler = defaultHandler;
  return handler;
}

}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
  ErrorHandler previous = std::move(handlerSlot());
  handlerSlot() = handler ? std::move(handler) : ErrorHandler(defaultHandler);
  return previous;
}

const ErrorHandler& errorHandler() { return handlerSlot(); }

QString exceptionText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
  }
  return QStringLiteral("Erro desconhecido");
}

void reportError(const std::exception_ptr& error) noexcept {
  try {
    if (error) std::rethrow_exception(error);
    return;
  } catch (const SilentAbort&) {
    return;
  } catch (...) {
  }
  try {
    handlerSlot()(error);
  } catch (...) {
    // As in guarded: the handler itself failed, and nothing may reach Qt.
  }
}

bool guarded(const std::function<void()>& action) noexcept {
  try {
    action();
    return true;
  } catch (const SilentAbort&) {
    return false;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    try {
      handlerSlot()(error);
    } catch (...) {
      // The handler itself failed (a dialog that could not be shown): nothing more can be done
      // without letting the exception reach Qt.
    }
    return false;
  }
}

}  // namespace zelta
