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
  setMinimumSize(70, 26);
  QFont f = font();
  f.setBold(true);
  setFont(f);
  setStyleSheet(QStringLiteral("QToolButton { color: navy; } QToolButton:disabled { color: gray; }"));
}

}  // namespace zelta::ui
