/*
 * An edit whose text is its only store of the number: values are parsed from what is shown, so
 * formatting with fewer decimals also rounds what is read later. It shows the plain number while
 * focused and the formatted one otherwise. The bound variant passes values to and from its field
 * through the link's two callbacks.
 */
#include "platform/ui/num_edit.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

#include "platform/core/format.h"
#include "platform/db/field.h"

namespace zelta::ui {

NumEdit::NumEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), this));
}

void NumEdit::setDecimals(int d) {
  decimals_ = std::max(0, d);
  if (!hasFocus()) {
    if (auto v = valueOrNull()) setText(formatted(*v));
  }
}

void NumEdit::setShowSeparator(bool on) {
  showSeparator_ = on;
  // Runs the reformatting there with an unchanged count.
  setDecimals(decimals_);
}

std::optional<double> NumEdit::valueOrNull() const { return zelta::parseFloatText(text()); }

QString NumEdit::formatted(double v) const {
  QString pattern = showSeparator_ ? QStringLiteral("#,##0") : QStringLiteral("0");
  if (decimals_ > 0) pattern += QLatin1Char('.') + QString(decimals_, QLatin1Char('0'));
  return zelta::formatFloat(pattern, v);
}

void NumEdit::setValue(double v) { setText(hasFocus() ? zelta::floatToStr(v) : formatted(v)); }

void NumEdit::setNull() { clear(); }

void NumEdit::focusInEvent(QFocusEvent* e) {
  // While typing, the plain number without thousands separators.
  if (auto v = valueOrNull()) setText(zelta::floatToStr(*v));
  // Comes after setText, which would drop the selection Qt makes when Tab brings the focus in.
  QLineEdit::focusInEvent(e);
}

void NumEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (auto v = valueOrNull()) setText(formatted(*v));
}

DBNumEdit::DBNumEdit(QWidget* parent, const QString& name) : NumEdit(parent, name), link(new FieldDataLink(this)) {
  link->showField = [this](zelta::db::Field* f) {
    if (!f || f->isNull()) setNull();
    else setValue(f->asFloat());
    QLineEdit::setReadOnly(f && (link->readOnly || f->readOnly));
  };
  link->readValue = [this]() -> QVariant {
    const auto v = valueOrNull();
    // Three outcomes: a number, the raw text when it cannot be parsed, and an invalid QVariant for
    // a blank edit.
    if (!v && !text().trimmed().isEmpty()) return QVariant(text());  // the field refuses it with its message
    return v ? QVariant(*v) : QVariant();
  };
  // textEdited fires for the user's edits only, so showing a field's value does not begin a
  // change.
  connect(this, &QLineEdit::textEdited, this, [this] { link->beginChange(); });
}

}  // namespace zelta::ui
