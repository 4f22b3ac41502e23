#pragma once
// The binding of one data-aware control to one field of a data source. The control says how to
// show a field and how to read its own value; the link does the rest: re-reading on every change
// of the record, putting the query into edit state when the user types, writing the pending value
// into the field when the control is left or the query asks for it (before a post), and running
// the control's enter and exit handlers through the action guard.
#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "platform/ui/data_source.h"

class QWidget;

namespace zelta::db {
class Field;
}

namespace zelta::ui {

class FieldDataLink : public QObject {
  Q_OBJECT
public:
  explicit FieldDataLink(QWidget* control);
  // The link of a data-aware control, or null for any other widget.
  static FieldDataLink* of(const QObject* control);

  QWidget* control() const { return control_; }
  DataSource* dataSource() const { return ds_; }
  void setDataSource(DataSource* dataSource);
  const QString& dataField() const { return fieldName_; }
  void setDataField(const QString& name);
  // The bound field of the open query, or null.
  zelta::db::Field* field() const;
  zelta::db::Query* dataSet() const { return ds_ ? ds_->dataSet() : nullptr; }

  // The control's own read-only setting (ReadOnly of the data-aware controls).
  bool readOnly = false;
  // Whether the field may be changed from the control now.
  bool canModify() const;
  // The user changed the control: puts the query into edit state. When the field cannot change
  // now, the control is reloaded and false returned.
  bool beginChange();
  bool modified() const { return modified_; }
  // Whether the control is being filled from the field (changes then come from the link itself).
  bool loading() const { return loading_; }
  // Writes the pending value into the field; raises when the value is not valid for it.
  void updateRecord();
  // Shows the field again, dropping what was typed.
  void reset();

  // The control's side of the binding.
  std::function<QVariant()> readValue;               // a QString is taken as typed text
  std::function<void(zelta::db::Field*)> showField;  // null: nothing to show

  // The control's enter and exit handlers (OnEnter, OnExit).
  std::function<void(QWidget*)> OnEnter, OnExit;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void onDataChanged(int field);

  QWidget* control_;
  QPointer<DataSource> ds_;
  QString fieldName_;
  bool modified_ = false;
  bool loading_ = false;
  QMetaObject::Connection connections_[3];
};

}  // namespace zelta::ui
