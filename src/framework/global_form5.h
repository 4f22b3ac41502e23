#pragma once
// TF_Global_Form5: the look every window of the module shares — a white toolbar panel at the
// top (Panel_ToolBar: a thin strip, the tool bar ToolBar1 of speed buttons and a bottom rule)
// and the client area below it (Panel_Client) where each window lays out its controls.
//
// Also the window behaviour the bases build on:
//  - OnShow runs (through the action guard) each time the window is shown, then FormActivate;
//    a close asked for while they run is carried out once they are over;
//  - closing (the exit button, Esc, the window's close box) asks FormCloseQuery, which may keep
//    the window open, then runs FormClose; the window ends with its modal result (rejected
//    unless setModalResult chose another);
//  - texts are (re)read in retranslateUi when the language changes.
#include <functional>
#include <QDialog>
#include <QKeySequence>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/speed_button.h"

class QAbstractButton;
class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;

namespace zelta::framework {

class TF_Global_Form5 : public QDialog {
  Q_OBJECT
public:
  explicit TF_Global_Form5(QWidget* parent = nullptr);
  ~TF_Global_Form5() override;

  QWidget* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QWidget* ToolBar1;
  QFrame* Bevel_Panel;
  QWidget* Panel_Client;
  QVBoxLayout* clientLayout() const { return clientLayout_; }

  // The window's show handler (FormShow unless a window replaces or removes it).
  std::function<void()> OnShow;

  // The result the window ends with when it is closed next.
  void setModalResult(int result) { modalResult_ = result; }
  int modalResult() const { return modalResult_; }

  // Building the toolbar and menus.
  zelta::ui::SpeedButton* addToolButton(const QString& name, QStyle::StandardPixmap glyph = QStyle::SP_CustomBase);
  QFrame* addToolDivider(const QString& name = {});
  // A menu item that only clicks its button (and answers its shortcut in the whole window); it is
  // visible and enabled as the button is.
  QAction* addMenuItem(QMenu* menu, const QString& name, const QKeySequence& shortcut, QAbstractButton* clicks);
  // The window's own pop-up menu (right click on the window).
  void setFormMenu(QMenu* menu);

  void reject() override;
  // Shown within the room the screen leaves it (see platform/ui/screen_fit.h).
  void setVisible(bool visible) override;

protected:
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual bool FormCloseQuery() { return true; }
  virtual void FormClose() {}
  virtual void retranslateUi() {}

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  QHBoxLayout* toolLayout_;
  QVBoxLayout* clientLayout_;
  QMenu* formMenu_ = nullptr;
  int modalResult_ = QDialog::Rejected;
  bool showing_ = false;         // the show step runs (also the property "zeltaShowing")
  bool closeWhenShown_ = false;  // a close asked for during it
};

}  // namespace zelta::framework
