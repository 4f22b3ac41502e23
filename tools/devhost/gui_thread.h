#pragma once
// For programs that drive the module's windows from a thread of their own while the host's run
// owns the GUI thread (the demo day, the walk): work handed to the GUI thread, and keys pressed.
#include <functional>
#include <QString>

class QWidget;

// Runs `fn` on the GUI thread and waits for it; an exception it throws is thrown here again.
void onGuiThread(const std::function<void()>& fn);
// Queues `fn` for the GUI thread and returns at once (an action that may open a modal window).
void postToGuiThread(const std::function<void()>& fn);
// Presses and releases `key` on `w` (GUI thread only).
void pressKey(QWidget* w, int key, const QString& text = {});
