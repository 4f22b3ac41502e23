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

class ErroTest : public FrameworkTest {
protected:
  void TearDown() override {
    TF_Erro::setInconsistencyViewer(nullptr);
    FrameworkTest::TearDown();
  }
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
  const auto ctb = std::make_exception_ptr(std::runtime_error("ORA-20001: CTB_ONLINE lançamento recusado"));
  struct Case {
    const char* name;
    int recorded;
    bool viewerFails;
  };
  const Case cases[] = {{"with inconsistencies", 2, false}, {"none recorded", 0, false}, {"viewer fails", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.recorded; ++i)
      dm.database().exec(QStringLiteral("SELECT zelta_fis.pkg_inconsistencia_contabil__registrar(1, LOCALTIMESTAMP, "
                                        "'K%1', 'NF', 'DOC', 'Conta sem contrapartida')").arg(i));
    int listed = -1;
    dialogs.clear();
    TF_Erro::setInconsistencyViewer([&] {
      listed = std::stoi(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"));
      if (c.viewerFails) throw std::runtime_error("falha ao listar");
    });
    int modals = 0;
    dialogs.onModal = [&](QWidget*) {
      ++modals;
      return 0;
    };
    dialog.Translate(ctb);
    EXPECT_EQ(listed, c.recorded);
    EXPECT_EQ(modals, c.viewerFails ? 1 : 0);  // only the viewer's own failure is shown
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_fis.inconsistencia_contabil_pendente"), "0");
  }
}

TEST_F(ErroTest, InstalledAsTheGuardHandler) {
  installErrorDialog();
  ASSERT_NE(F_Erro, nullptr);
  QString shown;
  dialogs.onModal = [&](QWidget*) {
    shown = F_Erro->Memo1->toPlainText();
    return 0;
  };
  zelta::guarded([] { throw std::runtime_error("Falha qualquer"); });
  EXPECT_EQ(shown, "Falha qualquer");
  delete F_Erro;
  EXPECT_EQ(F_Erro, nullptr);
}
