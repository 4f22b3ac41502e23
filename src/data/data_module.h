#pragma once
// The shared data module: the one connection every screen works through ("Data_Base", attached
// to the host's connection by DBSync), the language dispatcher of every window, and the texts of
// the grid and editor controls.
#include <QHash>
#include <QObject>
#include <QString>

#include "platform/core/id.h"
#include "platform/db/database.h"
#include "platform/ui/language_dispatcher.h"

namespace zelta::data {

class TDataModule_Library : public QObject {
  Q_OBJECT
public:
  explicit TDataModule_Library(QObject* owner = nullptr);
  ~TDataModule_Library() override;

  zelta::db::Database Database1;
  zelta::ui::LanguageDispatcher siLangDispatcher_Main;

  // Texts of the grid and editor controls from "traducaodevexpress.ini" beside the host's
  // executable, in the language with index 1 of that file; empty when the file is absent.
  const QHash<QString, QString>& gridTexts() const { return gridTexts_; }
  void loadGridTexts(const QString& path);

  // Runs when Database1 opens a connection of its own (never for the host's handle).
  void Database1AfterConnect(zelta::db::Database& db);
  // Runs when the server dropped the host's connection and it was re-established: the session
  // gets back the role, the language settings and the company it had.
  void Database1AfterReconnect(zelta::db::Database& db);

private:
  QHash<QString, QString> gridTexts_;
  // The company and the enabled role of the host's session, noted when its handle is attached.
  QString empresaSessao_, papelSessao_;
};

// What runs on every connection the module opens itself (never on the host's): enables the
// module's role, sets the national-language settings and makes "DEFAULT COMPANY" (1 when missing
// or not a number) the session's company.
void ConfiguraSessao(zelta::db::Database& db);
// The parameter "DEFAULT COMPANY" of a connection as a number (1 when missing or not a number).
zelta::Id empresaPadrao(const zelta::db::Database& db);
// Makes the company the session's company.
void defineEmpresa(zelta::db::Database& db, zelta::Id empresa);

// The module-wide instance (created when the library loads, freed by LibExit).
extern TDataModule_Library* DataModule_Library;

// The shared connection; raises when the module has no data module.
zelta::db::Database& sharedDatabase();

}  // namespace zelta::data
