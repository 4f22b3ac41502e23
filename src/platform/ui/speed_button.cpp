/*
 * Builds a flat button that takes no focus, so a click leaves the focus in the control being
 * edited. SP_CustomBase stands for no glyph and gives a text-only button.
 */
#include "platform/ui/speed_button.h"

namespace zelta::ui {

SpeedButton::SpeedButton(QWidget* parent, const QString& name, QStyle::StandardPixmap glyph) : QToolButton(parent) {
  setObjectName(name);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(glyph == QStyle::SP_CustomBase ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
  if (glyph != QStyle::SP_CustomBase) {
    setIcon(style()->standardIcon(glyph));
    setIconSize(QSize(16, 16));
  }
  QFont f = font();
  f.setBold(true);
  setFont(f);
  setStyleSheet(QStringLiteral("QToolButton { color: navy; } QToolButton:disabled { color: gray; }"));
}

// Each dimension is raised on its own: 50 × 40 becomes 70 × 40.
QSize SpeedButton::sizeHint() const { return QToolButton::sizeHint().expandedTo(QSize(70, 26)); }

// An explicit minimum size would let layouts squeeze the button below its caption.
QSize SpeedButton::minimumSizeHint() const { return sizeHint(); }

}  // namespace zelta::ui
