/*
 * Builds a dialog's frame, a toolbar above a client area, and runs its show and close cycle.
 * Showing goes through setVisible, which fits the window to the screen, then showEvent, which
 * calls OnShow and FormActivate. Closing goes through closeEvent, where FormCloseQuery can refuse,
 * FormClose runs and QDialog::done delivers the result. The fields showing_, closeWhenShown_ and
 * modalResult_ carry state between these steps.
 */
#include "framework/global_form5.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <QPointer>
#include <utility>

#include "platform/core/guard.h"
#include "platform/ui/actions.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/screen_fit.h"
#include "platform/ui/speed_button.h"

namespace zelta::framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_Global_Form5"));
  setWindowTitle(QStringLiteral("<Inserir um Título>"));
  // FormShow is called at show time, not here, so a derived window's override runs although the
  // base constructor sets the handler.
  OnShow = [this] { FormShow(); };
  zelta::ui::installTabWalk(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  Panel_ToolBar = new QWidget(this);
  Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
  Panel_ToolBar->setAutoFillBackground(true);
  QPalette white = Panel_ToolBar->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel_ToolBar->setPalette(white);
  auto* toolbarLayout = new QVBoxLayout(Panel_ToolBar);
  toolbarLayout->setContentsMargins(0, 0, 0, 0);
  toolbarLayout->setSpacing(0);

  Panel_TopToolBar = new QWidget(Panel_ToolBar);
  Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
  Panel_TopToolBar->setFixedHeight(5);
  toolbarLayout->addWidget(Panel_TopToolBar);

  ToolBar1 = new QWidget(Panel_ToolBar);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  toolLayout_ = new QHBoxLayout(ToolBar1);
  toolLayout_->setContentsMargins(2, 0, 2, 0);
  toolLayout_->setSpacing(0);
  // The stretch has to stay the last item: it keeps the buttons to the left, and the add methods
  // insert just before it.
  toolLayout_->addStretch(1);
  toolbarLayout->addWidget(ToolBar1);

  Bevel_Panel = new QFrame(Panel_ToolBar);
  Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
  Bevel_Panel->setFrameShape(QFrame::HLine);
  Bevel_Panel->setFrameShadow(QFrame::Sunken);
  Bevel_Panel->setFixedHeight(3);
  toolbarLayout->addWidget(Bevel_Panel);
  outer->addWidget(Panel_ToolBar);

  Panel_Client = new QWidget(this);
  Panel_Client->setObjectName(QStringLiteral("Panel_Client"));
  clientLayout_ = new QVBoxLayout(Panel_Client);
  clientLayout_->setContentsMargins(4, 4, 4, 4);
  outer->addWidget(Panel_Client, 1);
}

TF_Global_Form5::~TF_Global_Form5() = default;

zelta::ui::SpeedButton* TF_Global_Form5::addToolButton(const QString& name, QStyle::StandardPixmap glyph) {
  auto* b = new zelta::ui::SpeedButton(ToolBar1, name, glyph);
  // count() includes the trailing stretch: with two buttons present it is 3, so the new one goes
  // in at index 2, after both.
  toolLayout_->insertWidget(toolLayout_->count() - 1, b);
  return b;
}

QFrame* TF_Global_Form5::addToolDivider(const QString& name) {
  auto* line = new QFrame(ToolBar1);
  line->setObjectName(name);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  toolLayout_->insertWidget(toolLayout_->count() - 1, line);
  return line;
}

QAction* TF_Global_Form5::addMenuItem(QMenu* menu, const QString& name, const QKeySequence& shortcut, QAbstractButton* clicks) {
  auto* a = new QAction(menu);
  a->setObjectName(name);
  a->setShortcut(shortcut);
  a->setShortcutContext(Qt::WindowShortcut);
  menu->addAction(a);
  // The window must hold the action itself for the shortcut to work while the menu is closed.
  // setFormMenu does the same for items the menu already has.
  if (menu == formMenu_ || menu->parent() == this) addAction(a);
  if (clicks) {
    QObject::connect(a, &QAction::triggered, clicks, [clicks] {
      if (clicks->isEnabled()) clicks->click();
    });
    // Offered exactly as its button: a hidden or disabled button's item is too.
    zelta::ui::followButton(a, clicks);
  }
  return a;
}

void TF_Global_Form5::setFormMenu(QMenu* menu) {
  formMenu_ = menu;
  for (QAction* a : menu->actions()) addAction(a);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, menu, [this, menu](const QPoint& pos) { menu->popup(mapToGlobal(pos)); });
}

// QDialog::reject would hide the window without a close event; going through close() lets
// FormCloseQuery refuse Esc as well.
void TF_Global_Form5::reject() { close(); }

void TF_Global_Form5::setVisible(bool visible) {
  if (visible && !isVisible()) zelta::ui::fitToScreen(this);
  QDialog::setVisible(visible);
}

void TF_Global_Form5::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous events come from the window system, such as a restore after minimising, and must
  // not run the show handlers again.
  if (e->spontaneous()) return;
  setResult(QDialog::Rejected);
  showing_ = true;
  setProperty("zeltaShowing", true);
  if (OnShow) zelta::guarded([this] { OnShow(); });
  zelta::guarded([this] { FormActivate(); });
  showing_ = false;
  setProperty("zeltaShowing", false);
  // The exchange clears the request so that it cannot close a later show. The close is queued to
  // run from the event loop once this handler has returned, and the QPointer is null if the window
  // has gone by then.
  if (std::exchange(closeWhenShown_, false))
    QMetaObject::invokeMethod(
        this,
        [w = QPointer<TF_Global_Form5>(this)] {
          if (w) w->close();
        },
        Qt::QueuedConnection);
}

void TF_Global_Form5::closeEvent(QCloseEvent* e) {
  // A modal window's event loop starts only once it is shown: closed while its show step still
  // runs (a close reached from a local event loop of that step), it would vanish and leave its
  // caller waiting for ever. The close is done as soon as the show step is over.
  if (showing_) {
    closeWhenShown_ = true;
    e->ignore();
    return;
  }
  // Starts false, so the window closes only when FormCloseQuery finishes and returns true.
  bool allow = false;
  zelta::guarded([&] { allow = FormCloseQuery(); });
  if (!allow) {
    e->ignore();
    return;
  }
  zelta::guarded([this] { FormClose(); });
  e->accept();
  // The result serves one close: it is copied and then reset, so after an Accepted close the next
  // one is Rejected unless setModalResult is called again.
  const int result = modalResult_;
  modalResult_ = QDialog::Rejected;
  QDialog::done(result);
}

void TF_Global_Form5::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) retranslateUi();
  QDialog::changeEvent(e);
}

}  // namespace zelta::framework
