#pragma once
// What a person sees wrong in a window as it is laid out on the screen, measured with the widgets'
// own fonts and style (so the check holds whatever font the platform picked):
//   - a control cut by its parent (part of it outside the parent's rectangle);
//   - two sibling controls on top of each other;
//   - a control given less room than it needs to show itself (a button or a label narrower or
//     lower than its caption, a tool bar's buttons at half height);
//   - the text of a read-only field wider than the field (the clerk cannot scroll it);
//   - a grid column narrower than its title.
// Only what is visible counts: hidden tabs, hidden panels and controls scrolled away are looked at
// when they are shown. Each problem is one line naming the controls by their object names.
#include <QStringList>

class QWidget;

namespace zelta::test {

QStringList layoutProblems(QWidget* window);

// The same for every page of every tab control of the window: each page is made the current one in
// turn (the one that was current is restored); the problems of a page name it.
QStringList layoutProblemsOnEveryPage(QWidget* window);

}  // namespace zelta::test
