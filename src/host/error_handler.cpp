#include "host/entry_points.h"

#include "framework/erro.h"

namespace zelta::host {

// From DBSync on, every error that escapes an action of the module is shown by the error dialog.
void installErrorHandler() { zelta::framework::installErrorDialog(); }

}  // namespace zelta::host
