#pragma once
// Numeric edit (NumEdit): a number with a fixed count of decimals, shown with the thousands
// separator when asked, right-aligned by default. DBNumEdit binds it to a field.
#include <optional>
#include <QLineEdit>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class NumEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit NumEdit(QWidget* parent = nullptr, const QString& name = {});

  int decimals() const { return decimals_; }
  void setDecimals(int d);
  bool showSeparator() const { return showSeparator_; }
  void setShowSeparator(bool on);

  // The value typed; 0 when empty or not a number.
  double value() const { return valueOrNull().value_or(0.0); }
  std::optional<double> valueOrNull() const;
  void setValue(double v);
  void setNull();

  // The text shown for a value with the current settings ("1.234,50").
  QString formatted(double v) const;

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  int decimals_ = 2;
  bool showSeparator_ = true;
};

class DBNumEdit : public NumEdit {
  Q_OBJECT
public:
  explicit DBNumEdit(QWidget* parent = nullptr, const QString& name = {});
  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
};

}  // namespace zelta::ui
