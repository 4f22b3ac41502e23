/*
 * Maps a field's value to a tick, and a click back to one of two texts.
 */
#include "platform/ui/db_check_box.h"

#include "platform/core/guard.h"
#include "platform/db/field.h"

namespace zelta::ui {

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent, const QString& name)
    : QCheckBox(caption, parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  link->showField = [this](zelta::db::Field* f) {
    bool on = false;
    if (f && !f->isNull()) {
      // Any ValueChecked but "0" stands for true here; with "0" the sense turns round and a false
      // field is shown ticked.
      if (f->type() == zelta::db::FieldType::Boolean) on = f->asBoolean() == (ValueChecked != QLatin1String("0"));
      else if (f->isNumeric()) on = f->text() == ValueChecked || f->asString() == ValueChecked;
      else on = f->asString().compare(ValueChecked, Qt::CaseInsensitive) == 0;
    }
    setChecked(on);
  };
  link->readValue = [this]() -> QVariant { return QVariant(isChecked() ? ValueChecked : ValueUnchecked); };
  // clicked is not emitted by setChecked, so showing a record writes nothing back.
  connect(this, &QCheckBox::clicked, this, [this] {
    if (link->beginChange()) zelta::guarded([this] { link->updateRecord(); });
  });
}

}  // namespace zelta::ui
