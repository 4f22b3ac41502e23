#pragma once
// Data-aware combo box over a fixed list of texts (TDBComboBox): a drop-down list that writes the
// chosen text at once, or an editable box whose text is written when it is left.
#include <QComboBox>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DBComboBox : public QComboBox {
  Q_OBJECT
public:
  enum class Style { DropDown, DropDownList };
  explicit DBComboBox(QWidget* parent = nullptr, const QString& name = {}, Style style = Style::DropDownList);
  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
};

}  // namespace zelta::ui
