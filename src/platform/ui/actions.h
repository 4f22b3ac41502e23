#pragma once
// User entries (a click, a menu item, a key) reach the screens' handlers only through the action
// guard, so no exception ever reaches Qt.
#include <functional>

class QAbstractButton;
class QAction;

namespace zelta::ui {

void onClicked(QAbstractButton* button, std::function<void()> handler);
void onTriggered(QAction* action, std::function<void()> handler);

// A menu item that runs a button's action is offered exactly as the button is: enabled while the
// button is enabled, hidden while it is hidden. A menu never offers what the window does not.
void followButton(QAction* item, QAbstractButton* button);

}  // namespace zelta::ui
