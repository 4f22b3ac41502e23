#include "host/entry_points.h"

#include "accounting/processar_contabilizacao_inconsistencia.h"

namespace zelta::host {

// From DBSync on, every error that escapes an action of the module is shown by the error dialog.
// Accounting-posting failures ("CTB_ONLINE") also open the inconsistency screen.
void installErrorHandler() { zelta::accounting::installErrorHandling(); }

}  // namespace zelta::host
