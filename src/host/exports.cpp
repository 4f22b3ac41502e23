// The plug-in's only public symbols: the three entry points the host calls, with C linkage.
#include "host/entry_points.h"

extern "C" {

__attribute__((visibility("default"))) void DBSync(void* reserved1, void* databaseHandle, void* reserved2) {
  zelta::host::dbSync(reserved1, databaseHandle, reserved2);
}

__attribute__((visibility("default"))) void Ex_F_RecebimentoGado(void* reserved, bool modal) {
  zelta::host::openReceivingList(reserved, modal);
}

__attribute__((visibility("default"))) void LibExit() { zelta::host::libExit(); }
}
