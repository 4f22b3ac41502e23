/*
 * Shows a field in a line edit under the mask in force, and reads the text back in the form the
 * field is to store. show() settles mask, length, alignment, text and read-only state afresh for
 * the field it is given. Reading relies on the suiteMask_ that the last show() left.
 */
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
    if (inputMask().isEmpty()) return QVariant(t);
    if (isEmptyMaskText(t)) return QVariant(QString());
    // A mask that does not keep its literals stores only what was typed into its places.
    return QVariant(keepsLiterals(suiteMask_) ? t : maskedValue(suiteMask_, displayText()));
  };
  connect(this, &QLineEdit::textEdited, this, [this] { link->beginChange(); });
}

void DBEdit::setEditMask(const QString& suiteMask) {
  ownMask_ = suiteMask;
  link->reset();
}

void DBEdit::show(zelta::db::Field* f) {
  suiteMask_ = !ownMask_.isEmpty() ? ownMask_ : (f ? f->editMask : QString());
  const QString mask = toQtInputMask(suiteMask_);
  // The mask goes in before the text, because setText fits its text into the mask then in force.
  if (inputMask() != mask) setInputMask(mask);
  if (!f) {
    setText({});
    return;
  }
  if (f->size > 0) setMaxLength(f->size);
  if (f->alignment) setAlignment(Qt::Alignment(f->alignment));
  else setAlignment(f->isNumeric() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  const bool editing = hasFocus() && f->query()->editing();
  // With a mask the edit text is used at all times, focused or not.
  setText(editing || !mask.isEmpty() ? f->text() : f->displayText());
  QLineEdit::setReadOnly(link->readOnly || f->readOnly);
}

}  // namespace zelta::ui
