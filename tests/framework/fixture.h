/*
 * Sets up a database with two small related tables, and two sample windows, for the framework
 * tests. Before a test runs, the fixture fills the tables and installs an error handler that
 * gathers messages in a list, so a test can check which errors were reported. AnimalList owns its
 * query and shows it in a grid, while AnimalRecord edits whatever query bindTo hands it. Message
 * boxes and modal windows go through the scripted dialogs, which let a test answer in place of a
 * user.
 */
#pragma once
// A small herd table, a list window and a record window over it: the framework proven on a
// fixture before any business window uses it.
#include <exception>
#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include "framework/detail_grid5.h"
#include "framework/entry_grid5.h"
#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/num_edit.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"

namespace zelta::test {

class AnimalList : public zelta::framework::TF_EntryGrid5 {
public:
  AnimalList() {
    setWindowTitle(QStringLiteral("Animais"));
    // The aliases are given in an inner SELECT because PostgreSQL does not accept an output alias
    // in the WHERE of the same SELECT; from outside, "Nome" is an ordinary column. To the server
    // the two clause markers are plain comments, so the statement also runs as it stands.
    MainTable.setSql(QStringLiteral(
        "SELECT * FROM (SELECT id AS \"Código\", nome AS \"Nome\", peso AS \"Peso\", chegada AS \"Chegada\", raca\n"
        "                 FROM animal) V\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n"
        "ORDER BY \"Código\""));
    DBGridLista = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("DBGridLista"));
    clientLayout()->addWidget(DBGridLista);
    DBGridLista->setDataSource(&DS_MainTable);
    DBGridLista->setReadOnly(true);
    DBGridLista->OnTitleClick = [this](zelta::ui::DBGridColumn& c) { CliqueTitulo(c); };
    // Grid is inherited: through it the base window's code reaches the grid created here.
    Grid = DBGridLista;
  }
  // Gives the names in the query's current row order. With the fixture's rows and the initial sort
  // by code that is Boi Nelore, Vaca Angus, Novilha d'Ouro, Bezerro.
  QStringList names() {
    QStringList out;
    const int f = MainTable.fieldByName(QStringLiteral("Nome")).index();
    for (int r = 0; r < MainTable.recordCount(); ++r) out << MainTable.valueAt(r, f).toString();
    return out;
  }
  zelta::ui::DBGrid* DBGridLista;
};

// The record window of one animal, on the caller's query.
class AnimalRecord : public zelta::framework::TF_DetailGrid5 {
public:
  AnimalRecord() : DS_Animal(nullptr, QStringLiteral("DS_Animal")) {
    DS_Animal.setParent(this);
    setWindowTitle(QStringLiteral("Animal"));
    EditNome = new zelta::ui::DBEdit(Panel_Client, QStringLiteral("EditNome"));
    EditPeso = new zelta::ui::DBNumEdit(Panel_Client, QStringLiteral("EditPeso"));
    EditChegada = new zelta::ui::DBDateEdit(Panel_Client, QStringLiteral("EditChegada"));
    GridPesagens = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("GridPesagens"));
    for (QWidget* w : {static_cast<QWidget*>(EditNome), static_cast<QWidget*>(EditPeso), static_cast<QWidget*>(EditChegada),
                       static_cast<QWidget*>(GridPesagens)})
      clientLayout()->addWidget(w);
    // The three editors look up their fields by alias, so a query passed to bindTo needs columns
    // named Nome, Peso and Chegada, as in AnimalList.
    EditNome->bind(&DS_Animal, QStringLiteral("Nome"));
    EditPeso->bind(&DS_Animal, QStringLiteral("Peso"));
    EditChegada->bind(&DS_Animal, QStringLiteral("Chegada"));
    bindGridMenu(GridPesagens);
    FirstTabField = EditNome;
  }
  // Only the address of the query is passed on; it stays the caller's and must live as long as the
  // window uses it.
  void bindTo(zelta::db::Query& q) { DS_Animal.setDataSet(&q); }
  zelta::ui::DataSource DS_Animal;
  zelta::ui::DBEdit* EditNome;
  zelta::ui::DBNumEdit* EditPeso;
  zelta::ui::DBDateEdit* EditChegada;
  zelta::ui::DBGrid* GridPesagens;
};

class FrameworkTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Bezerro has neither arrival date nor breed, which covers nulls, and the doubled quote stores
    // the name Novilha d'Ouro. The one weighing refers to animal 2, so the server refuses to
    // delete Vaca Angus while that row exists.
    db.exec(R"(CREATE TABLE animal (id numeric PRIMARY KEY, nome varchar(40) NOT NULL, peso numeric(12,2),
                                    chegada timestamp(0), raca varchar(20));
               INSERT INTO animal VALUES (1, 'Boi Nelore', 512.50, '2024-01-05 08:00', 'Nelore'),
                                         (2, 'Vaca Angus', 430, '2024-01-20 00:00', 'Angus'),
                                         (3, 'Novilha d''Ouro', 380, '2024-02-10 00:00', 'Gir'),
                                         (4, 'Bezerro', 120.75, NULL, NULL);
               CREATE TABLE pesagem (id numeric PRIMARY KEY, id_animal numeric NOT NULL REFERENCES animal (id),
                                     peso numeric);
               INSERT INTO pesagem VALUES (1, 2, 431);)");
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
  }
  // The handler from SetUp captures this fixture. A derived class that overrides TearDown has to
  // call this one, or the handler would outlive the object it writes to.
  void TearDown() override { zelta::setErrorHandler(previousHandler); }

  // The user's restrictions on the record screens.
  void restrict(int noInsert, int noUpdate, int noDelete) {
    // No columns are named, so the values follow the table's own order. session_user is the login
    // role of this connection, which ties the row to the user running the test.
    db.exec("INSERT INTO zelta.usuario_permissao VALUES (session_user, " + std::to_string(noInsert) + ", " +
            std::to_string(noUpdate) + ", " + std::to_string(noDelete) + ")");
  }

  // The order matters: dm is built from db, and members are destroyed in reverse, so db is still
  // there when dm goes.
  TestDatabase db;
  SharedDataModule dm{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
};

}  // namespace zelta::test
