/*
 * Shows a field's trimmed text in a combo box; a picked entry is written at once, while typed text
 * only begins the change.
 */
#include "platform/ui/db_combo_box.h"

#include <QLineEdit>

#include "platform/core/guard.h"
#include "platform/db/field.h"

namespace zelta::ui {

DBComboBox::DBComboBox(QWidget* parent, const QString& name, Style style) : QComboBox(parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  setEditable(style == Style::DropDown);
  link->showField = [this](zelta::db::Field* f) {
    const QString v = f ? f->asString().trimmed() : QString();
    // A value that is not in the list gives -1, which leaves a drop-down list with nothing
    // selected.
    const int i = findText(v);
    if (isEditable()) setEditText(v);
    else setCurrentIndex(i);
  };
  link->readValue = [this]() -> QVariant { return QVariant(currentText()); };
  connect(this, &QComboBox::activated, this, [this] {
    if (link->beginChange()) zelta::guarded([this] { link->updateRecord(); });
  });
  if (lineEdit()) connect(lineEdit(), &QLineEdit::textEdited, this, [this] { link->beginChange(); });
}

}  // namespace zelta::ui
