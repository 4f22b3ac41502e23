#pragma once
// What the exported entry points do; kept apart from the exports so tests can call them directly.
namespace zelta::host {

// Binds the module to the host's open connection (a PGconn*) and takes over its parameters.
// Database errors propagate to the host.
void dbSync(void* reserved1, void* databaseHandle, void* reserved2);
// Opens the receiving list, modally (after the server-clock check) or not.
void openReceivingList(void* reserved, bool modal);
// Frees the module's global objects before the host unloads the library.
void libExit();
// Makes the error dialog the handler of every error that escapes an action of the module.
void installErrorHandler();

}  // namespace zelta::host
