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

  // At least 70 × 26, and never less than its glyph and caption need: a window short of room
  // grows (or scrolls) rather than cut its buttons' captions.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace zelta::ui
