#pragma once
// What the walk sees of a window, read through Qt's object tree only (the module is loaded with
// dlopen): the actions a person can take on it now, a fingerprint of what it shows, and what kind
// of window a newly shown one is. Every function here runs on the user-interface thread.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QWidget;

namespace walk {

enum class ActionKind { Tab, Button, MenuItem, Key, SearchKey };

// One thing a person can do on a window: a tab to show, a button to click, a pop-up menu item or a
// key's command to run, F3 in a code field.
struct Action {
  ActionKind kind;
  QString key;               // unique within the window: what was already done is not done again
  QString label;             // what the walk prints
  QPointer<QObject> target;  // the tab widget, button, action or field
  int tabIndex = -1;
  QPointer<QWidget> control;  // the control whose pop-up menu holds the item
};

// The actions of `window` that are visible and enabled now, closing ones left out (see closes).
std::vector<Action> availableActions(QWidget* window);
// Tabs of `window` shown and enabled now but not current.
std::vector<Action> tabsToShow(QWidget* window);
// Whether the action is still there, visible and enabled.
bool stillAvailable(const Action& a);
// What a person does before the action itself: right-clicking a control focuses it before its
// pop-up menu opens; a key is pressed with the caret in the field, not on a selection. Run before
// the window's fingerprint is taken, so it does not count as the action's effect.
void prepare(const Action& a, QWidget* window);
// Runs it as a person would (posted by the caller: it may open a modal window).
void trigger(const Action& a);

// Whether the action starts a new record or saves and closes the window (done after the others).
bool endsTheRecord(const Action& a);
// Whether a control or menu item closes its window (exit, cancel, Esc, Alt+F4): done last.
bool closes(const QObject* o);
// Closes `window` as a person would: its exit button, else its cancel button, else Esc.
void closeWindow(QWidget* window);

// A text of everything the window shows: texts, values, states, current rows and tabs, and the
// field the caret is in.
QString fingerprint(QWidget* window);

// The windows the walk must deal with: the active modal one and visible dialogs and message
// boxes that are not in `known`.
QWidget* newWindow(const QList<QPointer<QWidget>>& known);
// A window's name for the printout.
QString windowName(QWidget* w);
// Whether it is one of the module's own windows (a form of the framework).
bool moduleWindow(QWidget* w);

// A message meant for a developer, not a clerk: database, dataset, Qt or libpq text.
bool technicalText(const QString& text);

// The text the module's error dialog shows.
QString errorDialogText(QWidget* w);

}  // namespace walk
