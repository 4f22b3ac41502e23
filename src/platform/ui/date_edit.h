#pragma once
// Date and date-time edits with the Brazilian masks ("99/99/9999", "99/99/9999 99:99"). An
// untouched mask is an empty date; DBDateEdit binds one to a date-time field.
#include <QDateTime>
#include <QLineEdit>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DateEdit : public QLineEdit {
  Q_OBJECT
public:
  enum class Kind { Date, DateTime };
  explicit DateEdit(QWidget* parent = nullptr, const QString& name = {}, Kind kind = Kind::Date);

  Kind kind() const { return kind_; }
  // Nothing typed in the mask.
  bool isEmpty() const;
  // The typed date; invalid when empty or not a date.
  QDateTime dateTime() const;
  QDate date() const { return dateTime().date(); }
  void setDateTime(const QDateTime& value);  // invalid: empties the mask
  void setDate(const QDate& value) { setDateTime(value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime()); }
  // The text as the suite reads it ("dd/mm/yyyy[ hh:nn]"), empty for an empty mask.
  QString dateText() const;

private:
  Kind kind_;
};

class DBDateEdit : public DateEdit {
  Q_OBJECT
public:
  explicit DBDateEdit(QWidget* parent = nullptr, const QString& name = {}, Kind kind = Kind::Date);
  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
};

}  // namespace zelta::ui
