// The check of a laid-out window on small windows that have one fault each (and one that has none).
#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "screen_fit/layout_problems.h"
#include "support/widget_input.h"

using zelta::test::layoutProblemsOnEveryPage;

// Each case builds its fault in a fresh dialog, which is then shown and checked on all its pages.
// Only a fragment of the report is compared, because the measured sizes in it depend on the
// platform's font and style.
TEST(LayoutProblems, FindsCutOverlappingAndSqueezedControlsOnEveryTabAndNothingInAGoodLayout) {
  struct Case {
    const char* name;
    std::function<void(QDialog&)> build;
    const char* problem;  // a part of what is reported; nullptr: nothing is
  };
  const Case cases[] = {
      {"laid out",
       [](QDialog& d) {
         auto* v = new QVBoxLayout(&d);
         v->addWidget(new QLabel(QStringLiteral("Peso Bruto"), &d));
         v->addWidget(new QPushButton(QStringLiteral("Grava"), &d));
       },
       nullptr},
      {"cut by its parent",
       [](QDialog& d) {
         // The button starts at 150 and is 80 wide, so it ends at 230, 30 px beyond the dialog's
         // 200.
         d.setFixedSize(200, 100);
         auto* b = new QPushButton(QStringLiteral("Sair"), &d);
         b->setGeometry(150, 10, 80, 30);
       },
       "cut by its parent"},
      {"over a sibling",
       [](QDialog& d) {
         // The buttons cover x 10 to 99 and 80 to 169, so they share 80 to 99 while both stay
         // inside the dialog.
         d.setFixedSize(300, 100);
         (new QPushButton(QStringLiteral("Novo"), &d))->setGeometry(10, 10, 90, 30);
         (new QPushButton(QStringLiteral("Grava"), &d))->setGeometry(80, 10, 90, 30);
       },
       "overlaps"},
      {"caption wider than its label",
       [](QDialog& d) {
         d.setFixedSize(300, 100);
         auto* l = new QLabel(QStringLiteral("Fornecedor Diferente da Ordem de Compra"), &d);
         // Labels do not wrap by default, so the whole caption would have to fit on one line of 60
         // px.
         l->setGeometry(10, 10, 60, 20);
       },
       "text \"Fornecedor"},
      {"button squeezed by an explicit minimum",
       [](QDialog& d) {
         auto* v = new QVBoxLayout(&d);
         auto* b = new QPushButton(QStringLiteral("Configurar"), &d);
         // An explicit minimum replaces the button's own hint in the layout, which may then shrink
         // it to fit the 40×20 dialog. The check still measures against the hint.
         b->setMinimumSize(10, 5);
         v->addWidget(b);
         d.setMinimumSize(20, 10);
         d.setFixedSize(40, 20);
       },
       "needs"},
      {"value of a read-only field cut",
       [](QDialog& d) {
         auto* v = new QVBoxLayout(&d);
         auto* e = new QLineEdit(QStringLiteral("Fazenda Boa Vista do Rio Verde"), &d);
         // Only read-only or disabled fields have their value measured; an editable one would pass
         // this check.
         e->setReadOnly(true);
         e->setFixedWidth(60);
         v->addWidget(e);
       },
       "value \"Fazenda"},
      {"on a tab that is not the current one",
       [](QDialog& d) {
         auto* v = new QVBoxLayout(&d);
         auto* tabs = new QTabWidget(&d);
         tabs->addTab(new QWidget, QStringLiteral("Pesagem"));
         // The first tab stays current, so this label is seen only when the check turns to the
         // second page, and its line carries that tab's prefix.
         auto* itens = new QWidget;
         (new QLabel(QStringLiteral("Itens Recebidos do Caminhão"), itens))->setGeometry(0, 0, 30, 20);
         tabs->addTab(itens, QStringLiteral("Itens"));
         v->addWidget(tabs);
       },
       "[tab \"Itens\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog d;
    c.build(d);
    // Hidden controls are not counted, so the dialog must be on the screen before the check runs.
    zelta::test::showActive(&d);
    const QStringList problems = layoutProblemsOnEveryPage(&d);
    if (!c.problem) {
      EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
    } else {
      // The lines are joined first, so the fragment may come from any of them; a faulty control
      // can be reported more than once.
      EXPECT_TRUE(problems.join("\n").contains(QString::fromUtf8(c.problem))) << problems.join("\n").toStdString();
    }
    d.hide();
  }
}
