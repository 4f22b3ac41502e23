#pragma once
// The module's global objects and their lifetime: created when the library is loaded (or, when
// the host loads it before it has an application object, at the first entry point), bound to the
// host's connection by DBSync, and freed by LibExit.
#include <QObject>
#include <QPointer>
#include <vector>

#include "receiving/u_recebimento_gado.h"

namespace zelta::host {

class ModuleApplication : public QObject {
  Q_OBJECT
public:
  ModuleApplication();
  ~ModuleApplication() override;

  // Receiving lists opened non-modally: they live until the library is unloaded.
  std::vector<QPointer<zelta::receiving::TF_RecebimentoGado>> openLists;
};

// The application object that owns every global form and data module; created on first use.
ModuleApplication* moduleApplication();
bool moduleLoaded();
// Creates the global objects once (load-time initialisation).
void ensureLoaded();
// Frees them (LibExit).
void releaseModule();

// How far apart the server and local clocks may be before the modal list refuses to open.
constexpr double kToleranciaRelogioDias = 0.125;
bool relogiosDivergem(const QDateTime& servidor, const QDateTime& local);

}  // namespace zelta::host
