#pragma once
// Data-aware memo: a multi-line text field. Enter stays in it (a line break); Tab leaves it.
#include <QPlainTextEdit>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DBMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit DBMemo(QWidget* parent = nullptr, const QString& name = {});
  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
};

}  // namespace zelta::ui
