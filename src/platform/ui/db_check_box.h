#pragma once
// Data-aware check box: writes ValueChecked or ValueUnchecked into its field as soon as it is
// toggled ("1"/"0" by default, the suite's numeric flags).
#include <QCheckBox>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DBCheckBox : public QCheckBox {
  Q_OBJECT
public:
  explicit DBCheckBox(const QString& caption = {}, QWidget* parent = nullptr, const QString& name = {});
  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
  QString ValueChecked = QStringLiteral("1");
  QString ValueUnchecked = QStringLiteral("0");
};

}  // namespace zelta::ui
