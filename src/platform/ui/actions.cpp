/*
 * Runs click and trigger handlers inside zelta::guarded, and keeps a menu item in step with a
 * button through an event filter. Each connection has the button or action itself as its context,
 * so it ends with it. The filter object copies the button's state to the item once when it is
 * made, then again at each enable, show or hide event.
 */
#include "platform/ui/actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QPointer>

#include "platform/core/guard.h"

namespace zelta::ui {

void onClicked(QAbstractButton* button, std::function<void()> handler) {
  QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] { zelta::guarded(h); });
}

void onTriggered(QAction* action, std::function<void()> handler) {
  QObject::connect(action, &QAction::triggered, action, [h = std::move(handler)] { zelta::guarded(h); });
}

namespace {

class ButtonFollower : public QObject {
public:
  // The button is the parent, so this object never outlives button_; the item may go first, hence
  // its QPointer.
  ButtonFollower(QAction* item, QAbstractButton* button) : QObject(button), item_(item), button_(button) {
    button->installEventFilter(this);
    sync();
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::EnabledChange:
      case QEvent::ShowToParent:
      case QEvent::HideToParent: sync(); break;
      default: break;
    }
    // False lets the button go on to handle the event itself.
    return false;
  }

private:
  void sync() {
    if (!item_) return;
    // Hidden on purpose by its window, not merely on a page or window not shown now.
    const bool hidden = button_->isHidden();
    item_->setVisible(!hidden);
    item_->setEnabled(!hidden && button_->isEnabled());
  }
  QPointer<QAction> item_;
  QAbstractButton* button_;
};

}  // namespace

void followButton(QAction* item, QAbstractButton* button) { new ButtonFollower(item, button); }

}  // namespace zelta::ui
