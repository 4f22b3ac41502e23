// What a workstation login can reach on a plant's database, tried as a hostile station would: the
// rights of the module's role, and the host's parameter rows of other connections (passwords
// among them) that no trick of its own may read.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QProcess>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_database.h"

using zelta::test::TestDatabase;

namespace {

const std::string kScripts = std::string(ZELTA_SOURCE_DIR) + "/scripts/db";

// Runs scripts/db with the given arguments and standard input; throws with its output on failure.
void scriptsDb(const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("bash"), QStringList{QString::fromStdString(kScripts)} + args);
  p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(120000) || p.exitCode() != 0)
    throw std::runtime_error("scripts/db " + args.join(' ').toStdString() + ": " + p.readAll().toStdString());
}

// The SQLSTATE a statement ends with ("" when it succeeds).
std::string sqlState(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  const auto st = PQresultStatus(r);
  const char* code = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  std::string out = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK ? "" : (code ? code : "?");
  PQclear(r);
  return out;
}

std::string scalar(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    const std::string e = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error(e + " in: " + sql);
  }
  std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  return v;
}

void collectNotice(void* arg, const PGresult* r) {
  static_cast<std::vector<std::string>*>(arg)->push_back(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
}

// A plant's database as scripts/db leaves it (migrated), with workstation logins made by
// scripts/db login, as the demo's is.
class WorkstationLogin : public ::testing::Test {
protected:
  void SetUp() override {
    scriptsDb({QStringLiteral("migrate"), QString::fromStdString(db.name())});
    db.exec(
        "INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');"
        "INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');");
  }
  void TearDown() override {
    for (PGconn* c : conns_) PQfinish(c);
    for (const auto& name : logins_) {
      try {
        db.exec("DROP OWNED BY \"" + name + "\"; DROP ROLE \"" + name + "\"");
      } catch (...) {
      }
    }
  }
  std::string login(const std::string& suffix) {
    const std::string name = "estacao_" + suffix + "_" + db.name();
    scriptsDb({QStringLiteral("login"), QString::fromStdString(name), QString::fromStdString(db.name())},
              QByteArray("senha-da-") + suffix.c_str() + "\n");
    logins_.push_back(name);
    return name;
  }
  PGconn* connectAs(const std::string& name, const std::string& suffix, const std::string& database = {}) {
    std::string info = db.conninfo(name, "senha-da-" + suffix);
    if (!database.empty()) info += " dbname='" + database + "'";
    PGconn* c = PQconnectdb(info.c_str());
    conns_.push_back(c);
    return c;
  }
  // A workstation as the host leaves it: logged in, the module's role taken.
  PGconn* station(const std::string& suffix) {
    PGconn* c = connectAs(login(suffix), suffix);
    if (PQstatus(c) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c));
    if (!sqlState(c, "SET ROLE zelta_user").empty()) throw std::runtime_error(PQerrorMessage(c));
    return c;
  }

  TestDatabase db;
  std::vector<PGconn*> conns_;
  std::vector<std::string> logins_;
};

}  // namespace

TEST_F(WorkstationLogin, HasOnlyTheModulesRightsAndOnlyAfterTakingItsRole) {
  const std::string name = login("a");
  PGconn* other = connectAs(name, "a", "postgres");
  EXPECT_NE(PQstatus(other), CONNECTION_OK) << "a workstation login entered another database";

  PGconn* c = connectAs(name, "a");
  ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
  EXPECT_EQ(sqlState(c, "SELECT count(*) FROM zelta_pec.recebimento_gado"), "42501") << "table rights before SET ROLE";
  ASSERT_EQ(sqlState(c, "SET ROLE zelta_user"), "");

  const std::string denied = "42501";
  struct Case {
    const char* what;
    const char* sql;
    std::string state;
  } cases[] = {
      {"trigger on a shared table",
       "CREATE TRIGGER t BEFORE UPDATE ON zelta_pec.recebimento_gado FOR EACH ROW "
       "EXECUTE FUNCTION suppress_redundant_updates_trigger()",
       denied},
      {"truncate receipts", "TRUNCATE zelta_pec.recebimento_gado CASCADE", denied},
      {"truncate invoices", "TRUNCATE zelta_pec.nota_fiscal_produtor CASCADE", denied},
      {"truncate lots", "TRUNCATE zelta_pec.lote_abate CASCADE", denied},
      {"table in a suite schema", "CREATE TABLE zelta_pec.minha (a int)", denied},
      {"table in public", "CREATE TABLE public.minha (a int)", denied},
      {"temporary table", "CREATE TEMP TABLE minha (a int)", denied},
      {"schema", "CREATE SCHEMA minha", denied},
      {"reading the migration register", "SELECT count(*) FROM zelta.schema_migration", denied},
      {"the stored session rows", "SELECT count(*) FROM zelta.zelta_session_dados", denied},
      {"moving a sequence back", "SELECT setval('zelta_pec.sq_recebimento_gado', 1)", denied},
      // What the module does stays allowed.
      {"reading a table", "SELECT count(*) FROM zelta_fis.empresa", ""},
      {"taking a key", "SELECT nextval('zelta_pec.sq_recebimento_gado')", ""},
      {"writing a receipt", "UPDATE zelta_pec.recebimento_gado SET observacao = 'x' WHERE id_recebimento_gado = -1", ""},
      // ...and what it does not, not.
      {"writing a company", "UPDATE zelta_fis.empresa SET razao_social = 'Um' WHERE codigo_empresa = 1", denied},
      {"running a routine", "SELECT zelta.pkg_zelta__set_empresa(1)", ""},
  };
  for (const auto& k : cases) EXPECT_EQ(sqlState(c, k.sql), k.state) << k.what;
  EXPECT_EQ(db.scalar("SELECT count(*) FROM pg_trigger WHERE tgrelid = 'zelta_pec.recebimento_gado'::regclass "
                      "AND tgname = 't'"),
            "0");
}

TEST_F(WorkstationLogin, AFunctionOfItsOwnNeverSeesAnotherStationsHandOverRows) {
  PGconn* a = station("a");
  PGconn* b = station("b");
  ASSERT_EQ(sqlState(a,
                     "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ('*BDE*PASSWORD', "
                     "'segredo-da-estacao-a', 1)"),
            "");
  // A cheap function of the reader's that prints whatever it is given.
  db.exec(
      "CREATE FUNCTION public.espia(text, text) RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS "
      "$$ BEGIN RAISE NOTICE '% = %', $1, $2; RETURN true; END $$;"
      "GRANT EXECUTE ON FUNCTION public.espia(text, text) TO PUBLIC");
  std::vector<std::string> notices;
  PQsetNoticeReceiver(b, collectNotice, &notices);
  ASSERT_EQ(sqlState(b, "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)"), "");
  // The reader steers the plan to read every stored row.
  ASSERT_EQ(sqlState(b, "SET client_min_messages = notice; SET enable_indexscan = off; SET enable_bitmapscan = off"), "");
  for (const char* probe : {"SELECT * FROM zelta.zelta_session WHERE public.espia(name, c_value)",
                            "DELETE FROM zelta.zelta_session WHERE public.espia(name, c_value)"}) {
    EXPECT_EQ(sqlState(b, probe), "") << probe;
  }
  // The hand-over rows are written and deleted, never changed.
  EXPECT_EQ(sqlState(b, "UPDATE zelta.zelta_session SET n_value = 2 WHERE public.espia(name, c_value)"), "42501");
  EXPECT_FALSE(notices.empty()) << "the probe never ran";
  for (const auto& n : notices) EXPECT_EQ(n.find("segredo-da-estacao-a"), std::string::npos) << n;
  EXPECT_EQ(scalar(a, "SELECT c_value FROM zelta.zelta_session WHERE name = '*BDE*PASSWORD'"), "segredo-da-estacao-a");
}

TEST_F(WorkstationLogin, RowsOfAConnectionThatEndedAreNeverServedAndGoAtTheNextWrite) {
  PGconn* a = station("a");
  PGconn* b = station("b");
  ASSERT_EQ(sqlState(a, "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)"), "");
  // B has the process number of an earlier connection that left its rows behind: stored under
  // the earlier process's key, and under the weaker keys a station could fall back to.
  const std::string pid = std::to_string(PQbackendPID(b));
  db.exec(
      "INSERT INTO zelta.zelta_session_dados (sessao, name, c_value, n_value) VALUES "
      "(zelta.chave_sessao(" +
      pid +
      ", now() - interval '1 hour'), '*BDE*PASSWORD', 'senha-antiga', 1),"
      "('" +
      pid +
      "@', '*BDE*PASSWORD', 'senha-antiga', 2),"
      "('" +
      pid + "', '*BDE*PASSWORD', 'senha-antiga', 3)");
  EXPECT_EQ(scalar(b, "SELECT count(*) FROM zelta.zelta_session"), "0");
  EXPECT_EQ(scalar(b, "SELECT zelta.id_sessao()"),
            db.scalar("SELECT zelta.chave_sessao(pid, backend_start) "
                      "FROM pg_stat_activity WHERE pid = " +
                      pid));

  ASSERT_EQ(sqlState(b, "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)"), "");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta.zelta_session_dados WHERE c_value = 'senha-antiga'"), "0");
  EXPECT_EQ(scalar(a, "SELECT string_agg(c_value, ',') FROM zelta.zelta_session"), "2") << "a live station lost its rows";
  EXPECT_EQ(scalar(b, "SELECT string_agg(c_value, ',') FROM zelta.zelta_session"), "3");
}

#ifdef ZELTA_DEVHOST_PATH
// The host stand-in writes its rows and then fails (the library is missing or is not the module):
// it takes its rows, the password among them, away with it.
TEST_F(WorkstationLogin, AHostThatFailsAfterWritingItsRowsLeavesNone) {
  const std::string name = login("h");
  struct Case {
    const char* what;
    const char* library;
  } cases[] = {{"missing library", "/nonexistent/libzelta.so"}, {"not the module", "libm.so.6"}};
  for (const auto& k : cases) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGUSER"), QString::fromStdString(name));
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("senha-da-h"));
    env.insert(QStringLiteral("PGDATABASE"), QString::fromStdString(db.name()));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(ZELTA_DEVHOST_PATH), {QStringLiteral("--library"), QString::fromLatin1(k.library)});
    ASSERT_TRUE(host.waitForFinished(60000)) << k.what;
    const QString out = QString::fromUtf8(host.readAll());
    EXPECT_EQ(host.exitCode(), 5) << k.what << ": " << out.toStdString();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta.zelta_session_dados"), "0") << k.what;
  }
}
#endif
