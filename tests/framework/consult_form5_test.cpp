// The consult base on a fixture: its toolbar, the title sort of its grids (one order place, the
// filter place added whenever the order place is missing) and Localizar completing the edit of
// the focused control.
#include "fixture.h"
#include "framework/consult_form5.h"
#include "platform/ui/data_source.h"
#include "platform/ui/speed_button.h"
#include "support/widget_input.h"

using namespace zelta::framework;
using namespace zelta::test;

namespace {

// Runs title sorts, a failing sort and the toolbar on live widgets over the animal table, then
// judges them by the rows and the statement text left behind. AnimalConsult puts one edit and one
// grid on the same query through DS_Animal and hands title clicks to CliqueTitulo. The tests call
// OnTitleClick directly instead of aiming a mouse at the header. The form brings no SQL of its
// own, so each test sets a statement and opens the query before it acts.
class AnimalConsult : public TF_Consult_Form5 {
public:
  explicit AnimalConsult(zelta::db::Database* db) : Q_Animal(db, QStringLiteral("Q_Animal"), this), DS_Animal(&Q_Animal, this) {
    EditNome = new zelta::ui::DBEdit(Panel_Client, QStringLiteral("EditNome"));
    DBGridLista = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("DBGridLista"));
    clientLayout()->addWidget(EditNome);
    clientLayout()->addWidget(DBGridLista);
    EditNome->bind(&DS_Animal, QStringLiteral("Nome"));
    DBGridLista->setDataSource(&DS_Animal);
    DBGridLista->setReadOnly(true);
    DBGridLista->OnTitleClick = [this](zelta::ui::DBGridColumn& c) { CliqueTitulo(c); };
  }
  // Reads by row number and field index, so the names come out in the order the statement returned
  // the rows.
  QStringList names() {
    QStringList out;
    const int f = Q_Animal.fieldByName(QStringLiteral("Nome")).index();
    for (int r = 0; r < Q_Animal.recordCount(); ++r) out << Q_Animal.valueAt(r, f).toString();
    return out;
  }
  // Must stay declared before DS_Animal, whose initialiser takes its address: members are built in
  // the order of declaration.
  zelta::db::Query Q_Animal;
  zelta::ui::DataSource DS_Animal;
  zelta::ui::DBEdit* EditNome;
  zelta::ui::DBGrid* DBGridLista;
};

class ConsultTest : public FrameworkTest {
protected:
  AnimalConsult form{&dm.database()};
};

// The quoted aliases keep their capitals and accents on the server, which is why a clause such as
// ORDER BY "Nome" finds its column.
const QString kSelect = QStringLiteral("SELECT id AS \"Código\", nome AS \"Nome\", peso AS \"Peso\" FROM animal");

}  // namespace

TEST_F(ConsultTest, TitleClicksSortByTheColumnWithOneOrderPlace) {
  struct Case {
    const char* name;
    QString sql;
    QStringList byNome, byPeso;  // rows after a click on "Nome", then on "Peso"
    int wherePlaces;             // filter places once sorted
  };
  const Case cases[] = {
      {"no places",
       kSelect,
       {"Bezerro", "Boi Nelore", "Novilha d'Ouro", "Vaca Angus"},
       {"Bezerro", "Novilha d'Ouro", "Vaca Angus", "Boi Nelore"},
       1},
      {"both places and a sort",
       kSelect + "\n/* Clausula WHERE */\nWHERE peso > 200\n/* Clausula ORDER BY */\nORDER BY id",
       {"Boi Nelore", "Novilha d'Ouro", "Vaca Angus"},
       {"Novilha d'Ouro", "Vaca Angus", "Boi Nelore"},
       1},
      // Without an order place the filter place is added even though one is there: the condition
      // written after the first stays where it was.
      {"filter place only",
       kSelect + "\n/* Clausula WHERE */\nWHERE peso < 500",
       {"Bezerro", "Novilha d'Ouro", "Vaca Angus"},
       {"Bezerro", "Novilha d'Ouro", "Vaca Angus"},
       2},
  };
  showActive(&form);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.Q_Animal.close();
    form.Q_Animal.setSql(c.sql);
    form.Q_Animal.open();
    form.DBGridLista->OnTitleClick(*form.DBGridLista->columnByField("Nome"));
    EXPECT_EQ(form.names(), c.byNome);
    EXPECT_EQ(form.Q_Animal.sql().last(), "ORDER BY \"Nome\"");
    // The second click works on the statement the first one left, so the counts below show whether
    // the sort is replaced or piled up.
    form.DBGridLista->OnTitleClick(*form.DBGridLista->columnByField("Peso"));
    EXPECT_EQ(form.names(), c.byPeso);
    const QString sql = form.Q_Animal.sqlText();
    EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1) << sql.toStdString();
    EXPECT_EQ(sql.count("ORDER BY \""), 1) << sql.toStdString();
    // In the last case the first click adds a filter place along with the missing order place, and
    // the second click finds the order place and adds nothing: 1 + 1 = 2.
    EXPECT_EQ(sql.count("/* Clausula WHERE */"), c.wherePlaces) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith("/* Clausula ORDER BY */\nORDER BY \"Peso\"")) << sql.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ConsultTest, ASortThatFailsLeavesNoHourglassAndReachesTheErrorDialog) {
  form.Q_Animal.setSql(kSelect);
  form.Q_Animal.open();
  showActive(&form);
  // The rename comes after the query was opened, so the first reading succeeds and the one started
  // by the sort fails on the unknown column peso.
  db.exec("ALTER TABLE animal RENAME COLUMN peso TO peso_kg");
  zelta::guarded([&] { form.DBGridLista->OnTitleClick(*form.DBGridLista->columnByField("Nome")); });
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  errors.clear();
}

TEST_F(ConsultTest, ToolbarAndLocalizarCompletingTheFocusedEdit) {
  // Sorting by id fixes which record is current after opening: Boi Nelore, whose name is completed
  // below.
  form.Q_Animal.setSql(kSelect + "\n ORDER BY id");
  form.Q_Animal.open();
  showActive(&form);
  EXPECT_TRUE(form.b_grafico->isHidden());
  for (auto* b : {form.B_Sair, form.B_Localiza, form.b_detalhe, form.b_imprime}) EXPECT_FALSE(b->isHidden());
  EXPECT_EQ(form.B_Localiza->text(), "&Localizar");
  EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a janela");

  form.EditNome->setFocus();
  typeText(form.EditNome, " Mocho");
  form.B_Localiza->click();
  // A click() made from code moves no focus in Qt, so the edit can lose it here just through what
  // Localizar does. That is also what writes the typed text into the field.
  EXPECT_NE(QApplication::focusWidget(), form.EditNome);
  EXPECT_EQ(form.Q_Animal.fieldByName("Nome").asString(), "Boi Nelore Mocho");

  pressKey(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
