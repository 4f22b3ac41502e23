#pragma once
// Input for widget tests without a window system: key presses delivered through the
// application (so application-wide filters see them, as with real keys), typing, and showing a
// window as the active one.
#include <QString>

class QWidget;

namespace zelta::test {

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text into the widget character by character (the widget gets the focus first).
void typeText(QWidget* target, const QString& text);
// Shows the window, makes it the active one and processes the events that follow.
void showActive(QWidget* window);

}  // namespace zelta::test
