/*
 * Takes the place of the application's dialogs service while it lives and puts the previous one
 * back on destruction, so nested instances must end in reverse order. Boxes are recorded before
 * they are answered.
 */
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace zelta::test {

using zelta::ui::Button;

ScriptedDialogs::ScriptedDialogs() : previous_(zelta::ui::setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() { zelta::ui::setDialogs(previous_); }

QStringList ScriptedDialogs::texts() const {
  QStringList out;
  for (const auto& m : shown_) out << m.text;
  return out;
}

Button ScriptedDialogs::message(zelta::ui::MessageKind kind, const QString& title, const QString& text,
                                zelta::ui::Buttons buttons, Button defaultButton) {
  shown_.push_back({kind, title, text, buttons});
  // Queued answers go first, whatever buttons the box offers. Without one, Ok wins over Yes, and a
  // box with neither gets its default button.
  if (!answers_.empty()) {
    const Button b = answers_.front();
    answers_.pop_front();
    return b;
  }
  if (buttons.testFlag(Button::Ok)) return Button::Ok;
  if (buttons.testFlag(Button::Yes)) return Button::Yes;
  return defaultButton;
}

int ScriptedDialogs::execModal(QWidget* window) {
  if (onModal) return onModal(window);
  window->show();
  QCoreApplication::processEvents();
  window->hide();
  return 0;
}

}  // namespace zelta::test
