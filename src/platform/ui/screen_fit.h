#pragma once
// Windows on the screens of a plant, down to 1366×768 laptops in the scale house.
//
// Callers may rely on:
//  - roomOnScreen() is the size a window may take on the screen it opens on: the screen's free
//    area (without panels and task bars) less the title bar and borders the window manager puts
//    around it (kWindowFrame, reckoned on before the window is shown and has its frame);
//  - fitToScreen() shrinks the window to that room when it is larger (never below the minimum its
//    layout needs); a window placed by hand is moved back onto the free area when part of it would
//    be off it (one the toolkit places is centred within it on showing). Call it before showing.
#include <QSize>

class QWidget;

namespace zelta::ui {

inline constexpr QSize kWindowFrame{16, 40};

QSize roomOnScreen(const QWidget* window);
void fitToScreen(QWidget* window);

}  // namespace zelta::ui
