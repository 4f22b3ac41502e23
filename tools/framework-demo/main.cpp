// framework-demo DBNAME OUTDIR: opens the base windows on a herd table of DBNAME (created when
// missing; the server is the one of the PG* environment variables) and saves what each window
// looks like into OUTDIR: lista_filtrada.png, registro_somente_leitura.png, pesquisa.png,
// erro.png and listagem.pdf.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <libpq-fe.h>

#include "data/data_module.h"
#include "framework/criteria_dataset.h"
#include "framework/detail_grid5.h"
#include "framework/entry_grid5.h"
#include "framework/erro.h"
#include "framework/filtro_global2.h"
#include "framework/listagem5.h"
#include "framework/pesquisa_global5.h"
#include "platform/db/query.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/num_edit.h"

using namespace zelta::framework;

namespace {

// Modal windows are shown, handed to the scene's script, and closed.
class DemoDialogs : public zelta::ui::WidgetDialogs {
public:
  std::function<int(QWidget*)> script;
  // Stands in for a blocking modal loop: the window is shown, pending events let it lay itself out
  // and paint, and the script's result becomes the dialog's result. Without a script the answer is
  // 0, the same as a cancelled dialog.
  int execModal(QWidget* w) override {
    w->show();
    QApplication::processEvents();
    const int r = script ? script(w) : 0;
    w->hide();
    return r;
  }
  zelta::ui::Button message(zelta::ui::MessageKind, const QString&, const QString&, zelta::ui::Buttons,
                            zelta::ui::Button) override {
    // Answers at once without showing anything, so a message cannot stop the unattended run.
    return zelta::ui::Button::No;
  }
};

void save(QWidget* w, const QString& path) {
  // Lets pending layout and paint events finish first, so the picture shows the window as it now
  // stands.
  QApplication::processEvents();
  w->grab().save(path);
}

class Animais : public TF_EntryGrid5 {
public:
  Animais() {
    setWindowTitle(QStringLiteral("Animais"));
    resize(760, 360);
    // The inner query gives the columns their display names and the outer one reads them as V. SQL
    // does not let a WHERE use an alias of its own SELECT list, so the wrapping is what makes
    // names such as "Peso" usable in a condition.
    MainTable.setSql(QStringLiteral(
        "SELECT * FROM (SELECT id AS \"Código\", nome AS \"Nome\", raca AS \"Raça\", peso AS \"Peso\", chegada AS \"Chegada\"\n"
        "                 FROM demo_animal) V\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"Código\""));
    MainTable.fieldDef(QStringLiteral("Peso")).displayFormat = QStringLiteral("##,###,##0.00");
    MainTable.fieldDef(QStringLiteral("Chegada")).displayFormat = QStringLiteral("dd/mm/yyyy");
    DBGridLista = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("DBGridLista"));
    DBGridLista->setReadOnly(true);
    DBGridLista->setRowSelect(true);
    clientLayout()->addWidget(DBGridLista);
    DBGridLista->setDataSource(&DS_MainTable);
    DBGridLista->OnTitleClick = [this](zelta::ui::DBGridColumn& c) { CliqueTitulo(c); };
    // Hands the grid to the base class through its own pointer as well, since it is created here
    // and not by the base.
    Grid = DBGridLista;
  }
  zelta::ui::DBGrid* DBGridLista;
};

class Animal : public TF_DetailGrid5 {
public:
  // The data source is built before the constructor body runs, so the edits can bind to it while
  // it has no dataset yet; the caller attaches one afterwards.
  Animal() : DS_Animal(this, QStringLiteral("DS_Animal")) {
    setWindowTitle(QStringLiteral("Animal"));
    resize(420, 200);
    auto* nome = new zelta::ui::DBEdit(Panel_Client, QStringLiteral("EditNome"));
    auto* peso = new zelta::ui::DBNumEdit(Panel_Client, QStringLiteral("EditPeso"));
    clientLayout()->addWidget(nome);
    clientLayout()->addWidget(peso);
    clientLayout()->addStretch(1);
    nome->bind(&DS_Animal, QStringLiteral("Nome"));
    peso->bind(&DS_Animal, QStringLiteral("Peso"));
  }
  zelta::ui::DataSource DS_Animal;
};

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the application object is built, because Qt picks its platform plug-in
  // there. A value already in the environment is kept, which allows watching the demo on a real
  // screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    qWarning("usage: framework-demo DBNAME OUTDIR");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out);
  zelta::data::DataModule_Library = new zelta::data::TDataModule_Library();
  zelta::db::Database& db = zelta::data::DataModule_Library->Database1;
  db.afterConnect = nullptr;  // the demo works as the database owner, without the module role
  db.open(QStringLiteral("dbname=%1").arg(QString::fromLocal8Bit(argv[1])));
  db.exec(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS demo_animal (id numeric PRIMARY KEY, nome varchar(40) NOT NULL, raca varchar(20), "
      "peso numeric(12,2), chegada timestamp(0))"));
  // The fixed ids with ON CONFLICT DO NOTHING let the demo run again on the same database: rows
  // already there are left as they are. The fourth animal has no arrival date, so the list also
  // shows a NULL.
  db.exec(
      QStringLiteral("INSERT INTO demo_animal VALUES (1, 'Boi Nelore 0231', 'Nelore', 512.5, '2024-01-05'), "
                     "(2, 'Vaca Angus 0117', 'Angus', 430, '2024-01-20'), (3, 'Novilha Gir 0042', 'Gir', 380, '2024-02-10'), "
                     "(4, 'Bezerro Nelore 0310', 'Nelore', 120.75, NULL), (5, 'Boi Nelore 0232', 'Nelore', 498, '2024-02-11') "
                     "ON CONFLICT DO NOTHING"));
  DemoDialogs dialogs;
  // Installed before the first window opens, so that the dialogs below go to the scripts and do
  // not wait for a person.
  zelta::ui::setDialogs(&dialogs);

  // A list with a filter applied.
  Animais list;
  list.show();
  dialogs.script = [&](QWidget* w) {
    auto* f = qobject_cast<TF_FiltroGlobal2*>(w);
    // Two criteria are filled in as a user would. Among the seeded rows 1, 4 and 5 are Nelore; the
    // weight limit of 200 drops row 4 with 120.75 and keeps 1 with 512.5 and 5 with 498.
    f->Q_Criterio.append();
    f->Q_Criterio.fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("Raça"));
    f->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("Nelore"));
    f->Q_Criterio.append();
    f->Q_Criterio.fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("Peso"));
    f->Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("MAIOR"));
    f->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("200"));
    f->resize(640, 300);
    save(f, out + QStringLiteral("/filtro.png"));
    // Counts as confirming the dialog; 0 would count as cancelling it.
    return QDialog::Accepted;
  };
  // The script must be in place before the click, which opens the filter window.
  list.B_Filtro->click();
  save(&list, out + QStringLiteral("/lista_filtrada.png"));

  // The listing of that grid.
  TF_Listagem5 listing;
  // Built after the filter step and from the same grid, so it depends on the state the list was
  // left in.
  listing.CriaRelatorio(*list.DBGridLista);
  listing.QRLabel1->caption = QStringLiteral("Listagem ") + list.windowTitle();
  listing.exportPdf(out + QStringLiteral("/listagem.pdf"));

  // A record window in read-only mode (the user may not change records).
  db.exec(QStringLiteral("DELETE FROM zelta.usuario_permissao WHERE usuario = session_user"));
  // Follows the delete so that the session user has just this one row, even if an earlier run
  // stopped before its cleanup.
  db.exec(QStringLiteral("INSERT INTO zelta.usuario_permissao VALUES (session_user, 0, 1, 0)"));
  Animal record;
  // Shares the list's dataset, so the two edits show the record the list stands on.
  record.DS_Animal.setDataSet(&list.MainTable);
  dialogs.script = [&](QWidget* w) {
    save(w, out + QStringLiteral("/registro_somente_leitura.png"));
    return 0;
  };
  record.AlteraRegistro(list.MainTable);
  db.exec(QStringLiteral("DELETE FROM zelta.usuario_permissao WHERE usuario = session_user"));

  // The search dialog after a word search.
  TF_PesquisaGlobal5 search;
  // Replaced before each scene, as the dialogs object holds one script at a time. This one types
  // the word and runs the search while the window is shown, so the picture includes the results.
  dialogs.script = [&](QWidget* w) {
    search.ComboBox2->setCurrentIndex(2);
    search.Word_Search->setText(QStringLiteral("nelore"));
    search.B_LocalizaClick();
    save(w, out + QStringLiteral("/pesquisa.png"));
    return 0;
  };
  search.Open(QStringLiteral("SELECT id \"Código\", nome \"Descrição\", raca \"Raça\" FROM demo_animal"), 1, 2, 3, pgWordSearch,
              QString());

  // The error dialog for a duplicated key.
  TF_Erro erro;
  dialogs.script = [&](QWidget* w) {
    save(w, out + QStringLiteral("/erro.png"));
    return 0;
  };
  try {
    // Id 1 was seeded above, so the primary key rejects this row and the server's genuine error
    // reaches the dialog.
    db.exec(QStringLiteral("INSERT INTO demo_animal (id, nome) VALUES (1, 'Outro')"));
  } catch (...) {
    // std::current_exception() gives the error only while the handler is running, so the
    // translation happens inside the catch.
    erro.Translate(std::current_exception());
  }
  // `dialogs` is local to main; the library must not keep a pointer to it once main returns.
  zelta::ui::setDialogs(nullptr);
  delete zelta::data::DataModule_Library;
  return 0;
}
