#include "host/module.h"

#include <QApplication>

#include "platform/core/guard.h"

#include "data/data_module.h"
#include "framework/erro.h"
#include "framework/pesquisa_global5.h"
#include "integration/mapas_json.h"
#include "platform/core/format.h"
#include "platform/core/journal.h"

namespace zelta::host {
namespace {

ModuleApplication* g_application = nullptr;

}  // namespace

ModuleApplication::ModuleApplication() { setObjectName(QStringLiteral("ModuleApplication")); }

ModuleApplication::~ModuleApplication() {
  for (auto& list : openLists) delete list.data();
}

ModuleApplication* moduleApplication() { return g_application; }

bool moduleLoaded() { return g_application != nullptr; }

void ensureLoaded() {
  if (g_application) return;
  // Windows need the host's application object; without one there is nothing to create yet.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  g_application = new ModuleApplication();
  zelta::log::installJournal();
  // In this order, each owned by the module's application object.
  zelta::framework::F_PesquisaGlobal5 = new zelta::framework::TF_PesquisaGlobal5();
  zelta::framework::F_Erro = new zelta::framework::TF_Erro();
  zelta::data::DataModule_Library = new zelta::data::TDataModule_Library(g_application);
  zelta::integration::carregarMapasJson();
  zelta::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void releaseModule() {
  if (!g_application) return;
  zelta::receiving::F_RecebimentoGado = nullptr;
  for (auto& list : g_application->openLists) delete list.data();
  g_application->openLists.clear();
  // Search dialog, error dialog, data module: each reference cleared before its object goes.
  auto* pesquisa = zelta::framework::F_PesquisaGlobal5;
  zelta::framework::F_PesquisaGlobal5 = nullptr;
  delete pesquisa;
  zelta::setErrorHandler(nullptr);
  auto* erro = zelta::framework::F_Erro;
  zelta::framework::F_Erro = nullptr;
  delete erro;
  zelta::integration::liberarMapasJson();
  auto* dm = zelta::data::DataModule_Library;
  zelta::data::DataModule_Library = nullptr;
  delete dm;
  delete g_application;
  g_application = nullptr;
  // The host's own handler again before the library (and the journal writer with it) goes.
  zelta::log::uninstallJournal();
}

bool relogiosDivergem(const QDateTime& servidor, const QDateTime& local) {
  const qint64 tolerancia = static_cast<qint64>(kToleranciaRelogioDias * 86400.0 * 1000.0);
  return servidor.addMSecs(-tolerancia) > local || servidor.addMSecs(tolerancia) < local;
}

// The library's load-time initialisation, for hosts that create their application first.
__attribute__((constructor)) static void loadTimeInitialisation() { ensureLoaded(); }

// A host that unloads the library without LibExit must not keep a message handler that is gone.
__attribute__((destructor)) static void unloadTime() { zelta::log::uninstallJournal(); }

}  // namespace zelta::host
