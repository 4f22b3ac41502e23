#include "host/entry_points.h"

#include <memory>

#include <QApplication>
#include <libpq-fe.h>

#include "data/data_module.h"
#include "data/u_zelta.h"
#include "host/module.h"
#include "platform/core/guard.h"
#include "platform/core/journal.h"
#include "platform/ui/dialogs.h"

namespace zelta::host {

using zelta::data::DataModule_Library;
using zelta::receiving::F_RecebimentoGado;
using zelta::receiving::TF_RecebimentoGado;

void dbSync(void*, void* databaseHandle, void*) {
  ensureLoaded();
  if (!DataModule_Library) throw std::runtime_error("O módulo precisa do objeto de aplicação do hospedeiro antes de DBSync");
  installErrorHandler();
  zelta::db::Database& db = DataModule_Library->Database1;
  db.close();  // closes every dataset of the module, then lets go of the previous handle
  db.attach(static_cast<PGconn*>(databaseHandle));
  const QString params = zelta::data::LeParametrosSessao();
  // The parameters are replaced while detached, then the same handle is attached again.
  db.close();
  db.setParamsText(params);
  db.attach(static_cast<PGconn*>(databaseHandle));
  bool ok = false;
  int language = db.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
  if (!ok) language = 1;
  DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
  // The journal's entries name the workstation's login.
  zelta::log::setLogin(QString::fromUtf8(PQuser(static_cast<PGconn*>(databaseHandle))));
}

void openReceivingList(void*, bool modal) {
  zelta::guarded([&] {
    ensureLoaded();
    auto list = std::make_unique<TF_RecebimentoGado>();
    F_RecebimentoGado = list.get();
    if (modal) {
      // Freed when this returns, also when reading the server's clock fails.
      const QDateTime servidor = zelta::data::DataHoraServidor();
      const QDateTime local = QDateTime::currentDateTime();
      if (relogiosDivergem(servidor, local))
        zelta::ui::dialogs().warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
      else zelta::ui::dialogs().execModal(list.get());
      return;
    }
    // Closing a non-modal list only hides it; it lives until the library is unloaded.
    list->show();
    moduleApplication()->openLists.emplace_back(list.release());
  });
}

void libExit() { releaseModule(); }

}  // namespace zelta::host
