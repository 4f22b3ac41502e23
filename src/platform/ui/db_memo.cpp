#include "platform/ui/db_memo.h"

#include "platform/db/field.h"

namespace zelta::ui {

DBMemo::DBMemo(QWidget* parent, const QString& name) : QPlainTextEdit(parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  setTabChangesFocus(true);  // Tab goes on to the next control, as in every other field
  link->showField = [this](zelta::db::Field* f) {
    setPlainText(f ? f->asString() : QString());
    setReadOnly(f && (link->readOnly || f->readOnly));
  };
  link->readValue = [this]() -> QVariant { return QVariant(toPlainText()); };
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!link->loading() && !link->modified()) link->beginChange();
  });
}

}  // namespace zelta::ui
