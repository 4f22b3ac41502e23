#include "data/data_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/db/query.h"

namespace zelta::data {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The parameters the connection had before the host's replaced them. None of them names a
// server, a user or a password: those come only from the host.
const QStringList kDesignTimeParams = {
    QStringLiteral("NET PROTOCOL=TNS"),     QStringLiteral("OPEN MODE=READ/WRITE"),
    QStringLiteral("SCHEMA CACHE SIZE=8"),  QStringLiteral("LANGDRIVER=BLLT1PT0"),
    QStringLiteral("SQLQRYMODE=SERVER"),    QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
    QStringLiteral("SCHEMA CACHE TIME=-1"), QStringLiteral("MAX ROWS=-1"),
    QStringLiteral("BATCH COUNT=200"),      QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
    QStringLiteral("ENABLE BCD=FALSE"),     QStringLiteral("ENABLE INTEGERS=FALSE"),
    QStringLiteral("LIST SYNONYMS=NONE"),   QStringLiteral("ROWSET SIZE=20"),
    QStringLiteral("BLOBS TO CACHE=6144"),  QStringLiteral("BLOB SIZE=8192"),
    QStringLiteral("DEFAULT COMPANY=1"),
};

}  // namespace

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), Database1(QStringLiteral("Data_Base")), siLangDispatcher_Main(this) {
  setObjectName(QStringLiteral("DataModule_Library"));
  Database1.setParams(kDesignTimeParams);
  // Dialogs the module creates before this data module find the connection by its name.
  zelta::db::Database::publish(&Database1);
  Database1.afterConnect = [this](zelta::db::Database& db) { Database1AfterConnect(db); };
  Database1.afterReconnect = [this](zelta::db::Database& db) { Database1AfterReconnect(db); };
  Database1.afterAttach = [this](zelta::db::Database& db) {
    zelta::db::Query q(&db);
    q.setSql(
        QStringLiteral("SELECT current_setting('zelta.empresa', true) AS EMPRESA,\n"
                       "       CASE WHEN current_user <> session_user THEN current_user END AS PAPEL"));
    q.open();
    empresaSessao_ = q.fieldByName(QStringLiteral("EMPRESA")).asString().trimmed();
    papelSessao_ = q.fieldByName(QStringLiteral("PAPEL")).asString();
  };
  const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  loadGridTexts(QDir(dir).filePath(QStringLiteral("traducaodevexpress.ini")));
}

TDataModule_Library::~TDataModule_Library() {
  if (DataModule_Library == this) DataModule_Library = nullptr;
}

void TDataModule_Library::loadGridTexts(const QString& path) {
  gridTexts_.clear();
  if (!QFileInfo::exists(path)) return;
  QSettings ini(path, QSettings::IniFormat);
  const QStringList languages = ini.childGroups();
  if (languages.isEmpty()) return;
  // The language with index 1 of the file, or the last one the file has.
  const QString language = languages.at(std::min<qsizetype>(1, languages.size() - 1));
  ini.beginGroup(language);
  for (const QString& key : ini.childKeys()) gridTexts_.insert(key, ini.value(key).toString());
  ini.endGroup();
}

void TDataModule_Library::Database1AfterConnect(zelta::db::Database& db) { ConfiguraSessao(db); }

void TDataModule_Library::Database1AfterReconnect(zelta::db::Database& db) {
  // The host's session as the host left it: its role (the host enabled the module's), the
  // language settings and its company.
  if (!papelSessao_.isEmpty()) db.exec(QStringLiteral("SET ROLE ") + zelta::db::Database::quoteIdentifier(papelSessao_));
  db.exec(QStringLiteral("SELECT zelta.set_nls_parameters()"));
  bool ok = false;
  const zelta::Id empresa = empresaSessao_.trimmed().toLongLong(&ok);
  defineEmpresa(db, ok ? empresa : empresaPadrao(db));
}

zelta::Id empresaPadrao(const zelta::db::Database& db) {
  bool ok = false;
  const zelta::Id empresa = db.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toLongLong(&ok);
  return ok ? empresa : 1;
}

void defineEmpresa(zelta::db::Database& db, zelta::Id empresa) {
  zelta::db::Query q(&db);
  q.setSql(QStringLiteral("SELECT zelta.pkg_zelta__set_empresa(:empresa)"));
  q.paramByName(QStringLiteral("empresa")).setAsId(empresa);
  q.execSql();
}

void ConfiguraSessao(zelta::db::Database& db) {
  // The module's privileges come with its role, granted to the suite's users; PostgreSQL checks
  // the login itself, so the role needs no password of its own.
  db.exec(QStringLiteral("SET ROLE zelta_user"));
  db.exec(QStringLiteral("SELECT zelta.set_nls_parameters()"));
  defineEmpresa(db, empresaPadrao(db));
}

zelta::db::Database& sharedDatabase() {
  if (!DataModule_Library) throw zelta::db::DatasetError(QStringLiteral("Módulo de dados não foi criado"));
  return DataModule_Library->Database1;
}

}  // namespace zelta::data
