// The entry points as the host calls them: parameter hand-over, language, the clock check of the
// modal list, and the plug-in loaded with dlopen exporting nothing but its three entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QWidget>

#include "data/data_module.h"
#include "framework/pesquisa_global5.h"
#include "host/entry_points.h"
#include "host/module.h"
#include "receiving/u_recebimento_gado.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

using zelta::data::DataModule_Library;
using zelta::test::ScriptedDialogs;
using zelta::test::TestDatabase;

namespace {

void run(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  const auto st = PQresultStatus(r);
  const std::string err = PQresultErrorMessage(r);
  PQclear(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(err);
}

// The host's connection with its session rows written, as the suite's host leaves it.
PGconn* hostConnection(TestDatabase& db, const std::string& rows) {
  PGconn* c = db.connect();
  if (!rows.empty()) run(c, "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES " + rows);
  return c;
}

// Makes the server's clock read the local clock plus `minutes` on this connection.
void shiftServerClock(PGconn* c, int minutes) {
  const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60 + minutes;
  const QString iv = QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
  run(c, "SET TIME ZONE INTERVAL '" + iv.toStdString() + "' HOUR TO MINUTE");
}

class EntryPoints : public ::testing::Test {
protected:
  void TearDown() override { zelta::host::libExit(); }
  TestDatabase db;
};

}  // namespace

TEST_F(EntryPoints, DBSyncTakesOverAndConsumesTheSessionRows) {
  PGconn* c = hostConnection(db,
                             "('*BDE*LANGUAGE', '2', 1), ('*BDE*USER NAME', 'operador', 2),"
                             "('*BDE*PASSWORD', 'segredo', 3), ('*BDE*A*BDE*B', 'x', 4)");
  zelta::host::dbSync(nullptr, c, nullptr);
  ASSERT_NE(DataModule_Library, nullptr);
  auto& d = DataModule_Library->Database1;
  EXPECT_EQ(d.params(), (QStringList{"LANGUAGE=2", "USER NAME=operador", "PASSWORD=segredo", "AB=x"}));
  EXPECT_EQ(d.handle(), c);
  EXPECT_FALSE(d.ownsConnection());
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
  const auto left = d.execute("SELECT count(*) FROM zelta.zelta_session WHERE name LIKE '*BDE*%'");
  EXPECT_STREQ(PQgetvalue(left.get(), 0, 0), "0");

  // Called again with no rows: no parameters, and the language falls back to Portuguese.
  zelta::host::dbSync(nullptr, c, nullptr);
  EXPECT_TRUE(d.params().isEmpty());
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(EntryPoints, LanguageFallsBackToPortuguese) {
  for (const char* value : {"abc", "7", ""}) {
    PGconn* c = hostConnection(db, std::string("('*BDE*LANGUAGE', '") + value + "', 1)");
    zelta::host::dbSync(nullptr, c, nullptr);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1) << value;
  }
}

TEST_F(EntryPoints, DBSyncRaisesToTheHostWithoutTheSessionTable) {
  PGconn* c = hostConnection(db, "");
  run(c, "DROP VIEW zelta.zelta_session");
  EXPECT_THROW(zelta::host::dbSync(nullptr, c, nullptr), std::exception);
}

TEST_F(EntryPoints, ModalListOpensOnlyWhenTheClocksAgree) {
  PGconn* c = hostConnection(db, "");
  zelta::host::dbSync(nullptr, c, nullptr);
  struct Case {
    int minutes;
    bool opens;
  } cases[] = {{0, true}, {120, true}, {-120, true}, {181, false}, {-181, false}};
  for (const auto& k : cases) {
    shiftServerClock(c, k.minutes);
    ScriptedDialogs dialogs;
    QStringList opened;
    dialogs.onModal = [&](QWidget* w) {
      opened << w->windowTitle();
      return 0;
    };
    zelta::host::openReceivingList(nullptr, true);
    EXPECT_EQ(opened, k.opens ? QStringList{"Recebimento do Gado"} : QStringList{}) << k.minutes;
    EXPECT_EQ(dialogs.texts(),
              k.opens ? QStringList{} : QStringList{"Data/hora do servidor é muito diferente do computador local."})
        << k.minutes;
    EXPECT_EQ(zelta::receiving::F_RecebimentoGado, nullptr);  // freed when the modal call returns
  }
  // Not modal: opens whatever the clocks say, and closing only hides it.
  shiftServerClock(c, 300);
  ScriptedDialogs dialogs;
  zelta::host::openReceivingList(nullptr, false);
  ASSERT_NE(zelta::receiving::F_RecebimentoGado, nullptr);
  EXPECT_TRUE(zelta::receiving::F_RecebimentoGado->isVisible());
  EXPECT_TRUE(dialogs.texts().isEmpty());
  zelta::receiving::F_RecebimentoGado->close();
  EXPECT_NE(zelta::receiving::F_RecebimentoGado, nullptr);
}

// The search dialog is created at start-up before the data module: its query must find the
// module's connection when a window opens it, also after the host hands over another connection.
TEST_F(EntryPoints, TheSearchDialogCreatedAtStartUpRunsOnTheModulesConnection) {
  for (int handOver = 0; handOver < 2; ++handOver) {
    zelta::host::dbSync(nullptr, hostConnection(db, ""), nullptr);
    ASSERT_NE(zelta::framework::F_PesquisaGlobal5, nullptr);
    ScriptedDialogs dialogs;
    dialogs.onModal = [](QWidget*) { return int(QDialog::Accepted); };
    const QVariant chosen = zelta::framework::F_PesquisaGlobal5->Open("SELECT 'Nelore' AS RACA /* Clausula WHERE */", 1, 1, 3,
                                                                      zelta::framework::pgWordSearch, {});
    EXPECT_EQ(chosen.toString(), "Nelore") << handOver;
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
  }
}

TEST(Plugin, LoadsAndRunsItsThreeEntryPoints) {
  TestDatabase db;
  PGconn* c = hostConnection(db, "('*BDE*LANGUAGE', '3', 1)");
  void* lib = dlopen(ZELTA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto dbSync = reinterpret_cast<void (*)(void*, void*, void*)>(dlsym(lib, "DBSync"));
  auto open = reinterpret_cast<void (*)(void*, bool)>(dlsym(lib, "Ex_F_RecebimentoGado"));
  auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
  ASSERT_TRUE(dbSync && open && libExit);
  // Nothing else of the module is visible to the host.
  EXPECT_EQ(dlsym(lib, "_ZN5zelta4host7libExitEv"), nullptr);
  EXPECT_EQ(dlsym(lib, "_ZN5zelta4data10NomeEmpresaEd"), nullptr);

  dbSync(nullptr, c, nullptr);
  open(nullptr, false);
  auto moduleWindows = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "F_RecebimentoGado") ++n;
    return n;
  };
  EXPECT_EQ(moduleWindows(), 1);
  const auto left = PQexec(c, "SELECT count(*) FROM zelta.zelta_session");
  EXPECT_STREQ(PQgetvalue(left, 0, 0), "0");
  PQclear(left);
  libExit();
  EXPECT_EQ(moduleWindows(), 0);
  EXPECT_EQ(dlclose(lib), 0);
}
