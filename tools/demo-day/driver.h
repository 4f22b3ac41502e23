#pragma once
// Drives the module's windows as a person would, from a thread of its own: finds windows among
// QApplication's top-level widgets and controls by object name, types into edits key by key,
// clicks buttons, answers message boxes and takes pictures of the screen. The module is loaded
// with dlopen, so Qt's object tree is all that connects the driver to it.
//
// Every touch of a widget runs on the user-interface thread: reads wait for it (`gui`), actions
// that may open a modal window are posted and not waited for (`click`, `key`), so the driver can
// answer the window they open. A window or control that is missing makes the step fail with a
// clear text; a control that the screen does not have yet (a screen being rebuilt) raises
// NotAvailable, so the step can report it as such.
#include <functional>
#include <stdexcept>
#include <QMetaObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace demoday {

struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct NotAvailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
public:
  explicit Driver(QString shotsDir);

  // Runs fn on the user-interface thread and waits for it; fn must not open a modal window.
  void gui(const std::function<void()>& fn);
  // Posts fn to the user-interface thread without waiting.
  void post(const std::function<void()>& fn);

  // Waits until a visible top-level window of that object name is there (the active modal one
  // when several are); fails with the text of an error box that shows up instead.
  void waitWindow(const QString& window, int timeoutMs = 20000);
  // Waits until the window is gone.
  void waitGone(const QString& window, int timeoutMs = 20000);
  bool windowVisible(const QString& window);
  // Whether the window has a control of that name.
  bool has(const QString& window, const QString& control);
  // Raises NotAvailable naming the controls of `controls` that the window lacks.
  void require(const QString& window, const QStringList& controls, const QString& what);

  // Focuses the control, clears what it holds and types `text` key by key, then (when `leave`)
  // presses Enter, which moves to the next control and runs the screen's exit checks as for a
  // person.
  void type(const QString& window, const QString& control, const QString& text, bool leave = true);
  // Types `text` key by key into whatever has the keyboard focus (a grid's cell), then presses
  // `after` (a key code; 0 for none).
  void typeHere(const QString& text, int after);
  // Picks the item of a combo box whose text contains `text`.
  void choose(const QString& window, const QString& control, const QString& text);
  // Clicks a button (posted: it may open a modal window).
  void click(const QString& window, const QString& control);
  // Shows the tab of a tab widget whose caption contains `caption`; fails when the screen does not
  // show that tab.
  void showTab(const QString& window, const QString& tabWidget, const QString& caption);
  // Whether the screen shows that tab.
  bool tabVisible(const QString& window, const QString& tabWidget, const QString& caption);
  // Shows the tab whose caption contains `caption` of whichever tab widget of the window shows one;
  // NotAvailable when none does.
  void showTabAnywhere(const QString& window, const QString& caption);
  // The object name of the first button on that tab whose caption or hint contains one of
  // `words`; NotAvailable when there is none.
  QString buttonOnTab(const QString& window, const QString& caption, const QStringList& words);
  // What a grid's column (by header text) shows on each row, thousands dots removed.
  QStringList columnValues(const QString& window, const QString& grid, const QString& column);
  // Selects the row of a grid whose column `column` (by header text) shows `value`.
  void selectRow(const QString& window, const QString& grid, const QString& column, const QString& value);
  // The text a label, edit or button shows.
  QString text(const QString& window, const QString& control);
  bool enabled(const QString& window, const QString& control);

  // Waits for a message box, answers it with the standard button `button` (its default button
  // when 0 or when it has no such button) and returns its text.
  QString answer(int button = 0, int timeoutMs = 20000);
  // The text of a message box showing now (empty when none), answered with its default button.
  QString dismissAnyBox();

  // Lets the event loop run for a while.
  void settle(int ms = 300);
  // A picture of the screen (or of the active window when the screen cannot be read) as
  // NN-name.png in the pictures folder; returns the file.
  QString shot(const QString& name);
  const QStringList& shots() const { return shots_; }

private:
  QWidget* findWindow(const QString& window) const;  // GUI thread only
  QWidget* findControl(const QString& window, const QString& control) const;

  QString dir_;
  QStringList shots_;
};

}  // namespace demoday
