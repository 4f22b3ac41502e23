#pragma once
// TF_EntryGrid5: the list window over one main query (MainTable), with New, Change, Delete,
// Find, Filter, Print and Exit. A list window derives from it, gives MainTable its statement
// (with the "/* Clausula WHERE */" and "/* Clausula ORDER BY */" places), lays out its grid in
// Panel_Client, sets Grid to it, binds the grid's title click to CliqueTitulo, and overrides the
// button handlers it needs:
//
//   class TF_Animais : public TF_EntryGrid5 {
//     TF_Animais() {
//       MainTable.loadSql(":/receiving/animais.sql");
//       DBGridLista = new zelta::ui::DBGrid(Panel_Client, "DBGridLista");
//       clientLayout()->addWidget(DBGridLista);
//       DBGridLista->setDataSource(&DS_MainTable);
//       DBGridLista->OnTitleClick = [this](auto& c) { CliqueTitulo(c); };
//       Grid = DBGridLista;
//     }
//     void B_AlteraClick() override { … }
//   };
//
// On show it reads the user's restrictions, opens MainTable and sets the buttons.
#include <QPointer>

#include "framework/global_form5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

namespace zelta::ui {
class DBGrid;
struct DBGridColumn;
}  // namespace zelta::ui

namespace zelta::framework {

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_EntryGrid5(QWidget* parent = nullptr);
  ~TF_EntryGrid5() override;

  zelta::ui::SpeedButton *B_Novo, *B_Altera, *B_Exclui, *B_Localiza, *B_Pesquisa_Principal, *B_Filtro, *B_Print, *B_Sair;
  QMenu* PopupMenu1;
  QAction *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1;

  zelta::db::Query MainTable;
  zelta::ui::DataSource DS_MainTable;
  zelta::db::UpdateSql UPD_MainTable;
  zelta::db::Query Q_Criterio_Filtro2;
  zelta::db::UpdateSql Upd_Criterio;

  QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
  bool NO_Insert = false, NO_Update = false, NO_Delete = false;
  // The grid Print lists; set by the window.
  zelta::ui::DBGrid* Grid = nullptr;

  // Enables the buttons by the restrictions and whether MainTable has a current record.
  void Ativa_Desativa_Botoes();
  // Sorts the column's grid by that column (bound to a grid's title click).
  void CliqueTitulo(zelta::ui::DBGridColumn& column);

  virtual void B_NovoClick() {}
  virtual void B_AlteraClick() {}
  virtual void B_ExcluiClick() {}
  virtual void B_LocalizaClick();
  virtual void B_FiltroClick();
  virtual void B_PrintClick();

protected:
  void FormShow() override;
  void FormClose() override;
  void retranslateUi() override;
  void keyPressEvent(QKeyEvent* e) override;
  // MainTable's events; a window that needs them calls the base first.
  virtual void MainTableAfterOpen(zelta::db::Query&) { Ativa_Desativa_Botoes(); }
  virtual void MainTableAfterPost(zelta::db::Query&) { Ativa_Desativa_Botoes(); }
  virtual void MainTableAfterDelete(zelta::db::Query&) { Ativa_Desativa_Botoes(); }
};

}  // namespace zelta::framework
