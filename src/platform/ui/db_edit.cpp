#include "platform/ui/db_edit.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/masks.h"

namespace zelta::ui {

DBEdit::DBEdit(QWidget* parent, const QString& name) : QLineEdit(parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  link->showField = [this](zelta::db::Field* f) { show(f); };
  link->readValue = [this]() -> QVariant {
    const QString t = text();
    return QVariant(!inputMask().isEmpty() && isEmptyMaskText(t) ? QString() : t);
  };
  connect(this, &QLineEdit::textEdited, this, [this] { link->beginChange(); });
}

void DBEdit::setEditMask(const QString& suiteMask) {
  ownMask_ = suiteMask;
  link->reset();
}

void DBEdit::show(zelta::db::Field* f) {
  const QString mask = toQtInputMask(!ownMask_.isEmpty() ? ownMask_ : (f ? f->editMask : QString()));
  if (inputMask() != mask) setInputMask(mask);
  if (!f) {
    setText({});
    return;
  }
  if (f->size > 0) setMaxLength(f->size);
  if (f->alignment) setAlignment(Qt::Alignment(f->alignment));
  else setAlignment(f->isNumeric() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  const bool editing = hasFocus() && f->query()->editing();
  setText(editing || !mask.isEmpty() ? f->text() : f->displayText());
  QLineEdit::setReadOnly(link->readOnly || f->readOnly);
}

}  // namespace zelta::ui
