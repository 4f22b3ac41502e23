#pragma once
// User entries (a click, a menu item, a key) reach the screens' handlers only through the action
// guard, so no exception ever reaches Qt.
#include <functional>

class QAbstractButton;
class QAction;

namespace zelta::ui {

void onClicked(QAbstractButton* button, std::function<void()> handler);
void onTriggered(QAction* action, std::function<void()> handler);

}  // namespace zelta::ui
