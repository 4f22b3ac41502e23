#pragma once
// The toolbar button of every window: flat, caption under the glyph, caption in bold navy, a
// hint. Its class name is what the read-only mode of the record windows looks for.
#include <QStyle>
#include <QToolButton>

namespace zelta::ui {

class SpeedButton : public QToolButton {
  Q_OBJECT
public:
  SpeedButton(QWidget* parent, const QString& name, QStyle::StandardPixmap glyph = QStyle::SP_CustomBase);
};

}  // namespace zelta::ui
