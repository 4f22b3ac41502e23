// The dataset layer against a real server: binding, field naming, states, cached updates written
// back with the right old values, and what a failure leaves behind.
#include <gtest/gtest.h>

#include "platform/core/abort.h"
#include <libpq-fe.h>

#include "platform/db/query.h"
#include "support/test_database.h"

using namespace zelta::db;
using zelta::test::TestDatabase;

namespace {

// Gives each test its own three-row table, a query over it and the statements that write its
// cached changes back. Changes are made through q, while db looks at the table directly, which
// shows whether something is still only in the cache or has reached the server.
class QueryTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(R"(CREATE TABLE animal (id numeric PRIMARY KEY, nome varchar(40) NOT NULL,
                                    peso numeric(12,2), chegada timestamp(0), foto bytea);
               INSERT INTO animal VALUES (1, 'Boi', 512.50, '2026-12-16 08:30:00', NULL),
                                         (2, 'Vaca', 430, NULL, NULL),
                                         (3, 'Novilha', NULL, NULL, NULL);)");
    // The lines matter: the third one is a comment that holds the place of a WHERE clause, and a
    // test replaces it by its index. Without a replacement all rows are read.
    q.setSql(
        "SELECT id, nome AS \"Nome do Animal\", peso, chegada, foto\n"
        "  FROM animal\n"
        "/* Clausula WHERE */\n"
        " ORDER BY id");
    // SET takes the new key and WHERE the old one, through the OLD_ prefix. With :ID in both
    // places, an edit that changes the key would look for a row that does not exist yet.
    upd.modifySql =
        "UPDATE animal SET id = :ID, nome = :\"Nome do Animal\", peso = :PESO, chegada = :CHEGADA, "
        "foto = :FOTO WHERE id = :OLD_ID";
    upd.insertSql =
        "INSERT INTO animal (id, nome, peso, chegada, foto) "
        "VALUES (:ID, :\"Nome do Animal\", :PESO, :CHEGADA, :FOTO)";
    upd.deleteSql = "DELETE FROM animal WHERE id = :OLD_ID";
    q.updateObject = &upd;
  }

  // The whole table as one line in key order, such as "1:Boi:512.5 2:Vaca:430 3:Novilha:-".
  // trim_scale drops the trailing zeros of numeric(12,2), and a null weight becomes '-', since a
  // null in the concatenation would make the row vanish from the aggregate.
  std::string table() {
    return db.scalar(
        "SELECT string_agg(id || ':' || nome || ':' || coalesce(trim_scale(peso)::text, '-'), ' ' ORDER BY id) FROM animal");
  }

  // Declared before q, whose initializer takes the connection from it; members are built in the
  // order of declaration.
  TestDatabase db;
  Query q{&db.database()};
  UpdateSql upd;
};

}  // namespace

TEST_F(QueryTest, NamesFieldsByAliasAndReadsTypedValues) {
  q.open();
  ASSERT_EQ(q.recordCount(), 3);
  // Plain column names come out in upper case, a quoted alias keeps its spelling.
  EXPECT_EQ(q.fieldNames(), (QStringList{"ID", "Nome do Animal", "PESO", "CHEGADA", "FOTO"}));
  EXPECT_EQ(&q.fieldByName("id"), &q.fieldByName("ID"));
  EXPECT_EQ(q.fieldByName("ID").type(), FieldType::Float);
  EXPECT_EQ(q.fieldByName("Nome do Animal").asString(), "Boi");
  EXPECT_DOUBLE_EQ(q.fieldByName("PESO").asFloat(), 512.5);
  EXPECT_EQ(q.fieldByName("CHEGADA").asDateTime(), QDateTime(QDate(2026, 12, 16), QTime(8, 30)));
  // The mask is written with a comma for thousands and a point for decimals, but the text comes
  // out the Brazilian way: 512.5 gives "512,50".
  q.fieldByName("PESO").displayFormat = "##,###,##0.00";
  EXPECT_EQ(q.fieldByName("PESO").displayText(), "512,50");
  q.last();
  EXPECT_TRUE(q.fieldByName("PESO").isNull());
  EXPECT_EQ(q.fieldByName("PESO").displayText(), "");
  EXPECT_THROW(q.fieldByName("NAO_EXISTE"), DatasetError);
}

TEST_F(QueryTest, WalksWithFirstNextAndEof) {
  q.open();
  QStringList seen;
  for (q.first(); !q.eof(); q.next()) seen << q.fieldByName("Nome do Animal").asString();
  EXPECT_EQ(seen, (QStringList{"Boi", "Vaca", "Novilha"}));
  db.exec("DELETE FROM animal");
  q.refresh();
  // With no rows the dataset is at both ends at once, and its fields still exist and read as null,
  // so a screen can go on showing them.
  EXPECT_TRUE(q.eof());
  EXPECT_TRUE(q.bof());
  EXPECT_TRUE(q.fieldByName("ID").isNull());
}

TEST_F(QueryTest, BindsParametersAsValuesNeverAsText) {
  // Index 2 is the placeholder comment in the text given in SetUp.
  q.sql()[2] = " WHERE nome = :NOME OR peso > :PESO";
  for (const QString& hostile :
       {QString("x' OR '1'='1"), QString("'; DROP TABLE animal; --"), QString("$$ OR true $$"), QString("\\' OR 1=1 /*")}) {
    q.close();
    q.paramByName("NOME").setAsString(hostile);
    // No animal weighs this much, so the second condition is false for all rows and a record found
    // could only come from the hostile name being run as SQL.
    q.paramByName("PESO").setAsFloat(1e9);
    q.open();
    EXPECT_EQ(q.recordCount(), 0) << hostile.toStdString();
  }
  q.close();
  q.paramByName("NOME").setAsString("Vaca");
  q.paramByName("PESO").setAsFloat(500);  // 512.50 matches too
  q.open();
  EXPECT_EQ(q.recordCount(), 2);
  EXPECT_EQ(table(), "1:Boi:512.5 2:Vaca:430 3:Novilha:-");
  EXPECT_THROW(q.paramByName("NADA"), DatasetError);
}

TEST_F(QueryTest, CachedChangesReachTheServerOnlyWhenApplied) {
  q.open();
  q.edit();  // Boi: the key itself changes, so the old key must find the row
  q.fieldByName("ID").setAsFloat(10);
  // Text is read the Brazilian way, point for thousands and comma for decimals: 1234.56.
  q.fieldByName("PESO").setText("1.234,56");
  q.post();
  q.next();
  q.deleteRecord();  // Vaca
  q.append();
  q.fieldByName("ID").setAsFloat(4);
  q.fieldByName("Nome do Animal").setAsString("Garrote");
  q.post();
  EXPECT_TRUE(q.updatesPending());
  EXPECT_EQ(table(), "1:Boi:512.5 2:Vaca:430 3:Novilha:-");

  // The order a save follows: applyUpdates sends the changes inside the transaction, and
  // commitUpdates forgets them only once the commit has succeeded. Forgetting them earlier would
  // leave nothing to send again if the commit failed.
  q.database()->startTransaction();
  q.applyUpdates();
  q.database()->commit();
  q.commitUpdates();
  EXPECT_FALSE(q.updatesPending());
  EXPECT_EQ(table(), "3:Novilha:- 4:Garrote:- 10:Boi:1234.56");

  // After the commit the old values are the ones just written.
  q.first();
  // The edited row is still first although its key is now 10: the rows stay in the order they were
  // read until the query is opened again.
  EXPECT_EQ(q.fieldByName("ID").asInteger(), 10);
  EXPECT_EQ(q.fieldByName("ID").oldValue().toDouble(), 10);
  q.edit();
  q.fieldByName("PESO").setAsFloat(1);
  q.post();
  q.applyUpdates();
  q.commitUpdates();
  EXPECT_EQ(table(), "3:Novilha:- 4:Garrote:- 10:Boi:1");
}

TEST_F(QueryTest, CancelAndCancelUpdatesRestoreWhatWasThere) {
  q.open();
  q.edit();
  q.fieldByName("Nome do Animal").setAsString("Touro");
  EXPECT_EQ(q.fieldByName("Nome do Animal").oldValue().toString(), "Boi");
  q.cancel();
  EXPECT_EQ(q.fieldByName("Nome do Animal").asString(), "Boi");
  EXPECT_FALSE(q.updatesPending());

  // Cancelling a record that was never posted removes its row, so the count is back to 3.
  q.append();
  q.cancel();
  EXPECT_EQ(q.recordCount(), 3);

  q.edit();
  q.fieldByName("Nome do Animal").setAsString("Touro");
  q.post();
  q.last();
  q.deleteRecord();
  q.append();
  q.fieldByName("ID").setAsFloat(9);
  q.fieldByName("Nome do Animal").setAsString("Bezerro");
  q.post();
  // Undoes an edit, a deletion and an insertion together, all of them posted but not applied.
  q.cancelUpdates();
  QStringList names;
  for (q.first(); !q.eof(); q.next()) names << q.fieldByName("Nome do Animal").asString();
  EXPECT_EQ(names, (QStringList{"Boi", "Vaca", "Novilha"}));
  EXPECT_FALSE(q.updatesPending());
}

TEST_F(QueryTest, AFailedApplyRollsBackAndKeepsTheCacheForARetry) {
  q.open();
  q.edit();
  q.fieldByName("PESO").setAsFloat(600);
  q.post();
  q.append();
  q.fieldByName("ID").setAsFloat(2);  // duplicate key
  q.fieldByName("Nome do Animal").setAsString("Repetido");
  q.post();

  // The weight of 600 is sent before the duplicate key fails, so the rollback has to take it back
  // on the server while the cache keeps both changes.
  q.database()->startTransaction();
  EXPECT_THROW(q.applyUpdates(), DbError);
  // The transaction is still usable: only the failing statement was undone.
  EXPECT_TRUE(q.database()->inTransaction());
  q.database()->rollback();
  EXPECT_EQ(table(), "1:Boi:512.5 2:Vaca:430 3:Novilha:-");
  EXPECT_TRUE(q.updatesPending());

  // The user corrects the key and saves again: both changes go through.
  q.last();
  q.edit();
  q.fieldByName("ID").setAsFloat(5);
  q.post();
  q.database()->startTransaction();
  q.applyUpdates();
  q.database()->commit();
  q.commitUpdates();
  EXPECT_EQ(table(), "1:Boi:600 2:Vaca:430 3:Novilha:- 5:Repetido:-");
}

TEST_F(QueryTest, AChangeToARowSomeoneElseRemovedIsRefused) {
  q.open();
  q.edit();
  q.fieldByName("PESO").setAsFloat(1);
  q.post();
  // The UPDATE now matches no row, which the server does not treat as an error; applyUpdates has
  // to notice it and throw, or the user's change would be lost in silence.
  db.exec("DELETE FROM animal WHERE id = 1");
  EXPECT_THROW(q.applyUpdates(), DbError);
  EXPECT_TRUE(q.updatesPending());
}

TEST_F(QueryTest, EventsRunInOrderAndASilentAbortRefuses) {
  QStringList log;
  q.onNewRecord = [&](Query& d) {
    log << "new";
    d.fieldByName("Nome do Animal").setAsString("Padrão");
  };
  q.afterInsert = [&](Query& d) {
    log << "afterInsert";
    d.fieldByName("ID").setAsFloat(77);
  };
  q.beforePost = [&](Query& d) {
    log << "beforePost";
    // Refuses the first post, where the weight is still null, and lets the second through once it
    // is 100. Hence two beforePost entries in the log and a single afterPost.
    if (d.fieldByName("PESO").isNull()) zelta::Abort();
  };
  q.afterPost = [&](Query&) { log << "afterPost"; };
  q.afterScroll = [&](Query&) { log << "scroll"; };
  q.open();
  log.clear();
  q.append();
  EXPECT_EQ(log, (QStringList{"new", "afterInsert", "scroll"}));
  EXPECT_EQ(q.fieldByName("Nome do Animal").asString(), "Padrão");
  log.clear();
  EXPECT_THROW(q.post(), zelta::SilentAbort);
  EXPECT_EQ(q.state(), DataSetState::Insert);  // refused: still inserting, values kept
  EXPECT_EQ(q.fieldByName("ID").asInteger(), 77);
  q.fieldByName("PESO").setAsFloat(100);
  q.post();
  EXPECT_EQ(log, (QStringList{"beforePost", "beforePost", "afterPost"}));
  EXPECT_EQ(q.state(), DataSetState::Browse);
  EXPECT_EQ(q.recordCount(), 4);
}

// A new-record event that fails (its key could not be drawn, a default could not be read) leaves
// no half-made row behind: the dataset is back on the record it was on, and the next new record
// saves as if nothing had happened.
TEST_F(QueryTest, AFailedNewRecordEventLeavesNoRowBehind) {
  struct Case {
    const char* name;
    Query::Event Query::*event;
    bool append;
  };
  const Case cases[] = {
      {"onNewRecord, append", &Query::onNewRecord, true},
      {"afterInsert, append", &Query::afterInsert, true},
      {"afterInsert, insert", &Query::afterInsert, false},
      {"afterScroll, insert", &Query::afterScroll, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the row 9 saved by the previous case, which would otherwise make the count 4 and the
    // key a duplicate.
    db.exec("DELETE FROM animal WHERE id > 3");
    q.close();
    // The handler of the previous case captured its own fail by reference, and that variable is
    // gone by now; opening the query with it still set could call it.
    q.onNewRecord = q.afterInsert = q.afterScroll = nullptr;
    q.open();
    // Record numbers start at 0, so this is Vaca, neither the first nor the last row: a dataset
    // that fell back to either end would be noticed.
    q.setRecNo(1);
    bool fail = true;
    q.*(c.event) = [&](Query&) {
      if (fail) throw DbError("sequência indisponível", "55000", {}, {});
    };
    EXPECT_THROW(c.append ? q.append() : q.insert(), DbError);
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_EQ(q.fieldByName("Nome do Animal").asString(), "Vaca");
    EXPECT_FALSE(q.updatesPending());

    fail = false;
    c.append ? q.append() : q.insert();
    q.fieldByName("ID").setAsFloat(9);
    q.fieldByName("Nome do Animal").setAsString("Garrote");
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(table(), "1:Boi:512.5 2:Vaca:430 3:Novilha:- 9:Garrote:-");
  }
}

TEST_F(QueryTest, FieldsRefuseBadValuesAndWritesOutsideEditing) {
  q.open();
  EXPECT_THROW(q.fieldByName("PESO").setAsFloat(1), DatasetError);  // browse state
  q.edit();
  EXPECT_THROW(q.fieldByName("PESO").setText("doze"), DatasetError);
  // February has no 31st: the date is refused, not carried over into March.
  EXPECT_THROW(q.fieldByName("CHEGADA").setText("31/02/2026"), DatasetError);
  q.fieldByName("CHEGADA").setText("01/03/2026 10:15");
  EXPECT_EQ(q.fieldByName("CHEGADA").asDateTime(), QDateTime(QDate(2026, 3, 1), QTime(10, 15)));
  // Empty text means null, not zero.
  q.fieldByName("PESO").setText("");
  EXPECT_TRUE(q.fieldByName("PESO").isNull());
  q.fieldByName("Nome do Animal").required = true;
  q.fieldByName("Nome do Animal").clear();
  EXPECT_THROW(q.post(), DatasetError);
  EXPECT_EQ(q.state(), DataSetState::Edit);
}

TEST_F(QueryTest, BlobsRoundTripAndCountAsModified) {
  q.open();
  q.edit();
  // The length is given because the first byte is zero; taken as a C string, the image would be
  // empty.
  const QByteArray image("\x00\x01\xffPNG", 6);
  q.fieldByName("FOTO").setValue(image);
  EXPECT_TRUE(q.fieldByName("FOTO").modified());
  q.post();
  q.applyUpdates();
  q.commitUpdates();
  q.refresh();
  EXPECT_EQ(q.fieldByName("FOTO").asBytes(), image);
  EXPECT_FALSE(q.fieldByName("FOTO").modified());
}

TEST_F(QueryTest, CalculatedFieldsFollowTheirRecord) {
  q.addCalculatedField("ARROBAS", FieldType::Float).displayFormat = "0.0";
  q.onCalcFields = [](Query& d) { d.fieldByName("ARROBAS").setAsFloat(d.fieldByName("PESO").asFloat() / 15.0); };
  q.open();
  // Row 1 is Vaca, 430 / 15 = 28.67, shown as 28,7. Reading it leaves the cursor on Boi, whose
  // 512.5 / 15 = 34.17 gives the 34,2 below.
  EXPECT_EQ(q.displayTextAt(1, q.fieldByName("ARROBAS").index()), "28,7");
  EXPECT_EQ(q.fieldByName("ARROBAS").displayText(), "34,2");
  q.edit();
  q.fieldByName("PESO").setAsFloat(150);
  q.post();
  EXPECT_EQ(q.fieldByName("ARROBAS").displayText(), "10,0");
}

TEST_F(QueryTest, LocateFindsByNumberOrTextAndStaysPutOtherwise) {
  q.open();
  EXPECT_TRUE(q.locate("ID", 3));
  EXPECT_EQ(q.recNo(), 2);
  // The last argument makes the search ignore case, so "vaca" finds "Vaca".
  EXPECT_TRUE(q.locate(QStringList{"Nome do Animal"}, {QString("vaca")}, true));
  EXPECT_EQ(q.recNo(), 1);
  EXPECT_FALSE(q.locate("ID", 99));
  EXPECT_EQ(q.recNo(), 1);
}

// A query built before its connection exists (a dialog created at start-up) finds it by name when
// it runs, and the next one published under that name once the first is gone.
TEST(NamedDatabase, AQueryFindsItsConnectionByNameWhenItRuns) {
  Query q(QStringLiteral("Base_Teste"), QStringLiteral("Pesquisa"), nullptr);
  q.setSql("SELECT 1 AS UM");
  try {
    q.open();
    FAIL() << "opened without a connection";
  } catch (const DatasetError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), "Pesquisa: sem banco de dados");
  }
  for (int generation = 0; generation < 2; ++generation) {
    TestDatabase db;
    Database named(QStringLiteral("Base_Teste"));
    // Borrows the connection of db, which is declared first and so outlives named.
    named.attach(db.database().handle());
    Database::publish(&named);
    q.open();
    EXPECT_EQ(q.database(), &named);
    EXPECT_EQ(q.fieldByName("UM").asInteger(), 1);
    q.close();
  }
  // The query does not hold on to a connection that is gone: the name is looked up again and finds
  // nothing.
  EXPECT_EQ(q.database(), nullptr);
  EXPECT_EQ(Database::named(QStringLiteral("Base_Teste")), nullptr);
}

TEST(DatabaseParams, ReadAndReplaceNameValueLines) {
  Database d;
  d.setParamsText("LANGUAGE=2\r\nUSER NAME=operador\nDEFAULT COMPANY=1\n");
  EXPECT_EQ(d.paramValue("language"), "2");
  EXPECT_EQ(d.paramValue("USER NAME"), "operador");
  EXPECT_EQ(d.paramValue("PASSWORD"), "");
  // Replaces the line where it stands, so the order of the others is kept.
  d.setParamValue("LANGUAGE", "3");
  EXPECT_EQ(d.params(), (QStringList{"LANGUAGE=3", "USER NAME=operador", "DEFAULT COMPANY=1"}));
}

TEST(DatabaseQuoting, LiteralsStayLiteralsOnTheServer) {
  TestDatabase db;
  Database& d = db.database();
  for (const QString& v :
       {QString("O'Brien"), QString("a\\b"), QString("x'); DROP TABLE y; --"), QString("$$ $q$"), QString("/* -- */")}) {
    // The quoted text goes into the statement itself, not into a parameter; getting the same
    // characters back shows that the server read it as one literal.
    const auto r = d.execute("SELECT " + Database::quoteLiteral(v));
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r.get(), 0, 0)), v);
  }
  const auto r = d.execute("SELECT 1 AS " + Database::quoteIdentifier("Nome \"x\""));
  EXPECT_EQ(QString::fromUtf8(PQfname(r.get(), 0)), "Nome \"x\"");
}
