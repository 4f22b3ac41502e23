#pragma once
// TF_DetailGrid5: the record window. It does not own its data: the caller hands it one of its own
// cached-update queries, and the window inserts or edits that query's current row, saves it in
// one database transaction, or shows it read-only when the user may not change records.
//
// A record window derives from it, lays out data-aware controls bound to a data source on the
// query it is given, and the caller runs it:
//
//   F_Animal->NovoRegistro(Q_Animais);     // new row, modal
//   F_Animal->AlteraRegistro(Q_Animais);   // current row, modal (read-only without permission)
//   F_Animal->ExcluiRegistro(Q_Animais, true);  // asks, deletes, applies, commits
//
// Grava: post, apply the cached updates, OnCommit(false) (dependent rows, same transaction),
// commit; on any error roll back and return to editing the row with what was typed.
#include <functional>
#include <vector>

#include "framework/global_form5.h"
#include "framework/saved_object.h"
#include "platform/ui/dialogs.h"

namespace zelta::db {
class Query;
}
namespace zelta::ui {
class DBGrid;
struct DBGridColumn;
}  // namespace zelta::ui

namespace zelta::framework {

class TF_DetailGrid5 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_DetailGrid5(QWidget* parent = nullptr);
  ~TF_DetailGrid5() override;

  zelta::ui::SpeedButton *B_Novo, *B_Grava, *B_Sair;
  QMenu* PopupMenu1;
  QAction *Novo1, *Grava1, *Sair1;
  // For the window's grids (bindGridMenu): Insert, Enter and Ctrl+Delete while the grid has focus.
  QMenu* PopupMenu2;
  QAction *Adiciona1, *Modifica1, *Exclui1;

  zelta::db::Query* MainTable = nullptr;
  bool NO_Insert = false, NO_Update = false, NO_Delete = false;
  std::vector<TSavedObject> SavedObjects;
  bool SaveObjectsNow = false;
  // The control that gets the focus when the window is shown.
  QWidget* FirstTabField = nullptr;
  // Called inside the save (false) and delete (true) transaction, after the cached updates.
  std::function<void(bool deleting)> OnCommit;

  int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

  // The caller's operations.
  int NovoRegistro(zelta::db::Query& query);
  int AlteraRegistro(zelta::db::Query& query);
  void ExcluiRegistro(zelta::db::Query& query, bool ask, zelta::ui::Button answer = zelta::ui::Button::Yes);

  void Novo();
  void Altera();
  void Grava();
  void Cancela();
  // Completes the focused control's pending edit and runs its exit handler once (it may refuse).
  void ExecutaOnExit();
  void CliqueTitulo(zelta::ui::DBGridColumn& column);
  // Gives a grid of the window PopupMenu2 (Adiciona, Modifica, Exclui and their keys).
  void bindGridMenu(zelta::ui::DBGrid* grid);

  virtual void B_NovoClick();
  virtual void B_GravaClick();

protected:
  void FormShow() override;
  void FormActivate() override;
  bool FormCloseQuery() override;
  void retranslateUi() override;

private:
  void readRestrictionsFor(zelta::db::Query& query);
  void restoreSavedObjects();
  int runModal();
};

}  // namespace zelta::framework
