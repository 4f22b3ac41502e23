#pragma once
// Every entry from the user (a button, a menu item, a key, a dataset event reached from a control)
// runs through this guard: Qt must never see an exception. A silent abort is swallowed; any other
// error goes to the installed error handler (the error dialog once the module is bound).
#include <exception>
#include <functional>
#include <QString>

namespace zelta {

using ErrorHandler = std::function<void(const std::exception_ptr&)>;

// Installs the handler for unhandled errors and returns the previous one.
ErrorHandler setErrorHandler(ErrorHandler handler);
const ErrorHandler& errorHandler();

// The text of an exception for a person: what() of standard exceptions, a generic text otherwise.
QString exceptionText(const std::exception_ptr& error);

// An error an action caught and carries on after (an undo that failed, a step the action can do
// without): shown through the same handler as an error that escapes an action, so the user reads
// it in the same dialog and wording. A silent abort shows nothing.
void reportError(const std::exception_ptr& error) noexcept;

// Runs an action from the user. Returns true when it completed, false when it was aborted or failed.
bool guarded(const std::function<void()>& action) noexcept;

}  // namespace zelta
