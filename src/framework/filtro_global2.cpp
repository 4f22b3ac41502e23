/*
 * Lets the user edit criteria rows in a grid and applies them to a list query. Filtro prepares the
 * field choices and saves the list's parameters, runs the dialog, and on acceptance passes control
 * to applyFilter. There buildFilteredSql makes the statement, QryTeste tries it, and only then is
 * the list closed, rewritten and reopened. ParametersValues carries the parameter values across
 * the change of text, and OK turns true only after the list has reopened.
 */
#include "framework/filtro_global2.h"

#include <QHBoxLayout>
#include <QLabel>

#include "framework/app_database.h"
#include "framework/criteria_dataset.h"
#include "framework/filter_sql.h"
#include "framework/sql_rewrite.h"
#include "platform/core/guard.h"
#include "platform/db/db_error.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

using zelta::db::Query;

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TF_Global_Form5(parent),
      Q_Criterio(appDatabase(), QStringLiteral("Q_Criterio"), this),
      DS_Criterio(&Q_Criterio, this, QStringLiteral("DS_Criterio")),
      QryTeste(appDatabase(), QStringLiteral("QryTeste"), this) {
  setObjectName(QStringLiteral("F_FiltroGlobal2"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(640, 330);

  B_OK = addToolButton(QStringLiteral("B_OK"), QStyle::SP_DialogOkButton);
  B_Cancela = addToolButton(QStringLiteral("B_Cancela"), QStyle::SP_DialogCancelButton);
  zelta::ui::onClicked(B_OK, [this] {
    // Comes before the result is set: if it throws, the dialog is neither accepted nor closed.
    Q_Criterio.checkBrowseMode();
    setModalResult(QDialog::Accepted);
    close();
  });
  connect(B_Cancela, &QAbstractButton::clicked, this, [this] { close(); });

  Panel_Cabecalho = new QWidget(Panel_Client);
  Panel_Cabecalho->setObjectName(QStringLiteral("Panel_Cabecalho"));
  auto* header = new QHBoxLayout(Panel_Cabecalho);
  header->setContentsMargins(0, 0, 0, 0);
  Label_Criterio = new QLabel(Panel_Cabecalho);
  Label_Campo = new QLabel(Panel_Cabecalho);
  Label_Operador = new QLabel(Panel_Cabecalho);
  Label_Valor = new QLabel(Panel_Cabecalho);
  QFont bold = Label_Criterio->font();
  bold.setBold(true);
  Label_Criterio->setFont(bold);
  header->addWidget(Label_Criterio);
  header->addStretch(1);
  for (QLabel* l : {Label_Campo, Label_Operador, Label_Valor}) header->addWidget(l);
  header->addStretch(1);
  B_InsereCriterio = new zelta::ui::SpeedButton(Panel_Cabecalho, QStringLiteral("B_InsereCriterio"));
  B_ExcluiCriterio = new zelta::ui::SpeedButton(Panel_Cabecalho, QStringLiteral("B_ExcluiCriterio"));
  B_InsereCriterio->setText(QStringLiteral("+"));
  B_ExcluiCriterio->setText(QStringLiteral("−"));
  B_InsereCriterio->setMinimumSize(26, 22);
  B_ExcluiCriterio->setMinimumSize(26, 22);
  header->addWidget(B_InsereCriterio);
  header->addWidget(B_ExcluiCriterio);
  clientLayout()->addWidget(Panel_Cabecalho);
  // Deleting a criterion asks nothing.
  zelta::ui::onClicked(B_InsereCriterio, [this] { Q_Criterio.append(); });
  zelta::ui::onClicked(B_ExcluiCriterio, [this] {
    // The button stays usable on an empty grid, so the delete is tried only when there is a row.
    if (Q_Criterio.hasRows()) Q_Criterio.deleteRecord();
  });

  DBCtrlGrid1 = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("DBCtrlGrid1"));
  clientLayout()->addWidget(DBCtrlGrid1, 1);
  DBCtrlGrid1->setDataSource(&DS_Criterio);
  // The order of the columns matters: retranslateUi titles them by index 0 to 4, and Filtro fills
  // the choices of column 1.
  DBCtrlGrid1->addColumn(QStringLiteral("CONECTOR"), {}, 50).PickList = {QStringLiteral("E"), QStringLiteral("OU")};
  DBCtrlGrid1->addColumn(QStringLiteral("CAMPO"), {}, 180);
  DBCtrlGrid1->addColumn(QStringLiteral("OPERADOR"), {}, 110).PickList = filterOperators();
  DBCtrlGrid1->addColumn(QStringLiteral("VALOR1"), {}, 130);
  DBCtrlGrid1->addColumn(QStringLiteral("VALOR2"), {}, 130);
  // The first value takes no entry for NULO, the second only for ENTRE.
  DBCtrlGrid1->CanEditCell = [this](int row, const zelta::ui::DBGridColumn& col) {
    const zelta::db::Field* op = Q_Criterio.findField(QStringLiteral("OPERADOR"));
    // The current row is read through the field itself, other rows through valueAt. With no
    // OPERADOR field the value is empty, which leaves VALOR1 open and VALOR2 closed.
    const QString value =
        op ? (row == Q_Criterio.recNo() ? op->asString() : Q_Criterio.valueAt(row, op->index()).toString()).trimmed() : QString();
    if (col.FieldName == QLatin1String("VALOR1")) return value != QLatin1String("NULO");
    if (col.FieldName == QLatin1String("VALOR2")) return value == QLatin1String("ENTRE");
    return true;
  };

  setUpCriteriaQuery(Q_Criterio, Upd_Criterio);
  Q_Criterio.afterInsert = [this](Query& q) { Q_CriterioAfterInsert(q); };
  Q_Criterio.fieldDef(QStringLiteral("OPERADOR")).onChange = [this](zelta::db::Field& f) {
    // Clears what the grid no longer lets the user edit. Going from ENTRE to IGUAL empties VALOR2,
    // and going to NULO empties both values, so no hidden leftover stays in the row.
    const QString op = f.asString().trimmed();
    if (op == QLatin1String("NULO")) Q_Criterio.fieldByName(QStringLiteral("VALOR1")).clear();
    if (op != QLatin1String("ENTRE")) Q_Criterio.fieldByName(QStringLiteral("VALOR2")).clear();
  };
  // Needs the labels, buttons and all five columns, so it runs at the end.
  retranslateUi();
}

// Members are destroyed before the child widgets, which go with the QWidget base. The grid is
// therefore detached while DS_Criterio is still alive, and the insert handler, which captures
// this, is removed first.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
  Q_Criterio.afterInsert = nullptr;
  DBCtrlGrid1->setDataSource(nullptr);
}

void TF_FiltroGlobal2::retranslateUi() {
  setWindowTitle(tr("Filtro"));
  B_OK->setText(tr("&OK"));
  B_Cancela->setText(tr("&Cancela"));
  Label_Criterio->setText(tr("Critério de Seleção"));
  Label_Campo->setText(tr("Campo"));
  Label_Operador->setText(tr("Operador"));
  Label_Valor->setText(tr("Valor"));
  DBCtrlGrid1->column(0).Title = tr("E/OU");
  DBCtrlGrid1->column(1).Title = tr("Campo");
  DBCtrlGrid1->column(2).Title = tr("Operador");
  DBCtrlGrid1->column(3).Title = tr("Valor");
  DBCtrlGrid1->column(4).Title = tr("Valor Final");
  DBCtrlGrid1->refreshColumns();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(Query& q) {
  q.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
  q.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
  // A field already present is kept; only a blank one takes the default that Filtro chose.
  if (q.fieldByName(QStringLiteral("CAMPO")).asString().trimmed().isEmpty())
    q.fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
}

void TF_FiltroGlobal2::Filtro(Query& list) {
  // Only the result's own columns can be filtered.
  QStringList fields;
  // Fields without an SQL name are left out, matching the check in buildFilteredSql that would
  // refuse them.
  for (int i = 0; i < list.fieldCount(); ++i)
    if (!list.field(i).sqlName().isEmpty()) fields << list.field(i).name();
  DBCtrlGrid1->column(1).PickList = fields;
  // QStringList::value gives an empty string when no field qualifies, where indexing would go out
  // of range.
  CampoDefault = fields.value(0);

  // Copied before the statement changes, since both the test query and the rewritten list need
  // these values again. Clearing first drops the values of the list filtered before.
  ParametersValues.clear();
  for (const QString& name : list.paramNames()) ParametersValues.push_back(list.paramByName(name));

  // Opened only when not yet active and not closed here afterwards, so a later call on the same
  // dialog starts from the criteria already there.
  if (!Q_Criterio.active()) Q_Criterio.open();
  Q_Criterio.first();
  // Reset on each run, so a cancelled dialog or a refused filter leaves it false even after an
  // earlier success.
  OK = false;
  if (zelta::ui::dialogs().execModal(this) != QDialog::Accepted) return;
  applyFilter(list);
}

void TF_FiltroGlobal2::applyFilter(Query& list) {
  FilteredSql filtered;
  try {
    // Both kinds of refusal return before any query is touched, so the list stays open with its
    // previous filter.
    filtered = buildFilteredSql(list, criteriaOf(Q_Criterio));
  } catch (const InvalidFilterDate&) {
    zelta::ui::dialogs().error(tr("Data Inválida!") + QLatin1Char('\n') + tr("Formato válido : DD/MM/AAAA"));
    return;
  } catch (const InvalidFilterCriteria&) {
    zelta::ui::dialogs().error(tr("Erro no Critério de Seleção!"));
    return;
  }

  auto setParams = [this](Query& q) {
    for (const auto& p : ParametersValues)
      if (zelta::db::Param* mine = q.findParam(p.name())) *mine = p;
  };
  // A test run that returns no row proves the statement before the list is touched.
  bool valid = true;
  try {
    QryTeste.close();
    // Only the lines up to the conditions are tried. The sort in filtered.tail is left out, as it
    // must follow the conditions and the test adds its own ending.
    QryTeste.sql() = filtered.lines;
    if (filtered.hasCriteria) {
      // The criteria in parentheses: "AND 1 = 0" after an OU would test only its last criterion
      // and read every row the others match.
      const qsizetype where = QryTeste.sql().lastIndexOf(QStringLiteral("WHERE "));
      QryTeste.sql().insert(where + 1, QStringLiteral("("));
      QryTeste.sql() << QStringLiteral(")") << QStringLiteral("AND 1 = 0");
    } else {
      QryTeste.sql() << QStringLiteral("WHERE 1 = 0");
    }
    setParams(QryTeste);
    // Opening makes the database check the columns, operators and literals. A DbError marks the
    // criteria as invalid; other exceptions leave this method with the list unchanged.
    QryTeste.open();
    QryTeste.close();
  } catch (const zelta::db::DbError&) {
    valid = false;
  }
  if (!valid) {
    zelta::ui::dialogs().error(tr("Erro no Critério de Seleção!"));
    return;
  }
  // The order matters: the list is closed before its text changes, and the parameters are set
  // after the new text is in place and before the open that uses them. If that open throws, OK
  // stays false.
  list.close();
  list.sql() = filtered.lines + filtered.tail;
  setParams(list);
  list.open();
  OK = true;
}

}  // namespace zelta::framework
