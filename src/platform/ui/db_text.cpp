/*
 * Shows the bound field's display text in a label that the link refreshes; it sets no readValue,
 * so nothing flows back.
 */
#include "platform/ui/db_text.h"

#include <algorithm>

#include "platform/db/field.h"

namespace zelta::ui {

DBText::DBText(QWidget* parent, const QString& name) : QLabel(parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  link->readOnly = true;
  link->showField = [this](zelta::db::Field* f) {
    setText(f ? f->displayText() : QString());
    // The field's own alignment wins over the default by type; without a field the last alignment
    // stays.
    if (f)
      setAlignment((f->alignment ? Qt::Alignment(f->alignment) : (f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft)) |
                   Qt::AlignVCenter);
  };
}

void DBText::setMinimumTextWidth(int pixels) {
  minimumTextWidth_ = pixels;
  updateGeometry();
}

QSize DBText::sizeHint() const {
  QSize s = QLabel::sizeHint();
  // With a minimum of 80, a 50-pixel text asks for 80 and a 120-pixel one for 120.
  s.setWidth(std::max(s.width(), minimumTextWidth_));
  return s;
}

QSize DBText::minimumSizeHint() const {
  QSize s = QLabel::minimumSizeHint();
  s.setWidth(std::max(s.width(), minimumTextWidth_));
  return s;
}

}  // namespace zelta::ui
