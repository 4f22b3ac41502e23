// The list base on a fixture: buttons by restrictions and rows, title sorting, filter dialog
// round trips, printing and the Enter key in its grid.
#include <QAction>
#include <QPrintPreviewDialog>

#include "fixture.h"
#include "framework/criteria_dataset.h"
#include "framework/filtro_global2.h"
#include "platform/ui/speed_button.h"
#include "support/widget_input.h"

using namespace zelta::framework;
using namespace zelta::test;
using zelta::ui::MessageKind;

namespace {

// Tests the list window from the outside: it is shown, its buttons, titles or filter dialog are
// used, and the result is read from names(), the statement of MainTable, the messages and the
// errors. Most of the filter tests go through the helper filter(), which opens the real dialog
// with B_Filtro, replaces its criteria and confirms or cancels. Each AnimalList starts without a
// filter, while changes to the tables last until the end of the test, so the order of cases
// matters where one deletes rows.
struct ButtonCase {
  const char* name;
  bool empty;
  int noInsert, noDelete;
  bool hideExclui;
  bool novo, altera, exclui, print;
};

class EntryGridTest : public FrameworkTest {
protected:
  // Runs Filter with the given criteria; OK or Cancel. Returns the criteria the dialog offered.
  std::vector<FilterCriterion> filter(AnimalList& list, const std::vector<FilterCriterion>& criteria, bool ok = true) {
    // Filled by the handler during the click on B_Filtro, before the dialog's criteria are
    // emptied. It therefore holds what the list remembered and not what is typed in now.
    std::vector<FilterCriterion> offered;
    dialogs.onModal = [&](QWidget* w) -> int {
      auto* f = qobject_cast<TF_FiltroGlobal2*>(w);
      // Another modal window is closed at once with 0, and offered then stays empty.
      if (!f) return 0;
      offered = criteriaOf(f->Q_Criterio);
      while (!f->Q_Criterio.isEmpty()) f->Q_Criterio.deleteRecord();
      for (const auto& c : criteria) {
        // The button adds the row and the lines below fill it in, so the click has to come first
        // for each criterion.
        f->B_InsereCriterio->click();
        // An empty connector leaves the new row with whatever the dialog put there.
        if (!c.conector.isEmpty()) f->Q_Criterio.fieldByName("CONECTOR").setAsString(c.conector);
        f->Q_Criterio.fieldByName("CAMPO").setAsString(c.campo);
        f->Q_Criterio.fieldByName("OPERADOR").setAsString(c.operador);
        f->Q_Criterio.fieldByName("VALOR1").setAsString(c.valor1);
        f->Q_Criterio.fieldByName("VALOR2").setAsString(c.valor2);
      }
      (ok ? f->B_OK : f->B_Cancela)->click();
      return f->result();
    };
    list.B_Filtro->click();
    // The handler refers to variables of this call and must not be left behind for a later dialog.
    dialogs.onModal = nullptr;
    return offered;
  }
};

}  // namespace

TEST_F(EntryGridTest, ButtonsFollowRowsAndRestrictionsAndLeaveHiddenButtonsAlone) {
  // In the last row exclui is true although the list is empty: the window does not touch the state
  // of a hidden button. The "empty list" row, with the button visible, expects it disabled.
  const ButtonCase cases[] = {
      // name                  empty  noIns noDel hideEx  novo   altera exclui print
      {"rows, no restriction", false, 0, 0, false, true, true, true, true},
      {"NO_Delete with rows", false, 0, 1, false, true, true, false, true},
      {"NO_Insert", false, 1, 0, false, false, true, true, true},
      {"empty list", true, 0, 0, false, true, false, false, false},
      {"hidden delete button", true, 0, 0, true, true, false, true, false},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restrictions of the previous case are still stored, so each pass begins by removing them.
    db.exec("DELETE FROM zelta.usuario_permissao");
    if (c.noInsert || c.noDelete) restrict(c.noInsert, 0, c.noDelete);
    // Weighings go first because they refer to animals. The rows do not come back for later
    // passes, so the cases that need rows stand above the empty ones.
    if (c.empty) db.exec("DELETE FROM pesagem; DELETE FROM animal");
    AnimalList list;
    // Hidden before the window is shown, so that the button states are worked out with the button
    // already out of sight.
    if (c.hideExclui) list.B_Exclui->hide();
    showActive(&list);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(list.B_Novo->isEnabled(), c.novo);
    EXPECT_EQ(list.B_Altera->isEnabled(), c.altera);
    EXPECT_EQ(list.B_Exclui->isEnabled(), c.exclui);
    EXPECT_EQ(list.B_Print->isEnabled(), c.print);
    EXPECT_EQ(list.Novo1->isEnabled(), c.novo);
    EXPECT_EQ(list.Altera1->isEnabled(), c.altera);
    // The menu offers no action of a button the window hid: hidden, and off for its key too.
    EXPECT_EQ(list.Exclui1->isEnabled(), c.exclui && !c.hideExclui);
    EXPECT_EQ(list.Exclui1->isVisible(), !c.hideExclui);
    EXPECT_EQ(list.Imprime1->isEnabled(), c.print);
    list.close();
  }
}

TEST_F(EntryGridTest, MenuItemsCarryTheListShortcutsAndClickTheirButtons) {
  AnimalList list;
  showActive(&list);
  // The keys are compared as stored in the actions; the one action triggered below is Sair1.
  const std::pair<QAction*, QKeySequence> keys[] = {{list.Novo1, QKeySequence(Qt::Key_Insert)},
                                                    {list.Altera1, QKeySequence(Qt::ALT | Qt::Key_Return)},
                                                    {list.Exclui1, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                                                    {list.Filtro1, QKeySequence(Qt::CTRL | Qt::Key_F)},
                                                    {list.Imprime1, QKeySequence(Qt::CTRL | Qt::Key_P)},
                                                    {list.Sair1, QKeySequence(Qt::ALT | Qt::Key_F4)}};
  for (const auto& [action, key] : keys) EXPECT_EQ(action->shortcut(), key) << action->objectName().toStdString();
  list.Sair1->trigger();
  EXPECT_FALSE(list.isVisible());
}

TEST_F(EntryGridTest, ClickingOneTitleTwiceLeavesOneOrderPlaceAndSortsByTheAlias) {
  AnimalList list;
  showActive(&list);
  zelta::ui::DBGridColumn* peso = list.DBGridLista->columnByField("Peso");
  ASSERT_NE(peso, nullptr);
  list.CliqueTitulo(*peso);
  list.CliqueTitulo(*peso);
  const QString sql = list.MainTable.sqlText();
  EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
  EXPECT_EQ(sql.count("ORDER BY"), 2);  // the marker and one clause
  EXPECT_EQ(sql.count("/* Clausula WHERE */"), 1);
  EXPECT_TRUE(list.MainTable.sql().last() == "ORDER BY \"Peso\"") << sql.toStdString();
  // Ascending by weight, from Bezerro with 120.75 to Boi Nelore with more than 500.
  EXPECT_EQ(list.names(), (QStringList{"Bezerro", "Novilha d'Ouro", "Vaca Angus", "Boi Nelore"}));
  // An unquoted alias is named as the server knows it.
  list.CliqueTitulo(*list.DBGridLista->columnByField("RACA"));
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  // The server folds the unquoted alias to lower case. A quoted "RACA" would name no column, so
  // the clause has to be written with "raca".
  EXPECT_EQ(list.MainTable.sql().last(), "ORDER BY \"raca\"");
}

TEST_F(EntryGridTest, ConfirmedCriteriaComeBackAndCancelledOnesDoNot) {
  AnimalList list;
  showActive(&list);
  filter(list, {{"", "Nome", "INICIADO", "Vaca", ""}});
  EXPECT_EQ(list.names(), QStringList{"Vaca Angus"});
  // What comes back is the list's memory at the moment the dialog opened: the confirmed "Vaca",
  // while "Bezerro" is typed in and thrown away.
  auto offered = filter(list, {{"", "Nome", "IGUAL", "Bezerro", ""}}, /*ok=*/false);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].valor1.trimmed(), "Vaca");
  EXPECT_EQ(list.names(), QStringList{"Vaca Angus"});  // cancel changes nothing
  // Does two things at once: it shows which criterion survived the cancel, and it confirms an
  // empty set, which the checks below rely on.
  offered = filter(list, {});
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].operador.trimmed(), "INICIADO");  // the cancelled ones were not kept
  // OK with no criteria removes the filter.
  EXPECT_EQ(list.names().size(), 4);
  EXPECT_TRUE(filter(list, {}).empty());
}

TEST_F(EntryGridTest, FilterConditionsAgainstTheServer) {
  struct Case {
    const char* name;
    std::vector<FilterCriterion> criteria;
    QStringList expected;
  };
  // The blanks around " d'Ouro " show that the value is trimmed: the name ends in "o", so with the
  // last blank kept nothing would match. "Gir, Angus" is one value split at its comma into two
  // breeds, and "120,75" has to be read as 120.75. In the OU case weight finds Boi Nelore and the
  // code finds Bezerro.
  const std::vector<Case> cases = {
      {"CONTENDO with a quote", {{"", "Nome", "CONTENDO", " d'Ouro ", ""}}, {"Novilha d'Ouro"}},
      {"ENTRE on dates", {{"", "Chegada", "ENTRE", "01/01/2024", "31/01/2024"}}, {"Boi Nelore", "Vaca Angus"}},
      {"numbers and OU", {{"", "Peso", "MAIOR", "500", ""}, {"OU", "Código", "IGUAL", "4", ""}}, {"Boi Nelore", "Bezerro"}},
      {"DENTRO on an unquoted alias", {{"", "RACA", "DENTRO", "Gir, Angus", ""}}, {"Vaca Angus", "Novilha d'Ouro"}},
      {"NULO", {{"", "Chegada", "NULO", "", ""}}, {"Bezerro"}},
      {"decimal comma", {{"", "Peso", "IGUAL", "120,75", ""}}, {"Bezerro"}},
  };
  AnimalList list;
  showActive(&list);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filter(list, c.criteria);
    EXPECT_EQ(list.names(), c.expected);
    // The list is reused, so a filter that added its place anew would show 2 here from the second
    // case on.
    EXPECT_EQ(list.MainTable.sqlText().count("/* Clausula WHERE */"), 1);
  }
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(EntryGridTest, ABackslashInAFilterWordIsAPlainCharacter) {
  // Animal 10 has a percent sign where animal 9 has the backslash, and must turn up in none of the
  // results.
  db.exec(R"(INSERT INTO animal VALUES (9, 'Lote 7\B', 1, NULL, NULL), (10, 'Lote 7%B', 1, NULL, NULL))");
  struct Case {
    const char* operador;
    const char* valor;
  };
  // In a LIKE pattern a bare backslash takes away the meaning of the next character: '%7\%' would
  // look for names ending in "7%" and miss animal 9. The words typed hold single backslashes,
  // doubled here for C++.
  const Case cases[] = {{"CONTENDO", "7\\"}, {"INICIADO", "Lote 7\\"}, {"FINALIZADO", "7\\B"}, {"CONTENDO", "\\"}};
  AnimalList list;
  showActive(&list);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operador) + " " + c.valor);
    filter(list, {{"", "Nome", c.operador, c.valor, ""}});
    EXPECT_EQ(list.names(), QStringList{"Lote 7\\B"});
  }
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The filter proves its statement with a run that must read no row before it touches the list;
// with an OU among the criteria that run still reads nothing (each row read here draws a number).
TEST_F(EntryGridTest, TheFilterCheckReadsNoRowAlsoWithOuCriteria) {
  db.exec("CREATE SEQUENCE leitura");
  AnimalList list;
  // Replaces just the first line of the statement; the subselect opened here is closed by the line
  // after it. Each row read then leaves its trace in the sequence.
  list.MainTable.sql()[0] =
      "SELECT * FROM (SELECT id AS \"Código\", nome AS \"Nome\", peso AS \"Peso\", "
      "chegada AS \"Chegada\", raca, nextval('leitura') AS \"Leitura\"";
  showActive(&list);
  // Taken after the list has read its rows. A sequence shows the same last_value before and after
  // its very first number, so a reading taken earlier would make the difference one too small.
  const std::string before = db.scalar("SELECT last_value FROM leitura");
  filter(list, {{"", "Peso", "MAIOR", "500", ""}, {"OU", "Código", "IGUAL", "4", ""}});
  EXPECT_EQ(list.names(), (QStringList{"Boi Nelore", "Bezerro"}));
  // The list's own reading drew one number per animal listed; the check drew none.
  EXPECT_EQ(std::stoi(db.scalar("SELECT last_value FROM leitura")) - std::stoi(before), 2);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(EntryGridTest, FilterKeepsTheSortAndItsParameters) {
  AnimalList list;
  list.MainTable.sql()[1] = "                 FROM animal WHERE peso > :PESO_MINIMO) V";
  // Set before the window is shown, because the statement cannot run without a value for it.
  list.MainTable.paramByName("PESO_MINIMO").setAsFloat(200);
  showActive(&list);
  list.CliqueTitulo(*list.DBGridLista->columnByField("Nome"));
  filter(list, {{"", "Peso", "MENOR", "500", ""}});
  // Both limits hold together, above 200 from the parameter and below 500 from the filter. That
  // leaves out Bezerro with 120.75 and Boi Nelore, and the rest is still sorted by name.
  EXPECT_EQ(list.names(), (QStringList{"Novilha d'Ouro", "Vaca Angus"}));
  EXPECT_EQ(list.MainTable.sql().last(), "ORDER BY \"Nome\"");
}

TEST_F(EntryGridTest, InvalidCriteriaStopWithTheirMessageAndLeaveTheListAsItWas) {
  struct Case {
    const char* name;
    FilterCriterion criterion;
    QString message;
  };
  // 31/02/2024 has the right shape but is no day of the calendar, and "01/2024" shows that a date
  // field wants a full date even for CONTENDO.
  const Case cases[] = {
      {"not a date", {"", "Chegada", "IGUAL", "31/02/2024", ""}, "Data Inválida!\nFormato válido : DD/MM/AAAA"},
      {"CONTENDO on a date", {"", "Chegada", "CONTENDO", "01/2024", ""}, "Data Inválida!\nFormato válido : DD/MM/AAAA"},
      {"not a number", {"", "Peso", "IGUAL", "pesado", ""}, "Erro no Critério de Seleção!"},
      {"field not in the list", {"", "senha", "IGUAL", "x", ""}, "Erro no Critério de Seleção!"},
  };
  AnimalList list;
  showActive(&list);
  // A valid filter comes first, so that a refused one has something to spoil: two names and a
  // statement with a condition in it.
  filter(list, {{"", "Nome", "INICIADO", "B", ""}});
  const QString before = list.MainTable.sqlText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the messages of earlier cases would still be counted, and shown()[0] would be
    // an old one.
    dialogs.clear();
    filter(list, {c.criterion});
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.shown()[0].text, c.message);
    EXPECT_EQ(list.MainTable.sqlText(), before);
    EXPECT_EQ(list.names(), (QStringList{"Boi Nelore", "Bezerro"}));
  }
}

TEST_F(EntryGridTest, HostileFilterAndSortValuesStayLiterals) {
  // Values with quotes, comment signs, dollar quotes and semicolons, each of which means something
  // in SQL once it stands outside a literal.
  const QString hostile[] = {"x' OR '1'='1",  "'; DROP TABLE animal; --", "a -- b", "/* c", "\\' OR 1=1 --", "$$ OR true $$",
                             "$tag$ x $tag$", "; DELETE FROM animal"};
  AnimalList list;
  showActive(&list);
  for (const QString& value : hostile) {
    SCOPED_TRACE(value.toStdString());
    // The same value goes through both ways of building a condition, equality and pattern. An
    // empty list without a message means that the statement ran and simply matched no name.
    filter(list, {{"", "Nome", "IGUAL", value, ""}, {"OU", "Nome", "CONTENDO", value, ""}});
    EXPECT_TRUE(list.names().isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
  }
  // Now an animal really bears the first value as its name (the doubled quotes are SQL for single
  // ones), so the filter has to find it and not merely stay silent.
  db.exec("INSERT INTO animal VALUES (9, 'x'' OR ''1''=''1', 1, NULL, NULL)");
  filter(list, {{"", "Nome", "IGUAL", "x' OR '1'='1", ""}});
  EXPECT_EQ(list.names(), QStringList{"x' OR '1'='1"});
  // Four animals of the fixture and the one just added: none of the values removed a row or the
  // table.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM animal"), "5");
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(EntryGridTest, PrintListsTheGridUnderItsTitleAndDoesNothingWithoutAGrid) {
  AnimalList list;
  showActive(&list);
  QString previewTitle;
  // Stands in for the preview window: it notes the title and returns 0 without printing anything.
  dialogs.onModal = [&](QWidget* w) {
    if (qobject_cast<QPrintPreviewDialog*>(w)) previewTitle = w->windowTitle();
    return 0;
  };
  list.B_Print->click();
  EXPECT_EQ(previewTitle, "Listagem Animais");
  // Cleared so that the title of the first preview cannot be taken for one from the second click.
  previewTitle.clear();
  // The list prints the grid that Grid points to; with none set the click must open no preview and
  // raise no error.
  list.Grid = nullptr;
  list.B_Print->click();
  EXPECT_TRUE(previewTitle.isEmpty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(EntryGridTest, EnterInTheGridMovesToTheNextColumnAndWraps) {
  AnimalList list;
  showActive(&list);
  list.DBGridLista->setFocus();
  list.DBGridLista->setSelectedIndex(3);
  pressKey(list.DBGridLista, Qt::Key_Return);
  EXPECT_EQ(list.DBGridLista->selectedIndex(), 4);
  pressKey(list.DBGridLista, Qt::Key_Return);
  // Index 4 is the last column, so the next Enter goes back to 0.
  EXPECT_EQ(list.DBGridLista->selectedIndex(), 0);
  // Enter in the grid moves the selection and must not close the window.
  EXPECT_TRUE(list.isVisible());
}
