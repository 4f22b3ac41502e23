// The search dialog against the server: word search, one match choosing at once, one condition
// after several searches, sorting kept, ROWID hidden, hostile words.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "fixture.h"
#include "framework/pesquisa_global5.h"
#include "platform/ui/speed_button.h"
#include "support/widget_input.h"

using namespace zelta::framework;
using namespace zelta::test;

namespace {

const QString kStatement = QStringLiteral("SELECT id \"Código\", nome \"Descrição\", ctid ROWID, raca FROM animal");

class SearchTest : public FrameworkTest {
protected:
  TF_PesquisaGlobal5 dialog;
};

}  // namespace

TEST_F(SearchTest, OneMatchClosesTheDialogWithTheChosenColumn) {
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
    EXPECT_FALSE(dialog.B_Localiza->isEnabled());  // empty box
    typeText(dialog.Word_Search, "vaca");          // upper-case mode, "Iniciado" (1)
    EXPECT_TRUE(dialog.B_Localiza->isEnabled());
    pressKey(dialog.Word_Search, Qt::Key_Return);  // searches
    return dialog.result();
  };
  EXPECT_EQ(dialog.Open(kStatement, 1, 2, 1, pgWordSearch, {}), QVariant(2.0));
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(SearchTest, SearchingTwiceLeavesOneConditionAndKeepsTheSort) {
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    dialog.DBGridResultado->OnTitleClick(*dialog.DBGridResultado->columnByField("Descrição"));
    dialog.ComboBox2->setCurrentIndex(2);  // Contendo
    typeText(dialog.Word_Search, "o");
    pressKey(dialog.Word_Search, Qt::Key_Return);
    dialog.Word_Search->clear();
    typeText(dialog.Word_Search, "r");
    pressKey(dialog.Word_Search, Qt::Key_Return);
    const QString sql = dialog.Query.sqlText();
    EXPECT_EQ(sql.count("WHERE Upper"), 1) << sql.toStdString();
    EXPECT_EQ(sql.count("/* Clausula WHERE */"), 1);
    EXPECT_TRUE(sql.endsWith("ORDER BY \"Descrição\"")) << sql.toStdString();
    QStringList rows;
    for (int r = 0; r < dialog.Query.recordCount(); ++r) rows << dialog.Query.valueAt(r, 1).toString();
    EXPECT_EQ(rows, (QStringList{"Bezerro", "Boi Nelore", "Novilha d'Ouro"}));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);  // several rows: stays in the box
    EXPECT_EQ(dialog.Query.recNo(), 0);
    pressKey(dialog.DBGridResultado, Qt::Key_Return);  // Enter in the grid chooses
    return dialog.result();
  };
  EXPECT_EQ(dialog.Open(kStatement, 2, 2, 3, pgWordSearch, {}), QVariant("Bezerro"));
}

TEST_F(SearchTest, RowidIsNeitherShownNorOffered) {
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    EXPECT_TRUE(dialog.DBGridResultado->isColumnHidden(2));
    EXPECT_EQ(dialog.ComboBox1->findText("ROWID", Qt::MatchFixedString), -1);
    EXPECT_EQ(dialog.ComboBox1->count(), 3);
    return 0;
  };
  EXPECT_FALSE(dialog.Open(kStatement, 1, 1, 3, pgWordSearch, "Descrição").isValid());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(SearchTest, WordsAreLiteralsInEveryCaseMode) {
  db.exec("INSERT INTO animal VALUES (8, 'x'' OR ''1''=''1', 1, NULL, 'Gir')");
  struct Case {
    const char* word;
    QRadioButton* TF_PesquisaGlobal5::*mode;
    int operatorIndex;
    QVariant expected;
  };
  const Case cases[] = {
      {"x' OR '1'='1", &TF_PesquisaGlobal5::RadioIdentico, 4, 8.0},
      {"X' OR '1'='1", &TF_PesquisaGlobal5::RadioMaiuscula, 4, 8.0},
      {"d'ouro", &TF_PesquisaGlobal5::RadioMinuscula, 2, 3.0},
      {"'; DROP TABLE animal; --", &TF_PesquisaGlobal5::RadioMaiuscula, 3, QVariant()},
      {"$$ OR true $$ /* \\", &TF_PesquisaGlobal5::RadioIdentico, 3, QVariant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    dialogs.onModal = [&](QWidget* w) {
      showActive(w);
      (dialog.*c.mode)->setChecked(true);
      dialog.ComboBox2->setCurrentIndex(c.operatorIndex - 1);
      dialog.Word_Search->setText(c.word);
      dialog.B_Localiza->click();
      if (dialog.isVisible()) dialog.B_Cancela->click();  // no single match: the user gives up
      return dialog.result();
    };
    EXPECT_EQ(dialog.Open(kStatement, 1, 2, 1, pgWordSearch, {}), c.expected);
  }
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal"), "5");
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// PostgreSQL reads a backslash in a LIKE pattern as its escape; a word typed with one searches
// for the backslash itself, also at the end of the word.
TEST_F(SearchTest, ABackslashInTheWordIsAPlainCharacter) {
  db.exec(R"(INSERT INTO animal VALUES (9, 'Lote 7\B', 1, NULL, NULL), (10, 'Lote 7%B', 1, NULL, NULL))");
  struct Case {
    const char* word;
    QRadioButton* TF_PesquisaGlobal5::*mode;
    int operatorIndex;  // 1 Iniciado, 2 Finalizado, 3 Contendo
  };
  const Case cases[] = {
      {"7\\", &TF_PesquisaGlobal5::RadioIdentico, 3},
      {"lote 7\\", &TF_PesquisaGlobal5::RadioMinuscula, 1},
      {"7\\b", &TF_PesquisaGlobal5::RadioMaiuscula, 2},
      {"\\", &TF_PesquisaGlobal5::RadioIdentico, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    dialogs.onModal = [&](QWidget* w) {
      showActive(w);
      (dialog.*c.mode)->setChecked(true);
      dialog.ComboBox2->setCurrentIndex(c.operatorIndex - 1);
      dialog.Word_Search->setText(c.word);
      dialog.B_Localiza->click();
      if (dialog.isVisible()) dialog.B_Cancela->click();
      return dialog.result();
    };
    EXPECT_EQ(dialog.Open(kStatement, 1, 2, 1, pgWordSearch, {}), QVariant(9.0));
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(SearchTest, AFailingSearchKeepsTheDialogOpenAndSingleStyleHidesTheSearch) {
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    dialog.ComboBox1->setCurrentIndex(0);  // Código, numeric
    dialog.ComboBox2->setCurrentIndex(3);  // =
    dialog.RadioIdentico->setChecked(true);
    dialog.Word_Search->setText("abc");
    dialog.B_Localiza->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dialog.B_Cancela->click();
    return dialog.result();
  };
  EXPECT_FALSE(dialog.Open(kStatement, 1, 2, 3, pgWordSearch, {}).isValid());
  EXPECT_EQ(errors.size(), 1);

  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    EXPECT_TRUE(dialog.Panel_Pesquisa->isHidden());
    EXPECT_TRUE(dialog.B_Localiza->isHidden());
    EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialog.DBGridResultado);
    dialog.Query.last();
    dialog.B_OK->click();
    return dialog.result();
  };
  EXPECT_EQ(dialog.Open(kStatement, 2, 1, 3, pgSingle, "Código"), QVariant("Bezerro"));
}

// A statement limited by a bound value (the farms of one producer): the rows offered are those of
// that value, before and after the user's search, and the value is never part of the text.
TEST_F(SearchTest, BoundParametersLimitTheRowsThroughTheSearches) {
  const QString statement = QStringLiteral("SELECT id \"Código\", nome \"Descrição\" FROM animal WHERE raca <> :RACA");
  dialogs.onModal = [&](QWidget* w) {
    showActive(w);
    EXPECT_EQ(dialog.Query.recordCount(), 2);  // Angus and Gir; the breedless calf is not "<>"
    EXPECT_FALSE(dialog.Query.sqlText().contains("Nelore"));
    dialog.ComboBox2->setCurrentIndex(2);  // Contendo
    typeText(dialog.Word_Search, "o");
    pressKey(dialog.Word_Search, Qt::Key_Return);
    EXPECT_EQ(dialog.Query.recordCount(), 1);  // Novilha d'Ouro chosen at once; Boi Nelore is not offered
    return dialog.result();
  };
  EXPECT_EQ(dialog.Open(statement, {{"RACA", "Nelore"}}, 1, 2, 3, pgWordSearch, {}), QVariant(3.0));
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// How every screen searches: the module's dialog, the statement's parameters bound with their
// types (a cleared date stays a null date the server can compare) and kept through the search.
TEST_F(SearchTest, TheSearchHelperBindsTypedValuesOnTheModulesDialog) {
  const QString statement = QStringLiteral(
      "SELECT id \"Código\", nome \"Descrição\" FROM animal WHERE (:DESDE IS NULL OR now() >= :DESDE) AND raca <> :RACA");
  TF_PesquisaGlobal5* const anterior = F_PesquisaGlobal5;
  F_PesquisaGlobal5 = &dialog;
  dialogs.onModal = [&](QWidget* w) {
    EXPECT_EQ(w, &dialog);
    showActive(w);
    EXPECT_EQ(dialog.Query.recordCount(), 2);
    typeText(dialog.Word_Search, "o");
    pressKey(dialog.Word_Search, Qt::Key_Return);
    EXPECT_EQ(dialog.Query.recordCount(), 1);
    return dialog.result();
  };
  const QVariant escolhido = pesquisaGlobal(statement, 1, 2, 3, [](zelta::db::Query& q) {
    q.paramByName("DESDE").clear(zelta::db::ParamType::DateTime);
    q.paramByName("RACA").setAsString("Nelore");
  });
  F_PesquisaGlobal5 = anterior;
  EXPECT_EQ(escolhido, QVariant(3.0));
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
