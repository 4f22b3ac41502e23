// The record base on a fixture: saving in one transaction, failures, read-only mode and its
// restore, the close question, deleting.
#include <QAction>
#include <QMenu>

#include "fixture.h"
#include "platform/ui/speed_button.h"
#include "support/widget_input.h"

using namespace zelta::framework;
using namespace zelta::test;
using zelta::ui::Button;

namespace {

// Drives the record form through whole modal sessions and checks what reaches the server, the
// query's cache and the error list. The fixture gives the query its insert, update and delete
// statements and binds the form to it. NovoRegistro and AlteraRegistro return when their modal
// session ends, so each test first stores a dialogs.onModal handler that plays the user and
// returns the form's result. Answers to questions asked during a session must be queued before the
// question comes up.
class DetailGridTest : public FrameworkTest {
protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    q.setSql(
        "SELECT id AS \"Código\", nome AS \"Nome\", peso AS \"Peso\", chegada AS \"Chegada\"\n"
        "  FROM animal\n ORDER BY id");
    upd.insertSql = "INSERT INTO animal (id, nome, peso, chegada) VALUES (:\"Código\", :\"Nome\", :\"Peso\", :\"Chegada\")";
    // The row is found by its OLD_ key, not by the value now in the field. The insert above needs
    // no such parameter, as a new row has no earlier key.
    upd.modifySql = "UPDATE animal SET nome = :\"Nome\", peso = :\"Peso\", chegada = :\"Chegada\" WHERE id = :\"OLD_Código\"";
    upd.deleteSql = "DELETE FROM animal WHERE id = :\"OLD_Código\"";
    q.updateObject = &upd;
    // Key 10 is free among the four animals of the fixture, so a plain new record can be inserted.
    // Tests that need another key replace this handler.
    q.onNewRecord = [](zelta::db::Query& query) { query.fieldByName("Código").setAsFloat(10); };
    q.open();
    form.bindTo(q);
  }
  // Asks the server and not q, so a row that is just cached does not count as saved. trim_scale
  // drops trailing zeros (430.00 reads 430), and coalesce gives a missing weight as "-", since a
  // null would turn the whole joined text into null.
  std::string animal(int id) {
    return db.scalar("SELECT nome || ':' || coalesce(trim_scale(peso)::text, '-') FROM animal WHERE id = " + std::to_string(id));
  }
  zelta::db::Query q{&dm.database()};
  zelta::db::UpdateSql upd;
  // Declared last and therefore destroyed first, while the query it is bound to still exists.
  AnimalRecord form;
};

}  // namespace

TEST_F(DetailGridTest, NewRecordTypedAndSavedIsCommittedAndTheWindowCloses) {
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    EXPECT_EQ(QApplication::focusWidget(), form.EditNome);  // FirstTabField
    typeText(form.EditNome, "Touro");
    pressKey(form.EditNome, Qt::Key_Return);  // Enter: next control
    EXPECT_EQ(QApplication::focusWidget(), form.EditPeso);
    // Brazilian notation, with a point for thousands and a comma for decimals: it must arrive as
    // 1234.5.
    typeText(form.EditPeso, "1.234,5");
    form.B_Grava->click();
    return form.result();
  };
  EXPECT_EQ(form.NovoRegistro(q), QDialog::Accepted);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  EXPECT_EQ(animal(10), "Touro:1234.5");
  EXPECT_FALSE(dm.database().inTransaction());
  EXPECT_FALSE(q.updatesPending());
}

TEST_F(DetailGridTest, FailedSaveRollsBackAndKeepsTheTypedRecordInEditState) {
  // Animal 1 already exists, so the insert is refused by the server and not by a check in the
  // form.
  q.onNewRecord = [](zelta::db::Query& query) { query.fieldByName("Código").setAsFloat(1); };  // a duplicate key
  bool stayedOpen = false;
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    form.OnCommit = [&](bool) { db.exec("SELECT 1"); };
    typeText(form.EditNome, "Repetido");
    form.B_Grava->click();
    // Noted here because the second click on Grava closes the window, and after the session there
    // would be nothing left to see.
    stayedOpen = form.isVisible();
    EXPECT_TRUE(q.editing());
    EXPECT_EQ(q.fieldByName("Nome").asString(), "Repetido");
    EXPECT_EQ(form.EditNome->text(), "Repetido");
    EXPECT_FALSE(dm.database().inTransaction());
    // Corrected, it saves.
    q.fieldByName("Código").setAsFloat(11);
    form.B_Grava->click();
    return form.result();
  };
  EXPECT_EQ(form.NovoRegistro(q), QDialog::Accepted);
  EXPECT_TRUE(stayedOpen);
  // One error for two clicks on Grava: the corrected try adds none.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("duplicate key")) << errors[0].toStdString();
  // No weight was typed, hence the "-" in its place.
  EXPECT_EQ(animal(11), "Repetido:-");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal"), "5");
}

// The key of a new record is drawn in its after-insert event: when that fails (the sequence is
// gone) the window does not open on a half-made row, and the next new record saves.
TEST_F(DetailGridTest, AFailingAfterInsertOpensNothingAndTheNextNewRecordSaves) {
  // The first number drawn will be 20, the key looked up at the end. The failed try in between
  // uses up none, because nextval does not find the renamed sequence.
  db.exec("CREATE SEQUENCE seq_animal START 20");
  // Without this the fixed key 10 would still be handed out by the fixture's handler.
  q.onNewRecord = nullptr;
  q.afterInsert = [&](zelta::db::Query& query) {
    zelta::db::Query next(&dm.database());
    next.setSql("SELECT nextval('seq_animal') AS ID");
    next.open();
    query.fieldByName("Código").setAsFloat(next.fieldByName("ID").asFloat());
  };
  db.exec("ALTER SEQUENCE seq_animal RENAME TO seq_perdida");
  int shown = 0;
  dialogs.onModal = [&](QWidget* w) {
    ++shown;
    showActive(w);
    typeText(form.EditNome, "Garrote");
    form.B_Grava->click();
    return form.result();
  };
  // The exception leaves NovoRegistro and goes to its caller, so nothing is added to errors and
  // the list can still be expected empty at the end.
  EXPECT_THROW(form.NovoRegistro(q), zelta::db::DbError);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(q.state(), zelta::db::DataSetState::Browse);
  // Four rows is the count before the try: the row begun by the insert is gone from the query too.
  EXPECT_EQ(q.recordCount(), 4);
  EXPECT_FALSE(q.updatesPending());

  db.exec("ALTER SEQUENCE seq_perdida RENAME TO seq_animal");
  EXPECT_EQ(form.NovoRegistro(q), QDialog::Accepted);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(animal(20), "Garrote:-");
  EXPECT_FALSE(q.updatesPending());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(DetailGridTest, OnCommitRunsInsideTheSaveTransactionAndItsFailureUndoesTheSave) {
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    typeText(form.EditNome, "Touro");
    form.OnCommit = [&](bool deleting) {
      EXPECT_FALSE(deleting);
      EXPECT_TRUE(dm.database().inTransaction());
      // Written through the connection that holds the open save, so the exception on the next line
      // has to take back both this weighing and animal 10.
      dm.database().exec("INSERT INTO pesagem VALUES (7, 10, 700)");
      throw std::runtime_error("peso fora da faixa");
    };
    form.B_Grava->click();
    // The save failed and the record is still being edited. The throwing handler is taken out
    // before Sair, which now asks whether to save.
    form.OnCommit = [](bool) {};
    form.B_Sair->click();
    return form.result();
  };
  dialogs.answer(Button::No);  // discard on close
  form.NovoRegistro(q);
  EXPECT_EQ(errors, QStringList{"peso fora da faixa"});
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal WHERE id = 10"), "0");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM pesagem WHERE id = 7"), "0");
  EXPECT_FALSE(dm.database().inTransaction());
}

TEST_F(DetailGridTest, CloseQuestion) {
  struct Case {
    const char* name;
    const char* typed;  // nullptr: nothing typed
    Button answer;
    bool asked, staysOpen;
    std::string stored;
  };
  // The order matters: the rows share animal 2, and the one that really saves "Vaca Brava" has to
  // come last, since the others expect "Vaca Angus" on the server.
  const Case cases[] = {
      {"unchanged record", nullptr, Button::Yes, false, false, "Vaca Angus:430"},
      {"typed, Cancel", "Vaca Brava", Button::Cancel, true, true, "Vaca Angus:430"},
      {"typed, No", "Vaca Brava", Button::No, true, false, "Vaca Angus:430"},
      {"typed, Yes", "Vaca Brava", Button::Yes, true, false, "Vaca Brava:430"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    q.locate("Código", 2.0);
    bool open = false;
    dialogs.onModal = [&](QWidget* w) {
      showActive(w);
      if (c.typed) {
        // Selecting the old name first makes the typing replace it; otherwise the text would be
        // added to "Vaca Angus".
        form.EditNome->selectAll();
        typeText(form.EditNome, c.typed);
      }
      // Queued just when a question is due, so that no unused answer is left over for a later one.
      if (c.asked) dialogs.answer(c.answer);
      form.B_Sair->click();  // the pending text is written before the question
      open = form.isVisible();
      // After Cancel the session is still running. It is ended here by a second close that
      // discards, or the record would stay in edit and AlteraRegistro would not return cleanly.
      if (open) {
        dialogs.answer(Button::No);
        form.close();
      }
      return form.result();
    };
    form.AlteraRegistro(q);
    // Has to be an ASSERT: with a question missing, reading shown()[0] below would go past the end
    // of an empty list.
    ASSERT_EQ(dialogs.shown().empty(), !c.asked);
    if (c.asked) {
      EXPECT_EQ(dialogs.shown()[0].text, "Dados alterados. Deseja gravar o registro?");
      EXPECT_EQ(dialogs.shown()[0].buttons, Button::Yes | Button::No | Button::Cancel);
    }
    EXPECT_EQ(open, c.staysOpen);
    EXPECT_EQ(animal(2), c.stored);
    EXPECT_FALSE(q.editing());
    EXPECT_FALSE(q.updatesPending());
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(DetailGridTest, ChangeWithoutPermissionIsReadOnlyAndANewRecordSessionGivesTheStatesBack) {
  // The arguments forbid insert, change and delete in that order; here just the change is
  // forbidden.
  restrict(0, 1, 0);
  // The grid and B_Novo start out writable and enabled, so the read-only session has something to
  // switch off and the restore something visible to give back.
  form.GridPesagens->setReadOnly(false);
  form.B_Novo->setEnabled(true);
  struct State {
    bool novo, grava, sair, novo1, grava1, sair1, adiciona1, gridReadOnly;
  };
  auto state = [&] {
    return State{form.B_Novo->isEnabled(), form.B_Grava->isEnabled(), form.B_Sair->isEnabled(),    form.Novo1->isEnabled(),
                 form.Grava1->isEnabled(), form.Sair1->isEnabled(),   form.Adiciona1->isEnabled(), form.GridPesagens->readOnly()};
  };
  State during{};
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    // Taken while the window is open, because these states belong to the running session.
    during = state();
    form.B_Sair->click();
    return form.result();
  };
  q.locate("Código", 2.0);
  form.AlteraRegistro(q);
  EXPECT_FALSE(during.novo);
  EXPECT_FALSE(during.grava);
  EXPECT_TRUE(during.sair);
  EXPECT_FALSE(during.novo1);
  EXPECT_FALSE(during.grava1);
  EXPECT_TRUE(during.sair1);
  EXPECT_FALSE(during.adiciona1);
  EXPECT_TRUE(during.gridReadOnly);
  EXPECT_TRUE(dialogs.shown().empty());  // closing asks nothing
  // The saved states outlive the closed window. They are given back when a session that may write
  // begins, which is why the count reaches 0 after NovoRegistro.
  EXPECT_GT(form.SavedObjectsCount(), 1);

  // A second read-only session must not record the disabled states as the ones to give back.
  form.AlteraRegistro(q);
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    during = state();
    form.B_Sair->click();
    return form.result();
  };
  // Lifts the restriction, so that the states seen next come from the restore and not from a
  // permission still in force.
  db.exec("DELETE FROM zelta.usuario_permissao");
  dialogs.answer(zelta::ui::Button::No);  // the new row is not kept
  form.NovoRegistro(q);
  EXPECT_TRUE(during.novo);
  EXPECT_TRUE(during.grava);
  EXPECT_TRUE(during.novo1);
  EXPECT_TRUE(during.adiciona1);
  EXPECT_FALSE(during.gridReadOnly);
  EXPECT_EQ(form.SavedObjectsCount(), 0);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(DetailGridTest, DeleteAsksCommitsAndAFailedDeleteDiscardsTheCache) {
  q.locate("Código", 4.0);
  dialogs.answer(Button::No);
  form.ExcluiRegistro(q, true);
  EXPECT_EQ(dialogs.texts(), QStringList{"Deseja excluir registro?"});
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal WHERE id = 4"), "1");

  // The queued No was used up by the first call; with nothing queued the dialog fixture answers
  // Yes.
  form.ExcluiRegistro(q, true);  // Yes
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal WHERE id = 4"), "0");
  EXPECT_EQ(q.recordCount(), 3);

  // Animal 2 has a weighing: the server refuses.
  q.locate("Código", 2.0);
  // The refusal reaches the caller as an exception. By then the transaction must be closed and the
  // cached delete dropped, so the list shows its 3 rows again.
  EXPECT_ANY_THROW(form.ExcluiRegistro(q, false, Button::Yes));
  EXPECT_FALSE(dm.database().inTransaction());
  EXPECT_FALSE(q.updatesPending());
  EXPECT_EQ(q.recordCount(), 3);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal WHERE id = 2"), "1");
}

TEST_F(DetailGridTest, ExecutaOnExitWritesThePendingTextAndRunsTheExitHandlerOnce) {
  int exits = 0;
  // Counts the runs of the handler. One call of ExecutaOnExit must add exactly 1, although the
  // focus leaves the edit and comes back to it.
  form.EditNome->link->OnExit = [&](QWidget*) { ++exits; };
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    typeText(form.EditNome, "Brava");
    form.ExecutaOnExit();
    EXPECT_EQ(q.fieldByName("Nome").asString(), "Brava");
    EXPECT_EQ(QApplication::focusWidget(), form.EditNome);  // back where the user was
    form.EditNome->link->OnExit = [&](QWidget*) { throw std::runtime_error("Nome inválido"); };
    typeText(form.EditNome, "x");
    EXPECT_THROW(form.ExecutaOnExit(), std::runtime_error);
    EXPECT_TRUE(static_cast<bool>(form.EditNome->link->OnExit));  // reattached
    // Closing also takes the focus from the edit, so the throwing handler has to be gone before
    // close().
    form.EditNome->link->OnExit = nullptr;
    dialogs.answer(Button::No);
    form.close();
    return form.result();
  };
  form.NovoRegistro(q);
  EXPECT_EQ(exits, 1);
}
