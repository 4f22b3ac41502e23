#include "platform/ui/actions.h"

#include <QAbstractButton>
#include <QAction>

#include "platform/core/guard.h"

namespace zelta::ui {

void onClicked(QAbstractButton* button, std::function<void()> handler) {
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [h = std::move(handler)] { zelta::guarded(h); });
}

void onTriggered(QAction* action, std::function<void()> handler) {
  QObject::connect(action, &QAction::triggered, action, [h = std::move(handler)] { zelta::guarded(h); });
}

}  // namespace zelta::ui
