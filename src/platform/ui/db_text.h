#pragma once
// Data-aware label (DBText): shows a field's display text, read-only.
#include <QLabel>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DBText : public QLabel {
  Q_OBJECT
public:
  explicit DBText(QWidget* parent = nullptr, const QString& name = {});
  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
};

}  // namespace zelta::ui
