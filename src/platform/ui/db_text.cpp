#include "platform/ui/db_text.h"

#include "platform/db/field.h"

namespace zelta::ui {

DBText::DBText(QWidget* parent, const QString& name) : QLabel(parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  link->readOnly = true;
  link->showField = [this](zelta::db::Field* f) {
    setText(f ? f->displayText() : QString());
    if (f) setAlignment((f->alignment ? Qt::Alignment(f->alignment) : (f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft)) | Qt::AlignVCenter);
  };
}

}  // namespace zelta::ui
