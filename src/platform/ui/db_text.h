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

  // The room the value keeps when it is shorter (a column of values that line up); a longer value
  // widens the control. (An explicit minimum width would instead let a layout cut the value.)
  void setMinimumTextWidth(int pixels);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

private:
  int minimumTextWidth_ = 0;
};

}  // namespace zelta::ui
