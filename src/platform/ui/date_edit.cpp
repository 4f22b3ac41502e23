/*
 * Turns masked text into dates and back. An empty or half-typed mask gives an invalid date. The
 * bound variant shows its field through setDateTime, and hands the link the typed text rather than
 * a parsed date.
 */
#include "platform/ui/date_edit.h"

#include "platform/core/format.h"
#include "platform/db/field.h"
#include "platform/ui/masks.h"

namespace zelta::ui {

DateEdit::DateEdit(QWidget* parent, const QString& name, Kind kind) : QLineEdit(parent), kind_(kind) {
  setObjectName(name);
  setInputMask(toQtInputMask(kind == Kind::Date ? kDateMask : kDateTimeMask));
}

bool DateEdit::isEmpty() const { return isEmptyMaskText(text()); }

QString DateEdit::dateText() const {
  if (isEmpty()) return {};
  QString t = displayText();
  // Blank places become spaces and the trim drops those at the end: "11/05/20__" becomes
  // "11/05/20", 8 characters.
  t.replace(QLatin1Char('_'), QLatin1Char(' '));
  return t.trimmed();
}

QDateTime DateEdit::dateTime() const {
  if (isEmpty()) return {};
  // Only a whole mask is a date: "11/05/20" is a year still being typed, not 2020.
  const QString text = dateText();
  // 10 is the length of "dd/mm/yyyy"; 16 adds a space and "hh:nn".
  if (text.size() != (kind_ == Kind::Date ? 10 : 16)) return {};
  return zelta::parseDateTimeText(text).value_or(QDateTime());
}

void DateEdit::setDateTime(const QDateTime& value) {
  if (!value.isValid()) {
    setText({});
    return;
  }
  setText(zelta::formatDateTime(kind_ == Kind::Date ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn"), value));
}

DBDateEdit::DBDateEdit(QWidget* parent, const QString& name, Kind kind)
    : DateEdit(parent, name, kind), link(new FieldDataLink(this)) {
  link->showField = [this](zelta::db::Field* f) {
    setDateTime(f ? f->asDateTime() : QDateTime());
    QLineEdit::setReadOnly(f && (link->readOnly || f->readOnly));
  };
  link->readValue = [this]() -> QVariant { return QVariant(dateText()); };
  // textEdited comes from typing, not from setText, so showing a record starts no change.
  connect(this, &QLineEdit::textEdited, this, [this] { link->beginChange(); });
}

}  // namespace zelta::ui
