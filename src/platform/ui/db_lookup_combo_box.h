#pragma once
// Lookup combo box: offers the rows of a list source (ListField shown, KeyField kept). Choosing a
// row makes it the list query's current row, writes the key into the bound field when there is
// one (DataSource/DataField) and runs OnClick.
#include <functional>
#include <QComboBox>
#include <QPointer>
#include <QVariant>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DBLookupComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit DBLookupComboBox(QWidget* parent = nullptr, const QString& name = {});

  FieldDataLink* const link;  // the optional bound field
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
  void setListSource(DataSource* listSource, const QString& keyField, const QString& listField);
  DataSource* listSource() const { return list_; }

  QVariant keyValue() const;  // null when nothing is chosen
  // Chooses the row with this key (null or an unknown key: nothing chosen); the list query moves to it.
  void setKeyValue(const QVariant& key);

  std::function<void()> OnClick;

signals:
  void keyValueChanged();

private:
  void fill();
  int indexOfKey(const QVariant& key) const;
  void locateInList();

  QPointer<DataSource> list_;
  QString keyField_, listField_;
  QVariantList keys_;
  bool filling_ = false;
};

}  // namespace zelta::ui
