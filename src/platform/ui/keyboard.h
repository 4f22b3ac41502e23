#pragma once
// The keyboard conventions of the module's windows:
//  - Enter moves to the next control; in a data grid to the next column (from the last back to
//    the first); a memo keeps its Enter (a line break).
//  - A control's pop-up menu answers its items' shortcuts while the control has the focus, before
//    the window's own shortcuts (Enter in a search grid chooses, Insert in a detail grid adds).
//  - F3 in a code field clicks its search button (when that button is enabled).
//  - Tab and Enter walk only the controls the user can type or choose in: in a window given the
//    tab walk, a read-only edit or memo leaves the walk while it is read-only (it keeps click
//    focus, so its text can still be selected and copied with the mouse and Ctrl+C) and a page
//    control's tabs are no stop (a click, or Ctrl+Tab inside a page, turns the page and the
//    focus goes with it).
//    The next stop is the one that follows once the exit check of the control left has run
//    (that check may make a field read-only or editable), so what is typed next lands there.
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

// Gives `window` the tab walk above; read-only state is followed as it changes. Owned by the window.
void installTabWalk(QWidget* window);

// The next control in tab order that can take the focus, or null.
QWidget* nextTabControl(QWidget* window, QWidget* from);

}  // namespace zelta::ui
