#pragma once
// TF_PesquisaGlobal5: the shared search dialog. A screen hands it a select and gets back one
// column of the row the user chose, or null:
//
//   const QVariant codigo = pesquisaGlobal(sqlResource(":/<folder>/<name>.sql"), 2, 1);
//   if (!codigo.isNull()) …
//
// The user narrows the rows with a word on a chosen column (upper case, lower case or as typed),
// sorts by a column title, and chooses with Enter, a double click or OK. A search that leaves
// exactly one row chooses it at once.
#include <functional>
#include <QVariant>

#include "framework/global_form5.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zelta::ui {
class DBGrid;
}

namespace zelta::framework {

enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal5 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
  ~TF_PesquisaGlobal5() override;

  zelta::ui::SpeedButton *B_OK, *B_Cancela, *B_Localiza, *B_Tabela;
  QWidget* Panel_Pesquisa;
  QLineEdit* Word_Search;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
  zelta::ui::DBGrid* DBGridResultado;
  QMenu* PopupMenu1;
  QAction *Pesquisar1, *OK1, *Cancela1;
  QMenu* PopupMenu2;
  QAction* Localizar1;
  zelta::db::Query Query;
  zelta::ui::DataSource DataSource1;

  // statement; 1-based result column; 1-based default search column; 1-based default operator
  // ("Contendo" is 3); style; a column alias to order by, or empty.
  QVariant Open(const QString& statement, int resultColumn, int defaultSearchColumn, int defaultOperator, pgStyle style,
                const QString& orderColumn);
  // The same for a statement with :NAME parameters (the entity whose farms are offered, a type
  // code): their values are bound, never written into the statement, and stay bound through the
  // user's searches and sorts.
  QVariant Open(const QString& statement, const QVariantMap& params, int resultColumn, int defaultSearchColumn,
                int defaultOperator, pgStyle style, const QString& orderColumn);
  // The same, `bind` setting the statement's parameters on the dialog's query (with their types).
  QVariant Open(const QString& statement, const std::function<void(zelta::db::Query&)>& bind, int resultColumn,
                int defaultSearchColumn, int defaultOperator, pgStyle style, const QString& orderColumn);

  void B_LocalizaClick();

protected:
  void FormShow() override;
  void retranslateUi() override;

private:
  void choose();
  void searchFromBox();
  bool wordSearch_ = false;
};

// The module's instance (created when the library loads, freed when it unloads).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

// How every screen searches: the module's dialog (or, before the library made it, one of its own
// for this search) on `statement`, word search with `defaultOperator` (3 is "Contendo"); `bind`
// sets the statement's :NAME parameters, bound and never written into it. Returns the chosen row's
// 1-based `resultColumn`, or null when the user cancels.
QVariant pesquisaGlobal(const QString& statement, int resultColumn, int defaultSearchColumn, int defaultOperator = 3,
                        const std::function<void(zelta::db::Query&)>& bind = {});

}  // namespace zelta::framework
