// The tab walk of a window: read-only fields leave it while they are read-only and keep click
// focus, a memo lets Tab go on, a page control's tabs are no stop, and the stop after a field is
// the one that follows once that field's exit check has run.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/ui/db_memo.h"
#include "platform/ui/keyboard.h"
#include "support/widget_input.h"

using zelta::test::pressKey;

namespace {

// Runs `onExit` when the watched control loses the focus, as a field's exit check does.
class ExitCheck : public QObject {
public:
  ExitCheck(QWidget* control, std::function<void()> onExit) : QObject(control), onExit_(std::move(onExit)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) onExit_();
    return false;
  }

private:
  std::function<void()> onExit_;
};

class TabWalkTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    code->setObjectName("code");
    name->setObjectName("name");
    plate->setObjectName("plate");
    onPage->setObjectName("onPage");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(onPage);
    tabs->addTab(page, "Página");
    onPage2->setObjectName("onPage2");
    (new QVBoxLayout(page2))->addWidget(onPage2);
    tabs->addTab(page2, "Outra");
    for (QWidget* w : std::initializer_list<QWidget*>{code, name, plate, memo, tabs}) layout->addWidget(w);
    zelta::ui::installTabWalk(&window);
    zelta::test::showActive(&window);
  }
  // The control the focus goes to with `key` from `from`.
  static QString after(QWidget* from, Qt::Key key = Qt::Key_Tab) {
    from->setFocus(Qt::MouseFocusReason);
    pressKey(from, key);
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }

  QDialog window;
  QLineEdit* code = new QLineEdit(&window);
  QLineEdit* name = new QLineEdit(&window);
  QLineEdit* plate = new QLineEdit(&window);
  zelta::ui::DBMemo* memo = new zelta::ui::DBMemo(&window, "memo");
  QTabWidget* tabs = new QTabWidget(&window);
  QWidget* page = new QWidget;
  QLineEdit* onPage = new QLineEdit(page);
  QWidget* page2 = new QWidget;
  QLineEdit* onPage2 = new QLineEdit(page2);
};

}  // namespace

TEST_F(TabWalkTest, ReadOnlyFieldsLeaveTheWalkButKeepTheMouse) {
  struct Case {
    const char* name;
    bool nameReadOnly;
    QWidget* from;
    Qt::Key key;
    const char* to;
  } cases[] = {
      {"an editable field is a stop", false, code, Qt::Key_Tab, "name"},
      {"a read-only one is not", true, code, Qt::Key_Tab, "plate"},
      {"nor going back", true, plate, Qt::Key_Backtab, "code"},
      {"nor with Enter", true, code, Qt::Key_Return, "plate"},
      {"editable again, it is a stop again", false, plate, Qt::Key_Backtab, "name"},
      {"Tab leaves a memo, and the page's tab is no stop", false, memo, Qt::Key_Tab, "onPage"},
  };
  zelta::ui::installEnterNavigation(&window);
  for (const Case& c : cases) {
    name->setReadOnly(c.nameReadOnly);
    EXPECT_EQ(after(c.from, c.key).toStdString(), c.to) << c.name;
    // The mouse still reaches the field, to select and copy its text.
    EXPECT_TRUE(name->focusPolicy() & Qt::ClickFocus) << c.name;
  }
}

TEST_F(TabWalkTest, TheNextStopIsTheOneThatFollowsAfterTheExitCheck) {
  struct Case {
    const char* name;
    bool readOnlyBefore, readOnlyAfterExit;  // the name, before and after the code's exit check
    const char* to;
  } cases[] = {
      {"a code that fills the name goes on to the plate", false, true, "plate"},
      {"no code: the name is typed", true, false, "name"},
      {"nothing changes", false, false, "name"},
  };
  bool readOnlyAfterExit = false;
  new ExitCheck(code, [&] { name->setReadOnly(readOnlyAfterExit); });
  for (const Case& c : cases) {
    name->setReadOnly(c.readOnlyBefore);
    readOnlyAfterExit = c.readOnlyAfterExit;
    EXPECT_EQ(after(code).toStdString(), c.to) << c.name;
    // What is typed next lands there.
    zelta::test::typeText(QApplication::focusWidget(), "X");
    EXPECT_EQ(window.findChild<QLineEdit*>(c.to)->text().toStdString(), "X") << c.name;
    window.findChild<QLineEdit*>(c.to)->clear();
  }
}

TEST_F(TabWalkTest, CtrlTabInsideAPageTurnsThePageAndTheFocusGoesWithIt) {
  onPage->setFocus(Qt::MouseFocusReason);
  pressKey(onPage, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentWidget(), page2);
  EXPECT_EQ(QApplication::focusWidget(), onPage2);
}
