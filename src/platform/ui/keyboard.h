#pragma once
// The keyboard conventions of the module's windows:
//  - Enter moves to the next control; in a data grid to the next column (from the last back to
//    the first); a memo keeps its Enter (a line break).
//  - A control's pop-up menu answers its items' shortcuts while the control has the focus, before
//    the window's own shortcuts (Enter in a search grid chooses, Insert in a detail grid adds).
//  - F3 in a code field clicks its search button (when that button is enabled).
class QAbstractButton;
class QMenu;
class QObject;
class QWidget;

namespace zelta::ui {

// Handles Enter for `focus`, a control of `window`: returns true when the key was used up
// (moved to the next control), false when it must go on (grids, memos).
bool handleEnterKey(QWidget* window, QWidget* focus);

// Makes every key that reaches a control of `window` pass through handleEnterKey first (the
// window previews its controls' keys). Owned by the window.
void installEnterNavigation(QWidget* window);

// Gives `control` the pop-up menu `menu` (right click), and the menu items' shortcuts while the
// control has the focus.
void bindPopupMenu(QWidget* control, QMenu* menu);

// F3 in `field` clicks `searchButton` while that button is enabled. Owned by the field; the field's
// property "zeltaSearchButton" names the button (as "zeltaPopupMenu" names a control's menu).
void bindSearchKey(QWidget* field, QAbstractButton* searchButton);

// The next control in tab order that can take the focus, or null.
QWidget* nextTabControl(QWidget* window, QWidget* from);

}  // namespace zelta::ui
