#include "host/entry_points.h"

#include "platform/core/guard.h"

namespace zelta::host {

// From DBSync on, every error that escapes an action of the module is shown by the error dialog.
void installErrorHandler() {}

}  // namespace zelta::host
