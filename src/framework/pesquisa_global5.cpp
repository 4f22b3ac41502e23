/*
 * Runs a select in a modal dialog and returns one column of the chosen row. Open loads the
 * statement, sets up the search controls, blocks in execModal and reads the result before closing
 * the query. Meanwhile B_LocalizaClick rewrites the same Query with the typed condition and
 * reopens it, and a title click sorts it. Choosing a row goes through choose, which marks the
 * dialog accepted and closes it through the base window. The dialog can be used again, so Open
 * resets the query and the lists each time.
 */
#include "framework/pesquisa_global5.h"

#include <memory>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "framework/app_database.h"
#include "framework/search_sql.h"
#include "framework/sql_rewrite.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

// Query is declared before DataSource1 and so is built first, which matters because DataSource1 is
// handed its address.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_Global_Form5(parent),
      // Created before the data module when the module starts: the query finds its connection
      // each time it opens.
      Query(appDatabaseName(), QStringLiteral("Query"), this),
      DataSource1(&Query, this, QStringLiteral("DataSource1")) {
  setObjectName(QStringLiteral("F_PesquisaGlobal5"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(640, 420);

  B_OK = addToolButton(QStringLiteral("B_OK"), QStyle::SP_DialogOkButton);
  B_Cancela = addToolButton(QStringLiteral("B_Cancela"), QStyle::SP_DialogCancelButton);
  B_Localiza = addToolButton(QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView);
  B_Tabela = addToolButton(QStringLiteral("B_Tabela"), QStyle::SP_FileDialogListView);
  B_Tabela->hide();
  zelta::ui::onClicked(B_OK, [this] { choose(); });
  connect(B_Cancela, &QAbstractButton::clicked, this, [this] { close(); });
  zelta::ui::onClicked(B_Localiza, [this] { B_LocalizaClick(); });

  Panel_Pesquisa = new QWidget(Panel_Client);
  Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
  auto* search = new QGridLayout(Panel_Pesquisa);
  search->setContentsMargins(0, 0, 0, 0);
  Word_Search = new QLineEdit(Panel_Pesquisa);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  ComboBox1 = new QComboBox(Panel_Pesquisa);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox2 = new QComboBox(Panel_Pesquisa);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->addItems(searchOperators());
  auto* caseBox = new QWidget(Panel_Pesquisa);
  auto* caseLayout = new QHBoxLayout(caseBox);
  caseLayout->setContentsMargins(0, 0, 0, 0);
  RadioMaiuscula = new QRadioButton(caseBox);
  RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
  RadioMinuscula = new QRadioButton(caseBox);
  RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
  RadioIdentico = new QRadioButton(caseBox);
  RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
  // The three radio buttons share the parent caseBox, so Qt keeps exactly one of them checked;
  // B_LocalizaClick relies on this when it treats "neither of the first two" as the text as typed.
  RadioMaiuscula->setChecked(true);
  for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) caseLayout->addWidget(r);
  caseLayout->addStretch(1);
  search->addWidget(Word_Search, 0, 0, 1, 3);
  search->addWidget(ComboBox1, 1, 0);
  search->addWidget(ComboBox2, 1, 1);
  search->addWidget(caseBox, 1, 2);
  search->setColumnStretch(0, 2);
  clientLayout()->addWidget(Panel_Pesquisa);

  DBGridResultado = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("DBGridResultado"));
  DBGridResultado->setReadOnly(true);
  DBGridResultado->setRowSelect(true);
  DBGridResultado->setDataSource(&DataSource1);
  DBGridResultado->OnTitleClick = [this](zelta::ui::DBGridColumn& c) {
    sortQueryBy(Query, c.FieldName, WherePlaceRule::IfNoOrderPlace);
  };
  DBGridResultado->OnDblClick = [this] { choose(); };
  clientLayout()->addWidget(DBGridResultado, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  setFormMenu(PopupMenu1);
  // These items pass no button, so addMenuItem connects nothing and each gets its own handler
  // below. Pesquisar1 therefore does not follow B_Localiza, and Open enables or disables it
  // separately.
  Pesquisar1 = addMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QKeySequence(Qt::Key_F3), nullptr);
  OK1 = addMenuItem(PopupMenu1, QStringLiteral("OK1"), QKeySequence(Qt::Key_Return), nullptr);
  Cancela1 = addMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QKeySequence(Qt::Key_Escape), nullptr);
  zelta::ui::onTriggered(Pesquisar1, [this] { B_LocalizaClick(); });
  zelta::ui::onTriggered(OK1, [this] { choose(); });
  connect(Cancela1, &QAction::triggered, this, [this] { close(); });
  zelta::ui::bindPopupMenu(DBGridResultado, PopupMenu1);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  // Built by hand rather than with addMenuItem, which would also add it to the window, where
  // Return already belongs to OK1. In the search box Return is meant to search, not to choose.
  Localizar1 = new QAction(PopupMenu2);
  Localizar1->setObjectName(QStringLiteral("Localizar1"));
  Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
  PopupMenu2->addAction(Localizar1);
  zelta::ui::bindPopupMenu(Word_Search, PopupMenu2);
  zelta::ui::onTriggered(Localizar1, [this] { searchFromBox(); });

  connect(Word_Search, &QLineEdit::textChanged, this, [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
  B_Localiza->setEnabled(false);

  // A ROWID column is for the statement, never for the user.
  Query.afterOpen = [this](zelta::db::Query&) {
    // Runs after every open, so the column is hidden again when a search or a new statement
    // reopens the query. Hiding it affects only the grid: it still counts in the 1-based column
    // numbers given to Open.
    for (int i = 0; i < DBGridResultado->columnCount(); ++i)
      if (DBGridResultado->column(i).FieldName.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
        DBGridResultado->column(i).Visible = false;
    DBGridResultado->refreshColumns();
  };
  retranslateUi();
}

// Query and DataSource1 are members and are destroyed before the QWidget base deletes the child
// grid. The grid is detached first so that it does not outlive a source it still points to, and
// the callback is dropped because it uses the grid.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
  Query.afterOpen = nullptr;
  DBGridResultado->setDataSource(nullptr);
}

void TF_PesquisaGlobal5::retranslateUi() {
  setWindowTitle(tr("Pesquisa "));
  B_OK->setText(tr("&OK"));
  B_Cancela->setText(tr("&Cancela"));
  B_Localiza->setText(tr("&Localizar"));
  B_Localiza->setToolTip(tr("Localiza um registro"));
  B_Tabela->setText(tr("&Tabela"));
  RadioMaiuscula->setText(tr("&Maiúsculas"));
  RadioMinuscula->setText(tr("Mi&núsculas"));
  RadioIdentico->setText(tr("&Idêntico"));
  Pesquisar1->setText(tr("&Localizar"));
  OK1->setText(tr("OK"));
  Cancela1->setText(tr("Cancela"));
  Localizar1->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& statement, int resultColumn, int defaultSearchColumn, int defaultOperator,
                                  pgStyle style, const QString& orderColumn) {
  // The empty function tells the main overload that there is nothing to bind.
  return Open(statement, std::function<void(zelta::db::Query&)>(), resultColumn, defaultSearchColumn, defaultOperator, style,
              orderColumn);
}

QVariant TF_PesquisaGlobal5::Open(const QString& statement, const QVariantMap& params, int resultColumn, int defaultSearchColumn,
                                  int defaultOperator, pgStyle style, const QString& orderColumn) {
  return Open(
      statement,
      [&](zelta::db::Query& q) {
        // Capturing params by reference is enough, because the main overload calls this before it
        // returns. Each key has to name a parameter of the statement.
        for (auto it = params.cbegin(); it != params.cend(); ++it) q.paramByName(it.key()).setValue(it.value());
      },
      resultColumn, defaultSearchColumn, defaultOperator, style, orderColumn);
}

// The other overloads end here. The order is fixed: the text is set first so that its parameters
// exist for bind, and they need their values before the query opens. The call returns only when
// the dialog has closed.
QVariant TF_PesquisaGlobal5::Open(const QString& statement, const std::function<void(zelta::db::Query&)>& bind, int resultColumn,
                                  int defaultSearchColumn, int defaultOperator, pgStyle style, const QString& orderColumn) {
  Query.close();
  Query.sql() = searchStatement(statement, orderColumn);
  if (bind) bind(Query);
  Query.open();
  // Set before the dialog is shown, since FormShow reads it to decide where the focus goes.
  wordSearch_ = style == pgWordSearch;
  B_Localiza->setVisible(wordSearch_);
  Panel_Pesquisa->setVisible(wordSearch_);
  Pesquisar1->setEnabled(wordSearch_);
  if (wordSearch_) {
    ComboBox1->clear();
    ComboBox1->addItems(Query.fieldNames());
    // The default is picked before ROWID is removed because it counts every column of the
    // statement. With ROWID, CODIGO, NOME and a default of 2, index 1 selects CODIGO, which stays
    // selected when ROWID leaves the list.
    ComboBox1->setCurrentIndex(defaultSearchColumn - 1);
    const int rowid = ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString);
    if (rowid >= 0) ComboBox1->removeItem(rowid);
    ComboBox2->setCurrentIndex(defaultOperator - 1);
    // The box keeps its word from the previous use and may send no textChanged, so the button's
    // state is set here too.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
  }
  QVariant result;
  // A cancel, an empty result or a column number out of range leaves the returned value null. The
  // number is 1-based: 2 reads field 1, the second column.
  if (zelta::ui::dialogs().execModal(this) == QDialog::Accepted && Query.hasRows() && resultColumn >= 1 &&
      resultColumn <= Query.fieldCount())
    result = Query.field(resultColumn - 1).value();
  Query.close();
  return result;
}

void TF_PesquisaGlobal5::FormShow() {
  if (wordSearch_) {
    Word_Search->setFocus(Qt::OtherFocusReason);
    // A word left from the last search is selected, so typing replaces it.
    Word_Search->selectAll();
  } else {
    DBGridResultado->setFocus(Qt::OtherFocusReason);
  }
}

void TF_PesquisaGlobal5::choose() {
  // Must come before close(), because closeEvent reads the modal result while the window is
  // closing.
  setModalResult(QDialog::Accepted);
  close();
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
  WaitCursor wait;
  // The field is looked up and the condition built while the query is still open, because closing
  // comes next. With no matching column the current rows stay as they are.
  const zelta::db::Field* field = Query.findField(ComboBox1->currentText());
  if (!field) return;
  const SearchCase mode = RadioMaiuscula->isChecked() ? SearchCase::Upper
      : RadioMinuscula->isChecked()                   ? SearchCase::Lower
                                                      : SearchCase::AsTyped;
  const QString condition = searchCondition(*field, ComboBox2->currentText(), Word_Search->text(), mode);
  Query.close();
  rewriteSearch(Query.sql(), condition);
  Query.open();
  // A single row is chosen at once and the dialog closes. With several the first becomes current;
  // with none the dialog stays open on an empty grid.
  if (Query.recordCount() == 1) {
    choose();
  } else if (Query.recordCount() > 1) {
    Query.first();
  }
}

void TF_PesquisaGlobal5::searchFromBox() {
  B_LocalizaClick();
  // Several rows found: the user stays in the search box to narrow them further.
  if (isVisible() && Query.active() && Query.recordCount() != 1 && Query.recordCount() > 1) return;
  // After a single match the dialog is already closed and nothing is focused. With no rows the
  // focus moves to the grid, while with five, say, the return above has kept it in the box.
  if (isVisible()) DBGridResultado->setFocus(Qt::OtherFocusReason);
}

QVariant pesquisaGlobal(const QString& statement, int resultColumn, int defaultSearchColumn, int defaultOperator,
                        const std::function<void(zelta::db::Query&)>& bind) {
  // Owns the temporary dialog until this function returns, after Open has produced its result; it
  // stays empty when the shared dialog is used.
  std::unique_ptr<TF_PesquisaGlobal5> propria;
  TF_PesquisaGlobal5* dialogo = F_PesquisaGlobal5;
  if (!dialogo) {
    propria = std::make_unique<TF_PesquisaGlobal5>();
    dialogo = propria.get();
  }
  return dialogo->Open(statement, bind, resultColumn, defaultSearchColumn, defaultOperator, pgWordSearch, QString());
}

}  // namespace zelta::framework
