#pragma once
// The dialogs service for tests: records every box (kind, title, text, buttons) and answers with
// the buttons the test queued (OK/Yes by default). Installed for its lifetime.
#include <deque>
#include <functional>
#include <vector>
#include <QString>

#include "platform/ui/dialogs.h"

namespace zelta::test {

struct ShownMessage {
  zelta::ui::MessageKind kind;
  QString title;
  QString text;
  zelta::ui::Buttons buttons;
};

class ScriptedDialogs : public zelta::ui::Dialogs {
public:
  ScriptedDialogs();
  ~ScriptedDialogs() override;

  // Answers for the next message boxes, in order.
  void answer(zelta::ui::Button b) { answers_.push_back(b); }
  // What to do when a modal window is run: the function gets the window and returns its result.
  // Without one, the window is shown, events are processed once and it is rejected (0).
  std::function<int(QWidget*)> onModal;

  const std::vector<ShownMessage>& shown() const { return shown_; }
  QStringList texts() const;
  void clear() { shown_.clear(); }

  zelta::ui::Button message(zelta::ui::MessageKind kind, const QString& title, const QString& text, zelta::ui::Buttons buttons,
                            zelta::ui::Button defaultButton) override;
  int execModal(QWidget* window) override;

private:
  std::deque<zelta::ui::Button> answers_;
  std::vector<ShownMessage> shown_;
  zelta::ui::Dialogs* previous_;
};

}  // namespace zelta::test
