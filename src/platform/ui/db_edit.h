#pragma once
// Data-aware edit box (also the masked edit: the field's edit mask applies). Shows the field's
// display text, and its edit text while the user is in it and the record is being edited.
#include <QLineEdit>

#include "platform/ui/field_data_link.h"

namespace zelta::ui {

class DBEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit DBEdit(QWidget* parent = nullptr, const QString& name = {});

  FieldDataLink* const link;
  void bind(DataSource* dataSource, const QString& field) {
    link->setDataSource(dataSource);
    link->setDataField(field);
  }
  // An edit mask of the control's own (suite notation); the field's mask when empty.
  void setEditMask(const QString& suiteMask);

private:
  void show(zelta::db::Field* f);
  QString ownMask_;
  QString suiteMask_;  // the mask in force (the control's own or the field's)
};

}  // namespace zelta::ui
