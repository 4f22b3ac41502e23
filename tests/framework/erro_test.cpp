// The error dialog: the suite's wording with the raw text kept for the clipboard, the raw text
// when the wording cannot be asked for, and the accounting path that always resets.
#include <QClipboard>
#include <QPlainTextEdit>

#include "fixture.h"
#include "framework/erro.h"
#include "platform/db/db_error.h"
#include "support/widget_input.h"

using namespace zelta::framework;
using namespace zelta::test;

namespace {

// The dialog runs modally inside Translate, so what the user sees has to be read in
// dialogs.onModal, while that call is still in progress. Whatever the callback returns is the
// modal result.
class ErroTest : public FrameworkTest {
protected:
  // The viewer is set on the class, not on one dialog, and the test's lambda holds references to
  // its locals. It is removed here so that a later test cannot call it after those locals are
  // gone.
  void TearDown() override {
    TF_Erro::setInconsistencyViewer(nullptr);
    FrameworkTest::TearDown();
  }
  // Runs a statement that is expected to fail and hands over the exception as a pointer, the form
  // Translate takes. A statement that succeeds gives a null pointer, which the callers'
  // ASSERT_TRUE stops on.
  std::exception_ptr failureOf(const std::string& sql) {
    try {
      dm.database().exec(QString::fromStdString(sql));
    } catch (...) {
      return std::current_exception();
    }
    return {};
  }
  TF_Erro dialog;
};

}  // namespace

TEST_F(ErroTest, ShowsTheSuiteWordingAndCopiesWordingAndRawText) {
  // The fixture already holds an animal with id 1, so the primary key refuses this row.
  const std::exception_ptr error = failureOf("INSERT INTO animal (id, nome) VALUES (1, 'Outro')");
  ASSERT_TRUE(error);
  QString shown;
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    shown = dialog.Memo1->toPlainText();
    dialog.Copiarinformaestcnicas1->trigger();
    pressKey(dialog.Memo1, Qt::Key_Return);  // Enter closes
    EXPECT_FALSE(dialog.isVisible());
    return dialog.result();
  };
  dialog.Translate(error);
  const QString raw = zelta::exceptionText(error);
  EXPECT_TRUE(shown.startsWith("Registro duplicado")) << shown.toStdString();
  EXPECT_EQ(dialog.sMensagemTecnica, raw);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "****** Mensagem Exibida ******\n" + shown + "\n\n****** Mensagem Técnica ******\n" + raw);
}

TEST_F(ErroTest, ShowsTheRawMessageWhenTheWordingCannotBeRead) {
  dm.database().close();  // the connection is gone
  QString shown;
  dialogs.onModal = [&](QWidget*) {
    shown = dialog.Memo1->toPlainText();
    return 0;
  };
  dialog.Translate(std::make_exception_ptr(zelta::db::DbError("server closed the connection unexpectedly")));
  EXPECT_EQ(shown, "server closed the connection unexpectedly");
}

TEST_F(ErroTest, AccountingRefusalListsTheInconsistenciesAndAlwaysEmptiesThem) {
  struct Case {
    const char* name;
    int noted;
    bool viewerFails;
    int listed;  // -1: the list is not opened
    int modals;  // the refusal's own text when nothing was noted; the viewer's failure
  };
  const Case cases[] = {
      {"with inconsistencies", 2, false, 2, 0}, {"none noted", 0, false, -1, 1}, {"viewer fails", 1, true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string body;
    for (int i = 0; i < c.noted; ++i)
      body += "PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, LOCALTIMESTAMP, 'K" + std::to_string(i) +
          "', 'NF', 'DOC', 'Conta sem contrapartida');";
    // One DO block notes the inconsistencies and then refuses the entry. With noted = 2 the body
    // registers the keys K0 and K1 first; with 0 it is empty and the refusal comes alone.
    const auto ctb = failureOf("DO $$ BEGIN " + body +
                               " PERFORM zelta_fis.pkg_inconsistencia_contabil__recusar('lançamento recusado'); END $$");
    ASSERT_TRUE(ctb);
    // Stays -1 unless the viewer runs, which tells "not opened" apart from "opened with no rows".
    int listed = -1;
    dialogs.clear();
    TF_Erro::setInconsistencyViewer([&] {
      // The rows are counted inside the viewer because Translate has emptied the table by the time
      // it returns.
      listed = std::stoi(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"));
      // Thrown after the count, so this case expects both listed = 1 and one modal for the
      // failure.
      if (c.viewerFails) throw std::runtime_error("falha ao listar");
    });
    int modals = 0;
    dialogs.onModal = [&](QWidget*) {
      ++modals;
      return 0;
    };
    dialog.Translate(ctb);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(modals, c.modals);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"), "0");
  }
}

TEST_F(ErroTest, InstalledAsTheGuardHandler) {
  // Takes the place of the handler set in SetUp, so the error reaches the dialog and not the
  // errors list. TearDown puts back the handler from before both.
  installErrorDialog();
  ASSERT_NE(F_Erro, nullptr);
  QString shown;
  dialogs.onModal = [&](QWidget*) {
    shown = F_Erro->Memo1->toPlainText();
    return 0;
  };
  zelta::guarded([] { throw std::runtime_error("Falha qualquer"); });
  EXPECT_EQ(shown, "Falha qualquer");
  // Deleting the window must also reset the global pointer, or later code would find a dialog that
  // no longer exists.
  delete F_Erro;
  EXPECT_EQ(F_Erro, nullptr);
}
