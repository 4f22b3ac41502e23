// The data-aware controls against a real query: what they show, what they write, masks, the
// grid's row and column, its footer, and the Enter key.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_text.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/masks.h"
#include "platform/ui/num_edit.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::ui;
using zelta::test::TestDatabase;

namespace {

// Every control is bound to a different field of the same query through one data source, and the
// grid shows the whole of it. Moving the row or changing a field in one place can therefore be
// observed in the others.
class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The first row has a value in every column; the second has NULLs and a zero for the empty
    // states. Their line numbers, 20 and 10, run against the order of the line list, so a lookup
    // that went by position would show the wrong name.
    db.exec(R"(CREATE TABLE lote (id numeric PRIMARY KEY, descricao varchar(20), peso numeric(12,2),
                                  abate timestamp(0), ativo numeric(1), linha numeric, obs text);
               INSERT INTO lote VALUES (1, 'Lote A', 1234.5, '2024-03-01 00:00', 1, 20, 'linha 1'),
                                       (2, 'Lote B', 10, NULL, 0, 10, NULL);
               CREATE TABLE linha (id numeric, descricao varchar(20));
               INSERT INTO linha VALUES (10, 'Abate Bovinos'), (20, 'Desossa');)");
    q.setSql("SELECT id, descricao, peso, abate, ativo, linha, obs FROM lote ORDER BY id");
    // Set before the query opens. The pattern is written with a comma for thousands and a point
    // for decimals, but 1234.5 is shown the Brazilian way, as "1.234,50".
    q.fieldDef("PESO").displayFormat = "##,###,##0.00";
    q.open();
    // Collects what the controls report so that a test can require the list to be empty. The
    // lambda holds this fixture, so TearDown() must put the previous handler back before the
    // fixture is gone.
    previous = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, num, date, check, memo, lookup, grid}) layout->addWidget(w);
    edit->bind(&ds, "DESCRICAO");
    num->bind(&ds, "PESO");
    date->bind(&ds, "ABATE");
    check->bind(&ds, "ATIVO");
    memo->bind(&ds, "OBS");
    lines.setSql("SELECT id, descricao FROM linha ORDER BY id");
    lines.open();
    // ID is matched against the bound field and DESCRICAO is what the user sees: LINHA 20 shows as
    // "Desossa".
    lookup->setListSource(&linesSource, "ID", "DESCRICAO");
    lookup->bind(&ds, "LINHA");
    grid->setDataSource(&ds);
    installEnterNavigation(&window);
    // Several tests look at the focus widget, and Qt gives keyboard focus only within an active
    // window.
    zelta::test::showActive(&window);
  }
  void TearDown() override { zelta::setErrorHandler(previous); }

  // Members are destroyed in reverse order: the window goes first with its controls, then the data
  // sources and the queries, and last the database they use.
  TestDatabase db;
  zelta::db::Query q{&db.database()};
  zelta::db::Query lines{&db.database()};
  DataSource ds{&q, nullptr};
  DataSource linesSource{&lines, nullptr};
  QDialog window;
  // The window is the parent of these controls and deletes them, so nothing here does. Qt's focus
  // chain starts in the order of creation, so moving a declaration changes where Enter leads.
  DBEdit* edit = new DBEdit(&window, "edit");
  DBNumEdit* num = new DBNumEdit(&window, "num");
  DBDateEdit* date = new DBDateEdit(&window, "date");
  DBCheckBox* check = new DBCheckBox("Ativo", &window, "check");
  DBMemo* memo = new DBMemo(&window, "memo");
  DBLookupComboBox* lookup = new DBLookupComboBox(&window, "lookup");
  DBGrid* grid = new DBGrid(&window, "grid");
  QStringList errors;
  zelta::ErrorHandler previous;
};

}  // namespace

TEST_F(ControlsTest, ShowTheRecordAndFollowTheCurrentRow) {
  EXPECT_EQ(edit->text(), "Lote A");
  EXPECT_EQ(num->text(), "1.234,50");
  EXPECT_EQ(date->text(), "01/03/2024");
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(memo->toPlainText(), "linha 1");
  EXPECT_EQ(lookup->currentText(), "Desossa");
  EXPECT_EQ(lines.fieldByName("DESCRICAO").asString(), "Desossa");  // the list follows the key
  // A child of the window on the stack: it is destroyed when the test body ends, before the
  // window, and takes itself off the window's list of children.
  DBText label(&window, "label");
  label.bind(&ds, "PESO");
  EXPECT_EQ(label.text(), "1.234,50");
  // Row 1, column 2. Moving the grid moves the query, whose recNo() also counts from 0, and the
  // other controls follow.
  grid->setCurrentIndex(grid->model()->index(1, 2));  // a click on the second row
  EXPECT_EQ(q.recNo(), 1);
  EXPECT_EQ(edit->text(), "Lote B");
  EXPECT_TRUE(date->isEmpty());
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(lookup->currentText(), "Abate Bovinos");
  // The opposite direction: the query moves and the grid follows, changing its row but not its
  // column.
  q.first();
  EXPECT_EQ(grid->currentIndex().row(), 0);
  EXPECT_EQ(grid->selectedIndex(), 2);  // the column stays
}

TEST_F(ControlsTest, TypingEditsTheRecordAndLeavingWritesTheField) {
  // The first key alone puts the record in edit; the field itself gets the text only when the
  // control loses the focus.
  zelta::test::typeText(edit, "X");
  EXPECT_EQ(q.state(), zelta::db::DataSetState::Edit);
  edit->clearFocus();
  EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "Lote AX");
  num->setFocus();
  num->selectAll();
  zelta::test::typeText(num, "2.500,75");
  date->setFocus();
  // The mask supplies the slashes, so eight digits typed from the first position give 15/04/2024.
  date->setCursorPosition(0);
  zelta::test::typeText(date, "15042024");
  check->click();
  lookup->setFocus();
  lookup->setCurrentIndex(0);
  // Qt emits activated() only when a user picks an item, not for setCurrentIndex(), so the test
  // emits it itself. Entry 0 is the line with id 10.
  emit lookup->activated(0);
  q.post();  // the pending texts are written first
  EXPECT_DOUBLE_EQ(q.fieldByName("PESO").asFloat(), 2500.75);
  EXPECT_EQ(q.fieldByName("ABATE").asDateTime(), QDateTime(QDate(2024, 4, 15), QTime(0, 0)));
  EXPECT_EQ(q.fieldByName("ATIVO").asFloat(), 0);
  EXPECT_EQ(q.fieldByName("LINHA").asFloat(), 10);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

namespace {

// Qt's warnings while a grid is driven (an editor the view no longer knows is one).
QStringList& qtWarnings() {
  static QStringList w;
  return w;
}
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Debug and info messages are left out; warnings and anything more serious are kept and fail the
  // test.
  if (type != QtDebugMsg && type != QtInfoMsg) qtWarnings() << text;
}

}  // namespace

TEST_F(ControlsTest, TheCellBeingEditedReachesTheRecordBeforeASaveATabChangeARowMoveOrClosing) {
  // A grid on the first tab of a window of its own, as the screens place their grids.
  // A window that reads the record when asked to close, as a screen asks whether to save it.
  struct JanelaQuePergunta : QDialog {
    std::function<void()> aoFechar;
    void closeEvent(QCloseEvent* e) override {
      // Runs before the base class handles the closing, so what it reads is the record as it
      // stands while the window is still open.
      if (aoFechar) aoFechar();
      QDialog::closeEvent(e);
    }
  };
  struct Janela {
    JanelaQuePergunta window;
    QTabWidget* tabs = new QTabWidget(&window);
    // Created without a parent; addTab() gives it to the tab widget, which then deletes it.
    DBGrid* grid = new DBGrid(nullptr, "grade");
    explicit Janela(DataSource* ds) {
      auto* layout = new QVBoxLayout(&window);
      layout->addWidget(tabs);
      tabs->addTab(grid, "Lotes");
      tabs->addTab(new QLineEdit, "Outra");
      grid->setDataSource(ds);
    }
  };
  struct Case {
    const char* name;
    const char* typed;  // null: the cell is opened and left as it was
    bool editFirst;     // the record was put in edit before the cell was typed ("Modifica")
    std::function<void(Janela&)> end;
    const char* expected;  // the first row's description afterwards (its edit buffer while it is current)
    bool editing;          // the query is still editing it
  } cases[] = {
      // A tool button takes no focus: the cell is still open when it posts.
      {"a save", "Lote Z", true, [this](Janela&) { q.post(); }, "Lote Z", false},
      {"another tab hides the grid", "Lote T", false, [](Janela& j) { j.tabs->setCurrentIndex(1); }, "Lote T", true},
      {"another row (the row is posted)", "Lote R", false,
       [](Janela& j) { j.grid->setCurrentIndex(j.grid->model()->index(1, 1)); }, "Lote R", false},
      {"its window is asked to close (the record holds the cell when the window asks to save it)", "Lote F", false,
       [this](Janela& j) {
         // Filled while the window is being closed. Reading the field after close() would not show
         // whether the cell had been written in time for the question.
         QString lido;
         j.window.aoFechar = [&] { lido = q.fieldByName("DESCRICAO").asString(); };
         j.window.close();
         EXPECT_EQ(lido, "Lote F");
       },
       "Lote F", true},
      {"opened and left unchanged, then another tab", nullptr, false, [](Janela& j) { j.tabs->setCurrentIndex(1); }, "Lote A",
       false},
  };
  // Looked up once for valueAt(), which needs a column number and not a name.
  const int descricao = q.fieldByName("DESCRICAO").index();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case must start from "Lote A". An open edit is dropped first, then cancelUpdates()
    // takes back what earlier cases posted.
    if (q.editing()) q.cancel();
    q.cancelUpdates();
    q.first();
    if (c.editFirst) q.edit();
    auto j = std::make_unique<Janela>(&ds);
    zelta::test::showActive(&j->window);
    // This grid has no columns defined, so it shows the fields in the order of the query, and
    // column 1 is the second field.
    const QModelIndex cell = j->grid->model()->index(0, 1);  // DESCRICAO
    j->grid->setFocus();
    j->grid->setCurrentIndex(cell);
    j->grid->edit(cell);
    // The editor of this cell (an editor closed before may still wait for its deletion).
    auto* editor = qobject_cast<QLineEdit*>(j->grid->indexWidget(cell));
    // Fatal, because the editor is used right after; without an open editor the case would test
    // nothing.
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(j->grid->editing());
    if (c.typed) {
      editor->selectAll();
      zelta::test::typeText(editor, c.typed);
    }
    qtWarnings().clear();
    // Installed only around the action under test, so warnings from building or destroying the
    // window are not counted.
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    c.end(*j);
    // Still under the handler, so warnings raised by events the action had queued are caught too.
    QCoreApplication::processEvents();
    qInstallMessageHandler(before);
    EXPECT_FALSE(j->grid->editing());
    // After the row move the query stands on the second row, so the first is read with valueAt(),
    // which does not move it. While the first row is current, the field gives the edit buffer.
    EXPECT_EQ(q.recNo() == 0 ? q.fieldByName("DESCRICAO").asString() : q.valueAt(0, descricao).toString(), c.expected);
    EXPECT_EQ(q.editing(), c.editing);
    EXPECT_TRUE(qtWarnings().isEmpty()) << qtWarnings().join("\n").toStdString();
    j.reset();
    // Objects waiting in deleteLater(), such as a closed cell editor, are not removed by
    // processEvents() outside an event loop. Sending these events here keeps them out of the next
    // case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ControlsTest, AValueTheFieldRefusesIsReportedAndKeepsTheUserInTheControl) {
  // Throwing is how a validation refuses a value; the old one must then remain in the field.
  q.fieldByName("PESO").onValidate = [](zelta::db::Field& f) {
    if (f.asFloat() < 0) throw std::runtime_error("Peso negativo");
  };
  num->setFocus();
  num->selectAll();
  zelta::test::typeText(num, "-5");
  // Moving the focus away is what makes the number box write its text, so the refusal happens
  // during this call.
  memo->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(errors, QStringList{"Peso negativo"});
  // The focus is back on the number box although the memo had asked for it, and the record below
  // still has 1234.5.
  EXPECT_EQ(QApplication::focusWidget(), num);
  EXPECT_DOUBLE_EQ(q.fieldByName("PESO").asFloat(), 1234.5);
}

TEST_F(ControlsTest, EnterMovesToTheNextControlButNotInMemosAndGridsWrapColumns) {
  edit->setFocus();
  zelta::test::pressKey(edit, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), num);
  memo->setFocus();
  // With the cursor at the end, the line break Enter inserts comes after the existing text, as the
  // check below expects.
  memo->moveCursor(QTextCursor::End);
  zelta::test::pressKey(memo, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), memo);
  EXPECT_EQ(memo->toPlainText(), "linha 1\n");
  grid->setFocus();
  // From the last column Enter goes back to the first and does not leave the grid.
  grid->setSelectedIndex(grid->columnCount() - 1);
  zelta::test::pressKey(grid, Qt::Key_Return);
  EXPECT_EQ(grid->selectedIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(ControlsTest, GridColumnsFooterAndCellColours) {
  // Defining columns replaces the ones taken from the query: from here on 0 is DESCRICAO, 1 is
  // PESO and 2 is ID.
  grid->addColumn("DESCRICAO", "Lote", 120);
  DBGridColumn& peso = grid->addColumn("PESO", "Peso", 90);
  peso.Footer = FooterKind::Sum;
  peso.FooterFormat = "#,##0.00";
  grid->addColumn("ID").Footer = FooterKind::Count;
  // Text in front of the number pattern is printed as it stands, so a count of two rows reads
  // "Total:2".
  grid->column(2).FooterFormat = "Total:,0";
  grid->setFooterVisible(true);
  grid->OnDrawColumnCell = [](const CellInfo& cell, CellStyle& style) {
    if (cell.row == 1) style.foreground = QColor(0, 0, 255);
  };
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Peso");
  EXPECT_EQ(grid->cellText(0, 1), "1.234,50");
  // The role can carry vertical alignment bits as well, so only the right-hand one is compared.
  EXPECT_EQ(grid->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
  // The footer adds both rows, 1234.5 + 10 = 1244.5, and shows the sum in its own format.
  EXPECT_EQ(grid->footerText(1), "1.244,50");
  EXPECT_EQ(grid->footerText(2), "Total:2");
  EXPECT_EQ(grid->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
  // A cell whose style the handler left alone gives no colour at all, so the view keeps its own.
  EXPECT_FALSE(grid->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
  int titleClicks = 0;
  grid->OnTitleClick = [&](DBGridColumn& c) { titleClicks += c.FieldName == "PESO"; };
  // The header's signal is emitted directly in place of a mouse click; the handler counts only
  // when it is given the PESO column.
  emit grid->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(titleClicks, 1);
}

TEST(MasksTest, SuiteMasksBecomeQtMasks) {
  // The two notations swap meanings: 9, an optional digit, becomes Qt's 0, and a required 0
  // becomes 9; L becomes A, and A becomes N. The leading "!" is dropped, an escaped character
  // stays escaped, and the middle part of the mask has no place in Qt's. Without a third part the
  // blank is "_".
  const std::pair<QString, QString> cases[] = {
      {"!99/99/9999;1;_", "00/00/0000;_"},
      {"!99/99/9999 99:99;1;_", "00/00/0000 00:00;_"},
      {"00000-000;0; ", "99999-999; "},
      {">LL-0000", ">AA-9999;_"},
      {"\\9AA;1;*", "\\9NN;*"},
  };
  for (const auto& [suite, qt] : cases) EXPECT_EQ(toQtInputMask(suite), qt) << suite.toStdString();
  // Separators and blanks of either kind count as empty; a single digit is enough to make the text
  // count as filled.
  EXPECT_TRUE(isEmptyMaskText("__/__/____"));
  EXPECT_TRUE(isEmptyMaskText("  /  /    "));
  EXPECT_FALSE(isEmptyMaskText("01/__/____"));
}

TEST_F(ControlsTest, AMaskWithoutLiteralsStoresOnlyWhatWasTyped) {
  struct Case {
    const char* name;
    QString mask;
    QString typed;
    QString stored;
  };
  // The part after the first semicolon decides: 1 stores "12-34.56", 0 stores "123456". Positions
  // left open are not stored, so three digits give "123" without blanks.
  const Case cases[] = {
      {"literals kept", "99-99.99;1;_", "123456", "12-34.56"},
      {"literals left out", "99-99.99;0;_", "123456", "123456"},
      {"half typed, literals left out", "99-99.99;0;_", "123", "123"},
      {"nothing typed", "99-99.99;0;_", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    q.first();
    edit->setEditMask(c.mask);
    q.edit();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    edit->del();
    // In a masked box typing goes on from the cursor, so it must return to the first position or
    // the digits would land further right.
    edit->home(false);
    zelta::test::typeText(edit, c.typed);
    // The box still has the focus, so it is the post that writes its text to the field.
    q.post();
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), c.stored);
    // Shown again through the mask, the stored value reads as it was typed.
    if (!c.typed.isEmpty()) {
      EXPECT_EQ(maskedValue(c.mask, edit->displayText()), c.typed);
    }
  }
  edit->setEditMask({});
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ControlsTest, AControlDestroyedWithTheFocusIsNeitherReadNorLeftThroughItsExitHandler) {
  // Its window frees it while it has the focus: QWidget's destructor takes the focus away when
  // nothing of the check box but its QWidget part is left.
  int saidas = 0;
  auto* marca = new DBCheckBox("Ativo", &window, "marca");
  window.layout()->addWidget(marca);
  marca->bind(&ds, "ATIVO");
  // Would be raised by the box losing its focus, which deleting it also causes.
  marca->link->OnExit = [&](QWidget*) { ++saidas; };
  marca->setFocus();
  QCoreApplication::processEvents();
  // Fatal, since deleting a box without the focus would not go through the situation tested here.
  ASSERT_TRUE(marca->hasFocus());
  // Deleting the box also takes it out of the window's list of children, so the window does not
  // delete it a second time.
  delete marca;
  EXPECT_EQ(saidas, 0);
  // The box must not write its state to the record on the way out either, which would have put the
  // query in edit.
  EXPECT_FALSE(q.editing());
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
