#include "platform/ui/screen_fit.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace zelta::ui {
namespace {

QScreen* screenOf(const QWidget* window) {
  QScreen* s = window->screen();
  return s ? s : QGuiApplication::primaryScreen();
}

}  // namespace

QSize roomOnScreen(const QWidget* window) {
  const QScreen* s = screenOf(window);
  if (!s) return window->size();
  return s->availableGeometry().size() - kWindowFrame;
}

void fitToScreen(QWidget* window) {
  const QScreen* s = screenOf(window);
  if (!s) return;
  // The layout's minimum is what the window cannot go below; settle it before measuring.
  if (QLayout* l = window->layout()) l->activate();
  const QSize room = roomOnScreen(window);
  const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
  if (size != window->size()) window->resize(size);
  // A window placed by the toolkit is centred within the free area when shown; one placed by hand
  // is brought back onto it.
  if (!window->testAttribute(Qt::WA_Moved)) return;
  const QRect free = s->availableGeometry();
  const QRect frame(window->pos(), size + kWindowFrame);
  if (!free.contains(frame)) {
    const int x = std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
    window->move(x, y);
  }
}

}  // namespace zelta::ui
