#pragma once
// The walk, run from a thread of its own while the module's windows run on the user-interface
// thread: from the receiving list it triggers every enabled action of every window — buttons,
// tabs, pop-up menu items, keys, F3 in code fields — and deals with every window an action opens:
// a window of the module not yet walked is walked in turn, then closed; a message box is answered
// No or Cancel where it asks (OK where it only tells); a search dialog chooses its first row; the
// error dialog is read and closed. Each action is printed with what it visibly did.
//
// Failures: an error dialog or message whose text is technical (not a sentence of the suite), an
// action after which nothing on the screen changed, no window opened and no message showed, an
// action that never ends.
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace walk {

struct Action;

// One walk of the list: the production line and slaughter date to list, and the order to stand on.
struct Pass {
  QString line;  // the line's description, as the list's line box shows it
  QString date;  // dd/MM/yyyy
  QString order;
};

class Walker {
public:
  // Runs every pass over the open receiving list, then closes it. Driver thread only.
  void run(const std::vector<Pass>& passes);

  int failures() const { return failures_; }
  int actions() const { return actions_; }
  const QStringList& windowsWalked() const { return allWalked_; }
  // The printout, one line per window and action.
  const QStringList& lines() const { return lines_; }

private:
  void gui(const std::function<void()>& fn);
  void post(const std::function<void()>& fn);

  // Runs `what` on the user-interface thread and, until it returns, deals with every window it
  // opens; returns what the action visibly did (empty: nothing).
  // Windows are held by guarded pointers taken on the user-interface thread, where they are
  // created and destroyed (a message box lives on the stack of the code that shows it).
  using Window = QPointer<QWidget>;
  QString perform(const Window& window, const std::function<void()>& what);
  void handle(const Window& opened);
  void walkWindow(const Window& window, bool closeAtEnd = true);
  void closeAndWait(const Window& window);
  void chooseFirstRow(const Window& search);
  void answerMessage(const Window& box);
  void readErrorDialog(const Window& dialog);
  void waitUntilHidden(const Window& window);
  void waitUntilShown(const Window& window);

  Window waitForWindow(const QString& name);
  void prepareList(const Window& list, const Pass& pass);

  void say(const QString& text);
  void fail(const QString& text);

  QList<QPointer<QWidget>> stack_;  // the windows being walked, outermost first
  QSet<QString> walked_;            // windows walked in this pass
  QStringList allWalked_;
  std::vector<QStringList> buffers_{1};  // lines of the actions under way, innermost last
  QStringList events_;                   // what the action under way opened or showed
  QStringList lines_;
  int depth_ = 0;
  int failures_ = 0;
  int actions_ = 0;
};

}  // namespace walk
